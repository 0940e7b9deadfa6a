// Times Calculate in the model, against the budget of one frame (16 ms), on
// the cases where the exact arithmetic works hardest: every shape's
// longest answer at 10 places, and answers that lie nearest to a tie at the
// tenth place, where the bounds on π and the roots must narrow furthest.
// Each case is the answer (what the click waits for) and the record that
// the window writes of it after the frame.
//
//   calculate_bench [--repeats N]
#include "core/calculator.h"
#include "core/tape.h"
#include "pages/calculator_pages.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace mensora;

namespace {

constexpr double frameBudgetMs = 16;

struct Case {
    int page;
    int shape;
    bool ticked;
    std::array<const char16_t*, 3> entries;
};

// The longest answers: the largest numbers an entry takes, kept to what the
// shapes allow (a torus's measures agree, a ring's hole is smaller).
// Then the nearest ties among some thousands of random entries, found
// apart from this program with π to 100 digits.
const Case cases[] = {
    {0, 0, false, {u"999999999999999"}},
    {0, 1, false, {u"999999999999999"}},
    {1, 0, false, {u"9999999999"}},
    {1, 1, false, {u"360", u"9999999999"}},
    {1, 2, false, {u"9999999999", u"9999999999"}},
    {1, 9, false, {u"9999999998", u"9999999999"}},
    {2, 2, false, {u"9999999999", u"9999999999", u"9999999999"}},
    {2, 3, false, {u"9999999999", u"9999999999"}},
    {2, 4, true, {u"9999999999", u"9999999999"}},
    {2, 5, false, {u"9999999999"}},
    {2, 6, true, {u"9999999999", u"9999999999"}},
    {2, 7, false, {u"9999999999", u"9999999999"}},
    {3, 5, false, {u"9999999999"}},
    {3, 6, false, {u"9999999999", u"9999999999"}},
    {3, 7, false, {u"9999999999", u"9999999999", u"9999999999"}},
    {3, 8, false, {u"9999999999", u"9999999999", u"9999999999"}},
    {3, 9, false, {u"3333333333", u"3333333333", u"9999999999"}},

    {0, 0, false, {u"3452591967.2"}},
    {0, 1, false, {u"17.085"}},
    {1, 0, false, {u"3.2739242"}},
    {1, 1, false, {u"53.75772", u"165.013"}},
    {1, 2, false, {u"7.0982", u"179945.82"}},
    {1, 9, false, {u"7.132238", u"85131.8"}},
    {2, 2, false, {u"61426.1984", u"4905124.34", u"4335553.4"}},
    {2, 3, false, {u"979081.416", u"7.276810"}},
    {2, 4, false, {u"8723.1", u"988.25"}},
    {2, 4, true, {u"2316.9", u"79.491183"}},
    {2, 5, false, {u"549005.5"}},
    {2, 6, false, {u"722747181.", u"16798.790"}},
    {2, 6, true, {u"94516.", u"3449799.6"}},
    {2, 7, false, {u"9464.00", u"264.57"}},
    {3, 4, false, {u"83820.46", u"6094950."}},
    {3, 5, false, {u"7.2315024"}},
    {3, 6, false, {u"3552.517", u"892631."}},
    {3, 7, false, {u"41.597286", u"826.050947", u"798.38982"}},
    {3, 8, false, {u"1470915.72", u"4220.59363", u"803893."}},
    {3, 9, false, {u"24252.0", u"51.6464", u"48555.6464"}},
};

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    int repeats = 200;
    if (argc == 3 && std::strcmp(argv[1], "--repeats") == 0)
        repeats = std::max(1, std::atoi(argv[2]));

    using Clock = std::chrono::steady_clock;
    std::vector<std::vector<double>> answerMs(calculatorPages.size());
    std::vector<std::vector<double>> recordMs(calculatorPages.size());
    for (const Case& c : cases) {
        Calculator calculator({calculatorPages.begin(), calculatorPages.end()}, 10);
        calculator.formActivate();
        calculator.pageControlChange(c.page);
        calculator.shapeButtonPressed(c.page, c.shape);
        calculator.shapeButtonReleased(c.page, c.shape, true);
        if (c.ticked)
            calculator.optionClicked(c.page, *calculator.definition(c.page).shapes[c.shape].option);
        for (int entry = 0; entry < 3 && c.entries[entry]; ++entry)
            calculator.entryEdited(c.page, entry, {c.entries[entry], 0});
        for (int i = 0; i < repeats; ++i) {
            const auto start = Clock::now();
            const Outcome outcome = calculator.calculate(c.page);
            const auto answered = Clock::now();
            const std::optional<ShownAnswer> shown = calculator.takeShownAnswer();
            if (outcome.message || !shown) {
                std::fprintf(stderr, "calculate_bench: page %d shape %d gave no answer\n", c.page, c.shape);
                return 1;
            }
            const TapeRecord record = tapeRecord(*shown, "2026-12-18T12:00:00+00:00", "Page", "Title");
            const auto recorded = Clock::now();
            answerMs[c.page].push_back(std::chrono::duration<double, std::milli>(answered - start).count());
            recordMs[c.page].push_back(std::chrono::duration<double, std::milli>(recorded - answered).count());
        }
    }
    std::printf("Calculate at 10 places on the hardest cases, %d times each (budget %.0f ms):\n", repeats, frameBudgetMs);
    std::printf("%-6s %10s %10s %10s %12s %12s\n", "page", "answer p50", "answer p90", "answer max", "record p90",
                "record max");
    for (std::size_t page = 0; page < calculatorPages.size(); ++page) {
        const std::vector<double>& answer = answerMs[page];
        const std::vector<double>& record = recordMs[page];
        std::printf("%-6zu %8.3f ms %8.3f ms %8.3f ms %10.3f ms %10.3f ms\n", page, quantile(answer, 0.5),
                    quantile(answer, 0.9), quantile(answer, 1.0), quantile(record, 0.9), quantile(record, 1.0));
    }
    return 0;
}

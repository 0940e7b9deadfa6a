// Writes, or checks against a file written by another build, a long list of
// answers: the reading of entry texts, the answer format of exact values,
// and every shape of every page on random entries, with its working. Two
// builds that differ in compiler, system or integer arithmetic must give
// the same lines. No line holds a floating-point number: everything
// written comes from the exact arithmetic.
//
//   differential_cases --write FILE
//   differential_cases --check FILE
#include "core/calculator.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/working.h"
#include "pages/calculator_pages.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

using namespace mensora;

namespace {

constexpr int kReadCases = 30'000;
constexpr int kFormatCases = 30'000;
constexpr int kShapeCases = 1000; // of each shape, with and without its option

// splitmix64: the same numbers on every system and library. Each draw is a
// statement of its own, as the order in which a compiler works out the
// operands of one expression may differ.
class Random {
public:
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    std::uint64_t below(std::uint64_t n) { return next() % n; }
    std::int64_t between(std::int64_t lo, std::int64_t hi)
    {
        return lo + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(hi - lo + 1)));
    }
    bool oneIn(std::uint64_t n) { return below(n) == 0; }

private:
    std::uint64_t state_ = 20261218;
};

std::string narrow(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

std::u16string widened(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string digits(Random& r, std::int64_t count)
{
    std::string text;
    for (std::int64_t i = 0; i < count; ++i)
        text += static_cast<char>('0' + r.below(10));
    return text;
}

char markOf(DecimalMark mark)
{
    return mark == DecimalMark::Comma ? ',' : '.';
}

std::string_view markName(DecimalMark mark)
{
    return mark == DecimalMark::Comma ? "comma" : "point";
}

// A number as a pupil types it: digits, at most one mark, at most
// `length` characters; mostly short.
std::string typedNumber(Random& r, int length, char mark)
{
    const auto count = r.oneIn(2) ? r.between(1, std::min(length, 4)) : r.between(1, length);
    std::string text = digits(r, count);
    if (r.oneIn(2))
        text.insert(static_cast<std::size_t>(r.between(0, count)), 1, mark);
    return text;
}

// A whole number with the mark put `places` digits from its end.
std::string scaled(std::int64_t whole, int places, char mark)
{
    std::string text = std::to_string(whole);
    if (places == 0)
        return text;
    if (text.size() <= static_cast<std::size_t>(places))
        text.insert(0, places + 1 - text.size(), '0');
    text.insert(text.size() - places, 1, mark);
    return text;
}

// Text as a user might paste it: blanks, a sign, either mark, an exponent
// (a long one now and then, beyond any double), or a stray character.
std::string pastedNumber(Random& r)
{
    static constexpr std::string_view signs[] = {"", "", " ", "-", "+", "  -"};
    std::string text(signs[r.below(std::size(signs))]);
    text += digits(r, r.between(0, 14));
    if (r.oneIn(2)) {
        text += r.oneIn(3) ? ',' : '.';
        text += digits(r, r.between(0, 14));
    }
    if (r.oneIn(2)) {
        text += r.oneIn(2) ? 'e' : 'E';
        text += signs[r.below(5)];
        text += digits(r, r.oneIn(8) ? r.between(5, 12) : r.between(0, 3));
    }
    if (r.oneIn(8)) {
        static constexpr std::string_view strays = "x.,-+e ";
        const char stray = strays[r.below(strays.size())];
        text.insert(static_cast<std::size_t>(r.between(0, static_cast<std::int64_t>(text.size()))), 1, stray);
    }
    return text;
}

std::string fields(const Decimal& number)
{
    return std::string(number.negative ? "-" : "+") + (number.isZero() ? "0" : number.digits) + "e"
        + std::to_string(number.exponent);
}

using Sink = std::function<void(const std::string&)>;

void reads(Random& r, const Sink& emit)
{
    for (int i = 0; i < kReadCases; ++i) {
        const DecimalMark mark = r.oneIn(2) ? DecimalMark::Comma : DecimalMark::Point;
        const std::string text = r.oneIn(3) ? typedNumber(r, 15, r.oneIn(4) ? '.' : markOf(mark)) : pastedNumber(r);
        const std::optional<Decimal> number = readDecimal(widened(text), mark);
        emit("read " + std::string(markName(mark)) + " '" + text + "' "
             + (number ? fields(*number) + " " + decimalText(*number) : "none"));
    }
}

// A decimal of up to 40 digits, with ties and nines at its end now and then.
Decimal randomDecimal(Random& r, std::int64_t lowestExponent, std::int64_t highestExponent)
{
    static constexpr std::string_view ends[] = {"", "5", "49999999", "50000001", "9999999", "95"};
    std::string written = digits(r, r.between(1, 20));
    written += ends[r.below(std::size(ends))];
    written += "e" + std::to_string(r.between(lowestExponent, highestExponent));
    return readDecimal(written).value();
}

Decimal decimalOf(std::string_view text)
{
    return readDecimal(text).value();
}

// A value of a formula as the pages build them, with what it was made of.
struct Sample {
    std::string what;
    Expression formula;
    Measures measures{};
};

Sample sample(Random& r)
{
    using namespace terms;
    // 2^120, where the scientific form begins, and 2^240; 2^120 ÷ π to 52
    // digits, moved by a few units of its last place to either side.
    static const Decimal twoTo120 = decimalOf("1329227995784915872903807060280344576");
    static const Decimal twoTo240 =
        decimalOf("1766847064778384329583297500742918515827483896875618958121606201292619776");
    const auto sign = [&](Decimal number) {
        number.negative = !number.isZero() && r.oneIn(4);
        return number;
    };
    const Decimal a = sign(randomDecimal(r, -30, 20));
    const Decimal b = randomDecimal(r, -10, 10);
    const Decimal divisor = b.isZero() ? decimalOf("7") : b;
    switch (r.below(8)) {
    case 0:
    case 1:
        return {"decimal", x1, {a}};
    case 2:
        return {"quotient", x1 / x2, {a, divisor}};
    case 3:
        return {"pi-times", Pi * x1, {a}};
    case 4:
        return {"root", sqrt(x1), {randomDecimal(r, -30, 30)}};
    case 5:
        // Just below, at or just above 2^120.
        return {"near-2^120", x1 + x2, {twoTo120, sign(randomDecimal(r, -40, 2))}};
    case 6:
        return {"pi-near-2^120", Pi * (x1 + x2),
                {decimalOf("4231064120506047579957118260568787028766737754455040e-16"),
                 decimalOf(std::to_string(r.between(-5, 5)) + "e-16")}};
    default:
        return {"root-near-2^120", sqrt(x1 + x2), {twoTo240, decimalOf(std::to_string(r.between(-3, 3)))}};
    }
}

void formats(Random& r, const Sink& emit)
{
    for (int i = 0; i < kFormatCases; ++i) {
        const Sample s = sample(r);
        // Mostly the menu's counts, some negative, some beyond the largest.
        const int decimals = static_cast<int>(r.oneIn(10) ? r.between(200, 230) : r.between(-3, 24));
        const Real value(s.formula, s.measures);
        std::string line = "format " + s.what;
        for (const Decimal& measure : s.measures)
            line += " " + decimalText(measure);
        line += " places " + std::to_string(decimals) + " '" + formatAnswer(value, decimals, DecimalMark::Point) + "'";
        if (const std::optional<Decimal> exact = value.exactDecimal())
            line += " exactly " + decimalText(*exact);
        emit(line);
    }
}

// The box a calculation asked for, if any, and where the focus goes after it.
std::string shown(const Outcome& outcome)
{
    if (!outcome.message)
        return {};
    const char* kind = outcome.message->kind == MessageKind::Error ? "error: " : "information: ";
    std::string text = kind + std::string(outcome.message->text) + ";";
    if (outcome.focus)
        text += " focus " + std::to_string(outcome.focus->index);
    return text;
}

// Every shape of every page, with and without its option box, as the user
// works it: pick the shape and a unit, type the entries (now and then paste
// one), tick the box, calculate; then the answer's working.
void pages(Random& r, const Sink& emit)
{
    for (const PageDefinition* definition : calculatorPages) {
        for (std::size_t shape = 0; shape < definition->shapes.size(); ++shape) {
            const ShapeDefinition& table = definition->shapes[shape];
            for (const bool ticked : {false, true}) {
                if (ticked && !table.option)
                    continue;
                for (int i = 0; i < kShapeCases; ++i) {
                    const DecimalMark mark = r.oneIn(3) ? DecimalMark::Comma : DecimalMark::Point;
                    Calculator calc({definition}, static_cast<int>(r.between(0, 10)), mark);
                    calc.pageControlChange(0);
                    calc.shapeButtonPressed(0, static_cast<int>(shape));
                    calc.shapeButtonReleased(0, static_cast<int>(shape), true);
                    calc.chooseUnit(lengthUnits[r.below(std::size(lengthUnits))]);
                    std::string line = std::string(table.title) + (ticked ? " ticked" : "") + " decimals "
                        + std::to_string(calc.decimals()) + " " + std::string(markName(mark)) + " unit '"
                        + std::string(unitSymbol(calc.unit())) + "'";
                    // Now and then the shape's example scaled, whose measures
                    // belong to the shape, as those of the torus must agree.
                    const bool example = r.oneIn(4);
                    const auto factor = static_cast<std::int64_t>(r.between(1, 9999));
                    const int places = static_cast<int>(r.between(0, 3));
                    for (int entry = 0; entry < table.visibleEntries; ++entry) {
                        if (r.oneIn(40))
                            continue; // left empty
                        if (!example && r.oneIn(16)) {
                            const PasteResult paste = calc.entryPasted(0, entry, 0, 0, widened(pastedNumber(r)));
                            if (paste.edit) {
                                calc.entryEdited(0, entry, *paste.edit);
                                continue;
                            }
                        }
                        const std::u16string text = widened(example ? scaled(table.example[entry] * factor, places, markOf(mark))
                                                                    : typedNumber(r, definition->maxLength, markOf(mark)));
                        calc.entryEdited(0, entry, {text, static_cast<int>(text.size())});
                    }
                    for (int entry = 0; entry < table.visibleEntries; ++entry)
                        line += " '" + narrow(calc.view(0).entries[entry].text) + "'";
                    if (ticked)
                        calc.optionClicked(0, *table.option);
                    const Outcome outcome = calc.calculate(0);
                    emit(line + " = '" + calc.view(0).answer + "' " + shown(outcome));
                    if (const std::optional<ShownAnswer> answer = calc.takeShownAnswer()) {
                        emit("  " + measuresText(*answer));
                        const Working steps = working(*answer, capacityWord);
                        for (std::size_t step = 0; step < steps.lines.size(); ++step)
                            emit((step == steps.answerLine ? "* " : "  ") + steps.lines[step]);
                    }
                }
            }
        }
    }
}

void generate(const Sink& emit)
{
    Random r;
    reads(r, emit);
    formats(r, emit);
    pages(r, emit);
}

int write(const char* path)
{
    std::ofstream out(path, std::ios::binary);
    long long count = 0;
    generate([&](const std::string& line) {
        out << line << '\n';
        ++count;
    });
    out.close();
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    std::cout << count << " lines written to " << path << "\n";
    return 0;
}

int check(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    long long count = 0;
    long long differing = 0;
    generate([&](const std::string& line) {
        ++count;
        std::string expected;
        std::getline(in, expected);
        if (line == expected)
            return;
        if (++differing <= 10)
            std::cout << "line " << count << ":\n  expected " << expected << "\n  this build " << line << "\n";
    });
    std::string rest;
    const bool longer = static_cast<bool>(std::getline(in, rest));
    std::cout << count << " lines compared, " << differing << " differ" << (longer ? ", the file has more" : "") << "\n";
    return differing == 0 && !longer ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (mode == "--write")
        return write(argv[2]);
    if (mode == "--check")
        return check(argv[2]);
    std::cerr << "usage: differential_cases --write FILE | --check FILE\n";
    return 2;
}

// Writes, or checks against a file written by another build, a long list of
// answers: the extended arithmetic on random operands, the text conversions
// and every shape of every page on random entries. Two builds that differ in
// compiler, system or integer arithmetic must give the same lines.
//
//   differential_cases --write FILE
//   differential_cases --check FILE
#include "core/calculator.h"
#include "core/extended.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "pages/calculator_pages.h"
#include "bit_text.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace mensora;
using mensora::testing::hex;

namespace {

constexpr int kArithmeticCases = 20'000; // of each operation
constexpr int kConversionCases = 10'000; // of each conversion
constexpr int kShapeCases = 400; // of each shape, with and without its option

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::int64_t kBias = 16383;
constexpr std::int64_t kLargestBiased = 0x7FFE;

// splitmix64: the same numbers on every system and library.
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

private:
    std::uint64_t state_ = 20240601;
};

Extended withExponent(Random& r, std::int64_t biased)
{
    const std::uint16_t sign = r.below(2) ? 0x8000 : 0;
    std::uint64_t significand = 0;
    switch (r.below(4)) {
    case 0: significand = kTop | (r.next() >> r.between(1, 63) << r.between(0, 40)); break; // few bits
    case 1: significand = ~std::uint64_t{0} - r.below(3); break; // just below a power of two
    default: significand = kTop | r.next(); break;
    }
    if (biased <= 0) { // a denormal
        const std::int64_t shift = 1 - biased;
        return Extended::fromBits(sign, shift >= 64 ? 1 : (significand >> shift) | 1);
    }
    return Extended::fromBits(static_cast<std::uint16_t>(sign | std::min(biased, kLargestBiased)), significand);
}

// Mostly ordinary magnitudes, some at the ends of the range, a few special.
Extended operand(Random& r)
{
    switch (r.below(16)) {
    case 0: {
        const Extended specials[] = {Extended(), -Extended(), Extended::infinity(), -Extended::infinity(),
                                     Extended::fromBits(0x7FFF, 0xC000000000000000 | r.next() >> 2),
                                     Extended::fromBits(0, 1), Extended::fromBits(1, kTop),
                                     Extended::fromBits(kLargestBiased, ~std::uint64_t{0})};
        return specials[r.below(std::size(specials))];
    }
    case 1: return withExponent(r, r.between(-70, 3));
    case 2: return withExponent(r, kLargestBiased - r.between(0, 3));
    case 3:
    case 4: return withExponent(r, r.between(1, kLargestBiased));
    default: return withExponent(r, kBias + r.between(-70, 70));
    }
}

// A second operand whose exponent is often close to the first one's, where
// addition rounds and cancels.
Extended partner(Random& r, Extended a)
{
    if (r.below(2) || !a.isFinite() || a.isZero())
        return operand(r);
    return withExponent(r, (a.signAndExponentBits() & 0x7FFF) + r.between(-66, 66));
}

std::string narrow(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

// Entry text as a user might type or paste it.
std::u16string entryText(Random& r)
{
    static constexpr std::u16string_view pieces[] = {u"", u" ", u"-", u"+"};
    std::u16string text(pieces[r.below(4)]);
    const auto digits = [&](std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            text += static_cast<char16_t>(u'0' + r.below(10));
    };
    digits(r.between(0, 12));
    if (r.below(2)) {
        text += u'.';
        digits(r.between(0, 12));
    }
    if (r.below(4) == 0) {
        text += r.below(2) ? u'E' : u'e';
        text += pieces[r.below(4)];
        digits(r.between(0, 4));
    }
    return text;
}

// The box a calculation asked for, if any, as the lines write it.
std::string shown(const std::optional<Message>& message)
{
    if (!message)
        return {};
    const char* kind = message->kind == MessageKind::Error ? "error: " : "information: ";
    return kind + std::string(message->text) + ";";
}

using Sink = std::function<void(const std::string&)>;

void arithmetic(Random& r, const Sink& emit)
{
    for (int i = 0; i < kArithmeticCases; ++i) {
        const Extended a = operand(r);
        const Extended b = partner(r, a);
        emit("add " + hex(a) + " " + hex(b) + " " + hex(a + b));
        emit("sub " + hex(a) + " " + hex(b) + " " + hex(a - b));
        const Extended c = operand(r);
        const Extended d = operand(r);
        emit("mul " + hex(c) + " " + hex(d) + " " + hex(c * d));
        emit("div " + hex(c) + " " + hex(d) + " " + hex(c / d));
        emit("sqrt " + hex(a) + " " + hex(sqrt(a)));
    }
}

void conversions(Random& r, const Sink& emit)
{
    for (int i = 0; i < kConversionCases; ++i) {
        const Extended x = operand(r);
        const Extended::DoubleResult d = x.toDouble();
        emit("double " + hex(x) + " " + hex(d.value) + (d.overflow ? " overflow" : ""));
        emit("rounded " + hex(x) + " " + std::to_string(x.isFinite() && x.binaryExponent() < 64 ? x.roundedMagnitude() : 0));

        const std::uint64_t digits = r.next() >> r.below(64);
        const int places = static_cast<int>(r.between(-5000, 5000));
        emit("decimal " + std::to_string(digits) + " " + std::to_string(places) + " " + hex(Extended::decimal(digits, places)));
        const std::int64_t power = r.between(0, 5000);
        emit("power " + std::to_string(power) + " " + hex(Extended::powerOfTen(power)));

        const std::u16string text = entryText(r);
        const std::optional<Extended> parsed = parseEntry(text, DecimalMark::Point);
        emit("parse '" + narrow(text) + "' " + (parsed ? hex(*parsed) : "none"));
        const int decimals = static_cast<int>(r.between(-1, 18));
        emit("format " + hex(d.value) + " " + std::to_string(decimals) + " '" + formatAnswer(d.value, decimals, DecimalMark::Point) + "'");
    }
}

// Every shape of every page, with and without its option box, as the user
// works it: pick the shape, type the entries, tick the box, calculate.
void pages(Random& r, const Sink& emit)
{
    for (const PageDefinition* definition : calculatorPages) {
        for (std::size_t shape = 0; shape < definition->shapes.size(); ++shape) {
            const std::optional<int> option = definition->shapes[shape].option;
            for (const bool ticked : {false, true}) {
                if (ticked && !option)
                    continue;
                for (int i = 0; i < kShapeCases; ++i) {
                    Calculator calc({definition}, static_cast<int>(r.between(0, 10)));
                    calc.pageControlChange(0);
                    calc.shapeButtonPressed(0, static_cast<int>(shape));
                    calc.shapeButtonReleased(0, static_cast<int>(shape), true);
                    std::string line = std::string(definition->shapes[shape].title)
                        + (ticked ? " ticked" : "") + " decimals " + std::to_string(calc.decimals());
                    for (int entry = 0; entry < 3; ++entry) {
                        const std::u16string text = entryText(r);
                        line += " '" + narrow(calc.entryEdited(0, entry, {text, 0}).text) + "'";
                    }
                    if (ticked)
                        calc.optionClicked(0, *option);
                    const Outcome outcome = calc.calculate(0);
                    emit(line + " = '" + calc.view(0).answer + "' " + shown(outcome.message));
                }
            }
        }
    }
}

void generate(const Sink& emit)
{
    Random r;
    arithmetic(r, emit);
    conversions(r, emit);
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
    std::cout << count << " cases written to " << path << "\n";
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
            std::cout << "case " << count << ":\n  expected " << expected << "\n  this build " << line << "\n";
    });
    std::string rest;
    const bool longer = static_cast<bool>(std::getline(in, rest));
    std::cout << count << " cases compared, " << differing << " differ" << (longer ? ", the file has more" : "") << "\n";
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

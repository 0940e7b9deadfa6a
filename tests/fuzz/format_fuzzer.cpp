// The answer format of the value of a formula like the pages' ones, for any
// measures of up to 40 digits and any decimal count in the 32-bit range,
// since a hand-edited settings file can hold any. The input is text:
//
//   DECIMALS FORMULA [MEASURE [MEASURE [MEASURE]]]
//
// such as "1 3 7.5 16.4": the count, a formula of the table below, and its
// measures (missing ones 0). The text must have the form of an answer and
// give the same digits with the comma. Its digits are checked against an
// answer worked out here on its own: a rational value exactly, with
// Boost's rationals, and any other with 320-digit decimals and Boost's own
// π, wherever those digits leave no doubt about the rounding.

#include "invariants.h"
#include "core/exact.h"
#include "core/number_text.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace mensora;
using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;
using Float = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<320>>;

struct Formula {
    Expression expression;
    bool signedMeasures; // measures may be negative; not under a root
    bool dividesByX2; // x2 is never 0
};

const Formula formulas[] = {
    {terms::x1, true, false},
    {terms::x1 / terms::x2, true, true},
    {terms::x1 - terms::x2, true, false},
    {terms::x1 * terms::x2 * terms::x3, true, false},
    {cube(terms::x1) / terms::x2, true, true},
    {2 * terms::Pi * terms::x1, true, false},
    {terms::Pi * square(terms::x1) / 4, true, false},
    {terms::Pi * (terms::x1 - terms::x2), true, false},
    {terms::third * terms::Pi * square(terms::x1) * terms::x2, true, false},
    {square(terms::Pi) * terms::x1 * terms::x2 / 4, true, false},
    {terms::x1 / (terms::Pi * terms::x2), true, true},
    {sqrt(terms::x1), false, false},
    {sqrt(square(terms::x1) + square(terms::x2)), false, false},
    {terms::Pi * terms::x1 * sqrt(square(terms::x1) + square(terms::x2)), false, false},
    {sqrt(terms::x1) * sqrt(terms::x2) + terms::x3, false, false},
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

Integer powerOfTen(std::int64_t power)
{
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(power));
}

Rational rationalOf(const Decimal& number)
{
    const Integer digits(number.isZero() ? std::string("0") : number.digits);
    const Rational magnitude = number.exponent >= 0 ? Rational(digits * powerOfTen(number.exponent))
                                                    : Rational(digits, powerOfTen(-number.exponent));
    return number.negative ? Rational(-magnitude) : magnitude;
}

// The value of a formula, on its own: as a rational while it is one,
// otherwise as a 320-digit decimal.
struct Value {
    std::optional<Rational> exact;
    Float approximate;
};

std::optional<Rational> exactRoot(const Rational& value)
{
    const Integer top = boost::multiprecision::numerator(value);
    const Integer bottom = boost::multiprecision::denominator(value);
    const Integer topRoot = boost::multiprecision::sqrt(top);
    const Integer bottomRoot = boost::multiprecision::sqrt(bottom);
    if (topRoot * topRoot != top || bottomRoot * bottomRoot != bottom)
        return std::nullopt;
    return Rational(topRoot, bottomRoot);
}

Float floatOf(const Rational& value)
{
    return Float(boost::multiprecision::numerator(value)) / Float(boost::multiprecision::denominator(value));
}

Value evaluate(const Expression& formula, const std::array<Rational, 3>& measures)
{
    std::vector<Value> stack;
    const auto number = [](const Rational& value) { return Value{value, floatOf(value)}; };
    for (const Token& token : formula.tokens()) {
        switch (token.step) {
        case Step::Entry:
            stack.push_back(number(measures[token.entry]));
            continue;
        case Step::Number:
            stack.push_back(number(Rational(token.numerator, token.denominator)));
            continue;
        case Step::Pi:
            stack.push_back({std::nullopt, boost::math::constants::pi<Float>()});
            continue;
        case Step::Square:
        case Step::Cube: {
            Value& top = stack.back();
            const bool cube = token.step == Step::Cube;
            if (top.exact)
                top.exact = *top.exact * *top.exact * (cube ? *top.exact : Rational(1));
            top.approximate = top.approximate * top.approximate * (cube ? top.approximate : Float(1));
            continue;
        }
        case Step::SquareRoot: {
            Value& top = stack.back();
            top.exact = top.exact ? exactRoot(*top.exact) : std::nullopt;
            top.approximate = boost::multiprecision::sqrt(top.approximate);
            continue;
        }
        case Step::Slant:
            continue;
        case Step::Add:
        case Step::Subtract:
        case Step::Multiply:
        case Step::Divide:
            break;
        }
        const Value right = stack.back();
        stack.pop_back();
        Value& left = stack.back();
        const auto both = [&](auto operation) {
            std::optional<Rational> exact;
            if (left.exact && right.exact)
                exact = operation(*left.exact, *right.exact);
            left = {exact, operation(left.approximate, right.approximate)};
        };
        if (token.step == Step::Add)
            both([](const auto& a, const auto& b) { return std::decay_t<decltype(a)>(a + b); });
        else if (token.step == Step::Subtract)
            both([](const auto& a, const auto& b) { return std::decay_t<decltype(a)>(a - b); });
        else if (token.step == Step::Multiply)
            both([](const auto& a, const auto& b) { return std::decay_t<decltype(a)>(a * b); });
        else
            both([](const auto& a, const auto& b) { return std::decay_t<decltype(a)>(a / b); });
        // A product with 0 is 0, π or not.
        if (!left.exact && left.approximate == 0)
            left.exact = Rational(0);
    }
    return stack.back();
}

// The whole number nearest a non-negative rational, a half going up.
Integer rounded(const Rational& magnitude)
{
    const Integer& top = boost::multiprecision::numerator(magnitude);
    const Integer& bottom = boost::multiprecision::denominator(magnitude);
    return (2 * top + bottom) / (2 * bottom);
}

Rational scaled(const Rational& value, std::int64_t power)
{
    return power >= 0 ? Rational(value * powerOfTen(power)) : Rational(value / powerOfTen(-power));
}

// The answer as the format must write it, of a value known exactly.
std::string answerOf(const Rational& value, int decimals)
{
    const bool negative = value < 0;
    const Rational magnitude = boost::multiprecision::abs(value);
    if (decimals < 0 || magnitude >= Rational(Integer(1) << 120)) {
        if (magnitude == 0)
            return " 0.0E+0000";
        // 10^e <= magnitude < 10^(e+1)
        std::int64_t e = static_cast<std::int64_t>(boost::multiprecision::numerator(magnitude).str().size())
            - static_cast<std::int64_t>(boost::multiprecision::denominator(magnitude).str().size());
        while (scaled(1, e) > magnitude)
            --e;
        while (scaled(1, e + 1) <= magnitude)
            ++e;
        std::string units = rounded(scaled(magnitude, 1 - e)).str();
        if (units == "100") {
            units = "10";
            ++e;
        }
        std::string power = std::to_string(e < 0 ? -e : e);
        power.insert(0, power.size() < 4 ? 4 - power.size() : 0, '0');
        return std::string(negative ? "-" : " ") + units[0] + "." + units[1] + "E" + (e < 0 ? "-" : "+") + power;
    }
    const int places = std::min(decimals, 216);
    std::string digits = rounded(scaled(magnitude, places)).str();
    if (places > 0) {
        if (digits.size() <= static_cast<std::size_t>(places))
            digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    if (negative)
        digits.insert(0, 1, '-');
    if (digits.size() < 2)
        digits.insert(0, 1, ' ');
    return digits;
}

// A 320-digit decimal as the rational it is.
Rational rationalOf(const Float& value)
{
    std::ostringstream written;
    written << std::scientific << std::setprecision(330) << value;
    const std::string text = written.str();
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    std::int64_t exponent = std::stoll(text.substr(e + 1));
    if (point != std::string::npos) {
        exponent -= static_cast<std::int64_t>(mantissa.size() - point - 1);
        mantissa.erase(point, 1);
    }
    return scaled(Rational(Integer(mantissa)), exponent);
}

// The answer of a value known to within far less than any place shown,
// where both ends of what it may be give the same answer.
std::optional<std::string> answerOf(const Float& value, int decimals)
{
    const Float margin = (boost::multiprecision::abs(value) + 1) * Float("1e-300");
    const std::string low = answerOf(rationalOf(value - margin), decimals);
    const std::string high = answerOf(rationalOf(value + margin), decimals);
    if (low != high)
        return std::nullopt;
    return low;
}

// Measures of up to 40 digits within 10^±60: answers beyond the largest
// double are never shown.
std::optional<Decimal> measure(std::string_view text)
{
    const std::optional<Decimal> number = readDecimal(text);
    if (!number || number->digits.size() > 40 || number->order() < -60 || number->order() > 60)
        return std::nullopt;
    return number;
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find(' '), text.size());
        found.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> fields = words({reinterpret_cast<const char*>(data), size});
    if (fields.size() < 2 || fields.size() > 5)
        return 0;
    int decimals = 0;
    unsigned choice = 0;
    if (std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), decimals).ec != std::errc()
        || std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), choice).ec != std::errc())
        return 0;
    const Formula& formula = formulas[choice % std::size(formulas)];
    Measures measures{};
    for (std::size_t i = 2; i < fields.size(); ++i) {
        const std::optional<Decimal> number = measure(fields[i]);
        if (!number)
            return 0;
        measures[i - 2] = *number;
        if (!formula.signedMeasures)
            measures[i - 2].negative = false;
    }
    if (formula.dividesByX2 && measures[1].isZero())
        measures[1] = Decimal{.digits = "1"};

    const Real value(formula.expression, measures);
    const std::string text = formatAnswer(value, decimals, DecimalMark::Point);
    check(invariants::isAnswerText(text, decimals, DecimalMark::Point));
    // The comma languages see the same digits.
    check(formatAnswer(value, decimals, DecimalMark::Comma) == withDecimalMark(text, DecimalMark::Comma));

    const Value expected = evaluate(formula.expression, {rationalOf(measures[0]), rationalOf(measures[1]), rationalOf(measures[2])});
    if (expected.exact) {
        check(text == answerOf(*expected.exact, decimals));
        check(value.isRational());
    } else if (const std::optional<std::string> answer = answerOf(expected.approximate, decimals)) {
        check(text == *answer);
    }
    return 0;
}

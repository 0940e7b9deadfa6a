#include "core/expression.h"

#include "core/compat.h"
#include "core/constants.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace mensora {
namespace {

// A constant as the formulas use it: its value and how it is written.
struct Constant {
    Extended (*value)();
    std::string_view letters;
    std::string_view digits;
};

// Every step is listed, so that a new one cannot pass for a constant.
std::optional<Constant> constantOf(Step step)
{
    switch (step) {
    case Step::Pi:
        return Constant{constants::pi, "\u03c0", "3.1415926536"};
    case Step::TwoPi:
        return Constant{constants::twoPi, "2\u03c0", "6.2831853072"};
    case Step::FourPi:
        return Constant{constants::fourPi, "4\u03c0", "12.5663706144"};
    case Step::TwelfthPi:
        return Constant{constants::piOver12, "\u03c0/12", "0.2617993878"};
    case Step::Entry:
    case Step::Number:
    case Step::Add:
    case Step::Subtract:
    case Step::Multiply:
    case Step::Divide:
    case Step::SquareRoot:
        break;
    }
    return std::nullopt;
}

bool isConstant(Step step)
{
    return constantOf(step).has_value();
}

std::string_view constantText(Step step, ConstantStyle style)
{
    const Constant shown = constantOf(step).value();
    return style == ConstantStyle::Letters ? shown.letters : shown.digits;
}

// How tightly a piece of text holds together against the operations beside
// it: a sum, a product, or something that needs no parentheses.
enum Rank {
    Loose = 0, // a number with a sign in it: enclosed wherever it meets an operation
    Sum = 1,
    Product = 2,
    Closed = 3,
};

struct Piece {
    std::string text;
    Rank rank;
};

Piece leaf(std::string text)
{
    if (text.find_first_of("+-") != std::string::npos)
        return {std::move(text), Loose};
    // π/12 reads as a quotient.
    if (text.find('/') != std::string::npos)
        return {std::move(text), Product};
    return {std::move(text), Closed};
}

std::string enclosed(const std::string& text)
{
    return "(" + text + ")";
}

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// Far beyond any exponent a double or an answer is written with.
constexpr int largestDecimalExponent = 100'000;

// The exact value of a decimal text: an optional sign, digits with an
// optional point, an optional exponent ("-1.5", "1e-08", "1.2E+0040").
std::optional<Rational> decimalValue(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    Integer digits = 0;
    int places = 0;
    bool anyDigit = false;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            anyDigit = true;
            places += point ? 1 : 0;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        std::string_view rest = text.substr(i + 1);
        if (!rest.empty() && rest.front() == '+')
            rest.remove_prefix(1);
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
        if (error != std::errc() || end != rest.data() + rest.size() || std::abs(exponent) > largestDecimalExponent)
            return std::nullopt;
    }
    const int power = exponent - places;
    const Integer scale = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::abs(power)));
    const Rational value = power >= 0 ? Rational(digits * scale) : Rational(digits, scale);
    return negative ? Rational(-value) : value;
}

// The rational square root of a square of a rational; nothing otherwise.
std::optional<Rational> exactRoot(const Rational& value)
{
    if (value < 0)
        return std::nullopt;
    const Integer top = boost::multiprecision::numerator(value);
    const Integer bottom = boost::multiprecision::denominator(value);
    const Integer topRoot = boost::multiprecision::sqrt(top);
    const Integer bottomRoot = boost::multiprecision::sqrt(bottom);
    if (topRoot * topRoot != top || bottomRoot * bottomRoot != bottom)
        return std::nullopt;
    return Rational(topRoot, bottomRoot);
}

// The expression's exact value, read from the texts it is printed with;
// nothing when a root is irrational or a divisor is zero.
std::optional<Rational> exactValue(const Expression& expression, const std::array<std::string, 3>& entryTexts)
{
    std::vector<Rational> stack;
    const auto push = [&](std::string_view text) {
        std::optional<Rational> value = decimalValue(text);
        if (value)
            stack.push_back(std::move(*value));
        return value.has_value();
    };
    for (const Token& token : expression.tokens()) {
        if (token.step == Step::Entry) {
            if (!push(entryTexts[token.entry]))
                return std::nullopt;
        } else if (token.step == Step::Number) {
            if (!push(compat::shortestText(token.number)))
                return std::nullopt;
        } else if (isConstant(token.step)) {
            if (!push(constantText(token.step, ConstantStyle::Digits)))
                return std::nullopt;
        } else if (token.step == Step::SquareRoot) {
            std::optional<Rational> root = exactRoot(stack.back());
            if (!root)
                return std::nullopt;
            stack.back() = std::move(*root);
        } else {
            const Rational right = std::move(stack.back());
            stack.pop_back();
            Rational& left = stack.back();
            if (token.step == Step::Add)
                left += right;
            else if (token.step == Step::Subtract)
                left -= right;
            else if (token.step == Step::Multiply)
                left *= right;
            else if (right == 0)
                return std::nullopt;
            else
                left /= right;
        }
    }
    if (stack.empty())
        return std::nullopt;
    return stack.back();
}

} // namespace

Extended Expression::evaluate(const Measures& x) const
{
    std::array<Extended, capacity> stack;
    int top = 0;
    for (const Token& token : tokens()) {
        switch (token.step) {
        case Step::Entry:
            stack[top++] = x[token.entry];
            break;
        case Step::Number:
            stack[top++] = Extended(token.number);
            break;
        case Step::SquareRoot:
            stack[top - 1] = mensora::sqrt(stack[top - 1]);
            break;
        case Step::Add:
            --top;
            stack[top - 1] = stack[top - 1] + stack[top];
            break;
        case Step::Subtract:
            --top;
            stack[top - 1] = stack[top - 1] - stack[top];
            break;
        case Step::Multiply:
            --top;
            stack[top - 1] = stack[top - 1] * stack[top];
            break;
        case Step::Divide:
            --top;
            stack[top - 1] = stack[top - 1] / stack[top];
            break;
        case Step::Pi:
        case Step::TwoPi:
        case Step::FourPi:
        case Step::TwelfthPi:
            stack[top++] = constantOf(token.step)->value();
            break;
        }
    }
    return stack[0];
}

std::string printExpression(const Expression& expression, const std::array<std::string, 3>& entryTexts, ConstantStyle style)
{
    std::vector<Piece> stack;
    for (const Token& token : expression.tokens()) {
        if (token.step == Step::Entry) {
            stack.push_back(leaf(entryTexts[token.entry]));
        } else if (token.step == Step::Number) {
            stack.push_back(leaf(compat::shortestText(token.number)));
        } else if (isConstant(token.step)) {
            stack.push_back(leaf(std::string(constantText(token.step, style))));
        } else if (token.step == Step::SquareRoot) {
            stack.back() = {"\u221a" + enclosed(stack.back().text), Closed};
        } else {
            const bool product = token.step == Step::Multiply || token.step == Step::Divide;
            const Rank rank = product ? Product : Sum;
            const std::string_view sign = token.step == Step::Add ? " + "
                : token.step == Step::Subtract                    ? " \u2212 "
                : token.step == Step::Multiply                    ? " \u00d7 "
                                                                  : " \u00f7 ";
            const Piece right = std::move(stack.back());
            stack.pop_back();
            Piece& left = stack.back();
            // Equal ranks read left to right, so an operation of the same
            // rank on the right was grouped first and needs parentheses.
            const std::string leftText = left.rank < rank ? enclosed(left.text) : left.text;
            const std::string rightText = right.rank <= rank ? enclosed(right.text) : right.text;
            left = {leftText + std::string(sign) + rightText, rank};
        }
    }
    return stack.empty() ? std::string() : stack.back().text;
}

bool isExactValue(std::string_view shown, const Expression& expression, const std::array<std::string, 3>& entryTexts)
{
    const std::optional<Rational> answer = decimalValue(shown);
    const std::optional<Rational> exact = exactValue(expression, entryTexts);
    return answer && exact && *answer == *exact;
}

} // namespace mensora

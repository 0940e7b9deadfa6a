#include "core/expression.h"

#include <string_view>
#include <utility>
#include <vector>

namespace mensora {
namespace {

// How tightly a piece of text holds together against the operations beside
// it.
enum Rank {
    Loose = 0, // a number with a sign in it: enclosed wherever it meets an operation
    Sum = 1,
    Quotient = 2,
    Product = 3,
    Closed = 4,
};

struct Piece {
    std::string text;
    Rank rank;
    // It ends in a measure's name with a digit in it ("d1"), which a factor
    // written beside it would run into.
    bool endsInNumberedName = false;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

Piece leaf(std::string text)
{
    const bool numberedName = !text.empty() && isLetter(text.front()) && isDigit(text.back());
    const Rank rank = text.find_first_of("+-") != std::string::npos ? Loose : Closed;
    return {std::move(text), rank, numberedName};
}

std::string enclosed(const std::string& text)
{
    return "(" + text + ")";
}

std::string digitsIn(int number, const std::array<std::string_view, 10>& digits)
{
    std::string text;
    for (const char c : std::to_string(number))
        text += digits[c - '0'];
    return text;
}

// ½, ⅓, ¼, ⅔ and ¾ have signs of their own; others are set as ⁴⁄₃.
std::string fractionText(int numerator, int denominator)
{
    if (denominator == 1)
        return std::to_string(numerator);
    struct Glyph {
        int numerator;
        int denominator;
        std::string_view text;
    };
    constexpr Glyph glyphs[] = {{1, 2, "\u00bd"}, {1, 3, "\u2153"}, {1, 4, "\u00bc"}, {2, 3, "\u2154"}, {3, 4, "\u00be"}};
    for (const Glyph& glyph : glyphs) {
        if (glyph.numerator == numerator && glyph.denominator == denominator)
            return std::string(glyph.text);
    }
    constexpr std::array<std::string_view, 10> superscripts = {
        "\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    constexpr std::array<std::string_view, 10> subscripts = {
        "\u2080", "\u2081", "\u2082", "\u2083", "\u2084", "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    return digitsIn(numerator, superscripts) + "\u2044" + digitsIn(denominator, subscripts);
}

// A product in letters sets its factors side by side, except where the
// two would run together: a digit after the left factor's name ("d1 × d2")
// or at the start of the right one.
std::string product(const Piece& left, const Piece& right, ExpressionStyle style)
{
    const bool runTogether = isDigit(right.text.front()) || (left.endsInNumberedName && isLetter(right.text.front()));
    if (style == ExpressionStyle::Numbers || runTogether)
        return left.text + " \u00d7 " + right.text;
    return left.text + right.text;
}

std::string powerOf(const Piece& base, std::string_view exponent)
{
    return (base.rank == Closed ? base.text : enclosed(base.text)) + std::string(exponent);
}

} // namespace

std::string printExpression(const Expression& expression, const ExpressionNames& names, ExpressionStyle style)
{
    std::vector<Piece> stack;
    for (const Token& token : expression.tokens()) {
        switch (token.step) {
        case Step::Entry:
            stack.push_back(leaf(names.entries[token.entry]));
            continue;
        case Step::Number:
            stack.push_back({fractionText(token.numerator, token.denominator), Closed});
            continue;
        case Step::Pi:
            stack.push_back({"\u03c0", Closed});
            continue;
        case Step::Square:
            stack.back() = {powerOf(stack.back(), "\u00b2"), Closed, stack.back().endsInNumberedName};
            continue;
        case Step::Cube:
            stack.back() = {powerOf(stack.back(), "\u00b3"), Closed, stack.back().endsInNumberedName};
            continue;
        case Step::SquareRoot: {
            const Piece& operand = stack.back();
            stack.back() = {"\u221a" + (operand.rank == Closed ? operand.text : enclosed(operand.text)), Closed};
            continue;
        }
        case Step::Slant:
            stack.back() = leaf(names.slant);
            continue;
        case Step::Add:
        case Step::Subtract:
        case Step::Multiply:
        case Step::Divide:
            break;
        }
        Piece right = std::move(stack.back());
        stack.pop_back();
        Piece& left = stack.back();
        if (token.step == Step::Multiply) {
            // A sum or a quotient among the factors is enclosed.
            if (left.rank <= Quotient)
                left.text = enclosed(left.text);
            if (right.rank <= Quotient)
                right.text = enclosed(right.text);
            left = {product(left, right, style), Product, right.endsInNumberedName};
        } else if (token.step == Step::Divide) {
            // In letters a divisor written side by side is one term: V ÷ πr².
            const Rank divisorNeeds = style == ExpressionStyle::Letters ? Quotient : Product;
            const std::string leftText = left.rank <= Sum ? enclosed(left.text) : left.text;
            const std::string rightText = right.rank <= divisorNeeds ? enclosed(right.text) : right.text;
            left = {leftText + " \u00f7 " + rightText, Quotient};
        } else {
            // Equal ranks read left to right, so a sum on the right was
            // grouped first and needs parentheses.
            const std::string_view sign = token.step == Step::Add ? " + " : " \u2212 ";
            const std::string leftText = left.rank < Sum ? enclosed(left.text) : left.text;
            const std::string rightText = right.rank <= Sum ? enclosed(right.text) : right.text;
            left = {leftText + std::string(sign) + rightText, Sum};
        }
    }
    return stack.empty() ? std::string() : stack.back().text;
}

} // namespace mensora

#include "core/expression.h"

#include "core/constants.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace mensora {
namespace {

Extended constantValue(Step step)
{
    switch (step) {
    case Step::Pi:
        return constants::P();
    case Step::TwoPi:
        return constants::P2();
    case Step::FourPi:
        return constants::Q();
    default:
        return constants::T();
    }
}

bool isConstant(Step step)
{
    return step == Step::Pi || step == Step::TwoPi || step == Step::FourPi || step == Step::TwelfthPi;
}

std::string_view constantText(Step step, ConstantStyle style)
{
    const bool letters = style == ConstantStyle::Letters;
    switch (step) {
    case Step::Pi:
        return letters ? "\u03c0" : "3.1415926536";
    case Step::TwoPi:
        return letters ? "2\u03c0" : "6.2831853072";
    case Step::FourPi:
        return letters ? "4\u03c0" : "12.5663706144";
    default:
        return letters ? "\u03c0/12" : "0.2617993878";
    }
}

std::string shortestText(double number)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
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
        default:
            stack[top++] = constantValue(token.step);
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
            stack.push_back(leaf(shortestText(token.number)));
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

} // namespace mensora

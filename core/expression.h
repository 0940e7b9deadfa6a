#pragma once

#include "core/extended.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mensora {

// The measurements of entries 1 to 3, as the doubles the entries hold.
using Measures = std::array<Extended, 3>;

// One step of a formula in postfix order: a value pushed on the stack, or
// an operation on the values at its top.
enum class Step : std::uint8_t {
    Entry, // the measure of entry `entry`
    Number, // the plain number `number`
    Pi, // 3.1415926536
    TwoPi, // 6.2831853072
    FourPi, // 12.5663706144
    TwelfthPi, // 0.2617993878
    Add,
    Subtract,
    Multiply,
    Divide,
    SquareRoot,
};

struct Token {
    Step step = Step::Number;
    std::uint8_t entry = 0;
    double number = 0;
};

// A shape's formula, written in a page table as an infix expression in the
// grouping it is computed in, such as (x1 * x1) * ((x2 / 360) * Pi), and
// kept as postfix tokens. Its value and its working text both come from it,
// so the two cannot disagree. A literal type of fixed size: the tables stay
// constexpr and nothing is allocated.
class Expression {
public:
    static constexpr int capacity = 28;

    // No formula.
    constexpr Expression() = default;
    // Plain numbers, so that a table can write x1 * 2 or x1 * 0.5.
    constexpr Expression(int whole) : Expression(Token{Step::Number, 0, static_cast<double>(whole)}) {}
    constexpr Expression(double number) : Expression(Token{Step::Number, 0, number}) {}

    static constexpr Expression entry(int index) { return Expression(Token{Step::Entry, static_cast<std::uint8_t>(index), 0}); }
    static constexpr Expression constant(Step step) { return Expression(Token{step, 0, 0}); }

    constexpr bool empty() const { return size_ == 0; }
    constexpr std::span<const Token> tokens() const { return {tokens_.data(), static_cast<std::size_t>(size_)}; }

    // Each operation is rounded once, in exactly the grouping written.
    Extended evaluate(const Measures& x) const;

    friend constexpr Expression operator+(const Expression& a, const Expression& b) { return joined(a, b, Step::Add); }
    friend constexpr Expression operator-(const Expression& a, const Expression& b) { return joined(a, b, Step::Subtract); }
    friend constexpr Expression operator*(const Expression& a, const Expression& b) { return joined(a, b, Step::Multiply); }
    friend constexpr Expression operator/(const Expression& a, const Expression& b) { return joined(a, b, Step::Divide); }
    friend constexpr Expression sqrt(const Expression& a) { return joined(a, Expression(), Step::SquareRoot); }

private:
    constexpr explicit Expression(Token token) { push(token); }

    constexpr void push(Token token)
    {
        // In a constexpr table this stops the build.
        if (size_ == capacity)
            throw std::length_error("formula longer than Expression::capacity");
        tokens_[size_++] = token;
    }

    static constexpr Expression joined(const Expression& a, const Expression& b, Step operation)
    {
        Expression result = a;
        for (const Token& token : b.tokens())
            result.push(token);
        result.push(Token{operation, 0, 0});
        return result;
    }

    std::array<Token, capacity> tokens_{};
    int size_ = 0;
};

// The names the page tables write their formulas in.
namespace terms {
inline constexpr Expression x1 = Expression::entry(0);
inline constexpr Expression x2 = Expression::entry(1);
inline constexpr Expression x3 = Expression::entry(2);
inline constexpr Expression Pi = Expression::constant(Step::Pi);
inline constexpr Expression TwoPi = Expression::constant(Step::TwoPi);
inline constexpr Expression FourPi = Expression::constant(Step::FourPi);
inline constexpr Expression PiOver12 = Expression::constant(Step::TwelfthPi);
} // namespace terms

enum class ConstantStyle {
    Letters, // π, 2π, 4π, π/12
    Digits, // 3.1415926536, 6.2831853072, 12.5663706144, 0.2617993878
};

// The expression as a pupil writes it: × and ÷ bind before + and −, equal
// ranks read left to right, and parentheses stand exactly where the
// grouping differs from that reading; √ encloses its operand. Entries are
// written as `entryTexts` gives them, plain numbers in their shortest form.
std::string printExpression(const Expression& expression, const std::array<std::string, 3>& entryTexts, ConstantStyle style);

// Whether `shown`, a decimal text such as the answer field holds, is
// exactly the value of the expression as printExpression writes it in
// digits: every number, the constants included, taken as the decimal it is
// written as, and the operations done in exact rational arithmetic. A
// square root is exact only of the square of a rational.
bool isExactValue(std::string_view shown, const Expression& expression, const std::array<std::string, 3>& entryTexts);

} // namespace mensora

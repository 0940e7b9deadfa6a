#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace mensora {

// One step of a formula in postfix order: a value pushed on the stack, or
// an operation on the values at its top.
enum class Step : std::uint8_t {
    Entry, // the measure of entry `entry`
    Number, // the fraction `numerator` / `denominator`
    Pi,
    Add,
    Subtract,
    Multiply,
    Divide,
    Square,
    Cube,
    SquareRoot,
    // The value on top is the slant height, which the working writes as s.
    Slant,
};

struct Token {
    Step step = Step::Number;
    std::uint8_t entry = 0;
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
};

// A shape's formula, written in a page table as a pupil writes it, such as
// Fraction(1, 3) * Pi * square(x1) * x2, and kept as postfix tokens. Its
// value and its working text both come from it, so the two cannot
// disagree. A literal type of fixed size: the tables stay constexpr and
// nothing is allocated.
class Expression {
public:
    static constexpr int capacity = 28;

    // No formula.
    constexpr Expression() = default;
    // A whole number, so that a table can write 2 * Pi * x1.
    constexpr Expression(int whole) : Expression(Token{Step::Number, 0, whole, 1}) {}

    static constexpr Expression entry(int index) { return Expression(Token{Step::Entry, static_cast<std::uint8_t>(index)}); }
    static constexpr Expression fraction(int numerator, int denominator)
    {
        return Expression(Token{Step::Number, 0, numerator, denominator});
    }
    static constexpr Expression pi() { return Expression(Token{Step::Pi}); }

    constexpr bool empty() const { return size_ == 0; }
    constexpr std::span<const Token> tokens() const { return {tokens_.data(), static_cast<std::size_t>(size_)}; }
    // The operand of a formula that ends in a root or a power: the radicand
    // of √(r² + h²).
    constexpr Expression operand() const
    {
        Expression result = *this;
        --result.size_;
        return result;
    }

    friend constexpr Expression operator+(const Expression& a, const Expression& b) { return joined(a, b, Step::Add); }
    friend constexpr Expression operator-(const Expression& a, const Expression& b) { return joined(a, b, Step::Subtract); }
    friend constexpr Expression operator*(const Expression& a, const Expression& b) { return joined(a, b, Step::Multiply); }
    friend constexpr Expression operator/(const Expression& a, const Expression& b) { return joined(a, b, Step::Divide); }
    friend constexpr Expression square(const Expression& a) { return joined(a, Expression(), Step::Square); }
    friend constexpr Expression cube(const Expression& a) { return joined(a, Expression(), Step::Cube); }
    friend constexpr Expression sqrt(const Expression& a) { return joined(a, Expression(), Step::SquareRoot); }
    friend constexpr Expression slant(const Expression& a) { return joined(a, Expression(), Step::Slant); }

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
        result.push(Token{operation});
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
inline constexpr Expression Pi = Expression::pi();
inline constexpr Expression half = Expression::fraction(1, 2);
inline constexpr Expression third = Expression::fraction(1, 3);
inline constexpr Expression quarter = Expression::fraction(1, 4);
inline constexpr Expression fourThirds = Expression::fraction(4, 3);
} // namespace terms

enum class ExpressionStyle {
    // As a textbook writes a formula: factors side by side, "2πr", "⅓πr²h".
    Letters,
    // With the numbers put in: "2 × π × 2.5", "⅓ × π × 2² × 3".
    Numbers,
};

// What the operands of an expression are written as: each entry's letter
// or number, and the slant height's ("s", or "√13").
struct ExpressionNames {
    std::array<std::string, 3> entries;
    std::string slant = "s";
};

// The expression as a pupil writes it: × and ÷ bind before + and −, equal
// ranks read left to right, and parentheses stand exactly where the
// grouping differs from that reading; √ encloses a compound operand. A
// slant-height step is written by its name, whatever it is worked out from.
std::string printExpression(const Expression& expression, const ExpressionNames& names, ExpressionStyle style);

} // namespace mensora

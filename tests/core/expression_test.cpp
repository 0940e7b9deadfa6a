/*
 * Checks formula expressions in three ways: how they print, what their exact values report, and
 * that they can be built at compile time. A formula is composed with ordinary operators from x1,
 * x2, x3, Pi and a few fractions. printExpression writes it with the texts of an ExpressionNames
 * in place of the three terms, while Real evaluates it for three Measures without the rounding of
 * a double.
 */
#include "core/exact.h"
#include "core/expression.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace mensora;
using namespace mensora::terms;

namespace {

// The texts stand for x1, x2 and x3 in that order. With no slant text given, a slant prints as
// "s".
const ExpressionNames abc = {.entries = {"a", "b", "c"}};
const ExpressionNames numbered = {.entries = {"d1", "d2", "h"}};

struct PrintCase {
    const char* name;
    Expression expression;
    const char* letters;
    const char* numbers;
};

class ExpressionPrint : public ::testing::TestWithParam<PrintCase> {};

// In letters, factors stand side by side as a textbook writes them; with
// the numbers put in, every product has its ×. × and ÷ bind first, equal
// ranks read left to right, and a sum or a quotient among factors is
// enclosed.
TEST_P(ExpressionPrint, WritesTheFormulaAsTaught)
{
    EXPECT_EQ(printExpression(GetParam().expression, abc, ExpressionStyle::Letters), GetParam().letters);
    EXPECT_EQ(printExpression(GetParam().expression, {.entries = {"2.5", "3", "4"}}, ExpressionStyle::Numbers),
              GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(Forms, ExpressionPrint, ::testing::Values(
    PrintCase{"NumberBeforePi", 2 * Pi * x1, "2\u03c0a", "2 \u00d7 \u03c0 \u00d7 2.5"},
    PrintCase{"Square", Pi * square(x1), "\u03c0a\u00b2", "\u03c0 \u00d7 2.5\u00b2"},
    PrintCase{"Cube", fourThirds * Pi * cube(x1), "\u2074\u2044\u2083\u03c0a\u00b3", "\u2074\u2044\u2083 \u00d7 \u03c0 \u00d7 2.5\u00b3"},
    PrintCase{"Fractions", third * Pi * square(x1) * x2, "\u2153\u03c0a\u00b2b", "\u2153 \u00d7 \u03c0 \u00d7 2.5\u00b2 \u00d7 3"},
    PrintCase{"SumAmongFactors", half * (x1 + x2) * x3, "\u00bd(a + b)c", "\u00bd \u00d7 (2.5 + 3) \u00d7 4"},
    PrintCase{"QuotientAmongFactors", (x1 / 360) * Pi * square(x2), "(a \u00f7 360)\u03c0b\u00b2",
              "(2.5 \u00f7 360) \u00d7 \u03c0 \u00d7 3\u00b2"},
    PrintCase{"DivisorWrittenSideBySide", x1 / (Pi * square(x2)), "a \u00f7 \u03c0b\u00b2", "2.5 \u00f7 (\u03c0 \u00d7 3\u00b2)"},
    PrintCase{"DivisionLast", Pi * x1 * (2 * square(x3) + square(x2)) / 12, "\u03c0a(2c\u00b2 + b\u00b2) \u00f7 12",
              "\u03c0 \u00d7 2.5 \u00d7 (2 \u00d7 4\u00b2 + 3\u00b2) \u00f7 12"},
    PrintCase{"Difference", quarter * Pi * (square(x2) - square(x1)), "\u00bc\u03c0(b\u00b2 \u2212 a\u00b2)",
              "\u00bc \u00d7 \u03c0 \u00d7 (3\u00b2 \u2212 2.5\u00b2)"},
    PrintCase{"RightDifference", x1 - (x2 - x3), "a \u2212 (b \u2212 c)", "2.5 \u2212 (3 \u2212 4)"},
    PrintCase{"RightQuotient", x1 / (x2 / x3), "a \u00f7 (b \u00f7 c)", "2.5 \u00f7 (3 \u00f7 4)"},
    PrintCase{"RootOfASum", sqrt(square(x1) + square(x2) / 4), "\u221a(a\u00b2 + b\u00b2 \u00f7 4)",
              "\u221a(2.5\u00b2 + 3\u00b2 \u00f7 4)"},
    PrintCase{"SquareOfASum", square(x1 + x2), "(a + b)\u00b2", "(2.5 + 3)\u00b2"},
    PrintCase{"PiSquared", 2 * square(Pi) * x1 * x2, "2\u03c0\u00b2ab", "2 \u00d7 \u03c0\u00b2 \u00d7 2.5 \u00d7 3"},
    PrintCase{"SlantByItsName", Pi * x1 * slant(sqrt(square(x1) + square(x2))), "\u03c0as", "\u03c0 \u00d7 2.5 \u00d7 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name with a digit in it would run into the next one: d1d2.
TEST(ExpressionPrint, NumberedNamesKeepTheirTimesSign)
{
    // The h has no digit and still joins its neighbours without a sign; the × appears just between
    // d1 and d2.
    const Expression frustum = third * Pi * x3 * (square(x1) + x1 * x2 + square(x2));
    EXPECT_EQ(printExpression(frustum, numbered, ExpressionStyle::Letters),
              "\u2153\u03c0h(d1\u00b2 + d1 \u00d7 d2 + d2\u00b2)");
    EXPECT_EQ(printExpression(x1 * x2, numbered, ExpressionStyle::Letters), "d1 \u00d7 d2");
}

// A sign inside a number must not read as an operation.
TEST(ExpressionPrint, SignedNumbersAreEnclosedWhereTheyMeetAnOperation)
{
    // 1e+21 is positive, but its text holds a plus sign, so it is enclosed too.
    const ExpressionNames signedNumbers = {.entries = {"-5", "1e+21", ""}};
    EXPECT_EQ(printExpression(x1 - x2, signedNumbers, ExpressionStyle::Numbers), "(-5) \u2212 (1e+21)");
    EXPECT_EQ(printExpression(square(x1), signedNumbers, ExpressionStyle::Numbers), "(-5)\u00b2");
    EXPECT_EQ(printExpression(x1, signedNumbers, ExpressionStyle::Numbers), "-5");
}

TEST(ExpressionPrint, SlantTakesTheTextGiven)
{
    // The given text replaces the whole slant, root included; for 2 and 3 it is √(2² + 3²) = √13.
    const ExpressionNames names = {.entries = {"2", "3", ""}, .slant = "\u221a13"};
    EXPECT_EQ(printExpression(Pi * x1 * slant(sqrt(square(x1) + square(x2))), names, ExpressionStyle::Numbers),
              "\u03c0 \u00d7 2 \u00d7 \u221a13");
}

// Reads the values from text, so that digits no double holds, as in 16.4, reach the exact
// arithmetic. Measures left out are 0.
Measures measures(const char* a, const char* b = "0", const char* c = "0")
{
    return {readDecimal(a).value(), readDecimal(b).value(), readDecimal(c).value()};
}

// Whether a value is rational is known for certain, from its form: π and
// the root of a rational that is no square are irrational.
TEST(ExactValue, KnowsWhetherItIsRational)
{
    // The rational cases come to 61.5, 5, 2.5, 0, 2, 2 and 4. π no longer counts once it is
    // multiplied by zero or divided out, and two irrational roots can have a rational product.
    EXPECT_TRUE(Real(half * x1 * x2, measures("7.5", "16.4")).isRational());
    EXPECT_TRUE(Real(sqrt(square(x1) + square(x2)), measures("3", "4")).isRational());
    EXPECT_TRUE(Real(sqrt(x1), measures("6.25")).isRational());
    EXPECT_TRUE(Real(Pi * x1, measures("0")).isRational());
    EXPECT_TRUE(Real(Pi * x1 / Pi, measures("2")).isRational());
    EXPECT_TRUE(Real(sqrt(x1) * sqrt(x1), measures("2")).isRational());
    EXPECT_TRUE(Real(sqrt(x1) * sqrt(x2), measures("2", "8")).isRational()) << "√2 × √8 = 4";
    EXPECT_FALSE(Real(sqrt(x1), measures("2")).isRational());
    EXPECT_FALSE(Real(Pi * x1, measures("2")).isRational());
    EXPECT_FALSE(Real(x1 / Pi, measures("2")).isRational());
    EXPECT_FALSE(Real(x1 + sqrt(x2), measures("1", "2")).isRational());
}

TEST(ExactValue, ExactDigitsAndComparisons)
{
    EXPECT_EQ(decimalText(Real(half * x1 * x2, measures("7.5", "16.4")).exactDecimal().value()), "61.5");
    EXPECT_FALSE(Real(third * x1, measures("1")).exactDecimal().has_value()) << "1/3 has no last digit";
    const Real pi(Pi, measures("0"));
    // The two bounds are 1e-20 apart, far less than the step between doubles near 3, so a
    // comparison in double could not separate them.
    EXPECT_EQ(pi.compare(readDecimal("3.14159265358979323846").value()), 1);
    EXPECT_EQ(pi.compare(readDecimal("3.14159265358979323847").value()), -1);
    EXPECT_EQ(Real(x1 - x2, measures("1", "3")).sign(), -1);
    // √2 is 1.4142135623730950488016..., which lies between these two decimals, so the sign must
    // flip.
    EXPECT_EQ(Real(sqrt(x1) - x2, measures("2", "1.41421356237309504881")).sign(), -1);
    EXPECT_EQ(Real(sqrt(x1) - x2, measures("2", "1.41421356237309504880")).sign(), 1);
}

TEST(ExactValue, MultiplesOfPiAsTheWorkingWritesThem)
{
    // The factor is written as a decimal if its digits end and as a quotient if not: 2 × 1.5 × 0.5
    // gives 1.5π², and 4/3 × 2³ = 32/3 gives 32π ÷ 3. A factor of 1 is left out.
    EXPECT_EQ(Real(2 * Pi * x1, measures("2.5")).piMultiple(), "5\u03c0");
    EXPECT_EQ(Real(Pi * square(x1), measures("1")).piMultiple(), "\u03c0");
    EXPECT_EQ(Real(fourThirds * Pi * cube(x1), measures("2")).piMultiple(), "32\u03c0 \u00f7 3");
    EXPECT_EQ(Real(third * Pi * x1, measures("1")).piMultiple(), "\u03c0 \u00f7 3");
    EXPECT_EQ(Real(2 * square(Pi) * x1 * x2, measures("1.5", "0.5")).piMultiple(), "1.5\u03c0\u00b2");
    EXPECT_EQ(Real(x1 / Pi, measures("2")).piMultiple(), std::nullopt) << "a multiple of 1/π is not written so";
    EXPECT_EQ(Real(Pi * x1 * sqrt(x2), measures("1", "2")).piMultiple(), std::nullopt);
    EXPECT_EQ(Real(Pi * x1 + x2, measures("1", "2")).piMultiple(), std::nullopt);
}

TEST(ExactValue, AboveTheLargestDouble)
{
    EXPECT_FALSE(Real(x1, measures("1.7976931348623157e308")).aboveLargestDouble());
    // Converted to double, this text would round down to the largest double, yet its value lies
    // above it; the exact value has to be compared. Likewise π × 5e307, about 1.571e308, stays
    // under the limit.
    EXPECT_TRUE(Real(x1, measures("1.7976931348623158e308")).aboveLargestDouble());
    EXPECT_TRUE(Real(square(x1), measures("1e200")).aboveLargestDouble());
    EXPECT_TRUE(Real(Pi * x1, measures("1e308")).aboveLargestDouble());
    EXPECT_FALSE(Real(Pi * x1, measures("5e307")).aboveLargestDouble());
}

// The tables are built while compiling.
static_assert((x1 * x2).tokens().size() == 3);
static_assert(Expression().empty());
// The root gives back its radicand as an expression, here the single token of x1.
static_assert(sqrt(x1).operand().tokens().size() == 1);

} // namespace

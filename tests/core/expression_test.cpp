#include "core/constants.h"
#include "core/expression.h"

#include <gtest/gtest.h>

#include <string>

using namespace mensora;
using namespace mensora::terms;

namespace {

const std::array<std::string, 3> abc = {"a", "b", "c"};

struct PrintCase {
    const char* name;
    Expression expression;
    const char* letters;
};

class ExpressionPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(ExpressionPrint, ParenthesesStandWhereTheGroupingDiffersFromTheReading)
{
    EXPECT_EQ(printExpression(GetParam().expression, abc, ConstantStyle::Letters), GetParam().letters);
}

// × and ÷ bind first and equal ranks read left to right, so only a left
// operand of lower rank, or a right operand of the same or lower rank, is
// enclosed.
INSTANTIATE_TEST_SUITE_P(Groupings, ExpressionPrint, ::testing::Values(
    PrintCase{"LeftDifference", (x1 - x2) - x3, "a \u2212 b \u2212 c"},
    PrintCase{"RightDifference", x1 - (x2 - x3), "a \u2212 (b \u2212 c)"},
    PrintCase{"RightSum", x1 + (x2 + x3), "a + (b + c)"},
    PrintCase{"LeftQuotient", (x1 / x2) / x3, "a \u00f7 b \u00f7 c"},
    PrintCase{"RightQuotient", x1 / (x2 / x3), "a \u00f7 (b \u00f7 c)"},
    PrintCase{"RightProductUnderQuotient", x1 / (x2 * x3), "a \u00f7 (b \u00d7 c)"},
    PrintCase{"ProductsInASum", (x1 * x2) + (x2 * x3), "a \u00d7 b + b \u00d7 c"},
    PrintCase{"SumTimesEntry", (x1 + x2) * x3, "(a + b) \u00d7 c"},
    PrintCase{"EntryTimesDifference", x1 * (x2 - x3), "a \u00d7 (b \u2212 c)"},
    PrintCase{"RootTakesItsOperandWhole", sqrt((x1 * x1) + (x2 * x2)) * 2, "\u221a(a \u00d7 a + b \u00d7 b) \u00d7 2"},
    PrintCase{"RootIsOneOperand", x1 - sqrt(x2), "a \u2212 \u221a(b)"},
    PrintCase{"PlainNumbers", ((x1 + x2) * 0.5) / 360, "(a + b) \u00d7 0.5 \u00f7 360"},
    PrintCase{"ConstantsInLetters", ((Pi * TwoPi) + FourPi) - x1, "\u03c0 \u00d7 2\u03c0 + 4\u03c0 \u2212 a"},
    PrintCase{"TwelfthOfPiIsAQuotient", (PiOver12 * x1) + (x1 * PiOver12), "\u03c0/12 \u00d7 a + a \u00d7 (\u03c0/12)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpressionPrint, ConstantsInDigitsAndEntriesAsGiven)
{
    const Expression expression = ((Pi * x1) + (TwoPi * x2)) + ((FourPi * x3) + PiOver12);
    EXPECT_EQ(printExpression(expression, {"10", "0.5", "1000"}, ConstantStyle::Digits),
        "3.1415926536 \u00d7 10 + 6.2831853072 \u00d7 0.5 + (12.5663706144 \u00d7 1000 + 0.2617993878)");
}

// A sign inside a number must not read as an operation.
TEST(ExpressionPrint, SignedNumbersAreEnclosedWhereTheyMeetAnOperation)
{
    EXPECT_EQ(printExpression(x1 - x2, {"-5", "1e+21", ""}, ConstantStyle::Digits), "(-5) \u2212 (1e+21)");
    EXPECT_EQ(printExpression(sqrt(x1), {"-4", "", ""}, ConstantStyle::Digits), "\u221a(-4)");
    EXPECT_EQ(printExpression(x1, {"-4", "", ""}, ConstantStyle::Digits), "-4");
}

double valueOf(const Expression& expression, double a, double b = 0, double c = 0)
{
    return expression.evaluate({Extended(a), Extended(b), Extended(c)}).toDouble().value;
}

TEST(ExpressionValue, FollowsTheGroupingWritten)
{
    EXPECT_EQ(valueOf((x1 + x2) + x3, 1e20, -1e20, 1), 1);
    EXPECT_EQ(valueOf(x1 + (x2 + x3), 1e20, -1e20, 1), 0);
    EXPECT_EQ(valueOf((x1 - x2) / (x3 * 2), 7, 1, 3), 1);
    EXPECT_EQ(valueOf(sqrt((x1 * x1) + (x2 * x2)), 3, 4), 5);
    EXPECT_EQ(valueOf(x1 * 0.5, 3), 1.5);
}

// Each constant is the page constant itself, not a double near it.
TEST(ExpressionValue, ConstantsAreTheExtendedValues)
{
    const Measures none{};
    EXPECT_EQ(Pi.evaluate(none), constants::pi());
    EXPECT_EQ(TwoPi.evaluate(none), constants::twoPi());
    EXPECT_EQ(FourPi.evaluate(none), constants::fourPi());
    EXPECT_EQ(PiOver12.evaluate(none), constants::piOver12());
}

// The tables are built while compiling.
static_assert((x1 * x2).tokens().size() == 3);
static_assert(Expression().empty());

} // namespace

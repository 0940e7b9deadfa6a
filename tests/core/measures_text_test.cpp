/*
 * Checks how typed measures turn into text and when a new answer counts as the previous
 * calculation redone. The helper decimal() parses literals for both the number table and the shown
 * answers, so most tests here depend on readDecimal. The two parameterised suites run one test
 * body per table row and take the test name from the row. Shape definitions are constants at
 * namespace scope because a shown answer stores only their address.
 */
#include "core/number_text.h"
#include "core/working.h"

#include <gtest/gtest.h>

#include <string>

using namespace mensora;

namespace {

// The label is what stands before the equals sign and may be longer than one letter, as in "d1".
TEST(MeasuresText, LetterIsWhatTheCaptionNames)
{
    EXPECT_EQ(measureLetter("r = length of radius"), "r");
    EXPECT_EQ(measureLetter("d1 = smaller radius"), "d1");
    EXPECT_EQ(measureLetter("b2 = length of bottom"), "b2");
    EXPECT_EQ(measureLetter("h = perpendicular height"), "h");
}

// For texts that are known to parse, as the result is unwrapped without a check here. The
// Recalculation table calls it while its rows are being built, before any test body runs.
Decimal decimal(const char* text)
{
    return readDecimal(text).value();
}

// The name becomes part of the test name, so it must be unique within the table and made of
// letters, digits and underscores.
struct NumberCase {
    const char* name;
    const char* typed;
    const char* text;
};

class DecimalText : public ::testing::TestWithParam<NumberCase> {};

// A measure is written as the exact decimal typed, in its shortest form, and
// reads back to the same decimal.
TEST_P(DecimalText, WritesTheDecimalTyped)
{
    const NumberCase& c = GetParam();
    const std::string text = decimalText(decimal(c.typed));
    EXPECT_EQ(text, c.text);
    // Compares the parsed values, not the texts: "3.10" is written as "3.1", yet both must read as
    // the same decimal.
    EXPECT_EQ(readDecimal(text), decimal(c.typed));
}

// The rows pin the points where the notation changes. A 21-digit whole number is still written out
// and 1e21 switches to an exponent; on the small side 1e-7 is plain and 1.5e-8 is not. Exponents
// carry a sign and at least two digits, giving "1.5e-08" and "1e+21".
INSTANTIATE_TEST_SUITE_P(Numbers, DecimalText, ::testing::Values(
    NumberCase{"zero", "0", "0"},
    NumberCase{"lone_point", ".", "0"},
    NumberCase{"half", ".5", "0.5"},
    NumberCase{"tenth", "0.1", "0.1"},
    NumberCase{"trailing_zeros", "3.10", "3.1"},
    NumberCase{"leading_zeros", "010", "10"},
    NumberCase{"thousand", "1e3", "1000"},
    NumberCase{"ten_digits", "9999999999", "9999999999"},
    NumberCase{"more_digits_than_a_double", "12345678901234567.8", "12345678901234567.8"},
    NumberCase{"below_e21", "123456789012345678901", "123456789012345678901"},
    NumberCase{"from_e21", "1e21", "1e+21"},
    NumberCase{"from_e21_with_digits", "15e20", "1.5e+21"},
    NumberCase{"small", "2.5e-5", "0.000025"},
    NumberCase{"smallest_plain", "1e-7", "0.0000001"},
    NumberCase{"below_e_minus_7", "1.5e-8", "1.5e-08"},
    NumberCase{"far_below", "4.94e-324", "4.94e-324"},
    NumberCase{"negative", "-12.25", "-12.25"}),
    [](const auto& info) { return std::string(info.param.name); });

// Has three captions but only two visible entries, so the third caption and its value must stay
// out of the text.
constexpr ShapeDefinition sector = {
    .title = "Sector of a Circle", .captions = {"a = angle of sector", "r = length of radius", "x = hidden"},
    .visibleEntries = 2,
};

TEST(MeasuresText, ListsTheVisibleEntriesInOrder)
{
    // The entry 7 belongs to the hidden caption. Entries pair with captions by position, and the
    // answer and its decimals do not show up in the expected text.
    const ShownAnswer shown{.page = 1, .shape = &sector, .entries = {decimal("45"), decimal("10"), decimal("7")}, .decimals = 2, .answer = "39.27"};
    EXPECT_EQ(measuresText(shown), "a = 45; r = 10");
}

// Cylinder and cone have equal contents on purpose: the row "other_shape" can then only be told
// apart by which object the answer points to.
constexpr ShapeDefinition cylinder = {.captions = {"r", "h"}, .visibleEntries = 2};
constexpr ShapeDefinition cone = {.captions = {"r", "h"}, .visibleEntries = 2};

struct RecalculationCase {
    const char* name;
    ShownAnswer next;
    bool recalculates;
};

class Recalculation : public ::testing::TestWithParam<RecalculationCase> {};

// A decimal choice works out the last calculation anew only while the page,
// the shape, the option and every measure are as they were.
TEST_P(Recalculation, IsTheSameCalculationForADecimalChoice)
{
    // Every row is compared with this one earlier answer, passed as the second argument. Its unit
    // is left at the default, which is what "unit_changed" departs from.
    const ShownAnswer last{.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {decimal("2"), decimal("3"), decimal("0")}, .decimals = 2,
                           .answer = "62.83"};
    EXPECT_EQ(recalculates(GetParam().next, last), GetParam().recalculates);
}

// The first row differs from the earlier answer in decimals and answer text and still matches, so
// neither may take part in the comparison. Each later row breaks one condition. In
// "calculate_again" the inputs are all equal and only the missing forDecimalChoice makes it a new
// calculation.
INSTANTIATE_TEST_SUITE_P(Choices, Recalculation, ::testing::Values(
    RecalculationCase{"same", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {decimal("2"), decimal("3"), decimal("0")}, .decimals = 4, .answer = "62.8319", .forDecimalChoice = true}, true},
    RecalculationCase{"calculate_again", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {decimal("2"), decimal("3"), decimal("0")}, .decimals = 2, .answer = "62.83", .forDecimalChoice = false}, false},
    RecalculationCase{"other_page", {.page = 1, .shape = &cylinder, .optionTicked = true, .entries = {decimal("2"), decimal("3"), decimal("0")}, .decimals = 4, .answer = "62.8319", .forDecimalChoice = true}, false},
    RecalculationCase{"other_shape", {.page = 2, .shape = &cone, .optionTicked = true, .entries = {decimal("2"), decimal("3"), decimal("0")}, .decimals = 4, .answer = "23.8723", .forDecimalChoice = true}, false},
    RecalculationCase{"option_unticked", {.page = 2, .shape = &cylinder, .optionTicked = false, .entries = {decimal("2"), decimal("3"), decimal("0")}, .decimals = 4, .answer = "37.6991", .forDecimalChoice = true}, false},
    RecalculationCase{"unit_changed", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {decimal("2"), decimal("3"), decimal("0")}, .decimals = 4, .answer = "62.8319", .unit = LengthUnit::Centimetre, .forDecimalChoice = true}, false},
    RecalculationCase{"measure_changed", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {decimal("2"), decimal("3.5"), decimal("0")}, .decimals = 4, .answer = "69.1150", .forDecimalChoice = true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

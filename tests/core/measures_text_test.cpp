#include "core/number_text.h"
#include "core/working.h"

#include <gtest/gtest.h>

#include <string>

using namespace mensora;

namespace {

TEST(MeasuresText, LetterIsWhatTheCaptionNames)
{
    EXPECT_EQ(measureLetter("r = length of radius"), "r");
    EXPECT_EQ(measureLetter("d1 = smaller radius"), "d1");
    EXPECT_EQ(measureLetter("b2 = length of bottom"), "b2");
    EXPECT_EQ(measureLetter("h = perpendicular height"), "h");
}

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

class ShortestNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ShortestNumber, ReadsBackToTheSameDouble)
{
    const NumberCase& c = GetParam();
    const std::string text = shortestNumber(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(std::stod(text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ShortestNumber, ::testing::Values(
    NumberCase{"zero", 0, "0"},
    NumberCase{"half", 0.5, "0.5"},
    NumberCase{"tenth", 0.1, "0.1"},
    NumberCase{"sum_of_tenths", 0.1 + 0.2, "0.30000000000000004"},
    NumberCase{"third", 1.0 / 3, "0.3333333333333333"},
    NumberCase{"thousand", 1000, "1000"},
    NumberCase{"million", 1e6, "1000000"},
    NumberCase{"ten_digits", 9999999999, "9999999999"},
    NumberCase{"below_e21", 1.2345678901234568e20, "123456789012345680000"},
    NumberCase{"from_e21", 1e21, "1e+21"},
    NumberCase{"small", 2.5e-5, "0.000025"},
    NumberCase{"smallest_plain", 1e-7, "0.0000001"},
    NumberCase{"below_e_minus_7", 1.5e-8, "1.5e-08"},
    NumberCase{"negative", -12.25, "-12.25"}),
    [](const auto& info) { return std::string(info.param.name); });

// The number shown is the one the program read from the entry, however it
// was typed or pasted.
TEST(MeasuresText, EntryShowsAsTheNumberRead)
{
    const std::pair<std::u16string, std::string> cases[] = {
        {u".5", "0.5"}, {u"1e3", "1000"}, {u"010", "10"}, {u"3.10", "3.1"}, {u"  7", "7"}, {u"0.1", "0.1"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(shortestNumber(parseEntry(typed, DecimalMark::Point)->toDouble().value), shown);
}

constexpr ShapeDefinition sector = {
    .title = "Sector of a Circle", .captions = {"a = angle of sector", "r = length of radius", "x = hidden"},
    .visibleEntries = 2,
};

TEST(MeasuresText, ListsTheVisibleEntriesInOrder)
{
    const ShownAnswer shown{.page = 1, .shape = &sector, .entries = {45, 10, 7}, .decimals = 2, .answer = "39.27"};
    EXPECT_EQ(measuresText(shown), "a = 45; r = 10");
}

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
    const ShownAnswer last{.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {2, 3, 0}, .decimals = 2,
                           .answer = "62.83"};
    EXPECT_EQ(recalculates(GetParam().next, last), GetParam().recalculates);
}

INSTANTIATE_TEST_SUITE_P(Choices, Recalculation, ::testing::Values(
    RecalculationCase{"same", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {2, 3, 0}, .decimals = 4, .answer = "62.8319", .forDecimalChoice = true}, true},
    RecalculationCase{"calculate_again", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {2, 3, 0}, .decimals = 2, .answer = "62.83", .forDecimalChoice = false}, false},
    RecalculationCase{"other_page", {.page = 1, .shape = &cylinder, .optionTicked = true, .entries = {2, 3, 0}, .decimals = 4, .answer = "62.8319", .forDecimalChoice = true}, false},
    RecalculationCase{"other_shape", {.page = 2, .shape = &cone, .optionTicked = true, .entries = {2, 3, 0}, .decimals = 4, .answer = "23.8723", .forDecimalChoice = true}, false},
    RecalculationCase{"option_unticked", {.page = 2, .shape = &cylinder, .optionTicked = false, .entries = {2, 3, 0}, .decimals = 4, .answer = "37.6991", .forDecimalChoice = true}, false},
    RecalculationCase{"unit_changed", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {2, 3, 0}, .decimals = 4, .answer = "62.8319", .unit = LengthUnit::Centimetre, .forDecimalChoice = true}, false},
    RecalculationCase{"measure_changed", {.page = 2, .shape = &cylinder, .optionTicked = true, .entries = {2, 3.5, 0}, .decimals = 4, .answer = "69.1150", .forDecimalChoice = true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

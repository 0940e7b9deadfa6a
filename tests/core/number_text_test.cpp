#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace mensora;

namespace {

struct FormatCase {
    const char* name;
    double value;
    int decimals;
    std::string answer;
};

class AnswerFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(AnswerFormat, GivesTheAnswerText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatAnswer(c.value, c.decimals, DecimalMark::Point), c.answer);
}

// German, French and Spanish see the same digits with the comma.
TEST_P(AnswerFormat, GivesTheSameDigitsWithTheComma)
{
    const FormatCase& c = GetParam();
    std::string withComma = c.answer;
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    EXPECT_EQ(formatAnswer(c.value, c.decimals, DecimalMark::Comma), withComma);
}

const double twoTo120 = std::ldexp(1.0, 120);

INSTANTIATE_TEST_SUITE_P(Examples, AnswerFormat, testing::Values(
    FormatCase{"RoundsHalfUp", 31.415926536, 2, "31.42"},
    FormatCase{"DoubleBelowHalfStillRoundsUp", 0.015, 2, "0.02"},
    FormatCase{"DoubleBelowHalfRoundsDown", 2.675, 2, "2.67"},
    FormatCase{"CarriesIntoNewDigit", 9.996, 2, "10.00"},
    FormatCase{"PaddedToTwo", 7, 0, " 7"},
    FormatCase{"FillsTwo", 12, 0, "12"},
    FormatCase{"NegativeRoundingToZero", -0.001, 2, "-0.00"},
    FormatCase{"NegativeZero", -0.0, 2, "-0.00"},
    FormatCase{"Zero", 0.0, 0, " 0"},
    FormatCase{"HalfWithoutPlaces", 0.5, 0, " 1"},
    FormatCase{"TenPlaces", 6.2831853072, 10, "6.2831853072"},
    FormatCase{"SeventeenthPlaceShows", 1234567.891, 10, "1234567.8910000001"},
    FormatCase{"EighteenDigitsThenZeros", 1e30, 2, "1000000000000000020000000000000.00"},
    FormatCase{"Scientific", 6.28e40, 2, " 6.3E+0040"},
    FormatCase{"ScientificIgnoresCount", 6.28e40, 10, " 6.3E+0040"},
    FormatCase{"ScientificNegative", -6.28e40, 0, "-6.3E+0040"},
    FormatCase{"ScientificWithCarryDigit", 1e60, 2, " 1.0E+0060"},
    FormatCase{"ScientificRoundsToNextPower", 9.96e50, 2, " 1.0E+0051"},
    FormatCase{"ScientificFromTwoTo120", twoTo120, 2, " 1.3E+0036"},
    FormatCase{"FixedJustBelowTwoTo120", std::nextafter(twoTo120, 0.0), 0,
               "1329227995784915725000000000000000000"},
    FormatCase{"NegativeCountIsScientific", 31.415926536, -1, " 3.1E+0001"},
    FormatCase{"NegativeCountBelowOne", 0.015, -1, " 1.5E-0002"},
    FormatCase{"NegativeCountSubnormal", 5e-324, -5, " 4.9E-0324"},
    FormatCase{"TwelvePlaces", 0.1, 12, "0.100000000000"},
    FormatCase{"CountAbove216ActsAs216", 1.5, 100000, "1.5" + std::string(215, '0')},
    FormatCase{"LargestDouble", std::numeric_limits<double>::max(), 2, " 1.8E+0308"},
    FormatCase{"Infinity", std::numeric_limits<double>::infinity(), 2, "INF"},
    FormatCase{"NaN", std::numeric_limits<double>::quiet_NaN(), 2, "NAN"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char16_t* text;
    double value;
};

class EntryParse : public testing::TestWithParam<ParseCase> {};

TEST_P(EntryParse, GivesTheNumber)
{
    const ParseCase& c = GetParam();
    const auto parsed = parseEntry(c.text, DecimalMark::Point);
    ASSERT_TRUE(parsed.has_value());
    const auto number = parsed->toDouble();
    EXPECT_FALSE(number.overflow);
    EXPECT_EQ(number.value, c.value);
    EXPECT_EQ(std::signbit(number.value), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(Texts, EntryParse, testing::Values(
    ParseCase{"Empty", u"", 0.0},
    ParseCase{"Whole", u"5", 5.0},
    ParseCase{"TrailingPoint", u"5.", 5.0},
    ParseCase{"LeadingPoint", u".5", 0.5},
    ParseCase{"LonePoint", u".", 0.0},
    ParseCase{"Exponent", u"1e3", 1000.0},
    ParseCase{"ExponentWithSigns", u"+25E-1", 2.5},
    ParseCase{"Negative", u"-2", -2.0},
    ParseCase{"NegativeZero", u"-0", -0.0},
    ParseCase{"LeadingBlanks", u"  7", 7.0},
    ParseCase{"FifteenNines", u"999999999999999", 999999999999999.0},
    // Rounded to extended first, then to double: not the nearest double
    // that a library conversion gives.
    ParseCase{"RoundedTwice", u".111061", 0x1.c6e7e62dc6e2ap-4},
    ParseCase{"ZeroWithHugeExponent", u"0e99999999999", 0.0},
    ParseCase{"TooSmallForDouble", u"1e-400", 0.0},
    ParseCase{"SubnormalDouble", u"5e-324", 5e-324}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryParse, TextThatStopsEarlyGivesNothing)
{
    for (const char16_t* text : {u"1.5x", u"abc", u"1..2", u"1.2.", u"1e", u"1e+", u"--1", u"1 ", u"\u0665", u"2,5"})
        EXPECT_FALSE(parseEntry(text, DecimalMark::Point).has_value()) << std::u16string(text).size();
}

// With the comma either mark is read, but only one.
TEST(EntryParse, TheCommaLanguagesReadEitherMark)
{
    struct Case {
        const char16_t* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {u"2,5", 2.5}, {u"2.5", 2.5}, {u"0,5", 0.5}, {u",5", 0.5}, {u"5,", 5.0}, {u",", 0.0}, {u"-2,5e1", -25.0},
        {u"1e3", 1000.0}, {u"1,2,3", std::nullopt}, {u"1,2.3", std::nullopt}, {u"1.000,5", std::nullopt},
        {u"2;5", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = parseEntry(c.text, DecimalMark::Comma);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << std::u16string(c.text).size();
        if (parsed) {
            EXPECT_EQ(parsed->toDouble().value, *c.value);
        }
    }
}

TEST(NumberText, OnlyPointsBetweenDigitsTakeTheComma)
{
    EXPECT_EQ(withDecimalMark("= 3.1415926536", DecimalMark::Comma), "= 3,1415926536");
    EXPECT_EQ(withDecimalMark("a = 45; r = 2.5", DecimalMark::Comma), "a = 45; r = 2,5");
    EXPECT_EQ(withDecimalMark(" 6.3E+0040", DecimalMark::Comma), " 6,3E+0040");
    EXPECT_EQ(withDecimalMark("Fig. 2. 1.5.", DecimalMark::Comma), "Fig. 2. 1,5.");
    EXPECT_EQ(withDecimalMark("= 3.1415926536", DecimalMark::Point), "= 3.1415926536");
}

TEST(EntryParse, NumbersBeyondDoubleOverflow)
{
    for (const char16_t* text : {u"1e400", u"1e99999999999999999999", u"-1e309"}) {
        const auto parsed = parseEntry(text, DecimalMark::Point);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(std::isinf(parsed->toDouble().value));
    }
}

} // namespace

/*
 * Tests how numbers become answer text and how typed text becomes an exact decimal. Tables of
 * cases drive the parameterized tests; a formatting case runs once per decimal mark from a single
 * expected text. Inputs are decimal strings, read into a Decimal and wrapped in a Real, so 2.675
 * reaches formatAnswer as written and not as the nearest double. The last tests cover refused
 * entries, reading with the comma, and swapping the mark in finished text.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace mensora;

namespace {

// The optional's value() throws on a text that does not read, so a mistyped number fails its test
// and is not taken for zero.
Decimal decimal(std::string_view text)
{
    return readDecimal(text).value();
}

// The value of a decimal, or of π times one.
Real valueOf(std::string_view text, bool timesPi = false)
{
    using namespace terms;
    return Real(timesPi ? Pi * x1 : x1, {decimal(text)});
}

struct FormatCase {
    // Becomes the end of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    const char* value;
    // A negative count asks for the scientific form: 31.415926536 with -1 gives " 3.1E+0001".
    int decimals;
    std::string answer;
    bool timesPi = false;
};

class AnswerFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(AnswerFormat, GivesTheAnswerText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatAnswer(valueOf(c.value, c.timesPi), c.decimals, DecimalMark::Point), c.answer);
}

// German, French and Spanish see the same digits with the comma.
TEST_P(AnswerFormat, GivesTheSameDigitsWithTheComma)
{
    const FormatCase& c = GetParam();
    std::string withComma = c.answer;
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    EXPECT_EQ(formatAnswer(valueOf(c.value, c.timesPi), c.decimals, DecimalMark::Comma), withComma);
}

// 2^120, where the scientific form begins.
const char* const twoTo120 = "1329227995784915872903807060280344576";

// Halves round away from zero on the exact value: 2.675 gives 2.68, a hair less 2.67. Fixed text
// is padded to two characters, so 7 becomes " 7". From 2^120 on, two significant digits and a
// four-digit exponent are written whatever the count: 9.96e50 rounds to 10.0 and so becomes
// 1.0E+0051. A small negative keeps its sign in -0.00, an entered -0 does not. The count stops at
// 216: 1.5 ends in 215 zeros after the 5.
INSTANTIATE_TEST_SUITE_P(Examples, AnswerFormat, testing::Values(
    FormatCase{"RoundsHalfAwayFromZero", "31.415926536", 2, "31.42"},
    FormatCase{"HalfGoesUp", "0.015", 2, "0.02"},
    FormatCase{"HalfGoesUpWhereADoubleLiesBelowIt", "2.675", 2, "2.68"},
    FormatCase{"NegativeHalfGoesDown", "-2.5", 0, "-3"},
    FormatCase{"JustBelowHalfGoesDown", "2.67499999999999999999", 2, "2.67"},
    FormatCase{"CarriesIntoNewDigit", "9.996", 2, "10.00"},
    FormatCase{"PaddedToTwo", "7", 0, " 7"},
    FormatCase{"FillsTwo", "12", 0, "12"},
    FormatCase{"NegativeRoundingToZero", "-0.001", 2, "-0.00"},
    FormatCase{"NegativeZeroIsZero", "-0", 2, "0.00"},
    FormatCase{"Zero", "0", 0, " 0"},
    FormatCase{"HalfWithoutPlaces", "0.5", 0, " 1"},
    FormatCase{"TenPlaces", "6.2831853072", 10, "6.2831853072"},
    FormatCase{"NoDigitMadeUp", "1234567.891", 10, "1234567.8910000000"},
    FormatCase{"EveryDigitOfALargeValue", "1e30", 2, "1000000000000000000000000000000.00"},
    FormatCase{"PiToTenPlaces", "1", 10, "3.1415926536", true},
    FormatCase{"PiToThirtyPlaces", "1", 30, "3.141592653589793238462643383280", true},
    FormatCase{"PiTimesALargeNumber", "1e20", 2, "314159265358979323846.26", true},
    FormatCase{"Scientific", "6.28e40", 2, " 6.3E+0040"},
    FormatCase{"ScientificIgnoresCount", "6.28e40", 10, " 6.3E+0040"},
    FormatCase{"ScientificNegative", "-6.28e40", 0, "-6.3E+0040"},
    FormatCase{"ScientificHalfGoesUp", "6.25e40", 0, " 6.3E+0040"},
    FormatCase{"ScientificExactPower", "1e60", 2, " 1.0E+0060"},
    FormatCase{"ScientificRoundsToNextPower", "9.96e50", 2, " 1.0E+0051"},
    FormatCase{"ScientificWithPi", "1e40", 2, " 3.1E+0040", true},
    FormatCase{"ScientificFromTwoTo120", twoTo120, 2, " 1.3E+0036"},
    FormatCase{"FixedJustBelowTwoTo120", "1329227995784915872903807060280344575", 0,
               "1329227995784915872903807060280344575"},
    FormatCase{"NegativeCountIsScientific", "31.415926536", -1, " 3.1E+0001"},
    FormatCase{"NegativeCountBelowOne", "0.015", -1, " 1.5E-0002"},
    FormatCase{"NegativeCountTiny", "4.94e-324", -5, " 4.9E-0324"},
    FormatCase{"NegativeCountOfZero", "0", -1, " 0.0E+0000"},
    FormatCase{"TwelvePlaces", "0.1", 12, "0.100000000000"},
    FormatCase{"CountAbove216ActsAs216", "1.5", 100000, "1.5" + std::string(215, '0')}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char16_t* text;
    bool negative;
    // Digits without zeros at either end; empty for zero.
    const char* digits;
    // Power of ten of the last digit: 250.00 is 25 with 1, and 007.5 is 75 with -1.
    std::int64_t exponent;
};

class EntryParse : public testing::TestWithParam<ParseCase> {};

// Each text is the exact decimal it writes, with no digit lost or added.
TEST_P(EntryParse, GivesTheDecimalWritten)
{
    const ParseCase& c = GetParam();
    const std::optional<Decimal> read = readDecimal(c.text, DecimalMark::Point);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (Decimal{c.negative, c.digits, c.exponent}));
}

// Empty text and a lone point read as zero and are not refused. Zero has no digits, sign or
// exponent, even from 0e99999999999; other exponents are capped at a billion either way, so
// 1e99999999999 still reads.
INSTANTIATE_TEST_SUITE_P(Texts, EntryParse, testing::Values(
    ParseCase{"Empty", u"", false, "", 0},
    ParseCase{"Whole", u"5", false, "5", 0},
    ParseCase{"TrailingPoint", u"5.", false, "5", 0},
    ParseCase{"LeadingPoint", u".5", false, "5", -1},
    ParseCase{"LonePoint", u".", false, "", 0},
    ParseCase{"TrailingZeros", u"250.00", false, "25", 1},
    ParseCase{"LeadingZeros", u"007.5", false, "75", -1},
    ParseCase{"Exponent", u"1e3", false, "1", 3},
    ParseCase{"ExponentWithSigns", u"+25E-1", false, "25", -1},
    ParseCase{"Negative", u"-2", true, "2", 0},
    ParseCase{"NegativeZeroIsZero", u"-0", false, "", 0},
    ParseCase{"LeadingBlanks", u"  7", false, "7", 0},
    ParseCase{"FifteenNines", u"999999999999999", false, "999999999999999", 0},
    ParseCase{"NoBinaryRounding", u".111061", false, "111061", -6},
    ParseCase{"ZeroWithHugeExponent", u"0e99999999999", false, "", 0},
    ParseCase{"HugeExponentIsCapped", u"1e99999999999", false, "1", 1'000'000'000},
    ParseCase{"TinyExponentIsCapped", u"1e-99999999999", false, "1", -1'000'000'000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryParse, TextThatStopsEarlyGivesNothing)
{
    // Blanks may lead but not follow, digits have to be ASCII, and an exponent needs at least one
    // digit. 2,5 fails here because the mark is the point. The message gives the length, as a
    // narrow stream cannot show char16_t text.
    for (const char16_t* text : {u"1.5x", u"abc", u"1..2", u"1.2.", u"1e", u"1e+", u"--1", u"1 ", u"\u0665", u"2,5"})
        EXPECT_FALSE(readDecimal(text, DecimalMark::Point).has_value()) << std::u16string(text).size();
}

// With the comma either mark is read, but only one.
TEST(EntryParse, TheCommaLanguagesReadEitherMark)
{
    struct Case {
        const char16_t* text;
        // Nothing where the entry must be refused; otherwise the value as decimalText writes it,
        // with the point.
        std::optional<const char*> value;
    };
    const Case cases[] = {
        {u"2,5", "2.5"}, {u"2.5", "2.5"}, {u"0,5", "0.5"}, {u",5", "0.5"}, {u"5,", "5"}, {u",", "0"}, {u"-2,5e1", "-25"},
        {u"1e3", "1000"}, {u"1,2,3", std::nullopt}, {u"1,2.3", std::nullopt}, {u"1.000,5", std::nullopt},
        {u"2;5", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Decimal> read = readDecimal(c.text, DecimalMark::Comma);
        // Stops on a mismatch either way, so an entry that was read has a value to compare with
        // below. 1.000,5 is refused for its second mark: grouping is not read.
        ASSERT_EQ(read.has_value(), c.value.has_value()) << std::u16string(c.text).size();
        if (read) {
            EXPECT_EQ(decimalText(*read), *c.value);
        }
    }
}

TEST(NumberText, OnlyPointsBetweenDigitsTakeTheComma)
{
    EXPECT_EQ(withDecimalMark("≈ 3.1415926536", DecimalMark::Comma), "≈ 3,1415926536");
    EXPECT_EQ(withDecimalMark("a = 45; r = 2.5", DecimalMark::Comma), "a = 45; r = 2,5");
    EXPECT_EQ(withDecimalMark(" 6.3E+0040", DecimalMark::Comma), " 6,3E+0040");
    // The points after Fig, after the 2 and at the end lack a digit on one side and stay.
    EXPECT_EQ(withDecimalMark("Fig. 2. 1.5.", DecimalMark::Comma), "Fig. 2. 1,5.");
    EXPECT_EQ(withDecimalMark("≈ 3.1415926536", DecimalMark::Point), "≈ 3.1415926536");
}

} // namespace

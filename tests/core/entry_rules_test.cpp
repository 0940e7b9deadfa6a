#include "core/entry_rules.h"
#include "core/number_text.h"
#include "entry_editor.h"

#include <gtest/gtest.h>

using namespace mensora;
using mensora::testing::EntryEditor;

namespace {

constexpr DecimalMark point = DecimalMark::Point;
constexpr DecimalMark comma = DecimalMark::Comma;

TEST(KeyFilter, AcceptsDigitsOneMarkBackspaceAndTab)
{
    constexpr char16_t none = 0;
    struct Case {
        char16_t typed;
        const char16_t* text;
        char16_t withPoint; // what goes in, or none
        char16_t withComma;
    };
    const Case cases[] = {
        {u'0', u"", none, u'0'}, {u'0', u"1", u'0', u'0'}, {u'5', u"", u'5', u'5'}, {u'9', u"12", u'9', u'9'},
        {u'.', u"", u'.', u','}, {u',', u"", none, u','}, {u'.', u"1.5", none, none}, {u'.', u".", none, none},
        {u',', u"1,5", none, none}, {u'.', u"1,5", none, none},
        {u'\b', u"", u'\b', u'\b'}, {u'\t', u"", u'\t', u'\t'},
        {u'\r', u"1", none, none}, {u'e', u"1", none, none}, {u'E', u"1", none, none}, {u'-', u"", none, none},
        {u'+', u"", none, none}, {u' ', u"1", none, none}, {27, u"1", none, none},
        {0x16, u"1", none, none}, {0x0665, u"", none, none}, {u';', u"1", none, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedCharacter(c.typed, c.text, DecimalMark::Point).value_or(none), c.withPoint)
            << int(c.typed) << " into " << std::u16string(c.text).size();
        EXPECT_EQ(typedCharacter(c.typed, c.text, DecimalMark::Comma).value_or(none), c.withComma)
            << int(c.typed) << " into " << std::u16string(c.text).size();
    }
}

TEST(ChangeRule, RemovesLeadingZerosAndMovesTheCaret)
{
    struct Case {
        DecimalMark mark;
        EntryEdit before;
        EntryEdit after;
    };
    const Case cases[] = {
        {point, {u"", 0}, {u"", 0}},
        {point, {u"0", 1}, {u"0", 1}},
        {point, {u"00", 2}, {u"0", 1}},
        {point, {u"0005", 4}, {u"5", 1}},
        {point, {u"05", 0}, {u"5", 0}},
        {point, {u"0.5", 3}, {u".5", 2}},
        {point, {u"00.5", 1}, {u".5", 0}},
        {point, {u"105", 1}, {u"105", 1}},
        {point, {u"0,5", 3}, {u",5", 2}},
        {comma, {u"0", 1}, {u"0", 1}},
        {comma, {u"05", 2}, {u"5", 1}},
        {comma, {u"0,5", 3}, {u"0,5", 3}},
        {comma, {u"0,", 2}, {u"0,", 2}},
        {comma, {u"000,5", 5}, {u"0,5", 3}},
        {comma, {u"0.5", 3}, {u".5", 2}},
    };
    for (const Case& c : cases) {
        const EntryEdit after = applyChangeRule(c.before, c.mark);
        EXPECT_EQ(after.text, c.after.text);
        EXPECT_EQ(after.caret, c.after.caret);
    }
}

struct TypingCase {
    const char* name;
    DecimalMark mark;
    const char16_t* typed;
    const char16_t* shown;
    double value; // what the calculation reads
};

class TypedNumber : public ::testing::TestWithParam<TypingCase> {};

// Each language types its own mark, and reads what it typed.
TEST_P(TypedNumber, ShowsAndReads)
{
    const TypingCase& c = GetParam();
    EntryEditor entry(10, c.mark);
    entry.type(c.typed);
    EXPECT_EQ(entry.text(), c.shown);
    const auto read = parseEntry(entry.text(), c.mark);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->toDouble().value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Languages, TypedNumber, ::testing::Values(
    TypingCase{"EnglishCommaRefused", point, u"2,5", u"25", 25},
    TypingCase{"EnglishPoint", point, u"2.5", u"2.5", 2.5},
    TypingCase{"EnglishZeroComma", point, u"0,5", u"5", 5},
    TypingCase{"EnglishZeroPoint", point, u"0.5", u".5", 0.5},
    TypingCase{"EnglishZeroFive", point, u"05", u"5", 5},
    TypingCase{"EnglishLeadingComma", point, u",5", u"5", 5},
    TypingCase{"EnglishLeadingPoint", point, u".5", u".5", 0.5},
    TypingCase{"EnglishSecondMark", point, u"1.2.3,4", u"1.234", 1.234},
    TypingCase{"EnglishLengthLimit", point, u"1234567.8901234", u"1234567.89", 1234567.89},
    TypingCase{"CommaLanguageComma", comma, u"2,5", u"2,5", 2.5},
    TypingCase{"CommaLanguagePointTypesTheComma", comma, u"2.5", u"2,5", 2.5},
    TypingCase{"CommaLanguageZeroComma", comma, u"0,5", u"0,5", 0.5},
    TypingCase{"CommaLanguageZeroPoint", comma, u"0.5", u"0,5", 0.5},
    TypingCase{"CommaLanguageZeroFive", comma, u"05", u"5", 5},
    TypingCase{"CommaLanguageZerosThenComma", comma, u"000,5", u"0,5", 0.5},
    TypingCase{"CommaLanguageLeadingComma", comma, u",5", u",5", 0.5},
    TypingCase{"CommaLanguageSecondMark", comma, u"1,2.3,4", u"1,234", 1.234},
    TypingCase{"CommaLanguageLengthLimit", comma, u"1234567,8901234", u"1234567,89", 1234567.89}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Typing, ZeroIntoEmptyEntryIsRefused)
{
    EntryEditor entry(10);
    entry.type(u"0");
    EXPECT_EQ(entry.text(), u"");
    entry.type(u"100");
    EXPECT_EQ(entry.text(), u"100");
}

TEST(Typing, DeletingTheLeadingDigitDropsTheZerosAfterIt)
{
    struct Case {
        const char16_t* typed;
        const char16_t* left;
    };
    for (const Case& c : {Case{u"100", u"0"}, Case{u"105", u"5"}, Case{u"10.5", u".5"}}) {
        EntryEditor entry(10);
        entry.type(c.typed);
        entry.moveCaret(1);
        entry.type(u'\b');
        EXPECT_EQ(entry.text(), c.left);
        EXPECT_EQ(entry.caret(), 0);
    }
}

TEST(Typing, SecondMarkRefusedEvenOverSelectedMark)
{
    for (const DecimalMark mark : {point, comma}) {
        EntryEditor entry(10, mark);
        entry.type(u"1.5");
        entry.select(1, 2);
        entry.type(u'.');
        entry.type(u',');
        EXPECT_EQ(entry.text(), mark == point ? u"1.5" : u"1,5");
    }
}

TEST(Typing, WholeTextReplacedByZeroStaysZero)
{
    EntryEditor entry(10);
    entry.type(u"25");
    entry.select(0, 2);
    entry.type(u'0');
    EXPECT_EQ(entry.text(), u"0");
    entry.type(u'7');
    EXPECT_EQ(entry.text(), u"7");
}

TEST(Typing, StopsAtTheMaximumLength)
{
    for (int maxLength : {10, 15}) {
        EntryEditor entry(maxLength);
        entry.type(std::u16string(20, u'9'));
        EXPECT_EQ(entry.text(), std::u16string(maxLength, u'9'));
    }
}

struct PasteCase {
    const char* name;
    DecimalMark mark;
    const char16_t* before;
    int from; // the selection the paste replaces
    int to;
    const char16_t* pasted;
    PasteOutcome outcome;
    const char16_t* after; // the entry's text after the paste
    int caret;
};

class Pasting : public ::testing::TestWithParam<PasteCase> {};

// A paste skips the key filter; it is taken only when the text it leaves,
// after the change rule, parses to its end and fits.
TEST_P(Pasting, TakesOnlyANumberThatFits)
{
    const PasteCase& c = GetParam();
    const Paste paste = pasteIntoEntry(c.before, c.from, c.to, c.pasted, 10, c.mark);
    EXPECT_EQ(paste.outcome, c.outcome);
    if (c.outcome == PasteOutcome::Taken) {
        EXPECT_EQ(paste.edit.text, c.after);
        EXPECT_EQ(paste.edit.caret, c.caret);
    }

    EntryEditor entry(10, c.mark);
    entry.type(c.before);
    entry.select(c.from, c.to);
    EXPECT_EQ(entry.paste(c.pasted), c.outcome);
    EXPECT_EQ(entry.text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Texts, Pasting, ::testing::Values(
    PasteCase{"LeadingZerosGo", point, u"", 0, 0, u"0005", PasteOutcome::Taken, u"5", 1},
    PasteCase{"ZerosCountAfterTheChangeRule", point, u"", 0, 0, u"0000000000007", PasteOutcome::Taken, u"7", 1},
    PasteCase{"ExponentAndSign", point, u"", 0, 0, u"-1.5e3", PasteOutcome::Taken, u"-1.5e3", 6},
    PasteCase{"ExponentForm", point, u"", 0, 0, u"1e3", PasteOutcome::Taken, u"1e3", 3},
    PasteCase{"StrayCharacter", point, u"", 0, 0, u"-1.5e3x", PasteOutcome::NotANumber, u"", 0},
    PasteCase{"Words", point, u"12", 2, 2, u"abc", PasteOutcome::NotANumber, u"12", 0},
    PasteCase{"EnglishReadsNoComma", point, u"", 0, 0, u"2,5", PasteOutcome::NotANumber, u"", 0},
    PasteCase{"SecondPoint", point, u"1.5", 3, 3, u".2", PasteOutcome::NotANumber, u"1.5", 0},
    PasteCase{"TheCopiedAnswer", point, u"", 0, 0, u"125000000000.0000", PasteOutcome::TooLong, u"", 0},
    PasteCase{"TooLongWithWhatStays", point, u"12345", 5, 5, u"678901", PasteOutcome::TooLong, u"12345", 0},
    PasteCase{"IntoASelection", point, u"123456789", 1, 8, u"5.5", PasteOutcome::Taken, u"15.59", 4},
    PasteCase{"OverTheWholeText", point, u"1234567890", 0, 10, u"2.5", PasteOutcome::Taken, u"2.5", 3},
    PasteCase{"CommaLanguageComma", comma, u"", 0, 0, u"2,5", PasteOutcome::Taken, u"2,5", 3},
    PasteCase{"CommaLanguagePointShowsAsComma", comma, u"", 0, 0, u"2.5", PasteOutcome::Taken, u"2,5", 3},
    PasteCase{"CommaLanguageZeroStays", comma, u"", 0, 0, u"0.5", PasteOutcome::Taken, u"0,5", 3},
    PasteCase{"CommaLanguageExponent", comma, u"", 0, 0, u"2,5e1", PasteOutcome::Taken, u"2,5e1", 5},
    PasteCase{"CommaLanguageSecondMark", comma, u"1,5", 3, 3, u".2", PasteOutcome::NotANumber, u"1,5", 0},
    PasteCase{"CommaLanguageThousands", comma, u"", 0, 0, u"1.000,5", PasteOutcome::NotANumber, u"", 0},
    PasteCase{"CommaLanguageTheCopiedAnswer", comma, u"", 0, 0, u"125000000000,0000", PasteOutcome::TooLong, u"", 0},
    PasteCase{"CommaLanguageIntoASelection", comma, u"1,25", 2, 4, u"75", PasteOutcome::Taken, u"1,75", 4}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

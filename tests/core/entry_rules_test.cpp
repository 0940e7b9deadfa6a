/*
 * Tests how a length-limited number entry handles typing and pasting, once with the point as its
 * decimal mark and once with the comma. Tables first drive the two rules directly: typedCharacter,
 * which decides what a key types, and applyChangeRule, which strips leading zeros from the text
 * that results. The typing and paste tests then send whole inputs through an EntryEditor, where
 * the rules act together. Order matters there: the filter judges the text and selection as they
 * stand before the key, the change rule the text after it.
 */
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "entry_editor.h"

#include <gtest/gtest.h>

using namespace mensora;
using mensora::testing::EntryEditor;

namespace {

constexpr DecimalMark point = DecimalMark::Point;
constexpr DecimalMark comma = DecimalMark::Comma;

TypedKey put(char16_t c)
{
    return {c};
}
// Nothing is typed and no message is set, so a key refused this way passes in silence.
const TypedKey refused{};
// Types nothing either, but carries the message for the box.
const TypedKey commaBox{.message = pointMarkRefusal};

TEST(KeyFilter, AcceptsDigitsOneMarkBackspaceAndTab)
{
    struct Case {
        char16_t typed;
        const char16_t* text;
        int from; // the selection the key replaces, or the caret
        int to;
        TypedKey withPoint;
        TypedKey withComma;
    };
    // With the point, 0 is refused while the text is empty before the key; over the selected "25"
    // it is taken, though it ends up alone there too. Either character in the text counts as a
    // mark: "1,5" blocks a point and "1.5" blocks a comma language's comma. A selection past the
    // end, 7..9 of "2.5", removes nothing, so the old mark still blocks a new one.
    const Case cases[] = {
        {u'0', u"", 0, 0, refused, put(u'0')},
        {u'0', u"1", 1, 1, put(u'0'), put(u'0')},
        {u'0', u"25", 0, 2, put(u'0'), put(u'0')},
        {u'5', u"", 0, 0, put(u'5'), put(u'5')},
        {u'9', u"12", 2, 2, put(u'9'), put(u'9')},
        {u'.', u"", 0, 0, put(u'.'), put(u',')},
        {u'.', u"1.5", 3, 3, refused, refused},
        {u'.', u"1.5", 0, 0, refused, refused},
        {u'.', u".", 1, 1, refused, refused},
        {u'.', u"1,5", 3, 3, refused, refused},
        // With the point a comma is never dropped in silence, a second
        // mark or not.
        {u',', u"", 0, 0, commaBox, put(u',')},
        {u',', u"25", 1, 1, commaBox, put(u',')},
        {u',', u"1.5", 3, 3, commaBox, refused},
        {u',', u"1,5", 3, 3, commaBox, refused},
        {u',', u"2.5", 0, 3, commaBox, put(u',')},
        // A selection that holds the mark goes with it.
        {u'.', u"2.5", 0, 3, put(u'.'), put(u',')},
        {u'.', u"2.5", 1, 2, put(u'.'), put(u',')},
        {u'.', u"12.5", 1, 3, put(u'.'), put(u',')},
        {u'.', u"12.5", 0, 1, refused, refused},
        {u'.', u"2.5", 2, 3, refused, refused},
        {u'.', u"2.5", 7, 9, refused, refused},
        {u'\b', u"", 0, 0, put(u'\b'), put(u'\b')},
        {u'\t', u"", 0, 0, put(u'\t'), put(u'\t')},
        {u'\r', u"1", 1, 1, refused, refused},
        {u'e', u"1", 1, 1, refused, refused},
        {u'E', u"1", 1, 1, refused, refused},
        {u'-', u"", 0, 0, refused, refused},
        {u'+', u"", 0, 0, refused, refused},
        {u' ', u"1", 1, 1, refused, refused},
        {27, u"1", 1, 1, refused, refused},
        {0x16, u"1", 1, 1, refused, refused},
        {0x0665, u"", 0, 0, refused, refused},
        {0x066B, u"1", 1, 1, refused, refused},
        {u';', u"1", 1, 1, refused, refused},
    };
    for (const Case& c : cases) {
        // The message gives the key's code and the text's length, since an ostream prints no
        // char16_t text.
        EXPECT_EQ(typedCharacter(c.typed, c.text, c.from, c.to, point), c.withPoint)
            << int(c.typed) << " over " << c.from << ".." << c.to << " of " << std::u16string(c.text).size();
        EXPECT_EQ(typedCharacter(c.typed, c.text, c.from, c.to, comma), c.withComma)
            << int(c.typed) << " over " << c.from << ".." << c.to << " of " << std::u16string(c.text).size();
    }
}

TEST(ChangeRule, RemovesLeadingZerosAndMovesTheCaret)
{
    struct Case {
        DecimalMark mark;
        EntryEdit before;
        EntryEdit after;
    };
    // A leading 0 goes while another character follows it, so "00" ends as "0" and, with the
    // point, "0.5" as ".5". In a comma language the zero right before the comma stays: "000,5"
    // becomes "0,5". The caret moves left by the zeros removed in front of it and stops at the
    // start: "0005" with caret 4 loses three and ends at 1, "00.5" with caret 1 ends at 0.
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
    const char16_t* typed; // key by key
    const char16_t* shown;
    const char* value; // what the calculation reads, with the point
    std::size_t boxes; // those the key filter asked for
};

class TypedNumber : public ::testing::TestWithParam<TypingCase> {};

// Each language types its own mark, and reads what it typed; with the
// point, every comma brings its box.
TEST_P(TypedNumber, ShowsAndReads)
{
    const TypingCase& c = GetParam();
    EntryEditor entry(10, c.mark);
    const std::vector<Message> boxes = entry.type(c.typed);
    EXPECT_EQ(entry.text(), c.shown);
    // The text is read with the entry's mark and the expected value with the default one, so "2,5"
    // in a comma language must equal 2.5.
    EXPECT_EQ(readDecimal(entry.text(), c.mark), readDecimal(c.value));
    EXPECT_EQ(boxes.size(), c.boxes);
    for (const Message& box : boxes)
        EXPECT_EQ(box, pointMarkRefusal);
}

// In "1.2.3,4" with the point, the second point is refused in silence and the comma with a box,
// which leaves "1.234" and one box. In "000,5" with the comma, each extra zero makes "00" and is
// cut back to "0", which then stays before the mark. The limit of ten counts the mark too. The
// lambda names each test after its row, so gtest needs the names unique and made of ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TypedNumber, ::testing::Values(
    TypingCase{"EnglishCommaRefused", point, u"2,", u"2", "2", 1},
    TypingCase{"EnglishCommaThenPoint", point, u"2,.5", u"2.5", "2.5", 1},
    TypingCase{"EnglishPoint", point, u"2.5", u"2.5", "2.5", 0},
    TypingCase{"EnglishZeroComma", point, u"0,5", u"5", "5", 1},
    TypingCase{"EnglishZeroPoint", point, u"0.5", u".5", "0.5", 0},
    TypingCase{"EnglishZeroFive", point, u"05", u"5", "5", 0},
    TypingCase{"EnglishLeadingComma", point, u",5", u"5", "5", 1},
    TypingCase{"EnglishLeadingPoint", point, u".5", u".5", "0.5", 0},
    TypingCase{"EnglishSecondMark", point, u"1.2.3,4", u"1.234", "1.234", 1},
    TypingCase{"EnglishLengthLimit", point, u"1234567.8901234", u"1234567.89", "1234567.89", 0},
    TypingCase{"CommaLanguageComma", comma, u"2,5", u"2,5", "2.5", 0},
    TypingCase{"CommaLanguagePointTypesTheComma", comma, u"2.5", u"2,5", "2.5", 0},
    TypingCase{"CommaLanguageZeroComma", comma, u"0,5", u"0,5", "0.5", 0},
    TypingCase{"CommaLanguageZeroPoint", comma, u"0.5", u"0,5", "0.5", 0},
    TypingCase{"CommaLanguageZeroFive", comma, u"05", u"5", "5", 0},
    TypingCase{"CommaLanguageZerosThenComma", comma, u"000,5", u"0,5", "0.5", 0},
    TypingCase{"CommaLanguageLeadingComma", comma, u",5", u",5", "0.5", 0},
    TypingCase{"CommaLanguageSecondMark", comma, u"1,2.3,4", u"1,234", "1.234", 0},
    TypingCase{"CommaLanguageLengthLimit", comma, u"1234567,8901234", u"1234567,89", "1234567.89", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Typing, ZeroIntoEmptyEntryIsRefused)
{
    EntryEditor entry(10);
    entry.type(u"0");
    EXPECT_EQ(entry.text(), u"");
    // These zeros are typed, since the text is no longer empty when they arrive.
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
        // Backspace at caret 1 deletes the first digit, and the change rule then works on the
        // rest: "100" becomes "00" and then "0", "10.5" becomes "0.5" and then ".5".
        entry.moveCaret(1);
        entry.type(u'\b');
        EXPECT_EQ(entry.text(), c.left);
        EXPECT_EQ(entry.caret(), 0);
    }
}

// The one-mark rule looks at the text as the key leaves it: typed over a
// selection that holds the mark, a mark replaces it; typed over one that
// does not, it is refused. Both keys type the comma languages' mark.
TEST(Typing, MarkTypedOverTheSelectedMark)
{
    struct Case {
        DecimalMark mark;
        char16_t key;
        int from;
        int to;
        const char16_t* shown; // after the mark and a "5"; a mark refused leaves the selection to the "5"
    };
    // Over 1..2 of "2.5" the point replaces the old one and the 5 goes in behind it: "2.55". Over
    // 0..1 the mark stays in the text, so the point is refused and the 5 replaces the selected 2:
    // "5.5".
    const Case cases[] = {
        {point, u'.', 0, 3, u".5"},
        {point, u'.', 1, 2, u"2.55"},
        {point, u'.', 1, 3, u"2.5"},
        {point, u'.', 0, 1, u"5.5"},
        {comma, u'.', 0, 3, u",5"},
        {comma, u',', 0, 3, u",5"},
        {comma, u',', 1, 2, u"2,55"},
        {comma, u'.', 2, 3, u"2,5"},
    };
    for (const Case& c : cases) {
        EntryEditor entry(10, c.mark);
        // In a comma language this leaves "2,5", so the same offsets fit both marks.
        entry.type(u"2.5");
        entry.select(c.from, c.to);
        // The braces make a string of two characters; with parentheses the key's code would be
        // taken as a count of fives.
        EXPECT_TRUE(entry.type(std::u16string{c.key, u'5'}).empty());
        EXPECT_EQ(entry.text(), c.shown) << int(c.key) << " over " << c.from << ".." << c.to;
    }
}

// A comma typed over a selection where the point is the mark is refused
// with its box, and the selection stays.
TEST(Typing, EnglishCommaOverASelectionKeepsTheText)
{
    EntryEditor entry(10);
    entry.type(u"2.5");
    entry.select(0, 3);
    EXPECT_EQ(entry.type(u','), pointMarkRefusal);
    EXPECT_EQ(entry.text(), u"2.5");
    // This shows that the selection survived the comma: at a bare caret the point would be a
    // second mark and be refused.
    entry.type(u'.');
    EXPECT_EQ(entry.text(), u".");
}

TEST(Typing, WholeTextReplacedByZeroStaysZero)
{
    EntryEditor entry(10);
    entry.type(u"25");
    entry.select(0, 2);
    // The filter still sees "25", so it lets the 0 through. The 7 typed next gives "07", which the
    // change rule cuts to "7".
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
    // Compared only when the paste is taken; the other rows hold 0.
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
    // The old text is typed in, so a row's before text must pass the key filter and the change
    // rule unchanged and fit in ten characters, or the paste would meet a different text.
    entry.type(c.before);
    entry.select(c.from, c.to);
    EXPECT_EQ(entry.paste(c.pasted), c.outcome);
    EXPECT_EQ(entry.text(), c.after);
}

// Length is judged after the change rule: thirteen pasted characters end as "7" and fit, while
// "678901" behind "12345" makes eleven and is too long. Into 1..8 of "123456789" the result is "1"
// + "5.5" + "9", with the caret behind the pasted part, at 1 + 3 = 4. In a comma language a pasted
// point turns into the comma, yet "1.000,5" holds two marks and does not parse.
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

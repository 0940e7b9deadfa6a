#include "core/entry_rules.h"
#include "entry_editor.h"

#include <gtest/gtest.h>

using namespace mensora;
using mensora::testing::EntryEditor;

namespace {

TEST(KeyFilter, AcceptsDigitsOnePointBackspaceAndTab)
{
    struct Case {
        char16_t typed;
        const char16_t* text;
        bool accepted;
    };
    const Case cases[] = {
        {u'0', u"", false}, {u'0', u"1", true}, {u'5', u"", true}, {u'9', u"12", true},
        {u'.', u"", true}, {u'.', u"1.5", false}, {u'.', u".", false},
        {u'\b', u"", true}, {u'\t', u"", true},
        {u'\r', u"1", false}, {u'e', u"1", false}, {u'E', u"1", false}, {u'-', u"", false},
        {u'+', u"", false}, {u' ', u"1", false}, {u',', u"1", false}, {27, u"1", false},
        {0x16, u"1", false}, {0x0665, u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acceptsTypedCharacter(c.typed, c.text), c.accepted) << int(c.typed) << " into " << std::u16string(c.text).size();
}

TEST(ChangeRule, RemovesLeadingZerosAndMovesTheCaret)
{
    struct Case {
        EntryEdit before;
        EntryEdit after;
    };
    const Case cases[] = {
        {{u"", 0}, {u"", 0}},
        {{u"0", 1}, {u"0", 1}},
        {{u"00", 2}, {u"0", 1}},
        {{u"0005", 4}, {u"5", 1}},
        {{u"05", 0}, {u"5", 0}},
        {{u"0.5", 3}, {u".5", 2}},
        {{u"00.5", 1}, {u".5", 0}},
        {{u"105", 1}, {u"105", 1}},
    };
    for (const Case& c : cases) {
        const EntryEdit after = applyChangeRule(c.before);
        EXPECT_EQ(after.text, c.after.text);
        EXPECT_EQ(after.caret, c.after.caret);
    }
}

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

TEST(Typing, SecondPointRefusedEvenOverSelectedPoint)
{
    EntryEditor entry(10);
    entry.type(u"1.5");
    entry.select(1, 2);
    entry.type(u'.');
    EXPECT_EQ(entry.text(), u"1.5");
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

TEST(Pasting, BypassesTheFilterButNotTheChangeRuleOrLength)
{
    EntryEditor entry(10);
    entry.paste(u"0005");
    EXPECT_EQ(entry.text(), u"5");
    EXPECT_EQ(entry.caret(), 1);

    EntryEditor other(10);
    other.paste(u"-1.5e3x");
    EXPECT_EQ(other.text(), u"-1.5e3x");

    EntryEditor full(10);
    full.paste(u"123456789012345");
    EXPECT_EQ(full.text(), u"1234567890");
}

} // namespace

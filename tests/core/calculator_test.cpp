/*
 * Drives the Calculator through the events a window would send it, such as edits, button presses
 * and focus moves, and reads the resulting page views back. A small test page stands beside the
 * circle page, so that the tests can see what changing pages does to the shape lists, the shape
 * code and the focus. Much of the behaviour hangs on one rule: a set-up, which empties the entry
 * and the answer, runs when the focus leaves a shape list, so the order of the calls in a test
 * matters. The table checks at the top run while the file compiles.
 */
#include "core/calculator.h"
#include "core/number_text.h"
#include "pages/circle_page.h"
#include "box_text.h"

#include <gtest/gtest.h>

using namespace mensora;
using mensora::testing::boxText;

namespace {

using namespace mensora::terms;

// A small page beside the circle page, to show how pages and shape lists
// work together and what the engine does with checks and options.
constexpr PictureDefinition pictures[] = {
    {.name = "plainDiagram"}, {.name = "plainFormula"},
    {.name = "bare"}, {.name = "bareFormula"}, {.name = "dressed"}, {.name = "dressedFormula"},
};
// Both recorded texts are needed: the table check below refuses an option that lacks the unticked
// one.
constexpr OptionDefinition options[] = {{.caption = "dressed", .recordedTicked = {"dressed"}, .recordedUnticked = {"bare"}}};
// The tests pick a shape by its place here, 0 to 2, while shapeCode() answers with .code, 10 to
// 30. The codes differ from the circle page's 1 and 2, so a code also tells which page it came
// from.
constexpr ShapeDefinition shapes[] = {
    {.item = "Plain", .code = 10, .title = "Plain", .captions = {"a"}, .visibleEntries = 1,
     .pictures = {"plainDiagram", "plainFormula"}, .description = "plain",
     .checks = {{.entry = 0, .message = "Need a!"}},
     .formula = x1 * 2,
     .focusEntryAfterAnswer = false},
    {.item = "Three", .code = 20, .title = "Three", .captions = {"a", "b", "c"}, .visibleEntries = 3,
     .description = "three",
     .checks = {{.entry = 0, .message = "Need a!"}, {.entry = 1, .message = "Need b!"}, {.entry = 2, .message = "Need c!"}},
     .formula = (x1 + x2) + x3},
    {.item = "Dressed", .code = 30, .title = "Dressed", .captions = {"a", "b"}, .visibleEntries = 2,
     .pictures = {"bare", "bareFormula"}, .description = "dressed",
     .checks = {{.entry = 0, .message = "Need a!"}},
     .formula = x1,
     .option = 0, .optionPictures = {"dressed", "dressedFormula"},
     .optionFormula = x1 + x2},
};
constexpr PageDefinition testPage = {.textContext = "Test", .pictures = pictures, .options = options, .shapes = shapes};

// The check each page table passes as it compiles takes the test page and
// refuses a shape that strays from it.
static_assert(shapesKeepToTheirPage(testPage));
// Each of these four tables breaks one rule. This one checks the entry at index 1 while one entry,
// index 0, is visible.
constexpr ShapeDefinition testsHiddenEntry[] = {{.visibleEntries = 1, .checks = {{.entry = 1, .message = "Need b!"}}}};
// The second name is misspelt on purpose, so it matches nothing in the page's pictures.
constexpr ShapeDefinition showsUnlistedPicture[] = {{.pictures = {"plainDiagram", "plainFormla"}}};
// The page has one option, at index 0, so index 1 points past it.
constexpr ShapeDefinition namesMissingOption[] = {{.option = 1}};
constexpr ShapeDefinition showsFourEntries[] = {{.visibleEntries = 4}};
static_assert(!shapesKeepToTheirPage({.pictures = pictures, .options = options, .shapes = testsHiddenEntry}));
static_assert(!shapesKeepToTheirPage({.pictures = pictures, .options = options, .shapes = showsUnlistedPicture}));
static_assert(!shapesKeepToTheirPage({.pictures = pictures, .options = options, .shapes = namesMissingOption}));
static_assert(!shapesKeepToTheirPage({.pictures = pictures, .options = options, .shapes = showsFourEntries}));
constexpr OptionDefinition unrecorded[] = {{.caption = "dressed", .recordedTicked = {"dressed"}}};
static_assert(!shapesKeepToTheirPage({.pictures = pictures, .options = unrecorded, .shapes = shapes}));
static_assert(recordedOption(testPage, shapes[2], true).text == "dressed");
static_assert(recordedOption(testPage, shapes[2], false).text == "bare");
// A shape without an option records nothing, even when the tick is passed as set.
static_assert(recordedOption(testPage, shapes[0], true).text.empty());

// The page numbers follow the order in which the fixture hands the pages to the Calculator.
constexpr int circle = 0;
constexpr int test = 1;
constexpr Focus list{test, Role::ShapeList};

// Starts each test on the test page with its first shape, Plain, set up and two decimal places
// chosen.
class TwoPages : public ::testing::Test {
protected:
    Calculator calc{{&circlePage(), &testPage}, 2};

    void SetUp() override
    {
        // The first activation sets up the circle page, so the page change after it is a real move
        // from one page to another.
        calc.formActivate();
        calc.pageControlChange(test);
    }
    const PageView& view() const { return calc.view(test); }
    Focus entry(int index = 0) const { return calc.entryFocus(test, index); }
    void type(int entry, std::u16string text) { calc.entryEdited(test, entry, {std::move(text), 0}); }
    // A mouse choice takes both calls, the press and then the release. The final true marks the
    // button that selects; the set-up has run by the time this returns.
    void pick(int index)
    {
        calc.shapeButtonPressed(test, index);
        calc.shapeButtonReleased(test, index, true);
    }
    bool shows(const char* picture) const { return calc.isPictureVisible(test, picture); }
};

// One shape code serves both pages, so the list that does not own it shows -1. The code goes 10,
// 20, 1 and back to 10 as the pages change.
TEST_F(TwoPages, OnlyTheLastUsedListKeepsASelection)
{
    EXPECT_EQ(calc.view(circle).selectedIndex, -1);
    EXPECT_EQ(view().selectedIndex, 0);
    EXPECT_EQ(calc.shapeCode(), 10);
    pick(1);
    EXPECT_EQ(calc.shapeCode(), 20);

    calc.pageControlChange(circle);
    EXPECT_EQ(view().selectedIndex, -1);
    EXPECT_EQ(calc.view(circle).selectedIndex, 0);
    EXPECT_EQ(calc.shapeCode(), 1);

    calc.pageControlChange(test);
    EXPECT_EQ(view().selectedIndex, 0) << "a page entered again starts from its first shape";
    EXPECT_EQ(calc.shapeCode(), 10);
}

// The set-up on leaving a list must not run for a page whose shape is no longer the current one;
// otherwise the title and the 4 would be lost here.
TEST_F(TwoPages, LeavingAListOfAnotherPageSetsNothingUp)
{
    pick(1);
    type(0, u"4");
    calc.focusMoved(list);
    calc.pageControlChange(circle); // the focus leaves LIST while the code is the circle's
    EXPECT_EQ(view().title.text, "Three");
    EXPECT_EQ(view().entries[0].text, u"4");
    EXPECT_EQ(calc.focus(), calc.entryFocus(circle));
}

// The selection has not changed, yet leaving the list within the same page still empties the entry
// and the answer.
TEST_F(TwoPages, TabbingOutOfTheListSetsUpAgain)
{
    type(0, u"4");
    calc.calculate(test);
    calc.focusMoved(list);
    calc.focusMoved(entry(0));
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(view().answer, "");
}

TEST_F(TwoPages, MissingEntriesAreReportedInOrder)
{
    pick(1);
    type(0, u"1");
    type(2, u"3");
    // a and c are filled in, so the first check to fail is the one for b, at index 1.
    const Outcome missing = calc.calculate(test);
    EXPECT_EQ(boxText(missing.message), "information: Need b!");
    EXPECT_EQ(missing.message->context, "Test");
    EXPECT_EQ(missing.focus, entry(1));
    EXPECT_EQ(calc.focus(), entry(0)) << "the focus waits until the box is closed";
    EXPECT_EQ(missing.answer, "");
    type(1, u"2");
    // Comparing the whole Outcome also shows that no message and no focus request came with 1 + 2
    // + 3.
    EXPECT_EQ(calc.calculate(test), Outcome{.answer = "6.00"});
    EXPECT_EQ(view().answer, "6.00");
}

// A paste the entry may take comes back as the entry must show it; one
// refused comes back as the box that says why, filed with the page's texts.
TEST_F(TwoPages, PasteComesBackTakenOrRefused)
{
    type(0, u"1");
    EXPECT_EQ(calc.entryPasted(test, 0, 1, 1, u"25"), (PasteResult{.edit = EntryEdit{u"125", 3}}));
    EXPECT_EQ(calc.entryPasted(test, 0, 0, 1, u"2x"),
              (PasteResult{.message = Message{MessageKind::Information, "Test", notANumberMessage}}));
    // The paste would make the text eleven characters long, which is refused although it is a
    // number.
    EXPECT_EQ(calc.entryPasted(test, 0, 1, 1, u"1234567890"),
              (PasteResult{.message = Message{MessageKind::Information, "Test", tooLongMessage}}));
    EXPECT_EQ(view().entries[0].text, u"1") << "the entry reports a paste taken as any other change";
}

// Plain sets focusEntryAfterAnswer to false, so the focus stays on the button after 4 * 2.
TEST_F(TwoPages, FocusAfterAnAnswerFollowsTheShape)
{
    type(0, u"4");
    calc.focusMoved({test, Role::CalculateButton});
    calc.calculate(test);
    EXPECT_EQ(view().answer, "8.00");
    EXPECT_EQ(calc.focus(), (Focus{test, Role::CalculateButton}));
}

TEST_F(TwoPages, MessageForAHiddenEntryFocusesEntryOne)
{
    type(0, u"1");
    calc.focusMoved(list);
    // The key choice changes the shape code at once but leaves the page as Plain set it up. The
    // checks are then those of Three while one entry is visible, so the request for entry 1 falls
    // back to entry 0.
    calc.shapeKeySelected(test, 1);
    EXPECT_FALSE(view().entries[1].visible);
    const Outcome missing = calc.calculate(test);
    EXPECT_EQ(boxText(missing.message), "information: Need b!");
    EXPECT_EQ(missing.focus, entry(0));
    calc.focusMoved(*missing.focus);
    EXPECT_EQ(view().title.text, "Three") << "the focus move left the list and set it up";
}

TEST_F(TwoPages, DecimalChoiceFromTheListCalculatesThenSetsUp)
{
    type(0, u"3");
    calc.focusMoved(list);
    // The answer is worked out first; then the focus goes from the list to the entry, and the
    // set-up that this runs takes away both the answer and the 3.
    EXPECT_EQ(calc.chooseDecimals(1), Outcome{}) << "no box, and the answer taken away";
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(calc.focus(), entry(0));
}

// An overflow, in an entry or in the answer, ends the choice at its error
// box: the list keeps the focus, so nothing is set up, and only the count
// changes.
class OverflowingDecimalChoice : public TwoPages, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(OverflowingDecimalChoice, KeepsThePageAsItWas)
{
    type(0, u"3");
    calc.calculate(test);
    // Typed after the answer 6.00 was shown, so a later 6.00 proves that the failed calculation
    // left the old answer alone.
    type(0, GetParam());
    calc.focusMoved(list);
    const Outcome overflow = calc.chooseDecimals(1);
    EXPECT_EQ(boxText(overflow.message), "error: Floating point overflow.");
    EXPECT_EQ(overflow.focus, std::nullopt);
    EXPECT_EQ(calc.decimals(), 1);
    EXPECT_EQ(view().entries[0].text, GetParam());
    EXPECT_EQ(view().answer, "6.00");
    EXPECT_EQ(calc.focus(), list);
}

// 1e400 is too large for a double as it is read. 1.7e308 still fits, but Plain doubles it to
// 3.4e308, past the limit of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(EntryOrAnswer, OverflowingDecimalChoice, ::testing::Values(u"1e400", u"1.7e308"));

TEST_F(TwoPages, OptionKeepsItsTickAndChoosesPicturesAndFormula)
{
    pick(2);
    EXPECT_TRUE(view().optionVisible[0]);
    EXPECT_TRUE(shows("bare"));
    type(0, u"2");
    type(1, u"3");
    calc.calculate(test);
    EXPECT_EQ(view().answer, "2.00");

    // The click swaps the pictures at once, while the formula changes from x1 to x1 + x2 for the
    // next calculation: 2.00 becomes 5.00.
    calc.optionClicked(test, 0);
    EXPECT_TRUE(shows("dressed"));
    EXPECT_TRUE(shows("dressedFormula"));
    EXPECT_FALSE(shows("bare"));
    EXPECT_EQ(view().answer, "2.00") << "the answer waits for Calculate";
    calc.calculate(test);
    EXPECT_EQ(view().answer, "5.00");

    // The tick belongs to the page, not to the shape. It outlasts a shape that hides the option, a
    // Clear and a page change, and takes effect again when Dressed returns.
    pick(0);
    EXPECT_FALSE(view().optionVisible[0]);
    EXPECT_TRUE(view().optionChecked[0]);
    EXPECT_FALSE(shows("dressed"));
    calc.clear(test);
    calc.pageControlChange(circle);
    calc.pageControlChange(test);
    pick(2);
    EXPECT_TRUE(view().optionChecked[0]);
    EXPECT_TRUE(shows("dressed"));
}

// Each answer a page shows is handed to the window once, with what it was
// worked out from; the option's formula is named when the box is ticked.
TEST_F(TwoPages, ShownAnswerIsTakenOnce)
{
    pick(2);
    calc.optionClicked(test, 0);
    type(0, u".5");
    type(1, u"1e1");
    calc.calculate(test);
    std::optional<ShownAnswer> shown = calc.takeShownAnswer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->page, test);
    // Compares addresses: the answer points into the shape table itself, so the table has to
    // outlive it.
    EXPECT_EQ(shown->shape, &shapes[2]);
    EXPECT_TRUE(shown->optionTicked);
    // The entries arrive as numbers, not as typed, so 1e1 equals 10. The unused third measure is a
    // default Decimal.
    EXPECT_EQ(shown->entries, (Measures{readDecimal(".5").value(), readDecimal("10").value(), Decimal{}}));
    EXPECT_EQ(shown->decimals, 2);
    EXPECT_EQ(shown->answer, "10.50");
    EXPECT_FALSE(shown->forDecimalChoice);
    // Taking the answer uses it up, so a second call finds nothing until another answer is shown.
    EXPECT_FALSE(calc.takeShownAnswer());

    calc.chooseDecimals(1);
    std::optional<ShownAnswer> again = calc.takeShownAnswer();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->decimals, 1);
    EXPECT_EQ(again->answer, "10.5");
    EXPECT_TRUE(again->forDecimalChoice);
    // The two count as the same calculation although the places and the answer's text differ,
    // 10.50 against 10.5.
    EXPECT_TRUE(recalculates(*again, *shown));

    calc.calculate(test);
    EXPECT_FALSE(calc.takeShownAnswer()->forDecimalChoice);
}

TEST_F(TwoPages, NoAnswerShownNothingTaken)
{
    EXPECT_TRUE(calc.calculate(test).message); // a measure missing
    EXPECT_FALSE(calc.takeShownAnswer());
    type(0, u"1e400");
    EXPECT_TRUE(calc.chooseDecimals(3).message); // an overflow
    EXPECT_FALSE(calc.takeShownAnswer());
    type(0, u"3");
    calc.focusMoved(list);
    // The absence of a message does not mean that there is an answer to take: the set-up has to
    // drop the waiting one too.
    EXPECT_FALSE(calc.chooseDecimals(1).message); // the set-up that follows takes the answer away
    EXPECT_FALSE(calc.takeShownAnswer());
}

} // namespace

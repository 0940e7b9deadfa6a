/*
 * Runs the circle page through the Calculator as a user would: choose a shape, type a measure,
 * calculate, clear, change page or decimal places. The answers are compared as text, with the last
 * digit rounded as it should be. The other tests follow the page's state, above all when a set-up
 * runs, what it empties and where the focus ends. The first shape is Circumference, index 0 and
 * code 1; Diameter is index 1 and code 2.
 */
#include "core/calculator.h"
#include "pages/circle_page.h"
#include "box_text.h"

#include <gtest/gtest.h>

using namespace mensora;
using mensora::testing::boxText;

namespace {

constexpr int circle = 0;
// One past the single page the Calculator is given, so this number stands for a tab that has no
// shapes.
constexpr int aboutPage = 1;

class CirclePage : public ::testing::Test {
protected:
    Calculator calc{{&circlePage()}, 2};

    // Sets up Circumference and puts the focus in the entry, where each test begins.
    void SetUp() override { calc.formActivate(); }

    const PageView& view() const { return calc.view(circle); }
    Focus entry() const { return calc.entryFocus(circle); }
    void type(std::u16string text) { calc.entryEdited(circle, 0, {std::move(text), 0}); }
    void pickWithMouse(int index)
    {
        calc.shapeButtonPressed(circle, index);
        // The set-up follows from the release, not from a focus move, so a test can type straight
        // after this.
        calc.shapeButtonReleased(circle, index, true);
    }
    bool shows(const char* picture) const { return calc.isPictureVisible(circle, picture); }
};

TEST_F(CirclePage, FirstActivationShowsCircumference)
{
    EXPECT_EQ(view().selectedIndex, 0);
    EXPECT_EQ(calc.shapeCode(), 1);
    EXPECT_EQ(view().title.text, "Circumference of a Circle");
    EXPECT_EQ(view().captions[0], "r = length of radius");
    EXPECT_EQ(view().description.substr(0, 10), "\rA circle ");
    EXPECT_TRUE(shows("Circumdiag"));
    // The formula pictures are named the other way round from the titles: diameterformula goes
    // with Circumference and circumferenceformula with Diameter.
    EXPECT_TRUE(shows("diameterformula"));
    EXPECT_FALSE(shows("Radius"));
    EXPECT_FALSE(shows("circumferenceformula"));
    EXPECT_EQ(calc.focus(), entry());

    calc.formActivate();
    EXPECT_EQ(calc.focus(), entry()) << "only the first activation sets up";
}

struct CalcCase {
    const char* name;
    // The place in the shape list, 0 or 1, not the shape code.
    int shape;
    const char16_t* text;
    int decimals;
    const char* answer;
};

class CircleAnswers : public CirclePage, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CircleAnswers, AreExact)
{
    const CalcCase& c = GetParam();
    // The shape comes before the text because its set-up would empty the entry. Index 0 is already
    // set up by the activation.
    if (c.shape == 1)
        pickWithMouse(1);
    // Chosen while the entry is still empty, so the answer checked below comes from Calculate.
    calc.chooseDecimals(c.decimals);
    type(c.text);
    EXPECT_EQ(calc.calculate(circle), Outcome{.answer = c.answer});
    EXPECT_EQ(view().answer, c.answer);
    EXPECT_EQ(calc.focus(), entry());
}

// Circumference multiplies by 2π, so 5 gives 31.4159… and 31.42; Diameter divides by π, so 10
// gives 3.1830… and 3.18. The answer for fifteen nines has 18 digits, more than a double can carry
// reliably. A lone point counts as 0, and with no places the answer is padded with a space.
// Trailing zeros are kept, as in 4.3982297150.
INSTANTIATE_TEST_SUITE_P(Examples, CircleAnswers, ::testing::Values(
    CalcCase{"RadiusFive", 0, u"5", 2, "31.42"},
    CalcCase{"RadiusOneTenPlaces", 0, u"1", 10, "6.2831853072"},
    CalcCase{"LonePoint", 0, u".", 2, "0.00"},
    CalcCase{"FifteenNines", 0, u"999999999999999", 2, "6283185307179580.19"},
    CalcCase{"NoPlacesPadded", 0, u"1", 0, " 6"},
    CalcCase{"CircumferenceTen", 1, u"10", 2, "3.18"},
    CalcCase{"CircumferenceOneTenPlaces", 1, u"1", 10, "0.3183098862"},
    CalcCase{"PastedTinyIsNoError", 0, u"1e-320", 2, "0.00"},
    // Worked out apart from this code with π to 100 digits.
    CalcCase{"CircumferencePiAt8", 0, u".260", 8, "1.63362818"},
    CalcCase{"CircumferencePiAt9", 0, u".408", 9, "2.563539605"},
    CalcCase{"CircumferencePiAt10", 0, u".7", 10, "4.3982297150"},
    CalcCase{"DiameterPiAt8", 1, u".78", 8, "0.24828171"},
    CalcCase{"DiameterPiAt9", 1, u".73909", 9, "0.235259654"},
    CalcCase{"DiameterPiAt10", 1, u"3.8", 10, "1.2095775675"},
    CalcCase{"RadiusThousandTenPlaces", 0, u"1000", 10, "6283.1853071796"}),
    [](const auto& info) { return std::string(info.param.name); });

// One mouse choice replaces the title, caption, description and pictures and empties the entry and
// the answer. Circumdiag stays for both shapes; Radius is added for Diameter.
TEST_F(CirclePage, ChoosingDiameterWithTheMouseSetsThePageUp)
{
    type(u"12");
    calc.calculate(circle);
    pickWithMouse(1);
    EXPECT_EQ(calc.shapeCode(), 2);
    EXPECT_EQ(view().title.text, "Diameter of a Circle");
    EXPECT_EQ(view().captions[0], "c = circumference");
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().description,
              "\rThe diameter is a straight line passing through\rthe centre of a circle from one side to the other.");
    EXPECT_TRUE(shows("Circumdiag"));
    EXPECT_TRUE(shows("Radius"));
    EXPECT_TRUE(shows("circumferenceformula"));
    EXPECT_FALSE(shows("diameterformula"));
    EXPECT_EQ(calc.focus(), entry());
}

TEST_F(CirclePage, EmptyEntryGivesTheShapesMessageAndKeepsTheAnswer)
{
    type(u"5");
    calc.calculate(circle);
    type(u"");
    EXPECT_EQ(boxText(calc.calculate(circle).message), "information: Please input the length of the radius!");
    // A failed check leaves the last answer standing, even though the entry it came from is now
    // empty.
    EXPECT_EQ(view().answer, "31.42");
    pickWithMouse(1);
    calc.clear(circle);
    const Outcome missing = calc.calculate(circle);
    EXPECT_EQ(boxText(missing.message), "information: Please input the length of the circumference!");
    EXPECT_EQ(missing.focus, entry());
}

TEST_F(CirclePage, PastedTextThatDoesNotParseCountsAsMissing)
{
    // Moves the focus away first, so that the request to go back to the entry is a real change.
    calc.focusMoved({circle, Role::Answer});
    // The text is stored as it came, and the failure shows at Calculate, with the same message as
    // an empty entry.
    type(u"1.5x");
    const Outcome missing = calc.calculate(circle);
    EXPECT_EQ(boxText(missing.message), "information: Please input the length of the radius!");
    EXPECT_EQ(missing.focus, entry());
    EXPECT_EQ(view().answer, "");
}

TEST_F(CirclePage, OverflowShowsTheErrorBoxAndKeepsTheTexts)
{
    // The first two are too large as they are read. 1e308 fits a double, but times 2π it is about
    // 6.28e308, past the limit of about 1.8e308.
    for (const char16_t* text : {u"1e400", u"1e9999999", u"1e308"}) {
        type(u"5");
        // Shows 31.42 afresh in each round, so the answer found after the error is known to be the
        // one from before it.
        calc.calculate(circle);
        type(text);
        EXPECT_EQ(boxText(calc.calculate(circle).message), "error: Floating point overflow.");
        EXPECT_EQ(view().entries[0].text, text);
        EXPECT_EQ(view().answer, "31.42");
    }
}

// Clear is not a set-up: it empties the texts and returns the focus to the entry but keeps
// Diameter, where a return to the page would go back to Circumference.
TEST_F(CirclePage, ClearKeepsTheShape)
{
    pickWithMouse(1);
    type(u"10");
    calc.calculate(circle);
    calc.focusMoved({circle, Role::Answer});
    calc.clear(circle);
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().title.text, "Diameter of a Circle");
    EXPECT_EQ(calc.shapeCode(), 2);
    EXPECT_EQ(calc.focus(), entry());
}

TEST_F(CirclePage, ComingBackFromAnotherPageResetsToCircumference)
{
    pickWithMouse(1);
    type(u"10");
    calc.pageControlChange(aboutPage);
    EXPECT_EQ(view().title.text, "Diameter of a Circle") << "the About page changes nothing";
    // Entering the page starts it from its first shape, whatever was selected and typed when it
    // was left.
    calc.pageControlChange(circle);
    EXPECT_EQ(calc.shapeCode(), 1);
    EXPECT_EQ(view().selectedIndex, 0);
    EXPECT_EQ(view().title.text, "Circumference of a Circle");
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_TRUE(shows("diameterformula"));
    EXPECT_FALSE(shows("Radius"));
    EXPECT_EQ(calc.focus(), entry());
}

TEST_F(CirclePage, CircumferenceSetUpLeavesTheFocusWhereItWent)
{
    calc.focusMoved({circle, Role::ShapeList});
    type(u"5");
    // Both shapes are set up when the focus leaves the list, but Circumference lets the focus stay
    // where the user sent it, while Diameter pulls it into the entry.
    calc.focusMoved({circle, Role::Description});
    EXPECT_EQ(view().entries[0].text, u"") << "leaving the list runs the set-up";
    EXPECT_EQ(calc.focus(), (Focus{circle, Role::Description}));

    pickWithMouse(1);
    calc.focusMoved({circle, Role::ShapeList});
    calc.focusMoved({circle, Role::Description});
    EXPECT_EQ(calc.focus(), entry()) << "the Diameter set-up moves the focus";
}

TEST_F(CirclePage, ClickingTheSelectedItemStillSetsUp)
{
    type(u"5");
    calc.calculate(circle);
    // The set-up must not be skipped because the index is unchanged: clicking the current shape is
    // a way to start it again.
    pickWithMouse(0);
    EXPECT_EQ(calc.shapeCode(), 1);
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(view().answer, "");
}

TEST_F(CirclePage, RightButtonSelectsNothingButMovesTheFocus)
{
    calc.shapeButtonPressed(circle, 1);
    // The false says that another button was released, so the press before it must not have
    // changed the selection by itself.
    calc.shapeButtonReleased(circle, 1, false);
    EXPECT_EQ(calc.shapeCode(), 1);
    EXPECT_EQ(view().selectedIndex, 0);
    EXPECT_EQ(calc.focus(), entry());
}

TEST_F(CirclePage, KeyboardSelectionWaitsForTheFocusToLeave)
{
    calc.focusMoved({circle, Role::ShapeList});
    // The code changes at once and the title waits, so for a while the page shows one shape and
    // calculates another.
    calc.shapeKeySelected(circle, 1);
    EXPECT_EQ(calc.shapeCode(), 2);
    EXPECT_EQ(view().title.text, "Circumference of a Circle");

    // Calculate by its accelerator works with the new code; the focus move
    // after the message then runs the set-up.
    const Outcome missing = calc.calculate(circle);
    EXPECT_EQ(boxText(missing.message), "information: Please input the length of the circumference!");
    // Stops the test if there is no focus request, since the next line reads the value inside it.
    ASSERT_EQ(missing.focus, entry());
    calc.focusMoved(*missing.focus);
    EXPECT_EQ(view().title.text, "Diameter of a Circle");
}

TEST_F(CirclePage, DecimalChoiceRecalculatesThePageInFront)
{
    type(u"5");
    // No Calculate is needed: the choice itself works out 10π = 31.4159… to three places.
    calc.chooseDecimals(3);
    EXPECT_EQ(view().answer, "31.416");
    calc.pageControlChange(aboutPage);
    // With the About page in front the number of places still changes, but the circle page keeps
    // the answer it had, at three places.
    calc.chooseDecimals(1);
    EXPECT_EQ(calc.decimals(), 1);
    EXPECT_EQ(view().answer, "31.416");
}

TEST_F(CirclePage, EntryEditsFollowTheChangeRule)
{
    // The leading zeros go and the position moves with the text, from after the fourth character
    // to after the first. The caller has to show the returned edit, since the page stores that
    // text and not the one typed.
    const EntryEdit shown = calc.entryEdited(circle, 0, {u"0005", 4});
    EXPECT_EQ(shown, (EntryEdit{u"5", 1}));
    EXPECT_EQ(view().entries[0].text, u"5");
}

} // namespace

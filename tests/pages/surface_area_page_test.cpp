/*
 * Checks the surface area page against tables of expected results, then walks through the
 * behaviour that tables can't hold. The set-up, answer, overflow and missing-entry rows feed the
 * parameterised tests shared with the other pages; forPage stamps them so that each runs on this
 * page. The tests further down drive a Calculator event by event, because option ticks, the shape
 * list and the decimal choice depend on what happened before. Order matters in them: a solid is
 * picked before its entries are filled, since setting up a solid empties them.
 */
#include "core/calculator.h"
#include "pages/calculator_pages.h"
#include "page_model_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mensora::testing {

namespace {
// Positions in the page's shape list, so the order must match the page definition. ShowsTheShape
// compares the item name at each position with the row's, which catches a shape that has moved.
constexpr int cube = 0, cuboid = 1, prism = 2, pyramid = 3, cylinder = 4, sphere = 5, cone = 6, torus = 7;
// Positions in optionVisible and optionChecked. The two boxes belong to different solids, ends to
// the cylinder and base to the cone.
constexpr int withEnds = 0, withBase = 1;
} // namespace

// The header's extern declaration gives this const table external linkage, which lets
// SetUpEveryShape compare its size with the page's shape count. A new shape therefore needs a row
// here. Captions of hidden entries are empty strings, pictures stand in the page's own order
// because shownPictures returns them so, and a row that names no option expects both boxes hidden.
// Without forPage the rows would keep the default page, which is Area.
const std::vector<SetUpCase> surfaceAreaSetUps = forPage(Page::SurfaceArea, std::vector<SetUpCase>{
    {"Cube", cube, 1111, "Surface Area of a Cube", {"a = length of any side", "", ""}, 1, {"cube2", "FormulaImageC1"},
     described::cube},
    {"Cuboid", cuboid, 2222, "Surface Area of a Cuboid", {"h = perpendicular height", "l = length of base", "b = breadth of base"}, 3,
     {"cuboid2", "FormulaImageC2"}, described::cuboid},
    {"Prism", prism, 3333, "Surface Area of a Prism", {"b = breadth of base", "h = perpendicular height", "l = length of base"}, 3,
     {"prism2", "FormulaImageC3"}, described::prism},
    {"Pyramid", pyramid, 4444, "Surface Area of a Pyramid", {"b = breadth of base", "h = perpendicular height", ""}, 2,
     {"Pyramid2", "FormulaImageC4"}, described::pyramid},
    {"Cylinder", cylinder, 5555, "Curved Surface Area of a Cylinder", {"r = length of radius", "h = perpendicular height", ""}, 2,
     {"cylinder2wo", "FormulaImageC5"}, described::cylinder, withEnds},
    {"Sphere", sphere, 6666, "Surface Area of a Sphere", {"r = length of radius", "", ""}, 1, {"sphere2", "FormulaImageC6"},
     described::sphere},
    {"Cone", cone, 7777, "Curved Surface Area of a Cone", {"r = length of radius", "h = perpendicular height", ""}, 2,
     {"Cone2", "FormulaImageC7"}, std::string(described::coneLines) + "of a circular base.", withBase},
    {"Torus", torus, 8888, "Surface Area of a Torus", {"r = length of radius", "h = perpendicular height", ""}, 2,
     {"satorus", "TorusImage1"}, described::torus},
});

namespace {

// Each row runs twice, once shown after an answered cone and once cleared after an answer of its
// own. Test names come from the list items, so two items with the same letters and digits would
// clash.
INSTANTIATE_TEST_SUITE_P(SurfaceArea, PageSetUp, ::testing::ValuesIn(surfaceAreaSetUps), RowName{});

// Values past the examples were worked out apart from this code, with exact
// fractions, π to 100 digits and square roots to 160 digits, rounded half
// away from zero.
INSTANTIATE_TEST_SUITE_P(SurfaceArea, PageAnswers, ::testing::ValuesIn(forPage(Page::SurfaceArea, std::vector<AnswerCase>{
    {"CubeThree", cube, {u"3"}, 2, "54.00"},
    {"CuboidTwoThreeFour", cuboid, {u"2", u"3", u"4"}, 2, "52.00"},
    {"PrismTwoThreeFour", prism, {u"2", u"3", u"4"}, 2, "39.30"},
    {"PyramidTwoThree", pyramid, {u"2", u"3"}, 2, "16.65"},
    {"CylinderSideOnly", cylinder, {u"2", u"5"}, 2, "62.83"},
    {"CylinderWithEnds", cylinder, {u"2", u"5"}, 2, "87.96", withEnds},
    {"SphereThree", sphere, {u"3"}, 2, "113.10"},
    {"ConeSlantHeightFromRAndH", cone, {u"3", u"4"}, 2, "47.12"},
    {"ConeWithBase", cone, {u"3", u"4"}, 2, "75.40", withBase},
    {"TorusOneOne", torus, {u"1", u"1"}, 2, "19.74"},
    {"CylinderOneTenPlaces", cylinder, {u"1", u"1"}, 10, "6.2831853072"},
    {"SphereHundredTenPlaces", sphere, {u"100"}, 10, "125663.7061435917"},
    {"TorusFiveTwoTenPlaces", torus, {u"5", u"2"}, 10, "197.3920880218"},
    {"CubeNoPlacesPadded", cube, {u"1"}, 0, " 6"},
    {"TorusNoPlacesPadded", torus, {u".5", u".5"}, 0, " 5"},
    {"TorusNoPlaces", torus, {u"3", u"1"}, 0, "59"},
    {"ConeLonePointIsZero", cone, {u".", u"4"}, 2, "0.00"},
    {"CuboidTenNines", cuboid, {u"9999999999", u"9999999999", u"9999999999"}, 2, "599999999880000000006.00"},
    {"TorusTenNines", torus, {u"9999999999", u"9999999999"}, 2, "1973920879823087547743.06"},
    // Every digit of a long answer is the true value's.
    {"CubeLong", cube, {u"933.2338"}, 10, "5225551.9527746400"},
    {"CuboidLong", cuboid, {u"820.758", u"123.3712", u"320.784"}, 10, "808238.8813248000"},
    {"PrismLong", prism, {u"8245.1", u"65.73669", u"72"}, 10, "1729375.4492915492"},
    {"PyramidLong", pyramid, {u"1935.0448", u"443.7"}, 10, "7863761.6060898401"},
    {"CylinderLong", cylinder, {u"502.5886", u"228.3220"}, 10, "721008.2960661970"},
    {"CylinderWithEndsLong", cylinder, {u"556.6019", u"1400"}, 10, "6842692.4978057293", withEnds},
    {"SphereLong", sphere, {u"940.7366"}, 10, "11121053.9036613335"},
    {"ConeLong", cone, {u"70.214", u"5155.1"}, 10, "1137236.9493699007"},
    {"ConeWithBaseLong", cone, {u"98.7717", u"3.777"}, 10, "61320.2057109943", withBase},
    {"TorusLong", torus, {u"1102", u"723.335"}, 10, "15734422.7800141846"},
})), RowName{});

// A pasted number beyond a double, or an area beyond one though every
// square and root on the way stays within the extended range.
INSTANTIATE_TEST_SUITE_P(SurfaceArea, PageOverflow, ::testing::ValuesIn(forPage(Page::SurfaceArea, std::vector<OverflowCase>{
    {"PrismPastedHeight", prism, {u"2", u"1e400", u"4"}},
    {"PrismArea", prism, {u"1e308", u"3", u"4"}},
    {"PyramidArea", pyramid, {u"1e200", u"3"}},
    {"ConeArea", cone, {u"1e160", u"1e160"}},
    {"ConeWithBaseArea", cone, {u"1e200", u"1"}, withBase},
})), RowName{});

// Ties at the rounding place, which go away from zero, and long answers
// with π, every digit of which is the true value's. Worked out apart from
// this code, with exact fractions and π to 100 digits.
INSTANTIATE_TEST_SUITE_P(SurfaceAreaExact, PageAnswers, ::testing::ValuesIn(forPage(Page::SurfaceArea, std::vector<AnswerCase>{
    {"CubeTieAt0", cube, {u"8.5"}, 0, "434"},
    {"CubeTieAt2", cube, {u"3975.85"}, 2, "94844299.34"},
    {"CubeTieAt10", cube, {u".300725"}, 10, "0.5426131538"},
    {"CuboidTieAt0", cuboid, {u"4973", u"4", u"9.750"}, 0, "136836"},
    {"CuboidTieAt1", cuboid, {u"1", u"941.50", u"2.35"}, 1, "6312.8"},
    {"CuboidTieAt2", cuboid, {u".525", u"9", u"372.3"}, 2, "7101.77"},
    {"CuboidTieAt10", cuboid, {u".996535", u".448985", u"4.619"}, 10, "14.2485722940"},
    {"PrismPiAt8", prism, {u"6.5", u"8", u"24.12"}, 8, "625.33037486"},
    {"PrismPiAt9", prism, {u"97.2803", u"9.0", u"4485.25"}, 9, "880934.840395982"},
    {"PrismPiAt10", prism, {u"453.93", u"138750", u"643"}, 10, "241707403.2136638574"},
    {"PyramidPiAt8", pyramid, {u"8.51313", u"179"}, 8, "3121.03549800"},
    {"PyramidPiAt9", pyramid, {u"311.637", u"3.16761"}, 9, "194255.304971369"},
    {"PyramidPiAt10", pyramid, {u"82", u"89"}, 10, "22794.3264434796"},
    {"CylinderPiAt8", cylinder, {u".388", u".9"}, 8, "2.19408831"},
    {"CylinderPiAt9", cylinder, {u"43.04", u"7.9548"}, 9, "2151.203006006"},
    {"CylinderPiAt10", cylinder, {u"8", u"182.88"}, 10, "9192.5514318160"},
    {"CylinderWithEndsPiAt8", cylinder, {u".30", u"29"}, 8, "55.22919885", withEnds},
    {"CylinderWithEndsPiAt9", cylinder, {u"9", u".1"}, 9, "514.592876658", withEnds},
    {"CylinderWithEndsPiAt10", cylinder, {u"20", u"6017"}, 10, "758631.7939888633", withEnds},
    {"SpherePiAt8", sphere, {u"9834.7"}, 8, "1215436004.82648597"},
    {"SpherePiAt9", sphere, {u"9.384"}, 9, "1106.587760195"},
    {"SpherePiAt10", sphere, {u"86.16"}, 10, "93287.0252821953"},
    {"ConePiAt8", cone, {u".7", u"31"}, 8, "68.18993847"},
    {"ConePiAt9", cone, {u"224.273", u"932.6"}, 9, "675819.141818263"},
    {"ConePiAt10", cone, {u".635", u"105.877"}, 10, "211.2190261235"},
    {"ConeWithBasePiAt8", cone, {u".994", u".2"}, 8, "6.27022176", withBase},
    {"ConeWithBasePiAt9", cone, {u"5.02", u"9628"}, 9, "151920.405455993", withBase},
    {"ConeWithBasePiAt10", cone, {u"314.0", u".1"}, 10, "619496.9542546414", withBase},
    {"TorusPiAt8", torus, {u"29.3", u"1"}, 8, "578.35881790"},
    {"TorusPiAt9", torus, {u"94920", u".52"}, 9, "974295.763741458"},
    {"TorusPiAt10", torus, {u"54", u"97"}, 10, "103393.9757058121"},
})), RowName{});

// Everything empty, where only the first test speaks, then each entry
// missing on its own.
constexpr const char* height = "Please input the perpendicular height!";
// Shared by the cuboid's third entry and the pyramid's first. The prism's message has no "the"
// before "base", so its rows spell it out.
constexpr const char* breadth = "Please input the breadth of the base!";
// The same wording serves the cylinder, sphere, cone and torus, in each case for entry 1.
constexpr const char* radius = "Please input the length of the radius!";

// Each row gives a text for every entry its solid shows, because the test first fills in 1, 2 and
// 4 and a shorter list would leave one of those behind. The 7 is merely a number that is present.
// The rows also name the tests: the cuboid with only its second entry empty becomes
// "CuboidGiven13".
INSTANTIATE_TEST_SUITE_P(SurfaceArea, PageMissingEntry, ::testing::ValuesIn(forPage(Page::SurfaceArea, std::vector<MissingCase>{
    {cube, {u""}, "Please input the length of any side!", 0},
    {cuboid, {u"", u"", u""}, height, 0},
    {cuboid, {u"", u"7", u"7"}, height, 0},
    {cuboid, {u"7", u"", u"7"}, "Please input the length of the base!", 1},
    {cuboid, {u"7", u"7", u""}, breadth, 2},
    {prism, {u"", u"", u""}, "Please input the breadth of base!", 0},
    {prism, {u"", u"7", u"7"}, "Please input the breadth of base!", 0},
    {prism, {u"7", u"", u"7"}, height, 1},
    {prism, {u"7", u"7", u""}, "Please input the length of the base!", 2},
    {pyramid, {u"", u""}, breadth, 0},
    {pyramid, {u"", u"7"}, breadth, 0},
    {pyramid, {u"7", u""}, height, 1},
    {cylinder, {u"", u""}, radius, 0},
    {cylinder, {u"", u"7"}, radius, 0},
    {cylinder, {u"7", u""}, height, 1},
    {sphere, {u""}, radius, 0},
    {cone, {u"", u""}, radius, 0},
    {cone, {u"", u"7"}, radius, 0},
    {cone, {u"7", u""}, height, 1},
    {torus, {u"", u""}, radius, 0},
    {torus, {u"", u"7"}, radius, 0},
    {torus, {u"7", u""}, height, 1},
})), RowName{});

using SurfaceAreaPage = PageTest<Page::SurfaceArea>;

// Coming back to the page resets the solid, entries, answer and focus, but both option ticks
// outlive the visit.
TEST(SurfaceAreaPageEntry, ResetsToTheCubeAndKeepsTheTicks)
{
    // All the pages are loaded here, unlike in PageModel, because the test has to leave for
    // another page and return.
    Calculator calc{{calculatorPages.begin(), calculatorPages.end()}, 2};
    // Positions in calculatorPages; the tests of this page alone use position 0 instead.
    constexpr int surfaceArea = 2, volume = 3, about = 4;
    calc.formActivate();
    calc.pageControlChange(surfaceArea);
    // Ticks each box while its own solid is shown. The cone comes last, so it is the solid that
    // receives the two measures below.
    for (int option : {withEnds, withBase}) {
        calc.shapeButtonPressed(surfaceArea, option == withEnds ? cylinder : cone);
        calc.shapeButtonReleased(surfaceArea, option == withEnds ? cylinder : cone, true);
        calc.optionClicked(surfaceArea, option);
    }
    // Fills both of the cone's entries, so that the return has texts to empty in each.
    calc.entryEdited(surfaceArea, 0, {u"3", 0});
    calc.entryEdited(surfaceArea, 1, {u"4", 0});
    // Leaves an answer on the page; otherwise the check for an empty answer would prove nothing.
    calc.calculate(surfaceArea);

    // The first round wipes the cone's measures and answer. The second starts from the cube just
    // set up and shows that the ticks last through a further visit.
    for (int away : {volume, about}) {
        SCOPED_TRACE(away);
        calc.pageControlChange(away);
        calc.pageControlChange(surfaceArea);
        const PageView& view = calc.view(surfaceArea);
        EXPECT_EQ(view.selectedIndex, cube);
        EXPECT_EQ(calc.shapeCode(), 1111);
        // The volume page is among these, so having just visited it must not leave a shape
        // selected there.
        for (int other : {0, 1, 3})
            EXPECT_EQ(calc.view(other).selectedIndex, -1);
        EXPECT_EQ(view.title.text, "Surface Area of a Cube");
        // The captions are string views, so this compares their characters and not their
        // addresses.
        EXPECT_EQ(view.captions, (std::array<std::string_view, 3>{"a = length of any side", "", ""}));
        EXPECT_EQ(view.description, described::cube);
        EXPECT_EQ(view.entries[0].text, u"");
        EXPECT_EQ(view.entries[1].text, u"");
        EXPECT_TRUE(view.entries[0].visible);
        EXPECT_FALSE(view.entries[1].visible);
        EXPECT_FALSE(view.entries[2].visible);
        EXPECT_EQ(view.answer, "");
        // Hidden and ticked are separate states: the cube shows neither box, yet both stay
        // checked.
        EXPECT_EQ(view.optionVisible, (std::array<bool, 2>{false, false}));
        EXPECT_EQ(view.optionChecked, (std::array<bool, 2>{true, true}));
        // pictureVisible runs parallel to the definition's pictures, so one index serves both.
        // Going through the whole list also catches a cone picture left showing beside the cube's.
        const auto& pictures = calc.definition(surfaceArea).pictures;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const bool cubes = pictures[i].name == "cube2" || pictures[i].name == "FormulaImageC1";
            EXPECT_EQ(view.pictureVisible[i], cubes) << pictures[i].name;
        }
        EXPECT_EQ(calc.focus(), calc.entryFocus(surfaceArea));
    }
}

// The cylinder's "with ends" and the cone's "with base".
struct OptionCase {
    const char* name;
    int shape;
    int option;
    // Diagram and formula, in the order in which shownPictures walks the page's pictures.
    std::vector<std::string_view> unticked;
    std::vector<std::string_view> ticked;
    // Both answers are for the measures 2 and 5 at two decimals, which the test types in.
    const char* answer;
    const char* tickedAnswer;
};

// Builds on PageModel directly because PageRowTest reads a page from its row and OptionCase has
// none. A new calculator is made for each test, so both boxes start unticked.
class SurfaceAreaOption : public PageModel, public ::testing::TestWithParam<OptionCase> {
protected:
    SurfaceAreaOption()
        : PageModel(Page::SurfaceArea)
    {
    }
};

// Follows one box through a tick, a clear, a set-up from the list, another solid, a fresh page
// entry and an untick. Each step relies on the state left by the one before, so they can't be
// reordered freely.
TEST_P(SurfaceAreaOption, KeepsItsTickAndChoosesPicturesAndFormula)
{
    const OptionCase& c = GetParam();
    // Unticked, the title is filed as the curved surface alone.
    const auto namesCurvedSurface = [this] { return !view().title.disambiguation.empty(); };
    pick(c.shape);
    EXPECT_TRUE(namesCurvedSurface());
    fill({u"2", u"5"});
    calc.calculate(page);
    // Stops here on a mismatch, since the later check that the tick leaves the answer alone
    // compares with this value.
    ASSERT_EQ(view().answer, c.answer);

    // Puts the focus on the button first, so that finding it in entry 1 afterwards shows that the
    // click moved it.
    calc.focusMoved(calculateButton());
    calc.optionClicked(page, c.option);
    EXPECT_TRUE(view().optionChecked[c.option]);
    // With two boxes, 1 minus the option is the other one: 0 gives 1 and 1 gives 0.
    EXPECT_FALSE(view().optionChecked[1 - c.option]);
    EXPECT_EQ(shownPictures(), c.ticked) << "the pictures swap at once";
    EXPECT_FALSE(namesCurvedSurface()) << "the title follows the box";
    EXPECT_EQ(view().answer, c.answer) << "the answer waits for Calculate";
    EXPECT_EQ(calc.focus(), entry());
    // No texts are typed again, so the new answer also shows that ticking kept the measures.
    calc.calculate(page);
    EXPECT_EQ(view().answer, c.tickedAnswer);

    // Clearing empties the entries and the answer but must leave the tick and the pictures that
    // follow from it.
    calc.clear(page);
    EXPECT_TRUE(view().optionChecked[c.option]);
    EXPECT_EQ(shownPictures(), c.ticked);

    // Tabbing through the list sets the solid up again.
    calc.focusMoved({page, Role::ShapeList});
    // Leaving the list is what sets the solid up, so the focus has to enter it first and then move
    // out.
    calc.focusMoved(entry());
    EXPECT_TRUE(view().optionVisible[c.option]);
    EXPECT_EQ(shownPictures(), c.ticked);

    // The pyramid has no option, which makes it a solid on which the ticked box must be hidden.
    pick(pyramid);
    EXPECT_EQ(shownPictures(), (std::vector<std::string_view>{"Pyramid2", "FormulaImageC4"}));
    EXPECT_FALSE(view().optionVisible[c.option]);
    EXPECT_TRUE(view().optionChecked[c.option]) << "a hidden box keeps its tick";

    // Enters the page again as the fixture's constructor did, then returns to the solid without
    // touching its box.
    calc.pageControlChange(page);
    pick(c.shape);
    EXPECT_TRUE(view().optionVisible[c.option]);
    EXPECT_TRUE(view().optionChecked[c.option]);
    EXPECT_EQ(shownPictures(), c.ticked);
    EXPECT_FALSE(namesCurvedSurface());
    // The measures are typed anew because picking the solid emptied them. The ticked answer then
    // comes without another click.
    fill({u"2", u"5"});
    calc.calculate(page);
    EXPECT_EQ(view().answer, c.tickedAnswer);

    // A second click unticks the box. The 2 and 5 stay in the entries, so the next calculation
    // gives the first answer again.
    calc.optionClicked(page, c.option);
    EXPECT_FALSE(view().optionChecked[c.option]);
    EXPECT_EQ(shownPictures(), c.unticked);
    EXPECT_TRUE(namesCurvedSurface());
    calc.calculate(page);
    EXPECT_EQ(view().answer, c.answer);
}

// For r = 2 and h = 5 the cylinder's side is 2π × 2 × 5 = 62.83, and two ends of 4π each make
// 87.96. The cone's slant height is √29, so its side is π × 2 × √29 = 33.84, and one base of 4π
// makes 46.40. The names come from a lambda because RowName has no overload for OptionCase.
INSTANTIATE_TEST_SUITE_P(Boxes, SurfaceAreaOption, ::testing::Values(
    OptionCase{"WithEnds", cylinder, withEnds, {"cylinder2wo", "FormulaImageC5"},
               {"cylinder2w", "FormulaImageC5b"}, "62.83", "87.96"},
    OptionCase{"WithBase", cone, withBase, {"Cone2", "FormulaImageC7"}, {"Cone2b", "FormulaImageC7b"}, "33.84",
               "46.40"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ticks are set on their own solids first, so the torus is shown with each of them still on.
TEST_F(SurfaceAreaPage, TorusShowsNoOptionWhateverIsTicked)
{
    pick(cone);
    calc.optionClicked(page, withBase);
    pick(cylinder);
    calc.optionClicked(page, withEnds);
    pick(torus);
    EXPECT_EQ(view().optionVisible, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(shownPictures(), (std::vector<std::string_view>{"satorus", "TorusImage1"}));
    fill({u"1", u"1"});
    calc.calculate(page);
    // This is 2π² × 1 × 1, the same as with no box ticked: neither ends nor a base are added.
    EXPECT_EQ(view().answer, "19.74");
}

TEST_F(SurfaceAreaPage, DecimalChoiceRecalculates)
{
    pick(cuboid);
    fill({u"2", u"3", u"4"});
    // No call to calculate is needed: choosing the decimals works out 2 × (2 × 3 + 2 × 4 + 3 × 4)
    // = 52 again and shows it with three places.
    calc.chooseDecimals(3);
    EXPECT_EQ(view().answer, "52.000");
    calc.clear(page);
    // With the entries empty the same choice reports the first missing measure, just as Calculate
    // would, and writes no answer.
    EXPECT_EQ(boxText(calc.chooseDecimals(1).message), "information: Please input the perpendicular height!");
    EXPECT_EQ(view().answer, "");
}

// The arrow keys change the code while the page still shows the old solid.
TEST_F(SurfaceAreaPage, CalculateAfterArrowKeysUsesTheNewSolid)
{
    pick(cuboid);
    fill({u"2", u"3", u"4"});
    calc.focusMoved({page, Role::ShapeList});
    // Selecting by key while the focus is in the list changes the solid used for the calculation
    // but sets nothing up, so the cuboid's texts stay.
    calc.shapeKeySelected(page, cube);
    // The 2 typed as the cuboid's height is now read as the cube's side: 6 × 2 × 2 = 24. Comparing
    // the whole Outcome also checks that there is no message and no request to move the focus.
    EXPECT_EQ(calc.calculate(page), Outcome{.answer = "24.00"}) << "the cube's formula on entry 1";
    EXPECT_EQ(view().title.text, "Surface Area of a Cuboid") << "the cube leaves the focus in the list";

    // A mouse pick sets the cube up in full, leaving one visible entry. The prism chosen by key
    // below then finds its breadth there but no height.
    pick(cube);
    type(0, u"3");
    calc.focusMoved({page, Role::ShapeList});
    calc.shapeKeySelected(page, prism);
    const Outcome missing = calc.calculate(page);
    EXPECT_EQ(boxText(missing.message), "information: Please input the perpendicular height!");
    // Must be an ASSERT, because the next line dereferences the optional focus.
    ASSERT_EQ(missing.focus, entry(0)) << "entry 2 is hidden, so entry 1 takes the focus";
    calc.focusMoved(*missing.focus);
    EXPECT_EQ(view().title.text, "Surface Area of a Prism") << "leaving the list set the prism up";
    // Setting the prism up emptied the 3 typed for the cube, and its third entry now shows.
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_TRUE(view().entries[2].visible);
}

} // namespace

} // namespace mensora::testing

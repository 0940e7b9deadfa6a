#include "core/calculator.h"
#include "core/circle_page.h"
#include "pages/area_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"
#include "page_model_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mensora;
using mensora::testing::RecordingMessages;

namespace {

constexpr int cube = 0, cuboid = 1, prism = 2, pyramid = 3, cylinder = 4, sphere = 5, cone = 6, torus = 7;
constexpr int withEnds = 0, withBase = 1;
constexpr int noOption = -1;

class SurfaceAreaPage : public mensora::testing::PageModelTest<surfaceAreaPage> {
protected:
    Focus calculateButton() const { return {page, Role::CalculateButton}; }
};

// Answers, typed as the user would type them. The torus values and the
// rows whose last digits depend on the formula's grouping were worked out
// apart from this code, with exact fractions rounded to a 64-bit
// significand after every operation; the prism, pyramid and cone rows on
// the x87 unit's long double, which rounds each operation, its square root
// too, once in the same way. Each of their grouping rows tells the stated
// grouping from the other ways of writing the same formula.
struct AnswerCase {
    const char* name;
    int shape;
    bool ticked;
    std::vector<std::u16string> texts;
    int decimals;
    const char* answer;
};

class SurfaceAreaAnswers : public SurfaceAreaPage, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SurfaceAreaAnswers, AreExactToTheLastDigit)
{
    const AnswerCase& c = GetParam();
    pick(c.shape);
    if (c.ticked)
        calc.optionClicked(page, c.shape == cylinder ? withEnds : withBase);
    calc.chooseDecimals(c.decimals);
    messages.shown.clear();
    fill(c.texts);
    calc.focusMoved(calculateButton());
    calc.calculate(page);

    EXPECT_EQ(view().answer, c.answer);
    EXPECT_TRUE(messages.shown.empty());
    const bool focusesEntry = c.shape == sphere || c.shape == cone || c.shape == torus;
    EXPECT_EQ(calc.focus(), focusesEntry ? entry() : calculateButton());
}

INSTANTIATE_TEST_SUITE_P(Solids, SurfaceAreaAnswers, ::testing::Values(
    AnswerCase{"CubeThree", cube, false, {u"3"}, 2, "54.00"},
    AnswerCase{"CuboidTwoThreeFour", cuboid, false, {u"2", u"3", u"4"}, 2, "52.00"},
    AnswerCase{"PrismTwoThreeFour", prism, false, {u"2", u"3", u"4"}, 2, "39.30"},
    AnswerCase{"PyramidTwoThree", pyramid, false, {u"2", u"3"}, 2, "16.65"},
    AnswerCase{"CylinderSideOnly", cylinder, false, {u"2", u"5"}, 2, "62.83"},
    AnswerCase{"CylinderWithEnds", cylinder, true, {u"2", u"5"}, 2, "87.96"},
    AnswerCase{"SphereThree", sphere, false, {u"3"}, 2, "113.10"},
    AnswerCase{"ConeSlantHeightFromRAndH", cone, false, {u"3", u"4"}, 2, "47.12"},
    AnswerCase{"ConeWithBase", cone, true, {u"3", u"4"}, 2, "75.40"},
    AnswerCase{"TorusOneOne", torus, false, {u"1", u"1"}, 2, "19.74"},
    AnswerCase{"CylinderOneTenPlaces", cylinder, false, {u"1", u"1"}, 10, "6.2831853072"},
    AnswerCase{"SphereUsesTheTenDecimalConstant", sphere, false, {u"100"}, 10, "125663.7061440000"},
    AnswerCase{"TorusFiveTwoTenPlaces", torus, false, {u"5", u"2"}, 10, "197.3920880231"},
    AnswerCase{"CubeNoPlacesPadded", cube, false, {u"1"}, 0, " 6"},
    AnswerCase{"TorusNoPlacesPadded", torus, false, {u".5", u".5"}, 0, " 5"},
    AnswerCase{"TorusNoPlaces", torus, false, {u"3", u"1"}, 0, "59"},
    AnswerCase{"ConeLonePointIsZero", cone, false, {u".", u"4"}, 2, "0.00"},
    AnswerCase{"CuboidTenNines", cuboid, false, {u"9999999999", u"9999999999", u"9999999999"}, 2,
               "599999999880000045000.00"},
    AnswerCase{"TorusTenNines", torus, false, {u"9999999999", u"9999999999"}, 2, "1973920879835913650000.00"},
    // Other groupings of these formulas change the last digits.
    AnswerCase{"CubeGrouping", cube, false, {u"933.2338"}, 10, "5225551.9527746402"},
    AnswerCase{"CuboidGrouping", cuboid, false, {u"820.758", u"123.3712", u"320.784"}, 10, "808238.8813248001"},
    AnswerCase{"PrismGrouping", prism, false, {u"8245.1", u"65.73669", u"72"}, 10, "1729375.4492915494"},
    AnswerCase{"PyramidGrouping", pyramid, false, {u"1935.0448", u"443.7"}, 10, "7863761.6060898397"},
    AnswerCase{"CylinderGrouping", cylinder, false, {u"502.5886", u"228.3220"}, 10, "721008.2960685395"},
    AnswerCase{"CylinderWithEndsGrouping", cylinder, true, {u"556.6019", u"1400"}, 10, "6842692.4978279602"},
    AnswerCase{"SphereGrouping", sphere, false, {u"940.7366"}, 10, "11121053.9036974646"},
    AnswerCase{"ConeGrouping", cone, false, {u"70.214", u"5155.1"}, 10, "1137236.9493735957"},
    AnswerCase{"ConeWithBaseGrouping", cone, true, {u"98.7717", u"3.777"}, 10, "61320.2057111935"},
    AnswerCase{"TorusGrouping", torus, false, {u"1102", u"723.335"}, 10, "15734422.7801164240"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted number beyond a double, or an area beyond one though every
// square and root on the way stays within the extended range: the error
// box, with the texts and the earlier answer kept.
struct OverflowCase {
    const char* name;
    int shape;
    bool ticked;
    std::vector<std::u16string> texts;
};

class SurfaceAreaOverflow : public SurfaceAreaPage, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(SurfaceAreaOverflow, ShowsTheErrorBoxAndKeepsTheAnswer)
{
    const OverflowCase& c = GetParam();
    pick(c.shape);
    if (c.ticked)
        calc.optionClicked(page, withBase);
    fill(std::vector<std::u16string>(c.texts.size(), u"1"));
    calc.calculate(page);
    const std::string earlier = view().answer;
    ASSERT_FALSE(earlier.empty());
    messages.shown.clear();

    fill(c.texts);
    calc.calculate(page);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"error: Floating point overflow."});
    EXPECT_EQ(view().answer, earlier);
    for (std::size_t i = 0; i < c.texts.size(); ++i)
        EXPECT_EQ(view().entries[i].text, c.texts[i]) << "entry " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Solids, SurfaceAreaOverflow, ::testing::Values(
    OverflowCase{"PrismPastedHeight", prism, false, {u"2", u"1e400", u"4"}},
    OverflowCase{"PrismArea", prism, false, {u"1e308", u"3", u"4"}},
    OverflowCase{"PyramidArea", pyramid, false, {u"1e200", u"3"}},
    OverflowCase{"ConeArea", cone, false, {u"1e160", u"1e160"}},
    OverflowCase{"ConeWithBaseArea", cone, true, {u"1e200", u"1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing-input tests of each solid, in their order.
struct MissingCase {
    const char* name;
    int shape;
    std::vector<EntryCheck> checks;
};

class SurfaceAreaMissingInput : public SurfaceAreaPage, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(SurfaceAreaMissingInput, IsReportedInOrderAndKeepsTheAnswer)
{
    const MissingCase& c = GetParam();
    pick(c.shape);
    const std::vector<std::u16string> full(c.checks.size(), u"7");
    fill(full);
    calc.calculate(page);
    const std::string answer = view().answer;
    ASSERT_FALSE(answer.empty());

    // Everything empty: only the first test speaks.
    fill(std::vector<std::u16string>(c.checks.size()));
    calc.focusMoved(calculateButton());
    messages.shown.clear();
    calc.calculate(page);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"information: " + std::string(c.checks[0].message)});
    EXPECT_EQ(calc.focus(), entry(0));
    EXPECT_EQ(view().answer, answer);

    // Each entry missing on its own, the others filled.
    for (const EntryCheck& check : c.checks) {
        SCOPED_TRACE(check.message);
        fill(full);
        type(check.entry, u"");
        calc.focusMoved(calculateButton());
        messages.shown.clear();
        calc.calculate(page);
        EXPECT_EQ(messages.shown, std::vector<std::string>{"information: " + std::string(check.message)});
        EXPECT_EQ(calc.focus(), entry(check.entry));
        EXPECT_EQ(view().answer, answer) << "the answer field is left as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Solids, SurfaceAreaMissingInput, ::testing::Values(
    MissingCase{"Cube", cube, {{0, "Please input the length of any side!"}}},
    MissingCase{"Cuboid", cuboid, {{0, "Please input the perpendicular height!"},
                                   {1, "Please input the length of the base!"},
                                   {2, "Please input the breadth of the base!"}}},
    MissingCase{"Prism", prism, {{0, "Please input the breadth of base!"},
                                 {1, "Please input the perpendicular height!"},
                                 {2, "Please input the length of the base!"}}},
    MissingCase{"Pyramid", pyramid, {{0, "Please input the breadth of the base!"},
                                     {1, "Please input the perpendicular height!"}}},
    MissingCase{"Cylinder", cylinder, {{0, "Please input the length of the radius!"},
                                       {1, "Please input the perpendicular height!"}}},
    MissingCase{"Sphere", sphere, {{0, "Please input the length of the radius!"}}},
    MissingCase{"Cone", cone, {{0, "Please input the length of the radius!"},
                               {1, "Please input the perpendicular height!"}}},
    MissingCase{"Torus", torus, {{0, "Please input the length of the radius!"},
                                 {1, "Please input the perpendicular height!"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the page shows once a solid is chosen with the mouse.
struct SetUpCase {
    const char* name;
    int shape;
    double code;
    const char* title;
    std::array<const char*, 3> captions;
    int visibleEntries;
    int option;
    std::vector<std::string_view> pictures; // diagram, formula, unticked
    const char* description;
};

class SurfaceAreaSetUp : public SurfaceAreaPage, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(SurfaceAreaSetUp, ShowsTheSolid)
{
    const SetUpCase& c = GetParam();
    pick(cone); // a solid whose set-up differs in every part
    fill({u"3", u"4"});
    calc.calculate(page);

    pick(c.shape);
    EXPECT_EQ(view().selectedIndex, c.shape);
    EXPECT_EQ(calc.shapeCode(), c.code);
    EXPECT_EQ(view().title, c.title);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view().captions[i], c.captions[i]) << "caption " << i + 1;
        EXPECT_EQ(view().entries[i].visible, i < c.visibleEntries) << "entry " << i + 1;
        EXPECT_EQ(view().entries[i].text, u"") << "entry " << i + 1;
    }
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().optionVisible[withEnds], c.option == withEnds);
    EXPECT_EQ(view().optionVisible[withBase], c.option == withBase);
    EXPECT_EQ(shownPictures(), c.pictures);
    EXPECT_EQ(view().description, c.description);
    EXPECT_EQ(calc.focus(), entry());
}

INSTANTIATE_TEST_SUITE_P(Solids, SurfaceAreaSetUp, ::testing::Values(
    SetUpCase{"Cube", cube, 1111, "Surface Area of a Cube", {"a = length of any side", "", ""}, 1, noOption,
              {"cube2", "FormulaImageC1"},
              "\rA symmetrical block with all side lengths equal\rand made up of six square faces."},
    SetUpCase{"Cuboid", cuboid, 2222, "Surface Area of a Cuboid",
              {"h = perpendicular height", "l = length of base", "b = breadth of base"}, 3, noOption,
              {"cuboid2", "FormulaImageC2"}, "\r\rA rectangular-shaped block made up of six rectangular faces."},
    SetUpCase{"Prism", prism, 3333, "Surface Area of a Prism",
              {"b = breadth of base", "h = perpendicular height", "l = length of base"}, 3, noOption,
              {"prism2", "FormulaImageC3"}, "\r\rAny geometric shape that has a uniform area of cross-section."},
    SetUpCase{"Pyramid", pyramid, 4444, "Surface Area of a Pyramid",
              {"b = breadth of base", "h = perpendicular height", ""}, 2, noOption,
              {"Pyramid2", "FormulaImageC4"}, "\r\rA solid shape with a flat base and sides meeting at a vertex."},
    SetUpCase{"Cylinder", cylinder, 5555, "Surface Area of a Cylinder",
              {"r = length of radius", "h = perpendicular height", ""}, 2, withEnds,
              {"cylinder2wo", "FormulaImageC5"},
              "\r\rA shape with uniform area of cross-section and circular ends."},
    SetUpCase{"Sphere", sphere, 6666, "Surface Area of a Sphere", {"r = length of radius", "", ""}, 1, noOption,
              {"sphere2", "FormulaImageC6"}, "\r\rA perfectly rounded 3-D geometric solid."},
    SetUpCase{"Cone", cone, 7777, "Surface Area of a Cone", {"r = length of radius", "h = perpendicular height", ""},
              2, withBase, {"Cone2", "FormulaImageC7"},
              "A geometric solid consisting of a plane base bounded by a closed\r"
              "curve, usually a circle or an ellipse, every point of which is joined to a\r"
              "fixed point, the vertex, lying outside the plane of the base. A right\r"
              "circular cone has a vertex perpendicularly above or below the centre\r"
              "of a circular base."},
    SetUpCase{"Torus", torus, 8888, "Surface Area of a Torus",
              {"r = length of radius", "h = perpendicular height", ""}, 2, noOption,
              {"satorus", "TorusImage1"}, "\r\rThe surface of a three-dimensional figure shaped like a doughnut."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceAreaPageEntry, ResetsToTheCubeAndKeepsTheTicks)
{
    RecordingMessages messages;
    Calculator calc{{&circlePage(), &areaPage(), &surfaceAreaPage(), &volumePage()}, messages, 2};
    constexpr int surfaceArea = 2, volume = 3, about = 4;
    calc.formActivate();
    calc.pageControlChange(surfaceArea);
    for (int option : {withEnds, withBase}) {
        calc.shapeButtonPressed(surfaceArea, option == withEnds ? cylinder : cone);
        calc.shapeButtonReleased(surfaceArea, option == withEnds ? cylinder : cone, true);
        calc.optionClicked(surfaceArea, option);
    }
    calc.entryEdited(surfaceArea, 0, {u"3", 0});
    calc.entryEdited(surfaceArea, 1, {u"4", 0});
    calc.calculate(surfaceArea);

    for (int away : {volume, about}) {
        SCOPED_TRACE(away);
        calc.pageControlChange(away);
        calc.pageControlChange(surfaceArea);
        const PageView& view = calc.view(surfaceArea);
        EXPECT_EQ(view.selectedIndex, cube);
        EXPECT_EQ(calc.shapeCode(), 1111);
        for (int other : {0, 1, 3})
            EXPECT_EQ(calc.view(other).selectedIndex, -1);
        EXPECT_EQ(view.title, "Surface Area of a Cube");
        EXPECT_EQ(view.captions, (std::array<std::string_view, 3>{"a = length of any side", "", ""}));
        EXPECT_EQ(view.description,
                  "\rA symmetrical block with all side lengths equal\rand made up of six square faces.");
        EXPECT_EQ(view.entries[0].text, u"");
        EXPECT_EQ(view.entries[1].text, u"");
        EXPECT_TRUE(view.entries[0].visible);
        EXPECT_FALSE(view.entries[1].visible);
        EXPECT_FALSE(view.entries[2].visible);
        EXPECT_EQ(view.answer, "");
        EXPECT_EQ(view.optionVisible, (std::array<bool, 2>{false, false}));
        EXPECT_EQ(view.optionChecked, (std::array<bool, 2>{true, true}));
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
    std::vector<std::string_view> unticked;
    std::vector<std::string_view> ticked;
    const char* answer;
    const char* tickedAnswer;
};

class SurfaceAreaOption : public SurfaceAreaPage, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(SurfaceAreaOption, KeepsItsTickAndChoosesPicturesAndFormula)
{
    const OptionCase& c = GetParam();
    pick(c.shape);
    fill({u"2", u"5"});
    calc.calculate(page);
    ASSERT_EQ(view().answer, c.answer);

    calc.focusMoved(calculateButton());
    calc.optionClicked(page, c.option);
    EXPECT_TRUE(view().optionChecked[c.option]);
    EXPECT_FALSE(view().optionChecked[1 - c.option]);
    EXPECT_EQ(shownPictures(), c.ticked) << "the pictures swap at once";
    EXPECT_EQ(view().answer, c.answer) << "the answer waits for Calculate";
    EXPECT_EQ(calc.focus(), entry());
    calc.calculate(page);
    EXPECT_EQ(view().answer, c.tickedAnswer);

    calc.clear(page);
    EXPECT_TRUE(view().optionChecked[c.option]);
    EXPECT_EQ(shownPictures(), c.ticked);

    // Tabbing through the list sets the solid up again.
    calc.focusMoved({page, Role::ShapeList});
    calc.focusMoved(entry());
    EXPECT_TRUE(view().optionVisible[c.option]);
    EXPECT_EQ(shownPictures(), c.ticked);

    pick(pyramid);
    EXPECT_EQ(shownPictures(), (std::vector<std::string_view>{"Pyramid2", "FormulaImageC4"}));
    EXPECT_FALSE(view().optionVisible[c.option]);
    EXPECT_TRUE(view().optionChecked[c.option]) << "a hidden box keeps its tick";

    calc.pageControlChange(page);
    pick(c.shape);
    EXPECT_TRUE(view().optionVisible[c.option]);
    EXPECT_TRUE(view().optionChecked[c.option]);
    EXPECT_EQ(shownPictures(), c.ticked);
    fill({u"2", u"5"});
    calc.calculate(page);
    EXPECT_EQ(view().answer, c.tickedAnswer);

    calc.optionClicked(page, c.option);
    EXPECT_FALSE(view().optionChecked[c.option]);
    EXPECT_EQ(shownPictures(), c.unticked);
    calc.calculate(page);
    EXPECT_EQ(view().answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SurfaceAreaOption, ::testing::Values(
    OptionCase{"WithEnds", cylinder, withEnds, {"cylinder2wo", "FormulaImageC5"},
               {"cylinder2w", "FormulaImageC5b"}, "62.83", "87.96"},
    OptionCase{"WithBase", cone, withBase, {"Cone2", "FormulaImageC7"}, {"Cone2b", "FormulaImageC7b"}, "33.84",
               "46.40"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(view().answer, "19.74");
}

TEST_F(SurfaceAreaPage, ClearKeepsTheSolid)
{
    pick(cuboid);
    fill({u"2", u"3", u"4"});
    calc.calculate(page);
    calc.focusMoved(calculateButton());
    calc.clear(page);
    for (const EntryView& shown : view().entries) {
        EXPECT_EQ(shown.text, u"");
        EXPECT_TRUE(shown.visible);
    }
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().captions,
              (std::array<std::string_view, 3>{"h = perpendicular height", "l = length of base", "b = breadth of base"}));
    EXPECT_EQ(view().title, "Surface Area of a Cuboid");
    EXPECT_EQ(calc.shapeCode(), 2222);
    EXPECT_EQ(calc.focus(), entry());
}

TEST_F(SurfaceAreaPage, DecimalChoiceRecalculates)
{
    pick(cuboid);
    fill({u"2", u"3", u"4"});
    calc.chooseDecimals(3);
    EXPECT_EQ(view().answer, "52.000");
    calc.clear(page);
    calc.chooseDecimals(1);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"information: Please input the perpendicular height!"});
    EXPECT_EQ(view().answer, "");
}

// The arrow keys change the code while the page still shows the old solid.
TEST_F(SurfaceAreaPage, CalculateAfterArrowKeysUsesTheNewSolid)
{
    pick(cuboid);
    fill({u"2", u"3", u"4"});
    calc.focusMoved({page, Role::ShapeList});
    calc.shapeKeySelected(page, cube);
    calc.calculate(page);
    EXPECT_EQ(view().answer, "24.00") << "the cube's formula on entry 1";
    EXPECT_EQ(view().title, "Surface Area of a Cuboid") << "the cube leaves the focus in the list";
    EXPECT_TRUE(messages.shown.empty());

    pick(cube);
    type(0, u"3");
    calc.focusMoved({page, Role::ShapeList});
    calc.shapeKeySelected(page, prism);
    calc.calculate(page);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"information: Please input the perpendicular height!"});
    EXPECT_EQ(calc.focus(), entry(0)) << "entry 2 is hidden, so entry 1 takes the focus";
    EXPECT_EQ(view().title, "Surface Area of a Prism") << "leaving the list set the prism up";
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_TRUE(view().entries[2].visible);
}

} // namespace

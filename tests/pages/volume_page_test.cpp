#include "core/calculator.h"
#include "pages/calculator_pages.h"
#include "page_model_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace mensora::testing {

namespace {
enum Solid { Cube, Cuboid, Prism, Pyramid, Cylinder, Sphere, Cone, TruncatedCone, Barrel, Torus };
} // namespace

const std::vector<SetUpCase> volumeSetUps = forPage(Page::Volume, std::vector<SetUpCase>{
    {"Cube", Cube, 11111, "Volume of a Cube", {"a = length of any side", "", ""}, 1, {"Cube3", "FormulaImageD1"}, described::cube},
    {"Cuboid", Cuboid, 22222, "Volume of a Cuboid", {"h = perpendicular height", "l = length of base", "b = breadth of base"}, 3,
     {"cuboid3", "FormulaImageD2"}, described::cuboid},
    {"Prism", Prism, 33333, "Volume of a Prism", {"b = breadth of base", "h = perpendicular height", "l = length of base"}, 3,
     {"Prism3", "FormulaImageD3"}, described::prism},
    {"Pyramid", Pyramid, 44444, "Volume of a Pyramid", {"b = breadth of base", "h = perpendicular height", "l = length of base"}, 3,
     {"Pyramid3", "FormulaImageD4"}, described::pyramid},
    {"Cylinder", Cylinder, 55555, "Volume of a Cylinder", {"r = length of radius", "h = perpendicular height", ""}, 2,
     {"Cylinder3", "FormulaImageD5"}, described::cylinder},
    {"Sphere", Sphere, 66666, "Volume of a Sphere", {"r = length of radius", "", ""}, 1, {"Sphere3", "FormulaImageD6"},
     described::sphere},
    {"Cone", Cone, 77777, "Volume of a Cone", {"r = length of radius", "h = perpendicular height", ""}, 2,
     {"Cone3", "FormulaImageD7"}, std::string(described::coneLines) + "of a circular base."},
    {"Truncated Cone", TruncatedCone, 88888, "Volume of a Truncated Cone",
     {"d1 = smaller radius", "d2 = greater radius", "h = perpendicular height"}, 3, {"TruncatedCone3", "FormulaImageD8"},
     std::string(described::coneLines) + "of a circular base with the tip missing."},
    {"Barrel", Barrel, 99999, "Volume of a Barrel", {"h = perpendicular height", "d1 = smaller diameter", "d2 = greater diameter"}, 3,
     {"barrel3", "FormulaImageD9"}, "\r\rA cylinder type vessel with bulging sides and flat circular ends."},
    {"Torus", Torus, 10000, "Volume of a Torus", {"h = perpendicular height", "d1 = smaller diameter", "d2 = greater diameter"}, 3,
     {"volumetorus", "formulatorus2"}, described::torus},
});

namespace {

INSTANTIATE_TEST_SUITE_P(Volume, PageSetUp, ::testing::ValuesIn(volumeSetUps), RowName{});

// Values past the examples were worked out apart from this program, with
// exact fractions rounded to a 64-bit significand after every operation;
// the truncated cone's on the x87 unit's long double, which rounds the same.
// The "Grouping" rows show 18 digits of a large volume, enough to tell the
// stated order of operations from any other grouping of the same formula.
INSTANTIATE_TEST_SUITE_P(Volume, PageAnswers, ::testing::ValuesIn(forPage(Page::Volume, std::vector<AnswerCase>{
    {"Cube", Cube, {u"3"}, 2, "27.00"},
    {"Cuboid", Cuboid, {u"2", u"3", u"4"}, 2, "24.00"},
    {"Prism", Prism, {u"2", u"3", u"4"}, 2, "12.00"},
    {"Pyramid", Pyramid, {u"2", u"3", u"4"}, 2, "8.00"},
    {"Cylinder", Cylinder, {u"1", u"1"}, 2, "3.14"},
    {"CylinderIsTheConstant", Cylinder, {u"1", u"1"}, 10, "3.1415926536"},
    {"CylinderGrouping", Cylinder, {u"45842842", u"54837"}, 2, "362048395802436698000.00"},
    {"Sphere", Sphere, {u"3"}, 2, "113.10"},
    {"SphereGrouping", Sphere, {u"62176858"}, 2, "1006873533287162888000000.00"},
    {"SphereLargest", Sphere, {u"9999999999"}, 2, "4188790203543362930000000000000.00"},
    {"Cone", Cone, {u"3", u"4"}, 2, "37.70"},
    {"ConeOfNoRadius", Cone, {u".", u"4"}, 2, "0.00"},
    {"ConeGrouping", Cone, {u"43712088", u"6049765"}, 2, "12105151439005569520000.00"},
    // The frustum's volume; the mean of the end areas would give 23.56.
    {"TruncatedCone", TruncatedCone, {u"1", u"2", u"3"}, 2, "21.99"},
    {"TruncatedConeGrouping", TruncatedCone, {u"6059", u"7739868154", u"8952347989"}, 2,
               "561607680776228959000000000000.00"},
    // The greater diameter is the one doubled: 18.85 otherwise.
    {"Barrel", Barrel, {u"12", u"1", u"2"}, 2, "28.27"},
    {"BarrelHalfSize", Barrel, {u"6", u"2", u"4"}, 2, "56.55"},
    {"BarrelGrouping", Barrel, {u"8704195", u"336685002", u"61189183"}, 2, "275375948859389931000000.00"},
    // The 18th digit is a tie, rounded to even.
    {"BarrelLargest", Barrel, {u"9999999999", u"9999999999", u"9999999999"}, 2,
               "785398163164380550000000000000.00"},
    {"Torus", Torus, {u"1", u"2", u"4"}, 2, "7.40"},
    {"TorusTwiceTheSize", Torus, {u"2", u"6", u"10"}, 2, "78.96"},
    {"TorusFractionsTen", Torus, {u"1.5", u"2.5", u"5.5"}, 10, "22.2066099026"},
    {"TorusGrouping", Torus, {u"5262029", u"6860928804", u"62426622"}, 2, "236500934173021398000000.00"},
    {"TorusLargest", Torus, {u"9999999999", u"9999999999", u"9999999999"}, 2,
               "2467401099548151970000000000000.00"},
})), RowName{});

// A pasted number beyond a double, or a volume beyond one.
INSTANTIATE_TEST_SUITE_P(Volume, PageOverflow, ::testing::ValuesIn(forPage(Page::Volume, std::vector<OverflowCase>{
    {"TruncatedConePastedHeight", TruncatedCone, {u"1", u"2", u"1e400"}},
    {"TruncatedConeVolume", TruncatedCone, {u"1", u"1e200", u"3"}},
    {"TruncatedConeGreatRadius", TruncatedCone, {u"1", u"2", u"1e308"}},
})), RowName{});

constexpr const char* height = "Please input the perpendicular height!";
constexpr const char* length = "Please input the length of the base!";
constexpr const char* breadth = "Please input the breadth of the base!";
constexpr const char* radius = "Please input the length of the radius!";
constexpr const char* smaller = "Please input the smaller diameter!";
constexpr const char* greater = "Please input the greater diameter!";

INSTANTIATE_TEST_SUITE_P(Volume, PageMissingEntry, ::testing::ValuesIn(forPage(Page::Volume, std::vector<MissingCase>{
    {Cube, {u""}, "Please input the length of any side!", 0},
    {Cuboid, {u"", u"", u""}, height, 0},
    {Cuboid, {u"2", u"", u""}, length, 1},
    {Cuboid, {u"2", u"", u"4"}, length, 1},
    {Cuboid, {u"2", u"3", u""}, breadth, 2},
    {Prism, {u"", u"", u""}, breadth, 0},
    {Prism, {u"2", u"", u""}, height, 1},
    {Prism, {u"2", u"3", u""}, length, 2},
    {Pyramid, {u"", u"", u""}, breadth, 0},
    {Pyramid, {u"2", u"", u""}, height, 1},
    {Pyramid, {u"2", u"3", u""}, length, 2},
    {Cylinder, {u"", u""}, radius, 0},
    {Cylinder, {u"1", u""}, height, 1},
    {Sphere, {u""}, radius, 0},
    {Cone, {u"", u""}, radius, 0},
    {Cone, {u"3", u""}, height, 1},
    {TruncatedCone, {u"", u"", u""}, "Please input the smaller radius!", 0},
    {TruncatedCone, {u"1", u"", u""}, "Please input the greater radius!", 1},
    {TruncatedCone, {u"1", u"2", u""}, height, 2},
    {Barrel, {u"", u"", u""}, height, 0},
    {Barrel, {u"12", u"", u""}, smaller, 1},
    {Barrel, {u"12", u"1", u""}, greater, 2},
    {Torus, {u"", u"", u""}, height, 0},
    {Torus, {u"1", u"", u""}, smaller, 1},
    {Torus, {u"1", u"2", u""}, greater, 2},
})), RowName{});

using VolumePage = PageTest<Page::Volume>;

TEST_F(VolumePage, LeavingTheListSetsUpAgain)
{
    pick(Barrel);
    fill({u"12", u"1", u"2"});
    calc.calculate(page);
    calc.focusMoved({page, Role::ShapeList});
    calc.focusMoved(entry(1));
    EXPECT_EQ(view().entries[0].text, u"") << "tabbing out of the list empties the entries";
    EXPECT_EQ(view().answer, "");
}

TEST_F(VolumePage, DecimalChoiceFromTheListCalculatesThenSetsUp)
{
    pick(Cone);
    fill({u"3", u"4"});
    calc.focusMoved({page, Role::ShapeList});
    EXPECT_EQ(calc.chooseDecimals(3), Outcome{}) << "no box, and the set-up empties the answer just computed";
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(view().title.text, "Volume of a Cone");
    EXPECT_EQ(calc.focus(), entry());

    // With an entry missing, the message shows that the calculation ran.
    fill({u"3"});
    calc.focusMoved({page, Role::ShapeList});
    const Outcome missing = calc.chooseDecimals(2);
    EXPECT_EQ(boxText(missing.message), "information: Please input the perpendicular height!");
    ASSERT_EQ(missing.focus, entry());
    calc.focusMoved(*missing.focus);
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(calc.focus(), entry());
}

TEST(VolumePageAmongAll, EnteringThePageResetsItToTheCube)
{
    constexpr int circle = 0;
    constexpr int page = 3;
    constexpr int about = 4;
    Calculator calc{{calculatorPages.begin(), calculatorPages.end()}, 2};
    calc.formActivate();
    calc.pageControlChange(page);
    calc.shapeButtonPressed(page, Torus);
    calc.shapeButtonReleased(page, Torus, true);
    for (int entry = 0; entry < 3; ++entry)
        calc.entryEdited(page, entry, {u"2", 0});
    calc.calculate(page);
    ASSERT_EQ(calc.view(page).answer, "19.74");

    calc.pageControlChange(about);
    EXPECT_EQ(calc.view(page).title.text, "Volume of a Torus") << "the About page changes nothing";
    EXPECT_EQ(calc.shapeCode(), 10000);

    for (int from : {about, circle}) {
        SCOPED_TRACE(from);
        calc.pageControlChange(from);
        calc.pageControlChange(page);
        const PageView& view = calc.view(page);
        EXPECT_EQ(calc.shapeCode(), 11111);
        EXPECT_EQ(view.selectedIndex, 0);
        for (int other = 0; other < page; ++other)
            EXPECT_EQ(calc.view(other).selectedIndex, -1);
        EXPECT_EQ(view.title.text, "Volume of a Cube");
        EXPECT_EQ(view.captions, (std::array<std::string_view, 3>{"a = length of any side", "", ""}));
        for (int entry = 0; entry < 3; ++entry) {
            EXPECT_EQ(view.entries[entry].text, u"");
            EXPECT_EQ(view.entries[entry].visible, entry == 0);
        }
        EXPECT_EQ(view.answer, "");
        EXPECT_EQ(view.description, described::cube);
        for (const PictureDefinition& picture : volumePage().pictures)
            EXPECT_EQ(calc.isPictureVisible(page, picture.name), picture.name == "Cube3" || picture.name == "FormulaImageD1")
                << picture.name;
        EXPECT_EQ(calc.focus(), calc.entryFocus(page));
    }
}

} // namespace

} // namespace mensora::testing

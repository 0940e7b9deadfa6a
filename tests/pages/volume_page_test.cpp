/*
 * Runs the volume page's ten solids through parameterised suites: what a solid sets up, the
 * answers to given numbers, numbers or volumes too large for a double, and the message and focus
 * for an empty entry. Each table goes through forPage with Page::Volume, and a solid is named by
 * its position in Solid. The tests after the tables drive a Calculator step by step: pick a shape,
 * type the numbers, calculate, then move the focus or change the page. That order matters, since a
 * reset can only be seen when there are entries and an answer to lose.
 */
#include "core/calculator.h"
#include "pages/calculator_pages.h"
#include "page_model_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace mensora::testing {

namespace {
// The order is that of the page's own shapes, from 0 for the cube to 9 for the torus, because the
// values are passed on as shape indexes. The enum is unscoped so that a solid can stand where an
// index is wanted without a cast.
enum Solid { Cube, Cuboid, Prism, Pyramid, Cylinder, Sphere, Cone, TruncatedCone, Barrel, Torus };
} // namespace

// After the name and index, a row gives the shape code, the title, three captions, the number of
// entries in use, two pictures and the description. Unused captions are empty strings, and the
// count must agree with the others: the cylinder has r and h, so 2. The captions also fix the
// order of the numbers in the tables below: {2, 3, 4} means h, l, b for the cuboid but b, h, l for
// the prism.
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

// The leading :: is needed, because inside mensora::testing a plain testing:: would name this
// namespace and not GoogleTest's. GoogleTest builds identifiers from the prefix and the suite, so
// one prefix serves several suites but not the same suite twice; the second PageAnswers table
// therefore needs its own, VolumeExact. In the answer tables the torus rows keep h at half the
// difference of the diameters: 1 = (4 − 2) ÷ 2, and 870.822 = (2285.644 − 544) ÷ 2.
INSTANTIATE_TEST_SUITE_P(Volume, PageSetUp, ::testing::ValuesIn(volumeSetUps), RowName{});

// Values past the examples were worked out apart from this program, with
// exact fractions and π to 100 digits, rounded half away from zero. The
// "Long" and "Largest" rows show more than 20 digits of a large volume,
// every one of them the true value's.
INSTANTIATE_TEST_SUITE_P(Volume, PageAnswers, ::testing::ValuesIn(forPage(Page::Volume, std::vector<AnswerCase>{
    {"Cube", Cube, {u"3"}, 2, "27.00"},
    {"Cuboid", Cuboid, {u"2", u"3", u"4"}, 2, "24.00"},
    {"Prism", Prism, {u"2", u"3", u"4"}, 2, "12.00"},
    {"Pyramid", Pyramid, {u"2", u"3", u"4"}, 2, "8.00"},
    {"Cylinder", Cylinder, {u"1", u"1"}, 2, "3.14"},
    {"CylinderIsPi", Cylinder, {u"1", u"1"}, 10, "3.1415926536"},
    {"CylinderLong", Cylinder, {u"45842842", u"54837"}, 2, "362048395801260401552.58"},
    {"Sphere", Sphere, {u"3"}, 2, "113.10"},
    {"SphereLong", Sphere, {u"62176858"}, 2, "1006873533283891710875414.51"},
    {"SphereLargest", Sphere, {u"9999999999"}, 2, "4188790203529753923306604255127.02"},
    {"Cone", Cone, {u"3", u"4"}, 2, "37.70"},
    {"ConeOfNoRadius", Cone, {u".", u"4"}, 2, "0.00"},
    {"ConeLong", Cone, {u"43712088", u"6049765"}, 2, "12105151438966239881993.55"},
    // The frustum's volume; the mean of the end areas would give 23.56.
    {"TruncatedCone", TruncatedCone, {u"1", u"2", u"3"}, 2, "21.99"},
    {"TruncatedConeLong", TruncatedCone, {u"6059", u"7739868154", u"8952347989"}, 2,
               "561607680774404309188777120985.09"},
    // The greater diameter is the one doubled: 18.85 otherwise.
    {"Barrel", Barrel, {u"12", u"1", u"2"}, 2, "28.27"},
    {"BarrelHalfSize", Barrel, {u"6", u"2", u"4"}, 2, "56.55"},
    {"BarrelLong", Barrel, {u"8704195", u"61189183", u"336685002"}, 2, "525156151093450485567089.83"},
    {"BarrelLargest", Barrel, {u"9999999999", u"9999999999", u"9999999999"}, 2,
               "785398163161828860619988297836.32"},
    {"Torus", Torus, {u"1", u"2", u"4"}, 2, "7.40"},
    {"TorusTwiceTheSize", Torus, {u"2", u"6", u"10"}, 2, "78.96"},
    {"TorusFractionsTen", Torus, {u"1.5", u"2.5", u"5.5"}, 10, "22.2066099025"},
    {"TorusLong", Torus, {u"5262029", u"6860928804", u"6871452862"}, 2, "469096397999713068945823.91"},
    {"TorusLargest", Torus, {u"3333333333", u"3333333333", u"9999999999"}, 2,
               "182770451817194024051921695300.90"},
})), RowName{});

// A pasted number beyond a double, or a volume beyond one.
INSTANTIATE_TEST_SUITE_P(Volume, PageOverflow, ::testing::ValuesIn(forPage(Page::Volume, std::vector<OverflowCase>{
    {"TruncatedConePastedHeight", TruncatedCone, {u"1", u"2", u"1e400"}},
    {"TruncatedConeVolume", TruncatedCone, {u"1", u"1e200", u"3"}},
    {"TruncatedConeGreatRadius", TruncatedCone, {u"1", u"2", u"1e308"}},
})), RowName{});

// Ties at the rounding place, which go away from zero, and long answers
// with π, every digit of which is the true value's. Worked out apart from
// this code, with exact fractions and π to 100 digits.
INSTANTIATE_TEST_SUITE_P(VolumeExact, PageAnswers, ::testing::ValuesIn(forPage(Page::Volume, std::vector<AnswerCase>{
    {"CubeTieAt2", Cube, {u"6.5"}, 2, "274.63"},
    {"CuboidTieAt0", Cuboid, {u"3550", u"633.1", u"3.3"}, 0, "7416767"},
    {"CuboidTieAt1", Cuboid, {u"24.22", u".5", u"5"}, 1, "60.6"},
    {"CuboidTieAt2", Cuboid, {u"87129.5", u"1", u"6070.61"}, 2, "528929214.00"},
    {"CuboidTieAt10", Cuboid, {u"8.43", u"99.349", u".428925"}, 10, "359.2298646248"},
    {"PrismTieAt0", Prism, {u"195935", u"42", u"663.3"}, 0, "2729237396"},
    {"PrismTieAt1", Prism, {u".30", u"6525", u"7"}, 1, "6851.3"},
    {"PrismTieAt2", Prism, {u"4913", u"79", u"69.490"}, 2, "13485472.62"},
    {"PrismTieAt10", Prism, {u"6.00539", u"51.59", u"72.7530"}, 10, "11270.0970269927"},
    {"PyramidTieAt0", Pyramid, {u"15", u"699031", u"67574.1"}, 0, "236181953486"},
    {"PyramidTieAt1", Pyramid, {u".33", u"45", u"5"}, 1, "24.8"},
    {"PyramidTieAt2", Pyramid, {u".46", u"3.5", u"79.5"}, 2, "42.67"},
    {"PyramidTieAt10", Pyramid, {u".37", u".4535", u"9.92589"}, 10, "0.5551715709"},
    {"CubeTieAt8", Cube, {u"3.405"}, 8, "39.47765513"},
    {"CubeTieAt5", Cube, {u".55"}, 5, "0.16638"},
    {"CuboidHalfAtTwoPlaces", Cuboid, {u"1.5", u"2.3", u"4.1"}, 2, "14.15"},
    {"CubeWithMoreDigitsThanADouble", Cube, {u"123456.7"}, 10, "1881672302290562.2630000000"},
    {"CylinderPiAt8", Cylinder, {u"1.5", u".1"}, 8, "0.70685835"},
    {"CylinderPiAt9", Cylinder, {u"8371.6", u"6.433"}, 9, "1416381881.963170389"},
    {"CylinderPiAt10", Cylinder, {u"26502.0", u"96201.6"}, 10, "212270414106438.0200989980"},
    {"SpherePiAt8", Sphere, {u"134"}, 8, "10078664.86689735"},
    {"SpherePiAt9", Sphere, {u".84"}, 9, "2.482712710"},
    {"SpherePiAt10", Sphere, {u"6.58"}, 10, "1193.3457483441"},
    {"ConePiAt8", Cone, {u"4", u".75"}, 8, "12.56637061"},
    {"ConePiAt9", Cone, {u".9833", u".2"}, 9, "0.202502641"},
    {"ConePiAt10", Cone, {u"50.60", u"719829"}, 10, "1930007474.3053460496"},
    {"TruncatedConePiAt8", TruncatedCone, {u".324", u"168288", u".631002"}, 8, "18713994096.82454125"},
    {"TruncatedConePiAt9", TruncatedCone, {u"9.800", u"9071", u"2"}, 9, "172519582.154267462"},
    {"TruncatedConePiAt10", TruncatedCone, {u"4.43", u"1761.74", u"5192.54"}, 10, "16919422151.4945157586"},
    {"BarrelPiAt8", Barrel, {u"50707", u"8", u"9.47771"}, 8, "3234521.49935055"},
    {"BarrelPiAt9", Barrel, {u".545298", u".337760", u"76.42"}, 9, "1667.442381050"},
    {"BarrelPiAt10", Barrel, {u".540", u".3", u"48.5"}, 10, "665.0957421968"},
    {"TorusPiAt8", Torus, {u".4688", u".8", u"1.7376"}, 8, "0.68803120"},
    {"TorusPiAt9", Torus, {u"870.822", u"544", u"2285.644"}, 9, "2647282830.730838468"},
    {"TorusPiAt10", Torus, {u"34786.1", u"9.3", u"69581.5"}, 10, "103889838144985.3520786938"},
})), RowName{});

// These texts are shared by several solids and stand at different entries: the height is asked for
// first by the cuboid, second by the cone and third by the truncated cone. A row therefore gives
// the position apart from the message.
constexpr const char* height = "Please input the perpendicular height!";
constexpr const char* length = "Please input the length of the base!";
constexpr const char* breadth = "Please input the breadth of the base!";
constexpr const char* radius = "Please input the length of the radius!";
// For the barrel and the torus. The truncated cone's d1 and d2 are radii, so its rows spell out
// messages of their own.
constexpr const char* smaller = "Please input the smaller diameter!";
constexpr const char* greater = "Please input the greater diameter!";

// The last column is the index of the entry to focus. The first empty entry decides both message
// and focus: the cuboid with 2, nothing and 4 asks for the length at index 1, just as it does when
// the last entry is empty too. A lone point does not count as empty; in the answers table it
// serves as a cone's radius of 0 and gives 0.00.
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

// Leaving the shape list counts as choosing the shape again, even when no other shape was picked.
TEST_F(VolumePage, LeavingTheListSetsUpAgain)
{
    // Gives the page something to lose: 12, 1 and 2 make π × 12 × (2 × 2² + 1²) ÷ 12 = 9π, an
    // answer of 28.27.
    pick(Barrel);
    fill({u"12", u"1", u"2"});
    calc.calculate(page);
    // Two moves are needed, one onto the list and one off it, as it is the second that triggers
    // the set-up.
    calc.focusMoved({page, Role::ShapeList});
    calc.focusMoved(entry(1));
    EXPECT_EQ(view().entries[0].text, u"") << "tabbing out of the list empties the entries";
    EXPECT_EQ(view().answer, "");
}

// With the focus on the list, a choice of decimals first calculates and then sets the shape up, so
// a successful answer is gone at once. The second half therefore uses a failing calculation, whose
// message can still be seen.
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
    // The set-up has moved the focus to an entry, so it must go back to the list before the second
    // choice.
    calc.focusMoved({page, Role::ShapeList});
    const Outcome missing = calc.chooseDecimals(2);
    EXPECT_EQ(boxText(missing.message), "information: Please input the perpendicular height!");
    // ASSERT and not EXPECT, because the next line dereferences the focus, which an outcome need
    // not have.
    ASSERT_EQ(missing.focus, entry());
    // The test plays the caller here and carries out the focus move it was asked for; the entries
    // are checked only after that.
    calc.focusMoved(*missing.focus);
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(calc.focus(), entry());
}

// Needs a calculator with all the pages, since the reset depends on moving from one page to
// another.
TEST(VolumePageAmongAll, EnteringThePageResetsItToTheCube)
{
    constexpr int circle = 0;
    // Also the bound of the loop over the other pages below: other < page covers indexes 0 to 2.
    constexpr int page = 3;
    constexpr int about = 4;
    Calculator calc{{calculatorPages.begin(), calculatorPages.end()}, 2};
    calc.formActivate();
    calc.pageControlChange(page);
    calc.shapeButtonPressed(page, Torus);
    calc.shapeButtonReleased(page, Torus, true);
    // Types one character into each entry: u"124"[entry] is 1, 2 and 4 in turn. The torus then
    // gives π² × 1² × (2 + 4) ÷ 8 = 0.75π², about 7.40.
    for (int entry = 0; entry < 3; ++entry)
        calc.entryEdited(page, entry, {std::u16string(1, u"124"[entry]), 0});
    calc.calculate(page);
    ASSERT_EQ(calc.view(page).answer, "7.40");

    // The reset belongs to entering the volume page, not to leaving it, so the torus title and
    // code are still in place here.
    calc.pageControlChange(about);
    EXPECT_EQ(calc.view(page).title.text, "Volume of a Torus") << "the About page changes nothing";
    EXPECT_EQ(calc.shapeCode(), 10000);

    // The About page comes first, while the volume page still holds the torus and its answer, so
    // the first pass shows the whole reset. The second shows that arriving from the circle page
    // ends in the same state.
    for (int from : {about, circle}) {
        SCOPED_TRACE(from);
        calc.pageControlChange(from);
        calc.pageControlChange(page);
        const PageView& view = calc.view(page);
        EXPECT_EQ(calc.shapeCode(), 11111);
        EXPECT_EQ(view.selectedIndex, 0);
        // An index of -1 means no shape is selected: the pages before this one must not keep a
        // choice of their own beside the cube.
        for (int other = 0; other < page; ++other)
            EXPECT_EQ(calc.view(other).selectedIndex, -1);
        EXPECT_EQ(view.title.text, "Volume of a Cube");
        EXPECT_EQ(view.captions, (std::array<std::string_view, 3>{"a = length of any side", "", ""}));
        // The cube has one measure, so only entry 0 is visible. The hidden entries, which held 2
        // and 4, are checked for being empty too.
        for (int entry = 0; entry < 3; ++entry) {
            EXPECT_EQ(view.entries[entry].text, u"");
            EXPECT_EQ(view.entries[entry].visible, entry == 0);
        }
        EXPECT_EQ(view.answer, "");
        EXPECT_EQ(view.description, described::cube);
        // Goes through every picture the page defines, so a torus picture left showing fails the
        // test just as a missing cube picture does.
        for (const PictureDefinition& picture : volumePage().pictures)
            EXPECT_EQ(calc.isPictureVisible(page, picture.name), picture.name == "Cube3" || picture.name == "FormulaImageD1")
                << picture.name;
        EXPECT_EQ(calc.focus(), calc.entryFocus(page));
    }
}

} // namespace

} // namespace mensora::testing

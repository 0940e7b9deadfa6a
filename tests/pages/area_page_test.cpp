/*
 * Holds what the area page is expected to show and answer, as tables for the parameterised suites
 * PageSetUp, PageAnswers and PageMissingEntry, followed by a few tests that drive the page step by
 * step. forPage gets Page::Area with each table, so a row names only its shape, by an index from 0
 * for the circle to 9 for the torus. That index ties all the tables and the pick call together: if
 * the shapes change order, the numbers have to change everywhere in step.
 */
#include "core/calculator.h"
#include "page_model_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mensora::testing {

// One row for each shape: a name, the index, the shape code, the title, three captions, a count,
// the pictures and the description. The count equals the number of captions that are not empty, so
// the circle has 1 and the trapezium 3; change the two together. The code cannot be worked out
// from the index: the first nine are 111 times the index plus one, but the torus has 100, not
// 1110. The carriage returns are part of the expected descriptions, as are the spaces.
const std::vector<SetUpCase> areaSetUps = forPage(Page::Area, std::vector<SetUpCase>{
    {"Circle", 0, 111, "Area of a Circle", {"r = length of radius", "", ""}, 1, {"areacircle", "FormulaImageB1"},
     "\rA closed plane curve every point of which has equaldistant amounts from two or more point from a given "
     "fixed point."},
    {"Sector", 1, 222, "Area of a Sector", {"a = angle of sector", "r = length of radius", ""}, 2,
     {"areaSector", "FormulaImageB2"}, "\r\rA slice of a circle radiating out from its centre."},
    {"Ellipse", 2, 333, "Area of an Ellipse", {"a = short diameter", "b = long diameter", ""}, 2,
     {"areaellipse", "FormulaImageB3"},
     "\rOne description of an ellipse is a squashed,\rstretched or otherwise distorted circle."},
    {"Square", 3, 444, "Area of a Square", {"a = length of any side", "", ""}, 1, {"areasquare", "FormulaImageB4"},
     "\rA plane geometric figure having four equal\rsides and four right angles."},
    {"Rectangle", 4, 555, "Area of a Rectangle", {"b = length of base", "h = perpendicular height", ""}, 2,
     {"arearectangle", "FormulaImageB5"},
     "\rA parallelogram having four right angles and the\ropposite sides are the same length."},
    {"Parallelogram", 5, 666, "Area of a Parallelogram", {"b = length of base", "h = perpendicular height", ""}, 2,
     {"areaparallelogram", "FormulaImageB6"},
     "\rA quadrilateral whose opposite\rsides are parallel and equal in length."},
    {"Triangle", 6, 777, "Area of a Triangle", {"b = length of base", "h = perpendicular height", ""}, 2,
     {"areatriangle", "FormulaImageB7"},
     "There are several triangles, ie; An Equilateral: All sides are the same length and all the angles are "
     "equal. An Isosceles: Two sides are of the same length and two angles are of equal size. A Scalene: All "
     "the sides are of different length and all the angles are of different sizes."},
    {"Trapezium", 7, 888, "Area of a Trapezium", {"b1 = length of top", "b2 = length of bottom", "h = perpendicular height"}, 3,
     {"areatrapezium", "FormulaImageB8"}, "\r\rA quadrilateral having two parallel sides of unequal length."},
    {"Rhombus", 8, 999, "Area of a Rhombus", {"a = length of d1", "b = length of d2", ""}, 2,
     {"arearhombus", "area1_2d1d2form"},
     "A four sided figure with all sides of opposite sides parallel and all\r sides of equal length. This "
     "diagonals bisect each other at right\rangles and also bisect the corner angles. As with the "
     "Parallelogram,\rthe rhombus has equally diagonally opposite angles, sometimes known as a diamond."},
    {"Torus", 9, 100, "Area of a Torus", {"a = length of d1", "b = length of d2", ""}, 2, {"areatorus", "FormulaImageB9"},
     "\rThe area of the flat ring that a torus covers when seen\rfrom above, between its hole and its outer edge."},
});

namespace {

// GoogleTest needs the names that RowName gives to be unique within a suite and made of letters,
// digits and underscores, so a new row must not repeat the name of another.
INSTANTIATE_TEST_SUITE_P(Area, PageSetUp, ::testing::ValuesIn(areaSetUps), RowName{});

// Each row gives the shape, the entries, the decimal places and the exact answer text. With no
// places a single digit gets a leading space, " 3" and " 9", while "12" gets none. The sector
// takes its angle in degrees: 45/360 × π × 10² is 39.27. Ellipse and torus take diameters: π × 2 ×
// 4 / 4 is 6.28, and π × (4² − 2²) / 4 is 9.42. The largest circle's answer has 23 digits, more
// than a double can hold. A lone point counts as zero, not as a missing entry.
INSTANTIATE_TEST_SUITE_P(Area, PageAnswers, ::testing::ValuesIn(forPage(Page::Area, std::vector<AnswerCase>{
    {"CircleTwo", 0, {u"1"}, 2, "3.14"},
    {"CircleNone", 0, {u"1"}, 0, " 3"},
    {"CircleTen", 0, {u"1"}, 10, "3.1415926536"},
    {"CircleTen2", 0, {u"10"}, 2, "314.16"},
    {"CircleLargest", 0, {u"9999999999"}, 2, "314159265296147470777.61"},
    {"SectorQuarter", 1, {u"90", u"2"}, 2, "3.14"},
    {"SectorEighth", 1, {u"45", u"10"}, 2, "39.27"},
    {"Ellipse", 2, {u"2", u"4"}, 2, "6.28"},
    {"Square", 3, {u"3"}, 2, "9.00"},
    {"SquareNone", 3, {u"3"}, 0, " 9"},
    {"RectangleNone", 4, {u"3", u"4"}, 0, "12"},
    {"Rectangle", 4, {u"3", u"4"}, 2, "12.00"},
    {"Parallelogram", 5, {u"2.5", u"4"}, 2, "10.00"},
    {"Triangle", 6, {u"3", u"4"}, 2, "6.00"},
    {"Trapezium", 7, {u"2", u"4", u"3"}, 2, "9.00"},
    {"Rhombus", 8, {u"3", u"4"}, 2, "6.00"},
    {"LonePointIsZero", 8, {u".", u"4"}, 2, "0.00"},
    {"Torus", 9, {u"2", u"4"}, 2, "9.42"},
    {"TorusTen", 9, {u"1", u"3"}, 10, "6.2831853072"},
})), RowName{});

// The last number of a row is the index of the first empty entry, and the message is about that
// entry, even when later ones are empty too: the trapezium with nothing filled in asks for the top
// alone, and with the top given it asks for the base. The messages have wording of their own and
// cannot be built from the captions: the ellipse's caption says short diameter, its message
// minimum diameter.
INSTANTIATE_TEST_SUITE_P(Area, PageMissingEntry, ::testing::ValuesIn(forPage(Page::Area, std::vector<MissingCase>{
    {0, {u""}, "Please input the length of the radius!", 0},
    {1, {u"", u""}, "Please input the angle of the sector!", 0},
    {1, {u"90", u""}, "Please input the length of the radius!", 1},
    {2, {u"", u"1"}, "Please input the minimum diameter!", 0},
    {2, {u"1", u""}, "Please input the maximum diameter!", 1},
    {3, {u""}, "Please input the length of any side!", 0},
    {4, {u""}, "Please input the length of the base!", 0},
    {4, {u"1", u""}, "Please input the perpendicular height!", 1},
    {5, {u""}, "Please input the length of the base!", 0},
    {6, {u"1", u""}, "Please input the perpendicular height!", 1},
    {7, {u"", u"", u""}, "Please input the length of the top!", 0},
    {7, {u"1", u"", u""}, "Please input the length of the base!", 1},
    {7, {u"1", u"2", u""}, "Please input the perpendicular height!", 2},
    {8, {u"", u"2"}, "Please input the length of d1!", 0},
    {8, {u"1", u""}, "Please input the length of d2!", 1},
    {9, {u"", u""}, "Please input the length of d1!", 0},
    {9, {u"1", u""}, "Please input the length of d2!", 1},
})), RowName{});

// Ties at the rounding place, which go away from zero, and long answers
// with π, every digit of which is the true value's. Worked out apart from
// this code, with exact fractions and π to 100 digits.
INSTANTIATE_TEST_SUITE_P(AreaExact, PageAnswers, ::testing::ValuesIn(forPage(Page::Area, std::vector<AnswerCase>{
    {"SquareTieAt1", 3, {u"139.5"}, 1, "19460.3"},
    {"RectangleTieAt0", 4, {u"995", u"33438.5"}, 0, "33271308"},
    {"RectangleTieAt1", 4, {u".993", u"750"}, 1, "744.8"},
    {"RectangleTieAt2", 4, {u"4907.1", u"85.05"}, 2, "417348.86"},
    {"RectangleTieAt10", 4, {u"6.65195", u".926115"}, 10, "6.1604706743"},
    {"ParallelogramTieAt0", 5, {u"7.7", u"5"}, 0, "39"},
    {"ParallelogramTieAt1", 5, {u"96.35", u"5"}, 1, "481.8"},
    {"ParallelogramTieAt2", 5, {u".5", u".19"}, 2, "0.10"},
    {"ParallelogramTieAt10", 5, {u".905835", u"2.67415"}, 10, "2.4223386653"},
    {"TriangleTieAt0", 6, {u"57", u"75"}, 0, "2138"},
    {"TriangleTieAt1", 6, {u"1794.6", u".5"}, 1, "448.7"},
    {"TriangleTieAt2", 6, {u"430.5", u".5"}, 2, "107.63"},
    {"TriangleTieAt10", 6, {u".56111", u"6.56383"}, 10, "1.8415153257"},
    {"TrapeziumTieAt0", 7, {u"85981", u"36390", u"7"}, 0, "428299"},
    {"TrapeziumTieAt1", 7, {u"54.852", u"194.8", u"7325.0"}, 1, "914350.5"},
    {"TrapeziumTieAt2", 7, {u"4.00", u"63", u"738.69"}, 2, "24746.12"},
    {"TrapeziumTieAt10", 7, {u"3.1571", u"4.259", u".637615"}, 10, "2.3643083008"},
    {"RhombusTieAt0", 8, {u"4.25", u"88740"}, 0, "188573"},
    {"RhombusTieAt1", 8, {u"5", u"9.7"}, 1, "24.3"},
    {"RhombusTieAt2", 8, {u"37638", u"62.785"}, 2, "1181550.92"},
    {"RhombusTieAt10", 8, {u"3.8129", u".348895"}, 10, "0.6651508728"},
    {"SquareTieAt9", 3, {u".94875"}, 9, "0.900126563"},
    {"SquareTieAt3", 3, {u"4.35"}, 3, "18.923"},
    {"TriangleHalfGoesUp", 6, {u"7.5", u"16.4"}, 0, "62"},
    {"TriangleHalfAtOnePlace", 6, {u"1", u"6.3"}, 1, "3.2"},
    {"RectangleHalfAtTwoPlaces", 4, {u"1.005", u"1"}, 2, "1.01"},
    {"CirclePiAt8", 0, {u"5819"}, 8, "106376718.00255978"},
    {"CirclePiAt9", 0, {u"2199.35"}, 9, "15196324.815708229"},
    {"CirclePiAt10", 0, {u"990.937"}, 10, "3084906.1891908158"},
    {"SectorPiAt8", 1, {u"69.7", u"23"}, 8, "321.76279225"},
    {"SectorPiAt9", 1, {u"87.5", u"6.1862"}, 9, "29.221556037"},
    {"SectorPiAt10", 1, {u"60.18", u"29.7971"}, 10, "466.2808207602"},
    {"EllipsePiAt8", 2, {u"80.49", u"250.752"}, 8, "15851.71349999"},
    {"EllipsePiAt9", 2, {u".5", u"866.712"}, 9, "340.357006497"},
    {"EllipsePiAt10", 2, {u"72.684", u"43212.2"}, 10, "2466806.4684193440"},
    {"TorusPiAt8", 9, {u"3.7", u"92.6"}, 8, "6723.84865472"},
    {"TorusPiAt9", 9, {u"152.89", u"86666.1"}, 9, "5899117369.481487789"},
    {"TorusPiAt10", 9, {u".3", u"401"}, 10, "126292.7393866384"},
})), RowName{});

using AreaPage = PageTest<Page::Area>;

// Nothing is picked or clicked here, so these are the values the page has when it opens.
TEST_F(AreaPage, OpensOnTheCircle)
{
    EXPECT_EQ(view().selectedIndex, 0);
    EXPECT_EQ(calc.shapeCode(), 111);
    EXPECT_EQ(view().title.text, "Area of a Circle");
    EXPECT_EQ(view().captions[0], "r = length of radius");
    EXPECT_TRUE(view().entries[0].visible);
    EXPECT_FALSE(view().entries[1].visible);
    // The order of the pictures counts, the shape's first and the formula's second, as in the
    // set-up table.
    EXPECT_EQ(shownPictures(), (std::vector<std::string_view>{"areacircle", "FormulaImageB1"}));
    // The focus is already in an entry, so a user can type at once without a click.
    EXPECT_EQ(calc.focus(), entry());
}

// The rhombus uses two of the three entries: 3 × 4 / 2 is 6.00, and the third box stays hidden. No
// decimal count is chosen, so the two places are the count the fixture starts with.
TEST_F(AreaPage, ShapesIgnoreEntriesTheyDoNotUse)
{
    // Comes before the filling, because the page opens on the circle, which shows only one entry.
    pick(8);
    fill({u"3", u"4"});
    calc.calculate(page);
    EXPECT_EQ(view().answer, "6.00");
    EXPECT_FALSE(view().entries[2].visible);
}

// Choosing a decimal count calculates by itself; calculate is not called in this test.
TEST_F(AreaPage, DecimalChoiceRecalculatesOrReports)
{
    fill({u"1"});
    calc.chooseDecimals(4);
    EXPECT_EQ(view().answer, "3.1416");
    fill({u""});
    // With the radius empty the choice brings the same message a calculation would, as information
    // and not as an error.
    EXPECT_EQ(boxText(calc.chooseDecimals(1).message), "information: Please input the length of the radius!");
    // The earlier answer stays, still with four places: a choice that cannot be calculated neither
    // clears the answer nor rounds it again.
    EXPECT_EQ(view().answer, "3.1416");
}

} // namespace

} // namespace mensora::testing

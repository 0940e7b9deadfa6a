#include "core/calculator.h"
#include "pages/area_page.h"
#include "page_model_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mensora;

namespace {

constexpr int area = 0;

class AreaPage : public mensora::testing::PageModelTest<areaPage> {
};

TEST_F(AreaPage, OpensOnTheCircle)
{
    EXPECT_EQ(view().selectedIndex, 0);
    EXPECT_EQ(calc.shapeCode(), 111);
    EXPECT_EQ(view().title, "Area of a Circle");
    EXPECT_EQ(view().captions[0], "r = length of radius");
    EXPECT_TRUE(view().entries[0].visible);
    EXPECT_FALSE(view().entries[1].visible);
    EXPECT_TRUE(calc.isPictureVisible(area, "areacircle"));
    EXPECT_TRUE(calc.isPictureVisible(area, "FormulaImageB1"));
    EXPECT_EQ(calc.focus(), calc.entryFocus(area));
}

struct SetUpCase {
    int index;
    double code;
    const char* title;
    std::vector<std::string> captions;
    int entries;
    const char* diagram;
    const char* formula;
    const char* descriptionStart;
};

TEST_F(AreaPage, EachShapeSetsUpItsOwnView)
{
    const SetUpCase cases[] = {
        {0, 111, "Area of a Circle", {"r = length of radius", "", ""}, 1, "areacircle", "FormulaImageB1", "\rA closed plane curve every point of which has equaldistant"},
        {1, 222, "Area of a Sector", {"a = angle of sector", "r = length of radius", ""}, 2, "areaSector", "FormulaImageB2", "\r\rA slice"},
        {2, 333, "Area of an Ellipse", {"a = short diameter", "b = long diameter", ""}, 2, "areaellipse", "FormulaImageB3", "\rOne description of an ellipse is a squashed,\rstretched"},
        {3, 444, "Area of a Square", {"a = length of any side", "", ""}, 1, "areasquare", "FormulaImageB4", "\rA plane geometric figure having four equal\rsides"},
        {4, 555, "Area of a Rectangle", {"b = length of base", "h = perpendicular height", ""}, 2, "arearectangle", "FormulaImageB5", "\rA parallelogram having four right angles and the\ropposite"},
        {5, 666, "Area of a Parallelogram", {"b = length of base", "h = perpendicular height", ""}, 2, "areaparallelogram", "FormulaImageB6", "\rA quadrilateral whose opposite\rsides"},
        {6, 777, "Area of a Triangle", {"b = length of base", "h = perpendicular height", ""}, 2, "areatriangle", "FormulaImageB7", "There are several triangles, ie; An Equilateral"},
        {7, 888, "Area of a Trapezium", {"b1 = length of top", "b2 = length of bottom", "h = perpendicular height"}, 3, "areatrapezium", "FormulaImageB8", "\r\rA quadrilateral having two parallel"},
        {8, 999, "Area of a Rhombus", {"a = length of d1", "b = length of d2", ""}, 2, "arearhombus", "area1_2d1d2form", "A four sided figure with all sides of opposite sides parallel and all\r sides of equal length."},
        {9, 100, "Area of a Torus", {"a = length of d1", "b = length of d2", ""}, 2, "areatorus", "FormulaImageB9", "\r\rThe surface of a three-dimensional figure shaped like a doughnut."},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.title);
        fill({u"1", u"2", u"3"});
        pick(c.index);
        EXPECT_EQ(calc.shapeCode(), c.code);
        EXPECT_EQ(view().title, c.title);
        for (int entry = 0; entry < 3; ++entry) {
            EXPECT_EQ(view().captions[entry], c.captions[entry]);
            EXPECT_EQ(view().entries[entry].visible, entry < c.entries);
            EXPECT_EQ(view().entries[entry].text, u"");
        }
        EXPECT_EQ(view().description.substr(0, std::string_view(c.descriptionStart).size()), c.descriptionStart);
        int shown = 0;
        for (const PictureDefinition& picture : areaPage().pictures)
            shown += calc.isPictureVisible(area, picture.name);
        EXPECT_EQ(shown, 2);
        EXPECT_TRUE(calc.isPictureVisible(area, c.diagram));
        EXPECT_TRUE(calc.isPictureVisible(area, c.formula));
        EXPECT_EQ(calc.focus(), calc.entryFocus(area));
    }
}

struct AnswerCase {
    const char* name;
    int index;
    std::vector<std::u16string> entries;
    int decimals;
    const char* answer;
};

class AreaAnswers : public AreaPage, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AreaAnswers, AreExact)
{
    const AnswerCase& c = GetParam();
    pick(c.index);
    calc.chooseDecimals(c.decimals);
    messages.shown.clear();
    fill(c.entries);
    calc.focusMoved({area, Role::CalculateButton});
    calc.calculate(area);
    EXPECT_EQ(view().answer, c.answer);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(calc.focus(), calc.entryFocus(area));
}

INSTANTIATE_TEST_SUITE_P(Examples, AreaAnswers, ::testing::Values(
    AnswerCase{"CircleTwo", 0, {u"1"}, 2, "3.14"},
    AnswerCase{"CircleNone", 0, {u"1"}, 0, " 3"},
    AnswerCase{"CircleTen", 0, {u"1"}, 10, "3.1415926536"},
    AnswerCase{"CircleTen2", 0, {u"10"}, 2, "314.16"},
    AnswerCase{"CircleLargest", 0, {u"9999999999"}, 2, "314159265297168138000.00"},
    AnswerCase{"SectorQuarter", 1, {u"90", u"2"}, 2, "3.14"},
    AnswerCase{"SectorEighth", 1, {u"45", u"10"}, 2, "39.27"},
    AnswerCase{"SectorAbove360", 1, {u"720", u"1"}, 2, "6.28"},
    AnswerCase{"Ellipse", 2, {u"2", u"4"}, 2, "6.28"},
    AnswerCase{"EllipseSwapped", 2, {u"4", u"2"}, 2, "6.28"},
    AnswerCase{"Square", 3, {u"3"}, 2, "9.00"},
    AnswerCase{"SquareNone", 3, {u"3"}, 0, " 9"},
    AnswerCase{"RectangleNone", 4, {u"3", u"4"}, 0, "12"},
    AnswerCase{"Rectangle", 4, {u"3", u"4"}, 2, "12.00"},
    AnswerCase{"Parallelogram", 5, {u"2.5", u"4"}, 2, "10.00"},
    AnswerCase{"Triangle", 6, {u"3", u"4"}, 2, "6.00"},
    AnswerCase{"Trapezium", 7, {u"2", u"4", u"3"}, 2, "9.00"},
    AnswerCase{"Rhombus", 8, {u"3", u"4"}, 2, "6.00"},
    AnswerCase{"LonePointIsZero", 8, {u".", u"4"}, 2, "0.00"},
    AnswerCase{"Torus", 9, {u"2", u"4"}, 2, "29.61"},
    AnswerCase{"TorusTen", 9, {u"1", u"3"}, 10, "19.7392088023"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MessageCase {
    int index;
    std::vector<std::u16string> entries;
    const char* message;
    int focusedEntry;
};

TEST_F(AreaPage, MissingEntriesAreReportedInOrder)
{
    const MessageCase cases[] = {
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
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.message);
        pick(c.index);
        fill({u"5"});
        calc.calculate(area); // an earlier answer stays through a message
        const std::string earlier = view().answer;
        messages.shown.clear();
        fill(c.entries);
        calc.calculate(area);
        EXPECT_EQ(messages.shown, std::vector<std::string>{std::string("information: ") + c.message});
        EXPECT_EQ(calc.focus(), calc.entryFocus(area, c.focusedEntry));
        EXPECT_EQ(view().answer, earlier);
    }
}

TEST_F(AreaPage, ShapesIgnoreEntriesTheyDoNotUse)
{
    pick(8);
    fill({u"3", u"4"});
    calc.calculate(area);
    EXPECT_EQ(view().answer, "6.00");
    EXPECT_FALSE(view().entries[2].visible);
}

TEST_F(AreaPage, ClearKeepsTheShape)
{
    pick(7);
    fill({u"2", u"4", u"3"});
    calc.calculate(area);
    calc.clear(area);
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().entries[2].text, u"");
    EXPECT_EQ(view().captions[2], "h = perpendicular height");
    EXPECT_TRUE(view().entries[2].visible);
    EXPECT_EQ(calc.shapeCode(), 888);
}

TEST_F(AreaPage, DecimalChoiceRecalculatesOrReports)
{
    fill({u"1"});
    calc.chooseDecimals(4);
    EXPECT_EQ(view().answer, "3.1416");
    fill({u""});
    calc.chooseDecimals(1);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"information: Please input the length of the radius!"});
    EXPECT_EQ(view().answer, "3.1416");
}

} // namespace

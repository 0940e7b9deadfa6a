#include "core/calculator.h"
#include "core/circle_page.h"
#include "pages/area_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"
#include "page_model_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace mensora;
using mensora::testing::RecordingMessages;

namespace {

constexpr int volume = 0;

enum Solid { Cube, Cuboid, Prism, Pyramid, Cylinder, Sphere, Cone, TruncatedCone, Barrel, Torus };

class VolumePage : public mensora::testing::PageModelTest<volumePage> {
};

struct SetUpCase {
    const char* name;
    int index;
    const char* item;
    double code;
    const char* title;
    std::array<const char*, 3> captions;
    int entries;
    const char* diagram;
    const char* formula;
    const char* description;
};

class VolumeSetUp : public VolumePage, public ::testing::WithParamInterface<SetUpCase> {};

constexpr const char* coneLines = "A geometric solid consisting of a plane base bounded by a closed\r"
                                  "curve, usually a circle or an ellipse, every point of which is joined to a\r"
                                  "fixed point, the vertex, lying outside the plane of the base. A right\r"
                                  "circular cone has a vertex perpendicularly above or below the centre\r";

const SetUpCase setUps[] = {
    {"Cube", Cube, "Cube", 11111, "Volume of a Cube", {"a = length of any side", "", ""}, 1, "Cube3", "FormulaImageD1",
     "\rA symmetrical block with all side lengths equal\rand made up of six square faces."},
    {"Cuboid", Cuboid, "Cuboid", 22222, "Volume of a Cuboid", {"h = perpendicular height", "l = length of base", "b = breadth of base"}, 3,
     "cuboid3", "FormulaImageD2", "\r\rA rectangular-shaped block made up of six rectangular faces."},
    {"Prism", Prism, "Prism", 33333, "Volume of a Prism", {"b = breadth of base", "h = perpendicular height", "l = length of base"}, 3,
     "Prism3", "FormulaImageD3", "\r\rAny geometric shape that has a uniform area of cross-section."},
    {"Pyramid", Pyramid, "Pyramid", 44444, "Volume of a Pyramid", {"b = breadth of base", "h = perpendicular height", "l = length of base"}, 3,
     "Pyramid3", "FormulaImageD4", "\r\rA solid shape with a flat base and sides meeting at a vertex."},
    {"Cylinder", Cylinder, "Cylinder", 55555, "Volume of a Cylinder", {"r = length of radius", "h = perpendicular height", ""}, 2,
     "Cylinder3", "FormulaImageD5", "\r\rA shape with uniform area of cross-section and circular ends."},
    {"Sphere", Sphere, "Sphere", 66666, "Volume of a Sphere", {"r = length of radius", "", ""}, 1, "Sphere3", "FormulaImageD6",
     "\r\rA perfectly rounded 3-D geometric solid."},
    {"Cone", Cone, "Cone", 77777, "Volume of a Cone", {"r = length of radius", "h = perpendicular height", ""}, 2, "Cone3",
     "FormulaImageD7", nullptr},
    {"TruncatedCone", TruncatedCone, "Truncated Cone", 88888, "Volume of a Truncated Cone",
     {"d1 = smaller radius", "d2 = greater radius", "h = perpendicular height"}, 3, "TruncatedCone3", "FormulaImageD8", nullptr},
    {"Barrel", Barrel, "Barrel", 99999, "Volume of a Barrel", {"h = perpendicular height", "d1 = smaller diameter", "d2 = greater diameter"}, 3,
     "barrel3", "FormulaImageD9", "\r\rA cylinder type vessel with bulging sides and flat circular ends."},
    {"Torus", Torus, "Torus", 10000, "Volume of a Torus", {"h = perpendicular height", "d1 = smaller diameter", "d2 = greater diameter"}, 3,
     "volumetorus", "formulatorus2", "\r\rThe surface of a three-dimensional figure shaped like a doughnut."},
};

// The two cone texts differ only in their last line.
std::string description(const SetUpCase& c)
{
    if (c.description)
        return c.description;
    return std::string(coneLines) + (c.code == 77777 ? "of a circular base." : "of a circular base with the tip missing.");
}

TEST_P(VolumeSetUp, ShowsTheSolid)
{
    const SetUpCase& c = GetParam();
    const int index = c.index;
    ASSERT_EQ(volumePage().shapes.size(), std::size(setUps));
    fill({u"1", u"2", u"3"});
    calc.calculate(volume);
    pick(index);
    EXPECT_EQ(volumePage().shapes[index].item, c.item);
    EXPECT_EQ(view().selectedIndex, index);
    EXPECT_EQ(calc.shapeCode(), c.code);
    EXPECT_EQ(view().title, c.title);
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(view().captions[entry], c.captions[entry]);
        EXPECT_EQ(view().entries[entry].visible, entry < c.entries);
        EXPECT_EQ(view().entries[entry].text, u"");
    }
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(shownPictures(), (std::vector<std::string_view>{c.diagram, c.formula}));
    EXPECT_EQ(view().description, description(c));
    EXPECT_EQ(calc.focus(), entry());
}

INSTANTIATE_TEST_SUITE_P(EverySolid, VolumeSetUp, ::testing::ValuesIn(setUps),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* name;
    int index;
    std::vector<std::u16string> entries;
    int decimals;
    const char* answer;
};

class VolumeAnswers : public VolumePage, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(VolumeAnswers, AreExact)
{
    const AnswerCase& c = GetParam();
    pick(c.index);
    calc.chooseDecimals(c.decimals);
    messages.shown.clear();
    fill(c.entries);
    calc.calculate(volume);
    EXPECT_EQ(view().answer, c.answer);
    EXPECT_TRUE(messages.shown.empty());
}

// Values past the examples were worked out apart from this program, with
// exact fractions rounded to a 64-bit significand after every operation;
// the truncated cone's on the x87 unit's long double, which rounds the same.
// The "Grouping" rows show 18 digits of a large volume, enough to tell the
// stated order of operations from any other grouping of the same formula.
INSTANTIATE_TEST_SUITE_P(Examples, VolumeAnswers, ::testing::Values(
    AnswerCase{"Cube", Cube, {u"3"}, 2, "27.00"},
    AnswerCase{"Cuboid", Cuboid, {u"2", u"3", u"4"}, 2, "24.00"},
    AnswerCase{"Prism", Prism, {u"2", u"3", u"4"}, 2, "12.00"},
    AnswerCase{"Pyramid", Pyramid, {u"2", u"3", u"4"}, 2, "8.00"},
    AnswerCase{"Cylinder", Cylinder, {u"1", u"1"}, 2, "3.14"},
    AnswerCase{"CylinderIsTheConstant", Cylinder, {u"1", u"1"}, 10, "3.1415926536"},
    AnswerCase{"CylinderGrouping", Cylinder, {u"45842842", u"54837"}, 2, "362048395802436698000.00"},
    AnswerCase{"Sphere", Sphere, {u"3"}, 2, "113.10"},
    AnswerCase{"SphereGrouping", Sphere, {u"62176858"}, 2, "1006873533287162888000000.00"},
    AnswerCase{"SphereLargest", Sphere, {u"9999999999"}, 2, "4188790203543362930000000000000.00"},
    AnswerCase{"Cone", Cone, {u"3", u"4"}, 2, "37.70"},
    AnswerCase{"ConeOfNoRadius", Cone, {u".", u"4"}, 2, "0.00"},
    AnswerCase{"ConeGrouping", Cone, {u"43712088", u"6049765"}, 2, "12105151439005569520000.00"},
    // The frustum's volume; the mean of the end areas would give 23.56.
    AnswerCase{"TruncatedCone", TruncatedCone, {u"1", u"2", u"3"}, 2, "21.99"},
    AnswerCase{"TruncatedConeGrouping", TruncatedCone, {u"6059", u"7739868154", u"8952347989"}, 2,
               "561607680776228959000000000000.00"},
    // The greater diameter is the one doubled: 18.85 otherwise.
    AnswerCase{"Barrel", Barrel, {u"12", u"1", u"2"}, 2, "28.27"},
    AnswerCase{"BarrelHalfSize", Barrel, {u"6", u"2", u"4"}, 2, "56.55"},
    AnswerCase{"BarrelGrouping", Barrel, {u"8704195", u"336685002", u"61189183"}, 2, "275375948859389931000000.00"},
    // The 18th digit is a tie, rounded to even.
    AnswerCase{"BarrelLargest", Barrel, {u"9999999999", u"9999999999", u"9999999999"}, 2,
               "785398163164380550000000000000.00"},
    AnswerCase{"Torus", Torus, {u"1", u"2", u"4"}, 2, "7.40"},
    AnswerCase{"TorusTwiceTheSize", Torus, {u"2", u"6", u"10"}, 2, "78.96"},
    AnswerCase{"TorusFractionsTen", Torus, {u"1.5", u"2.5", u"5.5"}, 10, "22.2066099026"},
    AnswerCase{"TorusGrouping", Torus, {u"5262029", u"6860928804", u"62426622"}, 2, "236500934173021398000000.00"},
    AnswerCase{"TorusLargest", Torus, {u"9999999999", u"9999999999", u"9999999999"}, 2,
               "2467401099548151970000000000000.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted number beyond a double, or a volume beyond one: the error box,
// with the texts and the earlier answer kept.
TEST_F(VolumePage, OverflowShowsTheErrorBoxAndKeepsTheAnswer)
{
    const std::vector<std::u16string> overflows[] = {
        {u"1", u"2", u"1e400"},
        {u"1", u"1e200", u"3"},
        {u"1", u"2", u"1e308"},
    };
    pick(TruncatedCone);
    for (const auto& texts : overflows) {
        fill({u"1", u"2", u"3"});
        calc.calculate(volume);
        ASSERT_EQ(view().answer, "21.99");
        messages.shown.clear();
        fill(texts);
        calc.calculate(volume);
        EXPECT_EQ(messages.shown, std::vector<std::string>{"error: Floating point overflow."});
        EXPECT_EQ(view().answer, "21.99");
        EXPECT_EQ(view().entries[1].text, texts[1]);
        EXPECT_EQ(view().entries[2].text, texts[2]);
    }
}

struct MessageCase {
    int index;
    std::vector<std::u16string> entries;
    const char* message;
    int focusedEntry;
};

TEST_F(VolumePage, MissingEntriesAreReportedInOrder)
{
    constexpr const char* height = "Please input the perpendicular height!";
    constexpr const char* length = "Please input the length of the base!";
    constexpr const char* breadth = "Please input the breadth of the base!";
    constexpr const char* radius = "Please input the length of the radius!";
    constexpr const char* smaller = "Please input the smaller diameter!";
    constexpr const char* greater = "Please input the greater diameter!";
    const MessageCase cases[] = {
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
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(std::string(setUps[c.index].name) + ": " + c.message);
        pick(c.index);
        fill({u"5", u"5", u"5"});
        calc.calculate(volume); // an earlier answer stays through a message
        const std::string earlier = view().answer;
        ASSERT_FALSE(earlier.empty());
        messages.shown.clear();
        fill(c.entries);
        calc.focusMoved({volume, Role::CalculateButton});
        calc.calculate(volume);
        EXPECT_EQ(messages.shown, std::vector<std::string>{std::string("information: ") + c.message});
        EXPECT_EQ(calc.focus(), entry(c.focusedEntry));
        EXPECT_EQ(view().answer, earlier);
    }
}

TEST_F(VolumePage, OnlyTheRoundSolidsAndTheTorusFocusEntryOneAfterAnAnswer)
{
    const bool movesFocus[] = {false, false, false, false, false, false, true, true, true, true};
    for (int index = Cube; index <= Torus; ++index) {
        SCOPED_TRACE(setUps[index].name);
        pick(index);
        fill({u"1", u"2", u"3"});
        const Focus button{volume, Role::CalculateButton};
        calc.focusMoved(button);
        calc.calculate(volume);
        EXPECT_FALSE(view().answer.empty());
        EXPECT_EQ(calc.focus(), movesFocus[index] ? entry() : button);
    }
}

TEST_F(VolumePage, LeavingTheListSetsUpAgainAndClearKeepsTheSolid)
{
    pick(Barrel);
    fill({u"12", u"1", u"2"});
    calc.calculate(volume);
    calc.focusMoved({volume, Role::ShapeList});
    calc.focusMoved(entry(1));
    EXPECT_EQ(view().entries[0].text, u"") << "tabbing out of the list empties the entries";
    EXPECT_EQ(view().answer, "");

    fill({u"12", u"1", u"2"});
    calc.calculate(volume);
    calc.focusMoved({volume, Role::CalculateButton});
    calc.clear(volume);
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(view().entries[entry].text, u"");
        EXPECT_TRUE(view().entries[entry].visible);
        EXPECT_EQ(view().captions[entry], setUps[Barrel].captions[entry]);
    }
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(view().title, "Volume of a Barrel");
    EXPECT_EQ(shownPictures(), (std::vector<std::string_view>{"barrel3", "FormulaImageD9"}));
    EXPECT_EQ(calc.shapeCode(), 99999);
    EXPECT_EQ(calc.focus(), entry());
}

TEST_F(VolumePage, DecimalChoiceFromTheListCalculatesThenSetsUp)
{
    pick(Cone);
    fill({u"3", u"4"});
    calc.focusMoved({volume, Role::ShapeList});
    calc.chooseDecimals(3);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(view().answer, "") << "the set-up empties the answer just computed";
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(view().title, "Volume of a Cone");
    EXPECT_EQ(calc.focus(), entry());

    // With an entry missing, the message shows that the calculation ran.
    fill({u"3"});
    calc.focusMoved({volume, Role::ShapeList});
    calc.chooseDecimals(2);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"information: Please input the perpendicular height!"});
    EXPECT_EQ(view().entries[0].text, u"");
    EXPECT_EQ(calc.focus(), entry());
}

TEST(VolumePageAmongAll, EnteringThePageResetsItToTheCube)
{
    constexpr int circle = 0;
    constexpr int page = 3;
    constexpr int about = 4;
    RecordingMessages messages;
    Calculator calc{{&circlePage(), &areaPage(), &surfaceAreaPage(), &volumePage()}, messages, 2};
    calc.formActivate();
    calc.pageControlChange(page);
    calc.shapeButtonPressed(page, Torus);
    calc.shapeButtonReleased(page, Torus, true);
    for (int entry = 0; entry < 3; ++entry)
        calc.entryEdited(page, entry, {u"2", 0});
    calc.calculate(page);
    ASSERT_EQ(calc.view(page).answer, "19.74");

    calc.pageControlChange(about);
    EXPECT_EQ(calc.view(page).title, "Volume of a Torus") << "the About page changes nothing";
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
        EXPECT_EQ(view.title, "Volume of a Cube");
        EXPECT_EQ(view.captions, (std::array<std::string_view, 3>{"a = length of any side", "", ""}));
        for (int entry = 0; entry < 3; ++entry) {
            EXPECT_EQ(view.entries[entry].text, u"");
            EXPECT_EQ(view.entries[entry].visible, entry == 0);
        }
        EXPECT_EQ(view.answer, "");
        EXPECT_EQ(view.description, setUps[Cube].description);
        for (const PictureDefinition& picture : volumePage().pictures)
            EXPECT_EQ(calc.isPictureVisible(page, picture.name), picture.name == "Cube3" || picture.name == "FormulaImageD1")
                << picture.name;
        EXPECT_EQ(calc.focus(), calc.entryFocus(page));
    }
}

} // namespace

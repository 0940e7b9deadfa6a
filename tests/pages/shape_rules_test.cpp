// Measures that no shape can have: a negative one, and those that break a
// rule of their shape's table. Each gives its box instead of an answer and
// sends the focus to the entry out of place; the measures at each rule's
// edge still give their answer.

#include "core/calculator.h"
#include "pages/area_page.h"
#include "pages/circle_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"
#include "box_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mensora::testing {
namespace {

struct RuleCase {
    const char* name;
    const PageDefinition& (*page)();
    int shape;
    // Pasted into the entries, as a pupil pastes "-5".
    std::vector<std::u16string> texts;
    // The box and the entry then focused (-1: none); without a box, the
    // answer at two places, worked out by hand.
    const char* box;
    int focusedEntry;
    const char* answer = "";
};

std::string nameOf(const ::testing::TestParamInfo<RuleCase>& info)
{
    return info.param.name;
}

// A failing row is named, not dumped in bytes.
void PrintTo(const RuleCase& row, std::ostream* out)
{
    *out << row.name;
}

// One page alone in the calculator, at two places.
class ImpossibleShape : public ::testing::TestWithParam<RuleCase> {
protected:
    static constexpr int page = 0;
    Calculator calc{{&GetParam().page()}, 2};

    ImpossibleShape()
    {
        calc.pageControlChange(page);
        calc.shapeButtonPressed(page, GetParam().shape);
        calc.shapeButtonReleased(page, GetParam().shape, true);
        for (int entry = 0; entry < static_cast<int>(GetParam().texts.size()); ++entry) {
            const PasteResult pasted = calc.entryPasted(page, entry, 0, 0, GetParam().texts[entry]);
            EXPECT_TRUE(pasted.edit) << "entry " << entry << " refused the paste";
            if (pasted.edit)
                calc.entryEdited(page, entry, *pasted.edit);
        }
    }
};

TEST_P(ImpossibleShape, BoxAndFocusOrAnswer)
{
    const RuleCase& row = GetParam();
    const Outcome outcome = calc.calculate(page);
    EXPECT_EQ(boxText(outcome.message), row.box);
    if (outcome.message) {
        const std::optional<Focus> focus =
            row.focusedEntry < 0 ? std::nullopt : std::optional(calc.entryFocus(page, row.focusedEntry));
        EXPECT_EQ(outcome.focus, focus);
        EXPECT_EQ(calc.view(page).answer, "");
    } else {
        EXPECT_EQ(calc.view(page).answer, row.answer);
    }
}

constexpr const char* negative = "information: A measure cannot be negative.";
constexpr const char* sector = "information: The angle of a sector cannot be more than 360 degrees.";
constexpr const char* ellipse = "information: The short diameter a cannot be longer than the long diameter b.";
constexpr const char* ring = "information: The diameter d1 of the hole must be smaller than the outer diameter d2.";
constexpr const char* surfaceTorus = "information: The thickness h of the tube cannot be more than twice the radius r.";
constexpr const char* volumeTorus =
    "information: The outer diameter d2 must be the diameter d1 of the hole plus twice the thickness h of the tube.";
constexpr const char* barrel = "information: The end diameter d1 cannot be larger than the middle diameter d2.";
constexpr const char* truncatedCone = "information: The smaller radius d1 cannot be larger than the greater radius d2.";

// Area page: 0 circle, 1 sector, 2 ellipse, 4 rectangle, 9 torus (the ring).
// Surface page: 7 torus. Volume page: 1 cuboid, 7 truncated cone, 8 barrel,
// 9 torus. Circle page: 1 diameter.
INSTANTIATE_TEST_SUITE_P(Refused, ImpossibleShape, ::testing::ValuesIn(std::vector<RuleCase>{
    {"NegativeRadius", areaPage, 0, {u"-5"}, negative, 0},
    {"NegativeSecondMeasure", areaPage, 4, {u"3", u"-4"}, negative, 1},
    {"NegativeThirdMeasure", volumePage, 1, {u"2", u"3", u"-0.5"}, negative, 2},
    {"NegativeCircumference", circlePage, 1, {u"-10"}, negative, 0},
    // Worked with as 0, being below the smallest double, but still negative.
    {"NegativeBelowSmallestDouble", areaPage, 0, {u"-1e-400"}, negative, 0},
    {"SectorAboveWholeTurn", areaPage, 1, {u"360.0001", u"2"}, sector, 0},
    {"EllipseShortLonger", areaPage, 2, {u"5", u"4"}, ellipse, 0},
    {"RingHoleAsWide", areaPage, 9, {u"3", u"3"}, ring, 0},
    {"RingHoleWider", areaPage, 9, {u"4", u"3"}, ring, 0},
    {"RingOfNothing", areaPage, 9, {u"0", u"0"}, ring, 0},
    {"SurfaceTorusTubeTooThick", surfaceAreaPage, 7, {u"1", u"2.01"}, surfaceTorus, 1},
    {"VolumeTorusOuterTooWide", volumePage, 9, {u"1", u"2", u"5"}, volumeTorus, 2},
    {"VolumeTorusOuterTooNarrow", volumePage, 9, {u"1", u"2", u"3"}, volumeTorus, 2},
    {"VolumeTorusOffByAHundredMillionth", volumePage, 9, {u"1", u"2", u"4.00000001"}, volumeTorus, 2},
    {"BarrelEndsWider", volumePage, 8, {u"1", u"3", u"2"}, barrel, 1},
    {"TruncatedConeRadiiSwapped", volumePage, 7, {u"3", u"2", u"1"}, truncatedCone, 0},
}), nameOf);

// The order of the boxes: a missing measure, then a negative one, then the
// shape's rule; a measure beyond a double before all.
INSTANTIATE_TEST_SUITE_P(Order, ImpossibleShape, ::testing::ValuesIn(std::vector<RuleCase>{
    {"MissingBeforeNegative", areaPage, 2, {u"-1", u""}, "information: Please input the maximum diameter!", 1},
    {"NegativeBeforeRule", areaPage, 2, {u"5", u"-1"}, negative, 1},
    {"OverflowBeforeNegative", areaPage, 0, {u"-1e999"}, "error: Floating point overflow.", -1},
}), nameOf);

INSTANTIATE_TEST_SUITE_P(AtTheEdge, ImpossibleShape, ::testing::ValuesIn(std::vector<RuleCase>{
    {"ZeroRadius", areaPage, 0, {u"0"}, "", 0, "0.00"},
    {"MinusZeroIsZero", areaPage, 0, {u"-0"}, "", 0, "0.00"},
    {"SectorWholeTurn", areaPage, 1, {u"360", u"1"}, "", 0, "3.14"},
    {"EllipseCircle", areaPage, 2, {u"2", u"2"}, "", 0, "3.14"},
    {"RingWithoutHole", areaPage, 9, {u"0", u"2"}, "", 0, "3.14"},
    {"SurfaceTorusHoleClosed", surfaceAreaPage, 7, {u"1", u"2"}, "", 0, "39.48"},
    {"VolumeTorusAgreeing", volumePage, 9, {u"1", u"2", u"4"}, "", 0, "7.40"},
    // 0.1 + 2 × 0.1 is not 0.3 in doubles.
    {"VolumeTorusAgreeingExactly", volumePage, 9, {u"0.1", u"0.1", u"0.3"}, "", 0, "0.00"},
    {"VolumeTorusOfNothing", volumePage, 9, {u"0", u"0", u"0"}, "", 0, "0.00"},
    {"BarrelCylinder", volumePage, 8, {u"1", u"2", u"2"}, "", 0, "3.14"},
    {"TruncatedConeCylinder", volumePage, 7, {u"1", u"1", u"1"}, "", 0, "3.14"},
}), nameOf);

// A box from the decimal menu's working out again sends the focus to the
// first entry, as a missing measure's does.
TEST(ShapeRuleFromDecimalMenu, FocusesFirstEntry)
{
    Calculator calc{{&volumePage()}, 2};
    calc.pageControlChange(0);
    calc.shapeButtonPressed(0, 8);
    calc.shapeButtonReleased(0, 8, true);
    const std::u16string heightAndDiameters[] = {u"1", u"3", u"2"};
    for (int entry = 0; entry < 3; ++entry)
        calc.entryEdited(0, entry, {heightAndDiameters[entry], 1});
    const Outcome outcome = calc.chooseDecimals(3);
    EXPECT_EQ(boxText(outcome.message), barrel);
    EXPECT_EQ(outcome.focus, calc.entryFocus(0));
}

// A rule may name only entries its shape shows.
constexpr ShapeRule hiddenEntryRule[] = {{.entry = 0, .relation = Relation::AtMost, .bound = terms::x2, .message = "x"}};
constexpr ShapeRule shownEntryRule[] = {{.entry = 1, .relation = Relation::AtMost, .bound = terms::x1, .message = "x"}};
constexpr ShapeDefinition oneEntryShape[] = {{.visibleEntries = 1, .rules = hiddenEntryRule}};
constexpr ShapeDefinition twoEntryShape[] = {{.visibleEntries = 2, .rules = shownEntryRule}};
static_assert(!shapesKeepToTheirPage({.shapes = oneEntryShape}));
static_assert(shapesKeepToTheirPage({.shapes = twoEntryShape}));

} // namespace
} // namespace mensora::testing

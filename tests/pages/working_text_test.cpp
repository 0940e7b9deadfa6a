/*
 * Checks the written working of an answer against lines worked out by hand. shownAnswer takes a
 * row's page, shape and numbers and builds what a page would show, working turns that into lines,
 * and joined makes one string of them to compare. The three tables share this path and differ in
 * what they look at: the whole text, the sign before the answer, or the units and the capacity.
 * Two plain tests cover how typed numbers are written and how unit symbols read back.
 */
#include "pages/circle_page.h"
#include "core/number_text.h"
#include "core/working.h"
#include "pages/area_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>
#include <string>

using namespace mensora;

namespace {

// An answer as a page shows it: worked out from the measures typed, with
// `decimals` places, in `unit`.
ShownAnswer shownAnswer(const PageDefinition& page, int shape, bool ticked, std::array<const char*, 3> entries,
                        int decimals = 2, LengthUnit unit = LengthUnit::None)
{
    // A reference, because its address goes into the result: a copy would leave the pointer
    // dangling on return. The page must outlive the ShownAnswer for the same reason.
    const ShapeDefinition& definition = page.shapes[shape];
    // Rows list just the numbers a shape uses. The remaining array elements are null pointers and
    // are read as 0, so {"2.5"} becomes 2.5, 0, 0. An empty string is not null and would reach
    // readDecimal as it is.
    Measures measures;
    for (int i = 0; i < 3; ++i)
        measures[i] = readDecimal(entries[i] ? entries[i] : "0").value();
    // The tick swaps the whole formula: a cylinder with 2 and 5 gives 2πrh = 20π without it, and
    // 2πr(r + h) = 28π with it.
    const Expression& formula = ticked ? definition.optionFormula : definition.formula;
    // The initialisers must keep the order in which ShownAnswer declares its members, or this does
    // not compile.
    return {.shape = &definition, .optionTicked = ticked, .entries = measures, .decimals = decimals,
            .answer = formatAnswer(Real(formula, measures), decimals, DecimalMark::Point),
            .answerKind = page.answerKind, .unit = unit};
}

// The break goes in front of a line once there is some text, so there is none at the end, and no
// lines at all give an empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The working of every shape, as a textbook writes it, each worked out by
// hand: the formula in letters, the numbers put in, the multiple of π
// where the value is one, the answer.
struct WorkingCase {
    // Becomes part of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    // A function and not the page itself, so building the table calls no page; the test does so
    // when it runs.
    const PageDefinition& (*page)();
    // Position in the page's shapes; reordering a page's shapes means renumbering the rows here.
    int shape;
    bool ticked;
    std::array<const char*, 3> entries;
    const char* working;
};

// Its tests run under EveryShape/WorkingText, which keeps them apart from the plain
// TEST(WorkingText, ...) further down. GoogleTest does not allow two fixture classes within one
// suite.
class WorkingText : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(WorkingText, ReadsAsATextbookWritesIt)
{
    const WorkingCase& c = GetParam();
    // The ShownAnswer is a temporary and gone after this statement, so a Working must not refer
    // back to it; its lines are strings of their own.
    const Working written = working(shownAnswer(c.page(), c.shape, c.ticked, c.entries), capacityWord);
    EXPECT_EQ(joined(written.lines), c.working);
    // The answer asked for is the last line here: no unit, no capacity.
    EXPECT_EQ(written.answerLine, written.lines.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, WorkingText, ::testing::Values(
    WorkingCase{"Circumference", circlePage, 0, false, {"2.5"}, "c = 2\u03c0r\nc = 2 \u00d7 \u03c0 \u00d7 2.5\n= 5\u03c0\n\u2248 15.71"},
    WorkingCase{"Diameter", circlePage, 1, false, {"31.4"}, "d = c \u00f7 \u03c0\nd = 31.4 \u00f7 \u03c0\n\u2248 9.99"},

    WorkingCase{"AreaCircle", areaPage, 0, false, {".5"}, "A = \u03c0r\u00b2\nA = \u03c0 \u00d7 0.5\u00b2\n= 0.25\u03c0\n\u2248 0.79"},
    WorkingCase{"Sector", areaPage, 1, false, {"45", "10"},
        "A = (a \u00f7 360)\u03c0r\u00b2\nA = (45 \u00f7 360) \u00d7 \u03c0 \u00d7 10\u00b2\n= 12.5\u03c0\n\u2248 39.27"},
    WorkingCase{"Ellipse", areaPage, 2, false, {"2", "3"}, "A = \u00bc\u03c0ab\nA = \u00bc \u00d7 \u03c0 \u00d7 2 \u00d7 3\n= 1.5\u03c0\n\u2248 4.71"},
    WorkingCase{"Square", areaPage, 3, false, {"1000"}, "A = a\u00b2\nA = 1000\u00b2\n= 1000000.00"},
    WorkingCase{"Rectangle", areaPage, 4, false, {"4", "2.5"}, "A = bh\nA = 4 \u00d7 2.5\n= 10.00"},
    WorkingCase{"Parallelogram", areaPage, 5, false, {"6", "3"}, "A = bh\nA = 6 \u00d7 3\n= 18.00"},
    WorkingCase{"Triangle", areaPage, 6, false, {"7.5", "16.4"}, "A = \u00bdbh\nA = \u00bd \u00d7 7.5 \u00d7 16.4\n= 61.50"},
    WorkingCase{"Trapezium", areaPage, 7, false, {"2", "4", "3"}, "A = \u00bd(b1 + b2)h\nA = \u00bd \u00d7 (2 + 4) \u00d7 3\n= 9.00"},
    WorkingCase{"Rhombus", areaPage, 8, false, {"5", "6"}, "A = \u00bdab\nA = \u00bd \u00d7 5 \u00d7 6\n= 15.00"},
    WorkingCase{"Ring", areaPage, 9, false, {"2", "4"},
        "A = \u00bc\u03c0(b\u00b2 \u2212 a\u00b2)\nA = \u00bc \u00d7 \u03c0 \u00d7 (4\u00b2 \u2212 2\u00b2)\n= 3\u03c0\n\u2248 9.42"},

    WorkingCase{"SurfaceCube", surfaceAreaPage, 0, false, {"2"}, "A = 6a\u00b2\nA = 6 \u00d7 2\u00b2\n= 24.00"},
    WorkingCase{"SurfaceCuboid", surfaceAreaPage, 1, false, {"2", "3", "4"},
        "A = 2(hl + hb + lb)\nA = 2 \u00d7 (2 \u00d7 3 + 2 \u00d7 4 + 3 \u00d7 4)\n= 52.00"},
    WorkingCase{"SurfacePrism", surfaceAreaPage, 2, false, {"2", "3", "4"},
        "s = \u221a(h\u00b2 + b\u00b2 \u00f7 4)\ns = \u221a(3\u00b2 + 2\u00b2 \u00f7 4) = \u221a10\nA = bh + lb + 2ls\n"
        "A = 2 \u00d7 3 + 4 \u00d7 2 + 2 \u00d7 4 \u00d7 \u221a10\n\u2248 39.30"},
    WorkingCase{"SurfacePyramid", surfaceAreaPage, 3, false, {"6", "4"},
        "s = \u221a(h\u00b2 + b\u00b2 \u00f7 4)\ns = \u221a(4\u00b2 + 6\u00b2 \u00f7 4) = 5\nA = b\u00b2 + 2bs\nA = 6\u00b2 + 2 \u00d7 6 \u00d7 5\n= 96.00"},
    WorkingCase{"SurfaceCylinder", surfaceAreaPage, 4, false, {"2", "5"},
        "A = 2\u03c0rh\nA = 2 \u00d7 \u03c0 \u00d7 2 \u00d7 5\n= 20\u03c0\n\u2248 62.83"},
    WorkingCase{"SurfaceCylinderWithEnds", surfaceAreaPage, 4, true, {"2", "5"},
        "A = 2\u03c0r(r + h)\nA = 2 \u00d7 \u03c0 \u00d7 2 \u00d7 (2 + 5)\n= 28\u03c0\n\u2248 87.96"},
    WorkingCase{"SurfaceSphere", surfaceAreaPage, 5, false, {"1.5"}, "A = 4\u03c0r\u00b2\nA = 4 \u00d7 \u03c0 \u00d7 1.5\u00b2\n= 9\u03c0\n\u2248 28.27"},
    WorkingCase{"SurfaceCone", surfaceAreaPage, 6, false, {"3", "4"},
        "s = \u221a(r\u00b2 + h\u00b2)\ns = \u221a(3\u00b2 + 4\u00b2) = 5\nA = \u03c0rs\nA = \u03c0 \u00d7 3 \u00d7 5\n= 15\u03c0\n\u2248 47.12"},
    WorkingCase{"SurfaceConeWithBase", surfaceAreaPage, 6, true, {"2", "3"},
        "s = \u221a(r\u00b2 + h\u00b2)\ns = \u221a(2\u00b2 + 3\u00b2) = \u221a13\nA = \u03c0rs + \u03c0r\u00b2\n"
        "A = \u03c0 \u00d7 2 \u00d7 \u221a13 + \u03c0 \u00d7 2\u00b2\n\u2248 35.22"},
    WorkingCase{"SurfaceTorus", surfaceAreaPage, 7, false, {"3", "2"},
        "A = 2\u03c0\u00b2rh\nA = 2 \u00d7 \u03c0\u00b2 \u00d7 3 \u00d7 2\n= 12\u03c0\u00b2\n\u2248 118.44"},

    WorkingCase{"VolumeCube", volumePage, 0, false, {"3"}, "V = a\u00b3\nV = 3\u00b3\n= 27.00"},
    WorkingCase{"VolumeCuboid", volumePage, 1, false, {"1.5", "2.3", "4.1"}, "V = hlb\nV = 1.5 \u00d7 2.3 \u00d7 4.1\n\u2248 14.15"},
    WorkingCase{"VolumePrism", volumePage, 2, false, {"2", "3", "4"}, "V = \u00bdbhl\nV = \u00bd \u00d7 2 \u00d7 3 \u00d7 4\n= 12.00"},
    WorkingCase{"VolumePyramid", volumePage, 3, false, {"2", "3", "4"}, "V = \u2153bhl\nV = \u2153 \u00d7 2 \u00d7 3 \u00d7 4\n= 8.00"},
    WorkingCase{"VolumeCylinder", volumePage, 4, false, {"2", "5"}, "V = \u03c0r\u00b2h\nV = \u03c0 \u00d7 2\u00b2 \u00d7 5\n= 20\u03c0\n\u2248 62.83"},
    WorkingCase{"VolumeSphere", volumePage, 5, false, {"3"},
        "V = \u2074\u2044\u2083\u03c0r\u00b3\nV = \u2074\u2044\u2083 \u00d7 \u03c0 \u00d7 3\u00b3\n= 36\u03c0\n\u2248 113.10"},
    WorkingCase{"VolumeCone", volumePage, 6, false, {"2", "3"}, "V = \u2153\u03c0r\u00b2h\nV = \u2153 \u00d7 \u03c0 \u00d7 2\u00b2 \u00d7 3\n= 4\u03c0\n\u2248 12.57"},
    WorkingCase{"TruncatedCone", volumePage, 7, false, {"1", "2", "3"},
        "V = \u2153\u03c0h(d1\u00b2 + d1 \u00d7 d2 + d2\u00b2)\nV = \u2153 \u00d7 \u03c0 \u00d7 3 \u00d7 (1\u00b2 + 1 \u00d7 2 + 2\u00b2)\n= 7\u03c0\n\u2248 21.99"},
    WorkingCase{"Barrel", volumePage, 8, false, {"6", "3", "4"},
        "V = \u03c0h(2d2\u00b2 + d1\u00b2) \u00f7 12\nV = \u03c0 \u00d7 6 \u00d7 (2 \u00d7 4\u00b2 + 3\u00b2) \u00f7 12\n= 20.5\u03c0\n\u2248 64.40"},
    WorkingCase{"VolumeTorus", volumePage, 9, false, {"1", "2", "4"},
        "V = \u03c0\u00b2h\u00b2(d1 + d2) \u00f7 8\nV = \u03c0\u00b2 \u00d7 1\u00b2 \u00d7 (2 + 4) \u00f7 8\n= 0.75\u03c0\u00b2\n\u2248 7.40"}),
    [](const auto& info) { return std::string(info.param.name); });

// "=" before the answer only where the answer shown is the exact value, and
// "≈" where it is rounded: judged against the true value, π being π.
struct RelationCase {
    const char* name;
    const PageDefinition& (*page)();
    // There is no column for the tick, as these rows all use the plain formula.
    int shape;
    std::array<const char*, 3> entries;
    int decimals;
    const char* lastLines; // from the numbers put in on
};

class WorkingRelation : public ::testing::TestWithParam<RelationCase> {};

// Only the end of the text is compared, so a row may start at whichever line matters to it. A
// failed EXPECT_TRUE would report no more than false, hence the whole working in the message.
TEST_P(WorkingRelation, IsEqualOnlyWhereTheAnswerIsExact)
{
    const RelationCase& c = GetParam();
    const std::string written = joined(working(shownAnswer(c.page(), c.shape, false, c.entries, c.decimals), capacityWord).lines);
    EXPECT_TRUE(written.ends_with(c.lastLines)) << written;
}

// Several pairs of rows change one thing to turn the sign. 1.25² = 1.5625 is rounded at 2 places
// and exact at 4. A radius of 0 removes π and leaves exactly 0, while 6.2831853072 ÷ π only looks
// like 2. √(1.2² + 1² ÷ 4) = √1.69 is exactly 1.3, so 1 + 2.6 = 3.60 is exact as well. (1.5 ×
// 10²⁰)³ is 3.375 × 10⁶⁰, which 3.4E+0060 rounds. 10⁻¹⁶ needs 16 places; at 15 it shows as zero,
// and that counts as rounded.
INSTANTIATE_TEST_SUITE_P(ExactOrRounded, WorkingRelation, ::testing::Values(
    RelationCase{"ExactProduct", areaPage, 3, {"5"}, 2, "A = 5\u00b2\n= 25.00"},
    RelationCase{"ExactProductNoPlaces", areaPage, 3, {"5"}, 0, "A = 5\u00b2\n= 25"},
    RelationCase{"RoundedProduct", areaPage, 3, {"1.25"}, 2, "A = 1.25\u00b2\n\u2248 1.56"},
    RelationCase{"ProductShownInFull", areaPage, 3, {"1.25"}, 4, "A = 1.25\u00b2\n= 1.5625"},
    RelationCase{"TieRoundedAway", areaPage, 6, {"7.5", "16.4"}, 0, "A = \u00bd \u00d7 7.5 \u00d7 16.4\n\u2248 62"},
    RelationCase{"QuotientThatRepeats", volumePage, 3, {"1", "1", "1"}, 10, "V = \u2153 \u00d7 1 \u00d7 1 \u00d7 1\n\u2248 0.3333333333"},
    RelationCase{"PiIsNeverExact", circlePage, 0, {"5"}, 10, "c = 2 \u00d7 \u03c0 \u00d7 5\n= 10\u03c0\n\u2248 31.4159265359"},
    RelationCase{"PiCancels", surfaceAreaPage, 6, {"0", "4"}, 2, "A = \u03c0 \u00d7 0 \u00d7 4\n= 0.00"},
    RelationCase{"PiDividedIsNotExact", circlePage, 1, {"6.2831853072"}, 2, "d = 6.2831853072 \u00f7 \u03c0\n\u2248 2.00"},
    RelationCase{"RootOfARationalSquare", surfaceAreaPage, 3, {"1", "1.2"}, 2,
        "s = \u221a(1.2\u00b2 + 1\u00b2 \u00f7 4) = 1.3\nA = b\u00b2 + 2bs\nA = 1\u00b2 + 2 \u00d7 1 \u00d7 1.3\n= 3.60"},
    RelationCase{"RootOfANonSquare", surfaceAreaPage, 3, {"2", "3"}, 10,
        "A = 2\u00b2 + 2 \u00d7 2 \u00d7 \u221a10\n\u2248 16.6491106407"},
    RelationCase{"RootOfADecimal", surfaceAreaPage, 6, {"1.5", "1"}, 2, "s = \u221a(1.5\u00b2 + 1\u00b2) = \u221a3.25\nA = \u03c0rs\nA = \u03c0 \u00d7 1.5 \u00d7 \u221a3.25\n\u2248 8.50"},
    RelationCase{"NoBinaryRounding", areaPage, 4, {"1234567.89", "1"}, 10, "A = 1234567.89 \u00d7 1\n= 1234567.8900000000"},
    RelationCase{"EveryDigitOfALargeValue", volumePage, 0, {"9999999999"}, 2,
        "V = 9999999999\u00b3\n= 999999999700000000029999999999.00"},
    RelationCase{"ExactInScientificForm", volumePage, 0, {"1e20"}, 2, "V = 100000000000000000000\u00b3\n= 1.0E+0060"},
    RelationCase{"RoundedInScientificForm", volumePage, 0, {"1.5e20"}, 2, "V = 150000000000000000000\u00b3\n\u2248 3.4E+0060"},
    RelationCase{"ExactWithExponents", areaPage, 4, {"1e-8", "1e-8"}, 16, "A = (1e-08) \u00d7 (1e-08)\n= 0.0000000000000001"},
    RelationCase{"RoundedToNothing", areaPage, 4, {"1e-8", "1e-8"}, 15, "A = (1e-08) \u00d7 (1e-08)\n\u2248 0.000000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers appear as the decimals typed, in their shortest form, and the
// blank that pads a short answer is not part of the working.
TEST(WorkingText, ShowsNumbersAsTypedAndTheAnswerTrimmed)
{
    const ShownAnswer shown = shownAnswer(areaPage(), 4, false, {"1e3", ".0010"}, 0);
    // Makes sure there is a blank to trim; without it the next check would prove nothing about
    // trimming.
    EXPECT_EQ(shown.answer, " 1");
    EXPECT_EQ(joined(working(shown, capacityWord).lines), "A = bh\nA = 1000 \u00d7 0.001\n= 1");
    EXPECT_EQ(measuresText(shown), "b = 1000; h = 0.001");
}

// Each kind of answer with its unit: the measures with theirs, the sector's
// angle in degrees whatever the unit, and a volume in a metric unit with its
// capacity on a line after the answer, rounded once from the exact volume.
struct UnitCase {
    const char* name;
    const PageDefinition& (*page)();
    int shape;
    std::array<const char*, 3> entries;
    int decimals;
    LengthUnit unit;
    // The measures in the order of the entries, parted by semicolons, with only those the shape
    // uses.
    const char* measures;
    const char* lastLines; // the working from its answer on
    // Empty without a unit; otherwise the unit's symbol, with ² for areas and ³ for volumes.
    const char* answerUnit;
};

// Apart from the units, it differs from the suites above in looking at the measures and the
// capacity too; the lines before the answer are left to them.
class WorkingWithUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(WorkingWithUnits, WritesEachMeasureAndAnswerWithItsUnit)
{
    const UnitCase& c = GetParam();
    const ShownAnswer shown = shownAnswer(c.page(), c.shape, false, c.entries, c.decimals, c.unit);
    EXPECT_EQ(measuresText(shown), c.measures);
    // The capacity word is the caller's. A German one is passed here instead of capacityWord, and
    // the rows expect it back unchanged, ö included.
    const Working written = working(shown, "Fassungsverm\u00f6gen");
    // answerLine is an index into lines and need not be the last: a capacity adds one more line
    // after it. The slice starts at the answer, so the formula and the numbers drop out and the
    // capacity stays in. The index must lie within lines for the iterator to be valid.
    std::vector<std::string> last(written.lines.begin() + static_cast<std::ptrdiff_t>(written.answerLine), written.lines.end());
    EXPECT_EQ(joined(last), c.lastLines);
    EXPECT_EQ(answerUnit(shown.answerKind, shown.unit), c.answerUnit);
}

// In these rows a capacity of a litre or more is in litres and a smaller one in millilitres: 1000
// cm³ is 1.00 l, 125 cm³ is 125.00 ml. It has the answer's decimal places but a sign of its own. A
// cube of 0.1 m is 0.001 m³, rounded to 0 at no places, yet its capacity is exactly 1 l; 8 mm³ is
// exact, while 0.008 ml becomes 0.01 at 2 places and needs 3 to be exact. Kilometres, inches, feet
// and no unit have no capacity line.
INSTANTIATE_TEST_SUITE_P(EveryKind, WorkingWithUnits, ::testing::Values(
    UnitCase{"LengthInCm", circlePage, 0, {"5"}, 2, LengthUnit::Centimetre, "r = 5 cm", "\u2248 31.42 cm", "cm"},
    UnitCase{"LengthInFt", circlePage, 1, {"31.4"}, 1, LengthUnit::Foot, "c = 31.4 ft", "\u2248 10.0 ft", "ft"},
    UnitCase{"AreaInM", areaPage, 3, {"3"}, 2, LengthUnit::Metre, "a = 3 m", "= 9.00 m\u00b2", "m\u00b2"},
    UnitCase{"SectorInKm", areaPage, 1, {"90", "2"}, 2, LengthUnit::Kilometre, "a = 90\u00b0; r = 2 km", "\u2248 3.14 km\u00b2", "km\u00b2"},
    UnitCase{"SectorWithoutUnit", areaPage, 1, {"90", "2"}, 2, LengthUnit::None, "a = 90\u00b0; r = 2", "\u2248 3.14", ""},
    UnitCase{"SurfaceAreaInIn", surfaceAreaPage, 0, {"2"}, 0, LengthUnit::Inch, "a = 2 in", "= 24 in\u00b2", "in\u00b2"},
    UnitCase{"LitresFromCm", volumePage, 0, {"10"}, 2, LengthUnit::Centimetre, "a = 10 cm",
             "= 1000.00 cm\u00b3\nFassungsverm\u00f6gen = 1.00 l", "cm\u00b3"},
    UnitCase{"RoundedLitresFromCm", volumePage, 4, {"5", "20"}, 2, LengthUnit::Centimetre, "r = 5 cm; h = 20 cm",
             "\u2248 1570.80 cm\u00b3\nFassungsverm\u00f6gen \u2248 1.57 l", "cm\u00b3"},
    UnitCase{"MillilitresFromCm", volumePage, 0, {"5"}, 2, LengthUnit::Centimetre, "a = 5 cm",
             "= 125.00 cm\u00b3\nFassungsverm\u00f6gen = 125.00 ml", "cm\u00b3"},
    UnitCase{"MillilitresFromMm", volumePage, 0, {"2"}, 2, LengthUnit::Millimetre, "a = 2 mm",
             "= 8.00 mm\u00b3\nFassungsverm\u00f6gen \u2248 0.01 ml", "mm\u00b3"},
    UnitCase{"ExactMillilitresFromMm", volumePage, 0, {"2"}, 3, LengthUnit::Millimetre, "a = 2 mm",
             "= 8.000 mm\u00b3\nFassungsverm\u00f6gen = 0.008 ml", "mm\u00b3"},
    UnitCase{"LitresFromMm", volumePage, 0, {"100"}, 0, LengthUnit::Millimetre, "a = 100 mm",
             "= 1000000 mm\u00b3\nFassungsverm\u00f6gen = 1 l", "mm\u00b3"},
    // Rounded once from the exact value: 0.125 m³ shows as 0.13, yet is 125 litres.
    UnitCase{"LitresFromM", volumePage, 0, {".5"}, 2, LengthUnit::Metre, "a = 0.5 m",
             "\u2248 0.13 m\u00b3\nFassungsverm\u00f6gen = 125.00 l", "m\u00b3"},
    UnitCase{"LitresFromMAtNoPlaces", volumePage, 0, {".1"}, 0, LengthUnit::Metre, "a = 0.1 m",
             "\u2248 0 m\u00b3\nFassungsverm\u00f6gen = 1 l", "m\u00b3"},
    UnitCase{"ScientificLitres", volumePage, 0, {"1e13"}, 2, LengthUnit::Centimetre, "a = 10000000000000 cm",
             "= 1.0E+0039 cm\u00b3\nFassungsverm\u00f6gen = 1.0E+0036 l", "cm\u00b3"},
    UnitCase{"NoLitresFromKm", volumePage, 0, {"1"}, 2, LengthUnit::Kilometre, "a = 1 km", "= 1.00 km\u00b3", "km\u00b3"},
    UnitCase{"NoLitresFromIn", volumePage, 0, {"2"}, 2, LengthUnit::Inch, "a = 2 in", "= 8.00 in\u00b3", "in\u00b3"},
    UnitCase{"NoLitresFromFt", volumePage, 0, {"2"}, 2, LengthUnit::Foot, "a = 2 ft", "= 8.00 ft\u00b3", "ft\u00b3"},
    UnitCase{"NoUnitNoLitres", volumePage, 0, {"10"}, 2, LengthUnit::None, "a = 10", "= 1000.00", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Units, SymbolsReadBackAndOthersAreNone)
{
    // Loops over lengthUnits itself, so a unit added there is tested too. Its symbol must differ
    // from the others, or one of the two would not read back.
    for (const LengthUnit unit : lengthUnits)
        EXPECT_EQ(unitOfSymbol(unitSymbol(unit)), unit);
    // An unknown symbol gives None, and case counts: cm is a unit, CM is not.
    EXPECT_EQ(unitOfSymbol("yd"), LengthUnit::None);
    EXPECT_EQ(unitOfSymbol("CM"), LengthUnit::None);
}

} // namespace

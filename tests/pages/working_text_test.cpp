#include "pages/circle_page.h"
#include "core/number_text.h"
#include "core/working.h"
#include "pages/area_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace mensora;

namespace {

// The working of every shape, each worked out by hand from the shape's
// formula and grouping; the answer is taken as the page showed it.
struct WorkingCase {
    const char* name;
    const PageDefinition& (*page)();
    int shape;
    bool ticked;
    std::array<double, 3> entries;
    const char* answer;
    const char* working;
};

class WorkingText : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(WorkingText, ReadsAsTheFormulaIsComputed)
{
    const WorkingCase& c = GetParam();
    const ShownAnswer shown{.shape = &c.page().shapes[c.shape], .optionTicked = c.ticked, .entries = c.entries, .decimals = 2, .answer = c.answer};
    EXPECT_EQ(workingText(shown), c.working);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, WorkingText, ::testing::Values(
    WorkingCase{"Circumference", circlePage, 0, false, {10}, "62.83",
        "\u03c0 \u00d7 r \u00d7 2 = 3.1415926536 \u00d7 10 \u00d7 2 \u2248 62.83"},
    WorkingCase{"Diameter", circlePage, 1, false, {31.4}, "9.99",
        "c \u00f7 \u03c0 = 31.4 \u00f7 3.1415926536 \u2248 9.99"},

    WorkingCase{"AreaCircle", areaPage, 0, false, {0.5}, "0.79",
        "r \u00d7 r \u00d7 \u03c0 = 0.5 \u00d7 0.5 \u00d7 3.1415926536 \u2248 0.79"},
    WorkingCase{"Sector", areaPage, 1, false, {45, 10}, "39.27",
        "r \u00d7 r \u00d7 (a \u00f7 360 \u00d7 \u03c0) = 10 \u00d7 10 \u00d7 (45 \u00f7 360 \u00d7 3.1415926536) \u2248 39.27"},
    WorkingCase{"Ellipse", areaPage, 2, false, {2, 3}, "4.71",
        "\u03c0 \u00d7 a \u00d7 b \u00f7 4 = 3.1415926536 \u00d7 2 \u00d7 3 \u00f7 4 \u2248 4.71"},
    WorkingCase{"Square", areaPage, 3, false, {1000}, "1000000.00",
        "a \u00d7 a = 1000 \u00d7 1000 = 1000000.00"},
    WorkingCase{"Rectangle", areaPage, 4, false, {4, 2.5}, "10.00", "b \u00d7 h = 4 \u00d7 2.5 = 10.00"},
    WorkingCase{"Parallelogram", areaPage, 5, false, {6, 3}, "18.00", "b \u00d7 h = 6 \u00d7 3 = 18.00"},
    WorkingCase{"Triangle", areaPage, 6, false, {3, 4}, "6.00", "b \u00d7 h \u00f7 2 = 3 \u00d7 4 \u00f7 2 = 6.00"},
    WorkingCase{"Trapezium", areaPage, 7, false, {2, 4, 3}, "9.00",
        "(b1 + b2) \u00d7 0.5 \u00d7 h = (2 + 4) \u00d7 0.5 \u00d7 3 = 9.00"},
    WorkingCase{"Rhombus", areaPage, 8, false, {5, 6}, "15.00", "a \u00d7 b \u00f7 2 = 5 \u00d7 6 \u00f7 2 = 15.00"},
    WorkingCase{"AreaTorus", areaPage, 9, false, {2, 4}, "29.61",
        "\u03c0 \u00d7 \u03c0 \u00d7 (b \u00d7 b \u2212 a \u00d7 a) \u00f7 4"
        " = 3.1415926536 \u00d7 3.1415926536 \u00d7 (4 \u00d7 4 \u2212 2 \u00d7 2) \u00f7 4 \u2248 29.61"},

    WorkingCase{"SurfaceCube", surfaceAreaPage, 0, false, {2}, "24.00", "a \u00d7 a \u00d7 6 = 2 \u00d7 2 \u00d7 6 = 24.00"},
    WorkingCase{"SurfaceCuboid", surfaceAreaPage, 1, false, {2, 3, 4}, "52.00",
        "(l \u00d7 b + h \u00d7 l + h \u00d7 b) \u00d7 2 = (3 \u00d7 4 + 2 \u00d7 3 + 2 \u00d7 4) \u00d7 2 = 52.00"},
    WorkingCase{"SurfacePrism", surfaceAreaPage, 2, false, {2, 3, 4}, "39.30",
        "b \u00d7 h + b \u00d7 l + 2 \u00d7 l \u00d7 \u221a(h \u00d7 h + b \u00d7 b \u00f7 4)"
        " = 2 \u00d7 3 + 2 \u00d7 4 + 2 \u00d7 4 \u00d7 \u221a(3 \u00d7 3 + 2 \u00d7 2 \u00f7 4) \u2248 39.30"},
    WorkingCase{"SurfacePyramid", surfaceAreaPage, 3, false, {2, 3}, "16.65",
        "2 \u00d7 b \u00d7 \u221a(h \u00d7 h + b \u00d7 b \u00f7 4) + b \u00d7 b"
        " = 2 \u00d7 2 \u00d7 \u221a(3 \u00d7 3 + 2 \u00d7 2 \u00f7 4) + 2 \u00d7 2 \u2248 16.65"},
    WorkingCase{"SurfaceCylinder", surfaceAreaPage, 4, false, {2, 5}, "62.83",
        "\u03c0 \u00d7 r \u00d7 2 \u00d7 h = 3.1415926536 \u00d7 2 \u00d7 2 \u00d7 5 \u2248 62.83"},
    WorkingCase{"SurfaceCylinderWithEnds", surfaceAreaPage, 4, true, {2, 5}, "87.96",
        "2\u03c0 \u00d7 r \u00d7 (r + h) = 6.2831853072 \u00d7 2 \u00d7 (2 + 5) \u2248 87.96"},
    WorkingCase{"SurfaceSphere", surfaceAreaPage, 5, false, {1.5}, "28.27",
        "r \u00d7 r \u00d7 4\u03c0 = 1.5 \u00d7 1.5 \u00d7 12.5663706144 \u2248 28.27"},
    WorkingCase{"SurfaceCone", surfaceAreaPage, 6, false, {3, 4}, "47.12",
        "\u03c0 \u00d7 r \u00d7 \u221a(r \u00d7 r + h \u00d7 h) = 3.1415926536 \u00d7 3 \u00d7 \u221a(3 \u00d7 3 + 4 \u00d7 4) \u2248 47.12"},
    WorkingCase{"SurfaceConeWithBase", surfaceAreaPage, 6, true, {3, 4}, "75.40",
        "\u03c0 \u00d7 r \u00d7 \u221a(r \u00d7 r + h \u00d7 h) + \u03c0 \u00d7 r \u00d7 r"
        " = 3.1415926536 \u00d7 3 \u00d7 \u221a(3 \u00d7 3 + 4 \u00d7 4) + 3.1415926536 \u00d7 3 \u00d7 3 \u2248 75.40"},
    WorkingCase{"SurfaceTorus", surfaceAreaPage, 7, false, {3, 2}, "118.44",
        "2\u03c0 \u00d7 \u03c0 \u00d7 r \u00d7 h = 6.2831853072 \u00d7 3.1415926536 \u00d7 3 \u00d7 2 \u2248 118.44"},

    WorkingCase{"VolumeCube", volumePage, 0, false, {3}, "27.00", "a \u00d7 a \u00d7 a = 3 \u00d7 3 \u00d7 3 = 27.00"},
    WorkingCase{"VolumeCuboid", volumePage, 1, false, {2, 3, 4}, "24.00", "h \u00d7 l \u00d7 b = 2 \u00d7 3 \u00d7 4 = 24.00"},
    WorkingCase{"VolumePrism", volumePage, 2, false, {2, 3, 4}, "12.00",
        "b \u00d7 h \u00d7 l \u00f7 2 = 2 \u00d7 3 \u00d7 4 \u00f7 2 = 12.00"},
    WorkingCase{"VolumePyramid", volumePage, 3, false, {2, 3, 4}, "8.00",
        "b \u00d7 h \u00d7 l \u00f7 3 = 2 \u00d7 3 \u00d7 4 \u00f7 3 = 8.00"},
    WorkingCase{"VolumeCylinder", volumePage, 4, false, {2, 5}, "62.83",
        "r \u00d7 r \u00d7 \u03c0 \u00d7 h = 2 \u00d7 2 \u00d7 3.1415926536 \u00d7 5 \u2248 62.83"},
    WorkingCase{"VolumeSphere", volumePage, 5, false, {3}, "113.10",
        "r \u00d7 r \u00d7 r \u00d7 4\u03c0 \u00f7 3 = 3 \u00d7 3 \u00d7 3 \u00d7 12.5663706144 \u00f7 3 \u2248 113.10"},
    WorkingCase{"VolumeCone", volumePage, 6, false, {3, 4}, "37.70",
        "r \u00d7 r \u00d7 \u03c0 \u00d7 h \u00f7 3 = 3 \u00d7 3 \u00d7 3.1415926536 \u00d7 4 \u00f7 3 \u2248 37.70"},
    WorkingCase{"TruncatedCone", volumePage, 7, false, {1, 2, 3}, "21.99",
        "\u03c0 \u00d7 h \u00d7 (d1 \u00d7 d1 + d1 \u00d7 d2 + d2 \u00d7 d2) \u00f7 3"
        " = 3.1415926536 \u00d7 3 \u00d7 (1 \u00d7 1 + 1 \u00d7 2 + 2 \u00d7 2) \u00f7 3 \u2248 21.99"},
    WorkingCase{"Barrel", volumePage, 8, false, {6, 3, 4}, "64.40",
        "\u03c0/12 \u00d7 h \u00d7 (d2 \u00d7 d2 \u00d7 2 + d1 \u00d7 d1)"
        " = 0.2617993878 \u00d7 6 \u00d7 (4 \u00d7 4 \u00d7 2 + 3 \u00d7 3) \u2248 64.40"},
    WorkingCase{"VolumeTorus", volumePage, 9, false, {1, 2, 4}, "7.40",
        "\u03c0 \u00d7 \u03c0 \u00d7 (h \u00d7 h) \u00d7 (d1 + d2) \u00f7 8"
        " = 3.1415926536 \u00d7 3.1415926536 \u00d7 (1 \u00d7 1) \u00d7 (2 + 4) \u00f7 8 \u2248 7.40"}),
    [](const auto& info) { return std::string(info.param.name); });

// "=" before the answer only where the answer shown is exactly the value of
// the numbers as written, π as 3.1415926536; "≈" where it is rounded. The
// answer is worked out as the calculator works it out.
struct RelationCase {
    const char* name;
    const PageDefinition& (*page)();
    int shape;
    std::array<double, 3> entries;
    int decimals;
    const char* working;
};

class WorkingRelation : public ::testing::TestWithParam<RelationCase> {};

TEST_P(WorkingRelation, IsEqualOnlyWhereTheAnswerIsExact)
{
    const RelationCase& c = GetParam();
    const ShapeDefinition& shape = c.page().shapes[c.shape];
    const Measures measures = {Extended(c.entries[0]), Extended(c.entries[1]), Extended(c.entries[2])};
    const std::string answer = formatAnswer(shape.formula.evaluate(measures).toDouble().value, c.decimals, DecimalMark::Point);
    const ShownAnswer shown{.shape = &shape, .entries = c.entries, .decimals = c.decimals, .answer = answer};
    EXPECT_EQ(workingText(shown), c.working);
}

INSTANTIATE_TEST_SUITE_P(ExactOrRounded, WorkingRelation, ::testing::Values(
    RelationCase{"ExactProduct", areaPage, 3, {5}, 2, "a \u00d7 a = 5 \u00d7 5 = 25.00"},
    RelationCase{"ExactProductNoPlaces", areaPage, 3, {5}, 0, "a \u00d7 a = 5 \u00d7 5 = 25"},
    RelationCase{"RoundedProduct", areaPage, 3, {1.25}, 2, "a \u00d7 a = 1.25 \u00d7 1.25 \u2248 1.56"},
    RelationCase{"ProductShownInFull", areaPage, 3, {1.25}, 4, "a \u00d7 a = 1.25 \u00d7 1.25 = 1.5625"},
    RelationCase{"QuotientThatEnds", areaPage, 6, {3, 5}, 2, "b \u00d7 h \u00f7 2 = 3 \u00d7 5 \u00f7 2 = 7.50"},
    RelationCase{"QuotientThatRepeats", volumePage, 3, {1, 1, 1}, 10,
        "b \u00d7 h \u00d7 l \u00f7 3 = 1 \u00d7 1 \u00d7 1 \u00f7 3 \u2248 0.3333333333"},
    RelationCase{"PiAtTenPlaces", circlePage, 0, {5}, 10,
        "\u03c0 \u00d7 r \u00d7 2 = 3.1415926536 \u00d7 5 \u00d7 2 = 31.4159265360"},
    RelationCase{"PiAtTwoPlaces", circlePage, 0, {5}, 2,
        "\u03c0 \u00d7 r \u00d7 2 = 3.1415926536 \u00d7 5 \u00d7 2 \u2248 31.42"},
    RelationCase{"PiAtNoPlaces", circlePage, 0, {5}, 0,
        "\u03c0 \u00d7 r \u00d7 2 = 3.1415926536 \u00d7 5 \u00d7 2 \u2248 31"},
    RelationCase{"PiDivided", circlePage, 1, {6.2831853072}, 2, "c \u00f7 \u03c0 = 6.2831853072 \u00f7 3.1415926536 = 2.00"},
    RelationCase{"PerfectSquareRoot", surfaceAreaPage, 3, {6, 4}, 2,
        "2 \u00d7 b \u00d7 \u221a(h \u00d7 h + b \u00d7 b \u00f7 4) + b \u00d7 b"
        " = 2 \u00d7 6 \u00d7 \u221a(4 \u00d7 4 + 6 \u00d7 6 \u00f7 4) + 6 \u00d7 6 = 96.00"},
    RelationCase{"SquareRootOfARationalSquare", surfaceAreaPage, 3, {1, 1.2}, 2,
        "2 \u00d7 b \u00d7 \u221a(h \u00d7 h + b \u00d7 b \u00f7 4) + b \u00d7 b"
        " = 2 \u00d7 1 \u00d7 \u221a(1.2 \u00d7 1.2 + 1 \u00d7 1 \u00f7 4) + 1 \u00d7 1 = 3.60"},
    RelationCase{"PerfectSquareRootWithPi", surfaceAreaPage, 6, {3, 4}, 10,
        "\u03c0 \u00d7 r \u00d7 \u221a(r \u00d7 r + h \u00d7 h) = 3.1415926536 \u00d7 3 \u00d7 \u221a(3 \u00d7 3 + 4 \u00d7 4) = 47.1238898040"},
    RelationCase{"ImperfectSquareRoot", surfaceAreaPage, 3, {2, 3}, 10,
        "2 \u00d7 b \u00d7 \u221a(h \u00d7 h + b \u00d7 b \u00f7 4) + b \u00d7 b"
        " = 2 \u00d7 2 \u00d7 \u221a(3 \u00d7 3 + 2 \u00d7 2 \u00f7 4) + 2 \u00d7 2 \u2248 16.6491106407"},
    RelationCase{"NoExactBinaryValue", areaPage, 4, {0.1, 10}, 2, "b \u00d7 h = 0.1 \u00d7 10 = 1.00"},
    RelationCase{"NoExactBinaryValueInFull", areaPage, 4, {1234567.89, 1}, 2, "b \u00d7 h = 1234567.89 \u00d7 1 = 1234567.89"},
    RelationCase{"DigitsOfTheDouble", areaPage, 4, {1234567.89, 1}, 10, "b \u00d7 h = 1234567.89 \u00d7 1 \u2248 1234567.8899999999"},
    RelationCase{"BeyondTheDigitsOfADouble", volumePage, 0, {9999999999}, 2,
        "a \u00d7 a \u00d7 a = 9999999999 \u00d7 9999999999 \u00d7 9999999999 \u2248 999999999700000049000000000000.00"},
    RelationCase{"ExactInPowersOfTen", volumePage, 0, {1e20}, 2,
        "a \u00d7 a \u00d7 a = 100000000000000000000 \u00d7 100000000000000000000 \u00d7 100000000000000000000 = 1.0E+0060"},
    RelationCase{"ExactWithExponents", areaPage, 4, {1e-8, 1e-8}, 16, "b \u00d7 h = (1e-08) \u00d7 (1e-08) = 0.0000000000000001"},
    RelationCase{"RoundedToNothing", areaPage, 4, {1e-8, 1e-8}, 15, "b \u00d7 h = (1e-08) \u00d7 (1e-08) \u2248 0.000000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers appear as the program read them, in their shortest form, and the
// blank that pads a short answer is not part of the working.
TEST(WorkingText, ShowsNumbersAsReadAndTheAnswerTrimmed)
{
    const ShownAnswer shown{.shape = &areaPage().shapes[4], .entries = {1e3, 0.001}, .decimals = 0, .answer = " 1"};
    EXPECT_EQ(workingText(shown), "b \u00d7 h = 1000 \u00d7 0.001 = 1");
}

// Each kind of answer with its unit: the measures with theirs, the sector's
// angle in degrees whatever the unit, and a volume in a metric unit with its
// capacity, the point of the exact value moved and rounded once.
struct UnitCase {
    const char* name;
    const PageDefinition& (*page)();
    int shape;
    std::array<double, 3> entries;
    int decimals;
    LengthUnit unit;
    const char* measures;
    const char* lastLines; // the working from its answer on
    const char* answerUnit;
};

class WorkingWithUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(WorkingWithUnits, WritesEachMeasureAndAnswerWithItsUnit)
{
    const UnitCase& c = GetParam();
    const ShapeDefinition& shape = c.page().shapes[c.shape];
    const Measures measures = {Extended(c.entries[0]), Extended(c.entries[1]), Extended(c.entries[2])};
    const double value = shape.formula.evaluate(measures).toDouble().value;
    const ShownAnswer shown{.shape = &shape, .entries = c.entries, .decimals = c.decimals,
                            .answer = formatAnswer(value, c.decimals, DecimalMark::Point), .value = value,
                            .answerKind = c.page().answerKind, .unit = c.unit};
    EXPECT_EQ(measuresText(shown), c.measures);
    const std::string working = workingText(shown);
    const std::string lastLines = c.lastLines;
    EXPECT_TRUE(working.ends_with(lastLines)) << working;
    EXPECT_EQ(answerUnit(shown.answerKind, shown.unit), c.answerUnit);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WorkingWithUnits, ::testing::Values(
    UnitCase{"LengthInCm", circlePage, 0, {5}, 2, LengthUnit::Centimetre, "r = 5 cm", "\u2248 31.42 cm", "cm"},
    UnitCase{"LengthInFt", circlePage, 1, {31.4}, 1, LengthUnit::Foot, "c = 31.4 ft", "\u2248 10.0 ft", "ft"},
    UnitCase{"AreaInM", areaPage, 3, {3}, 2, LengthUnit::Metre, "a = 3 m", "= 3 \u00d7 3 = 9.00 m\u00b2", "m\u00b2"},
    UnitCase{"SectorInKm", areaPage, 1, {90, 2}, 2, LengthUnit::Kilometre, "a = 90\u00b0; r = 2 km",
             "\u2248 3.14 km\u00b2", "km\u00b2"},
    UnitCase{"SectorWithoutUnit", areaPage, 1, {90, 2}, 2, LengthUnit::None, "a = 90\u00b0; r = 2",
             "(90 \u00f7 360 \u00d7 3.1415926536) \u2248 3.14", ""},
    UnitCase{"SurfaceAreaInIn", surfaceAreaPage, 0, {2}, 0, LengthUnit::Inch, "a = 2 in", "= 24 in\u00b2", "in\u00b2"},
    UnitCase{"LitresFromCm", volumePage, 0, {10}, 2, LengthUnit::Centimetre, "a = 10 cm",
             "= 1000.00 cm\u00b3 = 1.00 l", "cm\u00b3"},
    UnitCase{"RoundedLitresFromCm", volumePage, 4, {5, 20}, 2, LengthUnit::Centimetre, "r = 5 cm; h = 20 cm",
             "\u2248 1570.80 cm\u00b3 \u2248 1.57 l", "cm\u00b3"},
    UnitCase{"MillilitresFromCm", volumePage, 0, {5}, 2, LengthUnit::Centimetre, "a = 5 cm",
             "= 125.00 cm\u00b3 = 125.00 ml", "cm\u00b3"},
    UnitCase{"MillilitresFromMm", volumePage, 0, {2}, 2, LengthUnit::Millimetre, "a = 2 mm",
             "= 8.00 mm\u00b3 \u2248 0.01 ml", "mm\u00b3"},
    UnitCase{"ExactMillilitresFromMm", volumePage, 0, {2}, 3, LengthUnit::Millimetre, "a = 2 mm",
             "= 8.000 mm\u00b3 = 0.008 ml", "mm\u00b3"},
    UnitCase{"LitresFromMm", volumePage, 0, {100}, 0, LengthUnit::Millimetre, "a = 100 mm",
             "= 1000000 mm\u00b3 = 1 l", "mm\u00b3"},
    // Rounded once from the exact value: 0.125 m³ shows as 0.13, yet is 125 litres.
    UnitCase{"LitresFromM", volumePage, 0, {0.5}, 2, LengthUnit::Metre, "a = 0.5 m",
             "\u2248 0.13 m\u00b3 = 125.00 l", "m\u00b3"},
    UnitCase{"LitresFromMAtNoPlaces", volumePage, 0, {0.1}, 0, LengthUnit::Metre, "a = 0.1 m",
             "\u2248 0 m\u00b3 = 1 l", "m\u00b3"},
    UnitCase{"NoLitresFromKm", volumePage, 0, {1}, 2, LengthUnit::Kilometre, "a = 1 km", "= 1.00 km\u00b3", "km\u00b3"},
    UnitCase{"NoLitresFromIn", volumePage, 0, {2}, 2, LengthUnit::Inch, "a = 2 in", "= 8.00 in\u00b3", "in\u00b3"},
    UnitCase{"NoLitresFromFt", volumePage, 0, {2}, 2, LengthUnit::Foot, "a = 2 ft", "= 8.00 ft\u00b3", "ft\u00b3"},
    UnitCase{"NoUnitNoLitres", volumePage, 0, {10}, 2, LengthUnit::None, "a = 10", "= 10 \u00d7 10 \u00d7 10 = 1000.00", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The point moves in the digits, so nothing is rounded but the last place.
TEST(MovedPoint, RoundsOnceAtThePlacesAsked)
{
    EXPECT_EQ(movedPoint("1570.796326", -3, 2), "1.57");
    EXPECT_EQ(movedPoint("0.125", 3, 2), "125.00");
    EXPECT_EQ(movedPoint("999.996", -3, 2), "1.00");
    EXPECT_EQ(movedPoint("9.995", 0, 2), "10.00");
    EXPECT_EQ(movedPoint("8", -3, 3), "0.008");
    EXPECT_EQ(movedPoint("0.004", -3, 2), "0.00");
    EXPECT_EQ(movedPoint("-2.5", 2, 0), "-250");
    EXPECT_EQ(movedPoint("0.008", 3, 0), "8");
}

TEST(Capacity, ExponentFormMovesItsExponent)
{
    const std::optional<Capacity> huge = capacity(1e40, 2, LengthUnit::Centimetre);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->number, "1.0E+0037");
    EXPECT_EQ(huge->symbol, "l");
    EXPECT_FALSE(capacity(std::numeric_limits<double>::quiet_NaN(), 2, LengthUnit::Metre));
}

TEST(Units, SymbolsReadBackAndOthersAreNone)
{
    for (const LengthUnit unit : lengthUnits)
        EXPECT_EQ(unitOfSymbol(unitSymbol(unit)), unit);
    EXPECT_EQ(unitOfSymbol("yd"), LengthUnit::None);
    EXPECT_EQ(unitOfSymbol("CM"), LengthUnit::None);
}

} // namespace

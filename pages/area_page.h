/*
 * Describes, as compile-time data, how the areas of ten plane figures are asked for, checked and
 * worked out. Each shape row ties together its captions, the pictures it names, a check message
 * for each entry it shows, any limits on its measures, and a formula built from x1, x2 and x3.
 * Those terms stand for the entries in order, so x1 is entry 0 in checks and rules. The tables
 * come first because the page definition refers to them. Nothing here changes at run time;
 * areaPage() hands out a reference to the one page object.
 */
#pragma once

#include "core/page_definition.h"
#include "pages/shared_texts.h"

namespace mensora {
namespace area_page {

using namespace texts;
using namespace terms;

// Shapes refer to these pictures by name, so a renamed picture must be renamed in its shape row
// too. Each figure takes two rows: a diagram, which leaves kind at its default, and a picture
// marked as a formula. The formula text says in words what the shape computes, so a change to one
// calls for a change to the other; FormulaImageB3, for example, reads pi a b over 4, which is
// quarter * Pi * x1 * x2. FormulaImageB5 and FormulaImageB6 read alike but are separate pictures,
// for the rectangle and the parallelogram.
inline constexpr PictureDefinition pictures[] = {
    {.name = "areacircle", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a circle with its radius r")},
    {.name = "areaSector", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a sector of a circle with its angle a degrees and its radius r")},
    {.name = "areaellipse", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: an ellipse with its short diameter a and its long diameter b")},
    {.name = "areasquare", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a square with its side a")},
    {.name = "arearectangle", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a rectangle with its base b and its height h")},
    {.name = "areaparallelogram", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a parallelogram with its base b and its perpendicular height h")},
    {.name = "areatriangle", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a triangle with its base b and its perpendicular height h")},
    {.name = "areatrapezium", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a trapezium with its top b1, its bottom b2 and its perpendicular height h")},
    {.name = "arearhombus", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a rhombus with its diagonals d1 and d2")},
    {.name = "areatorus", .text = MENSORA_TRANSLATABLE("AreaPage", "Diagram: a flat ring with the diameter d1 of its hole and its outer diameter d2")},
    {.name = "FormulaImageB1", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: pi r squared")},
    {.name = "FormulaImageB2", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: a over 360, times pi r squared")},
    {.name = "FormulaImageB3", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: pi a b over 4")},
    {.name = "FormulaImageB4", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: a squared")},
    {.name = "FormulaImageB5", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: b h")},
    {.name = "FormulaImageB6", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: b h")},
    {.name = "FormulaImageB7", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: one half b h")},
    {.name = "FormulaImageB8", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: one half h, times b1 plus b2")},
    {.name = "area1_2d1d2form", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: one half d1 times d2")},
    {.name = "FormulaImageB9", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("AreaPage", "Formula: one quarter pi, times d2 squared minus d1 squared")},
};

// The base side of a plane figure, not the base of a solid.
inline constexpr std::string_view baseSideMessage = MENSORA_TRANSLATABLE("AreaPage", "Please input the length of the base!");
// Labels the first entry of the rectangle, the parallelogram and the triangle, so b is x1 there
// and h is x2. It is kept apart from the shared captions, where b is the breadth of a solid's base
// and l is its length. The message above reads the same in English as texts::baseMessage but
// carries the AreaPage context, not Shapes, so the two can be translated differently. The
// trapezium takes that message for its bottom side, under its own caption b2. Names declared here
// hide equal names brought in by the using directives, without a compiler error.
inline constexpr std::string_view baseCaption = MENSORA_TRANSLATABLE("AreaPage", "b = length of base");

// Base times height, shared by the rectangle and the parallelogram.
inline constexpr Expression baseTimesHeight = x1 * x2;

// What the measures of a real shape keep; the entry named is the one out
// of place.
inline constexpr ShapeRule sectorRules[] = {
    {.entry = 0, .relation = Relation::AtMost, .bound = 360,
     .message = MENSORA_TRANSLATABLE("AreaPage", "The angle of a sector cannot be more than 360 degrees.")},
};
// The bound is the other entry, x2, so the limit moves with what is typed, unlike the sector's
// fixed 360. AtMost lets equal diameters through: a = 4 and b = 4 give quarter * Pi * 16, about
// 12.57, the area of a circle of radius 2. With a = 5 and b = 4 the rule is broken, and entry 0 is
// the one named. The formula gives the same product in either order, so this rule keeps the
// entries true to their captions, not the arithmetic. The ring needs Below instead, since equal
// diameters there would leave an area of zero.
inline constexpr ShapeRule ellipseRules[] = {
    {.entry = 0, .relation = Relation::AtMost, .bound = x2,
     .message = MENSORA_TRANSLATABLE("AreaPage", "The short diameter a cannot be longer than the long diameter b.")},
};
// A ring has a hole, however small, inside its outer edge.
inline constexpr ShapeRule ringRules[] = {
    {.entry = 0, .relation = Relation::Below, .bound = x2,
     .message = MENSORA_TRANSLATABLE("AreaPage", "The diameter d1 of the hole must be smaller than the outer diameter d2.")},
};

// Captions, checks and measure kinds follow the order of the entries, so reordering them means
// renumbering the terms in the formula and the rules. Only the sector sets measureKinds, because
// its first entry is an angle; its example, 90 degrees and radius 2, works out as (90 / 360) * Pi
// * 4, about 3.14. A trapezium of 3, 5 and 4 gives half * 8 * 4 = 16, and a ring of 2 and 4 gives
// quarter * Pi * (16 - 4), about 9.42. Designated initialisers must keep the order in which the
// members are declared, so a field may be left out but not moved.
inline constexpr ShapeDefinition shapes[] = {
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Circle"),
        .code = 111,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Circle"),
        .captions = {MENSORA_TRANSLATABLE("AreaPage", "r = length of radius")},
        .visibleEntries = 1,
        .pictures = {"areacircle", "FormulaImageB1"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\rA closed plane curve every point of which has equaldistant amounts from two or more "
                       "point from a given fixed point."),
        .checks = {{.entry = 0, .message = radiusMessage}},
        .formula = Pi * square(x1),
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Sector"),
        .code = 222,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Sector"),
        .captions = {MENSORA_TRANSLATABLE("AreaPage", "a = angle of sector"), MENSORA_TRANSLATABLE("AreaPage", "r = length of radius")},
        .measureKinds = {MeasureKind::Angle, MeasureKind::Length},
        .visibleEntries = 2,
        .pictures = {"areaSector", "FormulaImageB2"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\r\rA slice of a circle radiating out from its centre."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the angle of the sector!")}, {.entry = 1, .message = radiusMessage}},
        .rules = sectorRules,
        .formula = (x1 / 360) * Pi * square(x2),
        .example = {90, 2},
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Ellipse"),
        .code = 333,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of an Ellipse"),
        .captions = {MENSORA_TRANSLATABLE("AreaPage", "a = short diameter"), MENSORA_TRANSLATABLE("AreaPage", "b = long diameter")},
        .visibleEntries = 2,
        .pictures = {"areaellipse", "FormulaImageB3"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\rOne description of an ellipse is a squashed,\rstretched or otherwise distorted circle."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the minimum diameter!")}, {.entry = 1, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the maximum diameter!")}},
        .rules = ellipseRules,
        .formula = quarter * Pi * x1 * x2,
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Square"),
        .code = 444,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Square"),
        .captions = {anySideCaption},
        .visibleEntries = 1,
        .pictures = {"areasquare", "FormulaImageB4"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\rA plane geometric figure having four equal\rsides and four right angles."),
        .checks = {{.entry = 0, .message = anySideMessage}},
        .formula = square(x1),
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Rectangle"),
        .code = 555,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Rectangle"),
        .captions = {baseCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"arearectangle", "FormulaImageB5"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\rA parallelogram having four right angles and the\ropposite sides are the same length."),
        .checks = {{.entry = 0, .message = baseSideMessage}, {.entry = 1, .message = heightMessage}},
        .formula = baseTimesHeight,
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Parallelogram"),
        .code = 666,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Parallelogram"),
        .captions = {baseCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"areaparallelogram", "FormulaImageB6"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\rA quadrilateral whose opposite\rsides are parallel and equal in length."),
        .checks = {{.entry = 0, .message = baseSideMessage}, {.entry = 1, .message = heightMessage}},
        .formula = baseTimesHeight,
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Triangle"),
        .code = 777,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Triangle"),
        .captions = {baseCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"areatriangle", "FormulaImageB7"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "There are several triangles, ie; An Equilateral: All sides are the same length and all "
                       "the angles are equal. An Isosceles: Two sides are of the same length and two angles are "
                       "of equal size. A Scalene: All the sides are of different length and all the angles are "
                       "of different sizes."),
        .checks = {{.entry = 0, .message = baseSideMessage}, {.entry = 1, .message = heightMessage}},
        .formula = half * x1 * x2,
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Trapezium"),
        .code = 888,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Trapezium"),
        .captions = {MENSORA_TRANSLATABLE("AreaPage", "b1 = length of top"), MENSORA_TRANSLATABLE("AreaPage", "b2 = length of bottom"), heightCaption},
        .visibleEntries = 3,
        .pictures = {"areatrapezium", "FormulaImageB8"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\r\rA quadrilateral having two parallel sides of unequal length."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the length of the top!")}, {.entry = 1, .message = baseSideMessage}, {.entry = 2, .message = heightMessage}},
        .formula = half * (x1 + x2) * x3,
    },
    {
        .item = MENSORA_TRANSLATABLE("AreaPage", "Rhombus"),
        .code = 999,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Rhombus"),
        .captions = {MENSORA_TRANSLATABLE("AreaPage", "a = length of d1"), MENSORA_TRANSLATABLE("AreaPage", "b = length of d2")},
        .visibleEntries = 2,
        .pictures = {"arearhombus", "area1_2d1d2form"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "A four sided figure with all sides of opposite sides parallel and all\r"
                       " sides of equal length. This diagonals bisect each other at right\r"
                       "angles and also bisect the corner angles. As with the Parallelogram,\r"
                       "the rhombus has equally diagonally opposite angles, sometimes known as a diamond."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the length of d1!")}, {.entry = 1, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the length of d2!")}},
        .formula = half * x1 * x2,
    },
    {
        // The flat ring a torus covers seen from above, from the diameter of
        // its hole, d1, and its outer diameter, d2.
        .item = MENSORA_TRANSLATABLE("AreaPage", "Torus"),
        .code = 100,
        .title = MENSORA_TRANSLATABLE("AreaPage", "Area of a Torus"),
        .captions = {MENSORA_TRANSLATABLE("AreaPage", "a = length of d1"), MENSORA_TRANSLATABLE("AreaPage", "b = length of d2")},
        .visibleEntries = 2,
        .pictures = {"areatorus", "FormulaImageB9"},
        .description = MENSORA_TRANSLATABLE("AreaPage", "\rThe area of the flat ring that a torus covers when seen\r"
                       "from above, between its hole and its outer edge."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the length of d1!")}, {.entry = 1, .message = MENSORA_TRANSLATABLE("AreaPage", "Please input the length of d2!")}},
        .rules = ringRules,
        .formula = quarter * Pi * (square(x2) - square(x1)),
    },
};

// Gathers the tables above into the object that the Area tab points to. textContext matches the
// context marked on this header's own strings; those taken from the shared texts are marked Shapes
// instead. The entry count and maximum length stay at their defaults, and the trapezium sets the
// need: it shows three entries and its formula reads x3. The object is inline and constexpr, so it
// lives for the whole program and a pointer to it never dangles. tabsAreInOrder() runs
// shapesKeepToTheirPage() on it inside a static_assert, so a shape that fails that test stops the
// build.
inline constexpr PageDefinition page = {
    .textContext = "AreaPage",
    .answerKind = AnswerKind::Area,
    .pictures = pictures,
    .shapes = shapes,
};

} // namespace area_page

// The area page: circle, sector, ellipse, square, rectangle,
// parallelogram, triangle, trapezium, rhombus and torus.
constexpr const PageDefinition& areaPage() { return area_page::page; }

} // namespace mensora

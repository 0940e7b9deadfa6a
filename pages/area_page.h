#pragma once

#include "core/page_definition.h"
#include "pages/shared_texts.h"

namespace mensora {
namespace area_page {

using namespace texts;
using namespace terms;

inline constexpr PictureDefinition pictures[] = {
    {.name = "areacircle", .text = "Diagram: a circle with its radius r"},
    {.name = "areaSector", .text = "Diagram: a sector of a circle with its angle a degrees and its radius r"},
    {.name = "areaellipse", .text = "Diagram: an ellipse with its short diameter a and its long diameter b"},
    {.name = "areasquare", .text = "Diagram: a square with its side a"},
    {.name = "arearectangle", .text = "Diagram: a rectangle with its base b and its height h"},
    {.name = "areaparallelogram", .text = "Diagram: a parallelogram with its base b and its perpendicular height h"},
    {.name = "areatriangle", .text = "Diagram: a triangle with its base b and its perpendicular height h"},
    {.name = "areatrapezium", .text = "Diagram: a trapezium with its top b1, its bottom b2 and its perpendicular height h"},
    {.name = "arearhombus", .text = "Diagram: a rhombus with its diagonals d1 and d2"},
    {.name = "areatorus", .text = "Diagram: a torus with the diameter d1 of its hole and its outer diameter d2"},
    {.name = "FormulaImageB1", .text = "Formula: pi r squared"},
    {.name = "FormulaImageB2", .text = "Formula: a over 360, times pi r squared"},
    {.name = "FormulaImageB3", .text = "Formula: pi a b over 4"},
    {.name = "FormulaImageB4", .text = "Formula: a squared"},
    {.name = "FormulaImageB5", .text = "Formula: b h"},
    {.name = "FormulaImageB6", .text = "Formula: b h"},
    {.name = "FormulaImageB7", .text = "Formula: one half b h"},
    {.name = "FormulaImageB8", .text = "Formula: one half h, times b1 plus b2"},
    {.name = "area1_2d1d2form", .text = "Formula: one half d1 times d2"},
    {.name = "FormulaImageB9", .text = "Formula: pi squared, times d2 squared minus d1 squared, over 4"},
};

inline constexpr std::string_view baseCaption = "b = length of base";

// Base times height, shared by the rectangle and the parallelogram.
inline constexpr Expression baseTimesHeight = x1 * x2;

inline constexpr ShapeDefinition shapes[] = {
    {
        .item = "Circle",
        .code = 111,
        .title = "Area of a Circle",
        .captions = {"r = length of radius"},
        .visibleEntries = 1,
        .pictures = {"areacircle", "FormulaImageB1"},
        .description = "\rA closed plane curve every point of which has equaldistant amounts from two or more "
                       "point from a given fixed point.",
        .checks = {{.entry = 0, .message = radiusMessage}},
        .formula = (x1 * x1) * P,
    },
    {
        .item = "Sector",
        .code = 222,
        .title = "Area of a Sector",
        .captions = {"a = angle of sector", "r = length of radius"},
        .visibleEntries = 2,
        .pictures = {"areaSector", "FormulaImageB2"},
        .description = "\r\rA slice of a circle radiating out from its centre.",
        .checks = {{.entry = 0, .message = "Please input the angle of the sector!"}, {.entry = 1, .message = radiusMessage}},
        .formula = (x2 * x2) * ((x1 / 360) * P),
    },
    {
        .item = "Ellipse",
        .code = 333,
        .title = "Area of an Ellipse",
        .captions = {"a = short diameter", "b = long diameter"},
        .visibleEntries = 2,
        .pictures = {"areaellipse", "FormulaImageB3"},
        .description = "\rOne description of an ellipse is a squashed,\rstretched or otherwise distorted circle.",
        .checks = {{.entry = 0, .message = "Please input the minimum diameter!"}, {.entry = 1, .message = "Please input the maximum diameter!"}},
        .formula = ((P * x1) * x2) / 4,
    },
    {
        .item = "Square",
        .code = 444,
        .title = "Area of a Square",
        .captions = {anySideCaption},
        .visibleEntries = 1,
        .pictures = {"areasquare", "FormulaImageB4"},
        .description = "\rA plane geometric figure having four equal\rsides and four right angles.",
        .checks = {{.entry = 0, .message = anySideMessage}},
        .formula = x1 * x1,
    },
    {
        .item = "Rectangle",
        .code = 555,
        .title = "Area of a Rectangle",
        .captions = {baseCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"arearectangle", "FormulaImageB5"},
        .description = "\rA parallelogram having four right angles and the\ropposite sides are the same length.",
        .checks = {{.entry = 0, .message = baseMessage}, {.entry = 1, .message = heightMessage}},
        .formula = baseTimesHeight,
    },
    {
        .item = "Parallelogram",
        .code = 666,
        .title = "Area of a Parallelogram",
        .captions = {baseCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"areaparallelogram", "FormulaImageB6"},
        .description = "\rA quadrilateral whose opposite\rsides are parallel and equal in length.",
        .checks = {{.entry = 0, .message = baseMessage}, {.entry = 1, .message = heightMessage}},
        .formula = baseTimesHeight,
    },
    {
        .item = "Triangle",
        .code = 777,
        .title = "Area of a Triangle",
        .captions = {baseCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"areatriangle", "FormulaImageB7"},
        .description = "There are several triangles, ie; An Equilateral: All sides are the same length and all "
                       "the angles are equal. An Isosceles: Two sides are of the same length and two angles are "
                       "of equal size. A Scalene: All the sides are of different length and all the angles are "
                       "of different sizes.",
        .checks = {{.entry = 0, .message = baseMessage}, {.entry = 1, .message = heightMessage}},
        .formula = (x1 * x2) / 2,
    },
    {
        .item = "Trapezium",
        .code = 888,
        .title = "Area of a Trapezium",
        .captions = {"b1 = length of top", "b2 = length of bottom", heightCaption},
        .visibleEntries = 3,
        .pictures = {"areatrapezium", "FormulaImageB8"},
        .description = "\r\rA quadrilateral having two parallel sides of unequal length.",
        .checks = {{.entry = 0, .message = "Please input the length of the top!"}, {.entry = 1, .message = baseMessage}, {.entry = 2, .message = heightMessage}},
        .formula = ((x1 + x2) * 0.5) * x3,
    },
    {
        .item = "Rhombus",
        .code = 999,
        .title = "Area of a Rhombus",
        .captions = {"a = length of d1", "b = length of d2"},
        .visibleEntries = 2,
        .pictures = {"arearhombus", "area1_2d1d2form"},
        .description = "A four sided figure with all sides of opposite sides parallel and all\r"
                       " sides of equal length. This diagonals bisect each other at right\r"
                       "angles and also bisect the corner angles. As with the Parallelogram,\r"
                       "the rhombus has equally diagonally opposite angles, sometimes known as a diamond.",
        .checks = {{.entry = 0, .message = "Please input the length of d1!"}, {.entry = 1, .message = "Please input the length of d2!"}},
        .formula = (x1 * x2) / 2,
    },
    {
        // The surface of a ring torus from the diameter of its hole, d1, and
        // its outer diameter, d2.
        .item = "Torus",
        .code = 100,
        .title = "Area of a Torus",
        .captions = {"a = length of d1", "b = length of d2"},
        .visibleEntries = 2,
        .pictures = {"areatorus", "FormulaImageB9"},
        .description = torusDescription,
        .checks = {{.entry = 0, .message = "Please input the length of d1!"}, {.entry = 1, .message = "Please input the length of d2!"}},
        .formula = ((P * P) * ((x2 * x2) - (x1 * x1))) / 4,
    },
};

inline constexpr PageDefinition page = {
    .pictures = pictures,
    .shapes = shapes,
};

} // namespace area_page

// The area page: circle, sector, ellipse, square, rectangle,
// parallelogram, triangle, trapezium, rhombus and torus.
constexpr const PageDefinition& areaPage() { return area_page::page; }

} // namespace mensora

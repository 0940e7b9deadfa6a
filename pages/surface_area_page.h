#pragma once

#include "core/page_definition.h"
#include "pages/shared_texts.h"

namespace mensora {
namespace surface_area_page {

using namespace texts;
using namespace terms;

inline constexpr PictureDefinition pictures[] = {
    {.name = "cube2", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a cube with its side a")},
    {.name = "cuboid2", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a cuboid with its height h, its length l and its breadth b")},
    {.name = "prism2", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a triangular prism with the breadth b of its base, its height h, its length l and the two equal sloping sides of its end")},
    {.name = "Pyramid2", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a square-based pyramid with its base b and its height h")},
    {.name = "cylinder2wo", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: an open cylinder with its radius r and its height h")},
    {.name = "cylinder2w", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a cylinder with both ends, its radius r and its height h")},
    {.name = "sphere2", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a sphere with its radius r")},
    {.name = "Cone2", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a cone with its radius r and its height h")},
    {.name = "Cone2b", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a cone with its base, its radius r and its height h")},
    {.name = "satorus", .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Diagram: a torus cut in half, with the radius r from its centre to the middle of its tube and the thickness h of its tube")},
    {.name = "FormulaImageC1", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: 6 a squared")},
    {.name = "FormulaImageC2", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: 2 times h l plus h b plus l b")},
    {.name = "FormulaImageC3", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: b h plus l b plus 2 l times the square root of h squared plus b squared over 4")},
    {.name = "FormulaImageC4", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: b squared plus 2 b times the square root of h squared plus b squared over 4")},
    {.name = "FormulaImageC5", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: 2 pi r h")},
    {.name = "FormulaImageC5b", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: 2 pi r, times r plus h")},
    {.name = "FormulaImageC6", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: 4 pi r squared")},
    {.name = "FormulaImageC7", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: pi r times the square root of r squared plus h squared")},
    {.name = "FormulaImageC7b", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: pi r times the square root of r squared plus h squared, plus pi r squared")},
    {.name = "TorusImage1", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Formula: 2 pi squared r h")},
};

inline constexpr int withEnds = 0;
inline constexpr int withBase = 1;
// The boxes' captions name the whole surface in some languages; a record
// says which part was counted in, filed apart from the captions.
inline constexpr OptionDefinition options[] = {
    {
        .caption = MENSORA_TRANSLATABLE("SurfaceAreaPage", "with ends"),
        .recordedTicked = {MENSORA_TRANSLATABLE("SurfaceAreaPage", "with ends", "in a record's measures: both ends counted in")},
        .recordedUnticked = {MENSORA_TRANSLATABLE("SurfaceAreaPage", "without ends", "in a record's measures: the curved surface alone")},
    },
    {
        .caption = MENSORA_TRANSLATABLE("SurfaceAreaPage", "with base"),
        .recordedTicked = {MENSORA_TRANSLATABLE("SurfaceAreaPage", "with base", "in a record's measures: the base counted in")},
        .recordedUnticked = {MENSORA_TRANSLATABLE("SurfaceAreaPage", "without base", "in a record's measures: the curved surface alone")},
    },
};

// The slant height of a sloping face of the prism and of the pyramid,
// x1 = b and x2 = h: over half the breadth, up the perpendicular height.
inline constexpr Expression slopingFaceHeight = sqrt(square(x2) + square(x1) / 4);

// The cone's slant height, from the rim to the tip, and its curved
// surface, pi r s. With its base the disc is added to it.
inline constexpr Expression coneSlantHeight = sqrt(square(x1) + square(x2));
inline constexpr Expression coneSide = Pi * x1 * slant(coneSlantHeight);

// A torus's tube reaches the middle at most, where its hole closes: h is
// at most 2r.
inline constexpr ShapeRule torusRules[] = {
    {.entry = 1, .relation = Relation::AtMost, .bound = 2 * x1,
     .message = MENSORA_TRANSLATABLE("SurfaceAreaPage", "The thickness h of the tube cannot be more than twice the radius r.")},
};

inline constexpr ShapeDefinition shapes[] = {
    {
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Cube"),
        .code = 1111,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Cube"),
        .captions = {anySideCaption},
        .visibleEntries = 1,
        .pictures = {"cube2", "FormulaImageC1"},
        .description = cubeDescription,
        .checks = {{.entry = 0, .message = anySideMessage}},
        .formula = 6 * square(x1),
        .focusEntryAfterAnswer = false,
    },
    {
        // x1 = h, x2 = l, x3 = b.
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Cuboid"),
        .code = 2222,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Cuboid"),
        .captions = {heightCaption, lengthCaption, breadthCaption},
        .visibleEntries = 3,
        .pictures = {"cuboid2", "FormulaImageC2"},
        .description = cuboidDescription,
        .checks = {{.entry = 0, .message = heightMessage}, {.entry = 1, .message = baseMessage}, {.entry = 2, .message = breadthMessage}},
        .formula = 2 * (x1 * x2 + x1 * x3 + x2 * x3),
        .focusEntryAfterAnswer = false,
    },
    {
        // x1 = b, x2 = h, x3 = l. The end triangle, the base and the two
        // equal sloping faces.
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Prism"),
        .code = 3333,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Prism"),
        .captions = {breadthCaption, heightCaption, lengthCaption},
        .visibleEntries = 3,
        .pictures = {"prism2", "FormulaImageC3"},
        .description = prismDescription,
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Please input the breadth of base!")}, {.entry = 1, .message = heightMessage}, {.entry = 2, .message = baseMessage}},
        .formula = x1 * x2 + x3 * x1 + 2 * x3 * slant(slopingFaceHeight),
        .slant = slopingFaceHeight,
        .focusEntryAfterAnswer = false,
    },
    {
        // Two measures here, not the three of the volume page: a square
        // base and four triangular faces.
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Pyramid"),
        .code = 4444,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Pyramid"),
        .captions = {breadthCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Pyramid2", "FormulaImageC4"},
        .description = pyramidDescription,
        .checks = {{.entry = 0, .message = breadthMessage}, {.entry = 1, .message = heightMessage}},
        .formula = square(x1) + 2 * x1 * slant(slopingFaceHeight),
        .slant = slopingFaceHeight,
        .focusEntryAfterAnswer = false,
    },
    {
        // The curved side only, or with both ends while "with ends" is ticked;
        // the title names which.
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Cylinder"),
        .code = 5555,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Cylinder"),
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"cylinder2wo", "FormulaImageC5"},
        .description = cylinderDescription,
        .checks = {{.entry = 0, .message = radiusMessage}, {.entry = 1, .message = heightMessage}},
        .formula = 2 * Pi * x1 * x2,
        .focusEntryAfterAnswer = false,
        .option = withEnds,
        .optionPictures = {"cylinder2w", "FormulaImageC5b"},
        .optionFormula = 2 * Pi * x1 * (x1 + x2),
        .untickedTitle = {MENSORA_TRANSLATABLE("SurfaceAreaPage", "Curved Surface Area of a Cylinder", "the curved surface alone, without the ends")},
    },
    {
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Sphere"),
        .code = 6666,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Sphere"),
        .captions = {radiusCaption},
        .visibleEntries = 1,
        .pictures = {"sphere2", "FormulaImageC6"},
        .description = sphereDescription,
        .checks = {{.entry = 0, .message = radiusMessage}},
        .formula = 4 * Pi * square(x1),
    },
    {
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Cone"),
        .code = 7777,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Cone"),
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Cone2", "FormulaImageC7"},
        .description = coneDescription,
        .checks = {{.entry = 0, .message = radiusMessage}, {.entry = 1, .message = heightMessage}},
        .formula = coneSide,
        .slant = coneSlantHeight,
        .option = withBase,
        .optionPictures = {"Cone2b", "FormulaImageC7b"},
        .optionFormula = coneSide + Pi * square(x1),
        .untickedTitle = {MENSORA_TRANSLATABLE("SurfaceAreaPage", "Curved Surface Area of a Cone", "the curved surface alone, without the base")},
    },
    {
        // A ring torus from r, the radius of the circle through the middle
        // of its tube, and h, the tube's thickness: 2 pi r times pi h.
        .item = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Torus"),
        .code = 8888,
        .title = MENSORA_TRANSLATABLE("SurfaceAreaPage", "Surface Area of a Torus"),
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"satorus", "TorusImage1"},
        .description = torusDescription,
        .checks = {{.entry = 0, .message = radiusMessage}, {.entry = 1, .message = heightMessage}},
        .rules = torusRules,
        .formula = 2 * square(Pi) * x1 * x2,
    },
};

inline constexpr PageDefinition page = {
    .textContext = "SurfaceAreaPage",
    .answerKind = AnswerKind::Area,
    .pictures = pictures,
    .options = options,
    .shapes = shapes,
};

} // namespace surface_area_page

// The surface-area page: cube, cuboid, prism, pyramid, cylinder (with or
// without its ends), sphere, cone (with or without its base) and torus.
constexpr const PageDefinition& surfaceAreaPage() { return surface_area_page::page; }

} // namespace mensora

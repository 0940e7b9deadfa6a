/*
 * Describes the volume page without any layout: pictures with their spoken texts, rules the
 * measures must keep, and ten shapes with their formulas, gathered into one page constant. A shape
 * names its pictures by string, and three of the shapes also point to a rule table that relates
 * one entry to the others. The constants are inline because volumePage returns a reference to one
 * of them, and every source file including this header must then see the same object. The inner
 * namespace keeps names such as pictures, shapes and page apart from the equal names of the
 * surface-area page.
 */
#pragma once

#include "core/page_definition.h"
#include "pages/shared_texts.h"

namespace mensora {
namespace volume_page {

using namespace texts;
using namespace terms;

// Ten diagrams come first and ten formulas after them, and each shape takes one of each, diagram
// first. Only the formulas set kind; the diagrams rely on its default, so a new formula picture
// must set it. The fields have to stay in the order name, kind, text, since designated
// initializers must follow the order of declaration. The text puts the picture into words, so it
// has to agree with the shape's formula and captions: FormulaImageD9 says 2 d2 squared plus d1
// squared, which is 2 * square(x3) + square(x2) in the barrel, where d1 is the second entry and d2
// the third.
inline constexpr PictureDefinition pictures[] = {
    {.name = "Cube3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a cube with its side a")},
    {.name = "cuboid3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a cuboid with its height h, its length l and its breadth b")},
    {.name = "Prism3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a triangular prism with the breadth b of its base, its height h and its length l")},
    {.name = "Pyramid3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a pyramid with the breadth b and length l of its base and its height h")},
    {.name = "Cylinder3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a cylinder with its radius r and its height h")},
    {.name = "Sphere3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a sphere with its radius r")},
    {.name = "Cone3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a cone with its radius r and its height h")},
    {.name = "TruncatedCone3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a truncated cone with its top radius d1, its bottom radius d2 and its height h")},
    {.name = "barrel3", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a barrel with its end diameter d1, its greatest diameter d2 and its height h")},
    {.name = "volumetorus", .text = MENSORA_TRANSLATABLE("VolumePage", "Diagram: a torus cut in half, with the thickness h of its tube, the diameter d1 of its hole and its outer diameter d2")},
    {.name = "FormulaImageD1", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: a cubed")},
    {.name = "FormulaImageD2", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: h l b")},
    {.name = "FormulaImageD3", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: h l b over 2")},
    {.name = "FormulaImageD4", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: h l b over 3")},
    {.name = "FormulaImageD5", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: pi r squared h")},
    {.name = "FormulaImageD6", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: four thirds pi r cubed")},
    {.name = "FormulaImageD7", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: pi r squared h over 3")},
    {.name = "FormulaImageD8", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: pi h, times d1 squared plus d1 d2 plus d2 squared, over 3")},
    {.name = "FormulaImageD9", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: one twelfth pi h, times 2 d2 squared plus d1 squared")},
    {.name = "formulatorus2", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("VolumePage", "Formula: pi squared h squared, times d1 plus d2, over 8")},
};

// The barrel and the torus use this message for entry 1 and the next one for entry 2. Both shapes
// take the height first, then d1, then d2, so a shape with another order needs its indices changed
// along with its captions.
inline constexpr std::string_view smallerDiameterMessage = MENSORA_TRANSLATABLE("VolumePage", "Please input the smaller diameter!");
inline constexpr std::string_view greaterDiameterMessage = MENSORA_TRANSLATABLE("VolumePage", "Please input the greater diameter!");
// The letters d1 and d2 also appear in the picture texts and in the messages of the rules, so
// renaming one here means renaming it there. The wording stays general because d1 is the end of a
// barrel but the hole of a torus. The truncated cone has captions of its own, since its d1 and d2
// are radii.
inline constexpr std::string_view smallerDiameterCaption = MENSORA_TRANSLATABLE("VolumePage", "d1 = smaller diameter");
inline constexpr std::string_view greaterDiameterCaption = MENSORA_TRANSLATABLE("VolumePage", "d2 = greater diameter");

// The three measures multiplied in entry order: the cuboid's volume, and
// the prism's and the pyramid's before their fraction.
inline constexpr Expression productOfThree = x1 * x2 * x3;

// What the measures of a real shape keep; the entry named is the one out
// of place. The truncated cone's formula gives the same value with its
// radii swapped, but its captions name the smaller and the greater.
inline constexpr ShapeRule truncatedConeRules[] = {
    {.entry = 0, .relation = Relation::AtMost, .bound = x2,
     .message = MENSORA_TRANSLATABLE("VolumePage", "The smaller radius d1 cannot be larger than the greater radius d2.")},
};
// Entry 1 is x2, the end diameter, because entry counts from 0 while the measures count from 1.
// Order matters here, since the formula doubles only the square of x3: with h = 10, d1 = 4 and d2
// = 6 the bracket is 2 * 36 + 16 = 88, but swapped it would be 2 * 16 + 36 = 68. Equal diameters
// are allowed and describe a straight cylinder: the formula then becomes pi h times 3 d squared
// over 12, which is pi h d squared over 4.
inline constexpr ShapeRule barrelRules[] = {
    {.entry = 1, .relation = Relation::AtMost, .bound = x3,
     .message = MENSORA_TRANSLATABLE("VolumePage", "The end diameter d1 cannot be larger than the middle diameter d2.")},
};
// The torus is given by more measures than it needs: the tube lies across
// the ring between the hole and the outer edge, so d2 = d1 + 2h.
inline constexpr ShapeRule torusRules[] = {
    {.entry = 2, .relation = Relation::EqualTo, .bound = x2 + 2 * x1,
     .message = MENSORA_TRANSLATABLE("VolumePage", "The outer diameter d2 must be the diameter d1 of the hole plus twice the thickness h of the tube.")},
};

// Captions, checks and formula of a shape share one entry order, and the rules rely on it too, so
// reordering entries means changing all four. The formulas can be checked against each other: a
// truncated cone with x1 = 0 gives the cone's volume and with x1 = x2 the cylinder's, while radii
// 1 and 2 with height 3 give 7 pi, about 21.99. The torus carries an example because its rule is
// an equality that few figures meet: 1, 2, 4 fits, as 2 + 2 * 1 = 4, and gives 6 pi squared over
// 8, about 7.40, while 1, 2, 3 would break it.
inline constexpr ShapeDefinition shapes[] = {
    {
        .item = MENSORA_TRANSLATABLE("VolumePage", "Cube"),
        .code = 11111,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Cube"),
        .captions = {anySideCaption},
        .visibleEntries = 1,
        .pictures = {"Cube3", "FormulaImageD1"},
        .description = cubeDescription,
        .checks = {{.entry = 0, .message = anySideMessage}},
        .formula = cube(x1),
        .focusEntryAfterAnswer = false,
    },
    {
        .item = MENSORA_TRANSLATABLE("VolumePage", "Cuboid"),
        .code = 22222,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Cuboid"),
        .captions = {heightCaption, lengthCaption, breadthCaption},
        .visibleEntries = 3,
        .pictures = {"cuboid3", "FormulaImageD2"},
        .description = cuboidDescription,
        .checks = {{.entry = 0, .message = heightMessage}, {.entry = 1, .message = baseMessage}, {.entry = 2, .message = breadthMessage}},
        .formula = productOfThree,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = MENSORA_TRANSLATABLE("VolumePage", "Prism"),
        .code = 33333,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Prism"),
        .captions = {breadthCaption, heightCaption, lengthCaption},
        .visibleEntries = 3,
        .pictures = {"Prism3", "FormulaImageD3"},
        .description = prismDescription,
        .checks = {{.entry = 0, .message = breadthMessage}, {.entry = 1, .message = heightMessage}, {.entry = 2, .message = baseMessage}},
        .formula = half * productOfThree,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = MENSORA_TRANSLATABLE("VolumePage", "Pyramid"),
        .code = 44444,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Pyramid"),
        .captions = {breadthCaption, heightCaption, lengthCaption},
        .visibleEntries = 3,
        .pictures = {"Pyramid3", "FormulaImageD4"},
        .description = pyramidDescription,
        .checks = {{.entry = 0, .message = breadthMessage}, {.entry = 1, .message = heightMessage}, {.entry = 2, .message = baseMessage}},
        .formula = third * productOfThree,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = MENSORA_TRANSLATABLE("VolumePage", "Cylinder"),
        .code = 55555,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Cylinder"),
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Cylinder3", "FormulaImageD5"},
        .description = cylinderDescription,
        .checks = {{.entry = 0, .message = radiusMessage}, {.entry = 1, .message = heightMessage}},
        .formula = Pi * square(x1) * x2,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = MENSORA_TRANSLATABLE("VolumePage", "Sphere"),
        .code = 66666,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Sphere"),
        .captions = {radiusCaption},
        .visibleEntries = 1,
        .pictures = {"Sphere3", "FormulaImageD6"},
        .description = sphereDescription,
        .checks = {{.entry = 0, .message = radiusMessage}},
        .formula = fourThirds * Pi * cube(x1),
        .focusEntryAfterAnswer = false,
    },
    {
        .item = MENSORA_TRANSLATABLE("VolumePage", "Cone"),
        .code = 77777,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Cone"),
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Cone3", "FormulaImageD7"},
        .description = coneDescription,
        .checks = {{.entry = 0, .message = radiusMessage}, {.entry = 1, .message = heightMessage}},
        .formula = third * Pi * square(x1) * x2,
    },
    {
        // The frustum between radii x1 and x2, x3 high.
        .item = MENSORA_TRANSLATABLE("VolumePage", "Truncated Cone"),
        .code = 88888,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Truncated Cone"),
        .captions = {MENSORA_TRANSLATABLE("VolumePage", "d1 = smaller radius"), MENSORA_TRANSLATABLE("VolumePage", "d2 = greater radius"), heightCaption},
        .visibleEntries = 3,
        .pictures = {"TruncatedCone3", "FormulaImageD8"},
        .description = MENSORA_TRANSLATABLE("VolumePage", "A geometric solid consisting of a plane base bounded by a closed\r"
                       "curve, usually a circle or an ellipse, every point of which is joined to a\r"
                       "fixed point, the vertex, lying outside the plane of the base. A right\r"
                       "circular cone has a vertex perpendicularly above or below the centre\r"
                       "of a circular base with the tip missing."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("VolumePage", "Please input the smaller radius!")}, {.entry = 1, .message = MENSORA_TRANSLATABLE("VolumePage", "Please input the greater radius!")}, {.entry = 2, .message = heightMessage}},
        .rules = truncatedConeRules,
        .formula = third * Pi * x3 * (square(x1) + x1 * x2 + square(x2)),
    },
    {
        // pi h (2D^2 + d^2) / 12 with D, the greater diameter, the one doubled.
        .item = MENSORA_TRANSLATABLE("VolumePage", "Barrel"),
        .code = 99999,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Barrel"),
        .captions = {heightCaption, smallerDiameterCaption, greaterDiameterCaption},
        .visibleEntries = 3,
        .pictures = {"barrel3", "FormulaImageD9"},
        .description = MENSORA_TRANSLATABLE("VolumePage", "\r\rA cylinder type vessel with bulging sides and flat circular ends."),
        .checks = {{.entry = 0, .message = heightMessage}, {.entry = 1, .message = smallerDiameterMessage}, {.entry = 2, .message = greaterDiameterMessage}},
        .rules = barrelRules,
        .formula = Pi * x1 * (2 * square(x3) + square(x2)) / 12,
    },
    {
        // A ring torus from the thickness of its tube, h, the diameter of its
        // hole, d1, and its outer diameter, d2: the tube's cross-section,
        // pi h^2 / 4, swept round the mean circle, pi (d1 + d2) / 2.
        .item = MENSORA_TRANSLATABLE("VolumePage", "Torus"),
        .code = 10000,
        .title = MENSORA_TRANSLATABLE("VolumePage", "Volume of a Torus"),
        .captions = {heightCaption, smallerDiameterCaption, greaterDiameterCaption},
        .visibleEntries = 3,
        .pictures = {"volumetorus", "formulatorus2"},
        .description = torusDescription,
        .checks = {{.entry = 0, .message = heightMessage}, {.entry = 1, .message = smallerDiameterMessage}, {.entry = 2, .message = greaterDiameterMessage}},
        .rules = torusRules,
        .formula = square(Pi) * square(x1) * (x2 + x3) / 8,
        // A tube as thick as the ring between the hole and the outer edge.
        .example = {1, 2, 4},
    },
};

// Stands last because it refers to the tables above. The textContext repeats the context written
// in each MENSORA_TRANSLATABLE of this page, so the two must be changed together. Unlike the
// surface-area page, it sets both hints and has no options table; no shape here names an option,
// and one that did would need such a table added, as its option would be an index into it. Being
// constexpr, the page is complete before any code runs, so volumePage can be called at any time,
// even while other globals are being set up.
inline constexpr PageDefinition page = {
    .textContext = "VolumePage",
    .answerKind = AnswerKind::Volume,
    .entryHint = MENSORA_TRANSLATABLE("VolumePage", " Put your figure in here "),
    .calculateHint = MENSORA_TRANSLATABLE("VolumePage", " Click here to calculate "),
    .pictures = pictures,
    .shapes = shapes,
};

} // namespace volume_page

// The volume page: cube, cuboid, prism, pyramid, cylinder, sphere, cone,
// truncated cone, barrel and torus.
constexpr const PageDefinition& volumePage() { return volume_page::page; }

} // namespace mensora

/*
 * Describes the volume page as compile-time data: where its controls sit, which pictures and texts
 * it shows, and how each of ten solids is worked out. A shape ties one diagram and one formula
 * picture, by name, to its captions, its entry checks and an expression over the entered measures.
 * The page constant gathers the entries, pictures and shapes together with the fixed controls, and
 * one accessor hands it out by reference. Nothing here changes after compilation, so the care
 * needed is in keeping the tables consistent with each other.
 */
#include "pages/volume_page.h"

#include "pages/shared_texts.h"

namespace mensora {
namespace {

using namespace texts;
using namespace terms;

// One text for all three entries, so a change of wording reaches them together. The blanks at both
// ends are part of the text.
constexpr std::string_view entryHint = " Put your figure in here ";

// The order of the rows matters: a check's entry 0 is the first row here and x1 in a formula. The
// rectangles read left, top, width, height. The boxes step by 134, which is 120 of width and a gap
// of 14, so the third ends at 388 + 120 = 508. Each lower rectangle starts at 32, one below the
// bottom of its box at 10 + 21 = 31.
constexpr EntryDefinition entries[] = {
    {"GOVinput1", "GOVText1", {120, 10, 120, 21}, {120, 32, 120, 17}, entryHint},
    {"GOVinput2", "GOVText2", {254, 10, 120, 21}, {254, 32, 120, 17}, entryHint},
    {"GOVinput3", "GOVText3", {388, 10, 120, 21}, {388, 32, 120, 17}, entryHint},
};

// Shared by nine of the ten formula pictures. It starts at 296, to the right of the widest
// diagram, which ends at 130 + 150 = 280, and stays inside the frame, whose right edge is 120 +
// 394 = 514. The torus formula has a box of its own, 8 wider and 8 lower.
constexpr Rect formulaBox = {296, 64, 185, 81};

// A shape refers to its two pictures by these name strings, so keep the spelling alike in both
// tables, capitals included: cuboid3 and barrel3 begin small, Prism3 and Cone3 do not. The
// diagrams start at 130, 60 and differ in size, except the torus, which has its own corner and is
// stretched. The tallest, Cone3, ends at 60 + 128 = 188, just where the answer row begins, so a
// taller one would run into that row.
constexpr PictureDefinition pictures[] = {
    {"Cube3", {130, 60, 118, 113}, "Diagram: a cube with its side a"},
    {"cuboid3", {130, 60, 150, 117}, "Diagram: a cuboid with its height h, its length l and its breadth b"},
    {"Prism3", {130, 60, 126, 127}, "Diagram: a triangular prism with the breadth b of its base, its height h and its length l"},
    {"Pyramid3", {130, 60, 125, 110}, "Diagram: a pyramid with the breadth b and length l of its base and its height h"},
    {"Cylinder3", {130, 60, 107, 122}, "Diagram: a cylinder with its radius r and its height h"},
    {"Sphere3", {130, 60, 108, 108}, "Diagram: a sphere with its radius r"},
    {"Cone3", {130, 60, 94, 128}, "Diagram: a cone with its radius r and its height h"},
    {"TruncatedCone3", {130, 60, 95, 107}, "Diagram: a truncated cone with its top radius d1, its bottom radius d2 and its height h"},
    {"barrel3", {130, 60, 104, 121}, "Diagram: a barrel with its end diameter d1, its greatest diameter d2 and its height h"},
    {"volumetorus", {128, 56, 105, 105}, "Diagram: a torus cut in half, with the thickness h of its tube, the diameter d1 of its hole and its outer diameter d2", PictureFit::Stretched},
    {"FormulaImageD1", formulaBox, "Formula: a cubed", PictureFit::Centred},
    {"FormulaImageD2", formulaBox, "Formula: h l b", PictureFit::Centred},
    {"FormulaImageD3", formulaBox, "Formula: h l b over 2", PictureFit::Centred},
    {"FormulaImageD4", formulaBox, "Formula: h l b over 3", PictureFit::Centred},
    {"FormulaImageD5", formulaBox, "Formula: pi r squared h", PictureFit::Centred},
    {"FormulaImageD6", formulaBox, "Formula: four thirds pi r cubed", PictureFit::Centred},
    {"FormulaImageD7", formulaBox, "Formula: pi r squared h over 3", PictureFit::Centred},
    {"FormulaImageD8", formulaBox, "Formula: pi h, times d1 squared plus d1 d2 plus d2 squared, over 3", PictureFit::Centred},
    {"FormulaImageD9", formulaBox, "Formula: one twelfth pi h, times 2 d2 squared plus d1 squared", PictureFit::Centred},
    {"formulatorus2", {296, 72, 193, 81}, "Formula: pi squared h squared, times d1 plus d2, over 8", PictureFit::Centred},
};

// The barrel and the torus share this text and the next three, both taking the smaller diameter as
// entry 1 and the greater as entry 2.
constexpr std::string_view smallerDiameterMessage = "Please input the smaller diameter!";
constexpr std::string_view greaterDiameterMessage = "Please input the greater diameter!";
constexpr std::string_view smallerDiameterCaption = "d1 = smaller diameter";
constexpr std::string_view greaterDiameterCaption = "d2 = greater diameter";

// The three measures multiplied in entry order: the cuboid's volume, and
// the prism's and the pyramid's before their division.
constexpr Expression productOfThree = (x1 * x2) * x3;

// The radius squared times pi times the height: the cylinder's volume, and
// the cone's before its division.
constexpr Expression cylinderVolume = ((x1 * x1) * P) * x2;

// Within a shape the captions, the checks and the formula must follow one entry order, and
// visibleEntries must equal the number of captions. Checks count entries from 0 and formulas from
// 1, so {2, heightMessage} on the truncated cone belongs to x3. The height moves about: it is x1
// for the barrel and the torus, x2 for the cone and x3 for the truncated cone. With 3, 4 and 5
// entered, the cuboid gives 60, the prism 60 / 2 = 30 and the pyramid 60 / 3 = 20.
constexpr ShapeDefinition shapes[] = {
    {
        .item = "Cube",
        .code = 11111,
        .title = "Volume of a Cube",
        .captions = {anySideCaption},
        .visibleEntries = 1,
        .pictures = {"Cube3", "FormulaImageD1"},
        .description = cubeDescription,
        .checks = {{{0, anySideMessage}}},
        .formula = (x1 * x1) * x1,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = "Cuboid",
        .code = 22222,
        .title = "Volume of a Cuboid",
        .captions = {heightCaption, lengthCaption, breadthCaption},
        .visibleEntries = 3,
        .pictures = {"cuboid3", "FormulaImageD2"},
        .description = cuboidDescription,
        .checks = {{{0, heightMessage}, {1, baseMessage}, {2, breadthMessage}}},
        .formula = productOfThree,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = "Prism",
        .code = 33333,
        .title = "Volume of a Prism",
        .captions = {breadthCaption, heightCaption, lengthCaption},
        .visibleEntries = 3,
        .pictures = {"Prism3", "FormulaImageD3"},
        .description = prismDescription,
        .checks = {{{0, breadthMessage}, {1, heightMessage}, {2, baseMessage}}},
        .formula = productOfThree / 2,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = "Pyramid",
        .code = 44444,
        .title = "Volume of a Pyramid",
        .captions = {breadthCaption, heightCaption, lengthCaption},
        .visibleEntries = 3,
        .pictures = {"Pyramid3", "FormulaImageD4"},
        .description = pyramidDescription,
        .checks = {{{0, breadthMessage}, {1, heightMessage}, {2, baseMessage}}},
        .formula = productOfThree / 3,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = "Cylinder",
        .code = 55555,
        .title = "Volume of a Cylinder",
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Cylinder3", "FormulaImageD5"},
        .description = cylinderDescription,
        .checks = {{{0, radiusMessage}, {1, heightMessage}}},
        .formula = cylinderVolume,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = "Sphere",
        .code = 66666,
        .title = "Volume of a Sphere",
        .captions = {radiusCaption},
        .visibleEntries = 1,
        .pictures = {"Sphere3", "FormulaImageD6"},
        .description = sphereDescription,
        .checks = {{{0, radiusMessage}}},
        .formula = (((x1 * x1) * x1) * Q) / 3,
        .focusEntryAfterAnswer = false,
    },
    {
        .item = "Cone",
        .code = 77777,
        .title = "Volume of a Cone",
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Cone3", "FormulaImageD7"},
        .description = coneDescription,
        .checks = {{{0, radiusMessage}, {1, heightMessage}}},
        .formula = cylinderVolume / 3,
    },
    {
        // The frustum between radii x1 and x2, x3 high.
        .item = "Truncated Cone",
        .code = 88888,
        .title = "Volume of a Truncated Cone",
        .captions = {"d1 = smaller radius", "d2 = greater radius", heightCaption},
        .visibleEntries = 3,
        .pictures = {"TruncatedCone3", "FormulaImageD8"},
        .description = "A geometric solid consisting of a plane base bounded by a closed\r"
                       "curve, usually a circle or an ellipse, every point of which is joined to a\r"
                       "fixed point, the vertex, lying outside the plane of the base. A right\r"
                       "circular cone has a vertex perpendicularly above or below the centre\r"
                       "of a circular base with the tip missing.",
        .checks = {{{0, "Please input the smaller radius!"}, {1, "Please input the greater radius!"}, {2, heightMessage}}},
        .formula = ((P * x3) * (((x1 * x1) + (x1 * x2)) + (x2 * x2))) / 3,
    },
    {
        // pi h (2D^2 + d^2) / 12 with D, the greater diameter, the one doubled.
        .item = "Barrel",
        .code = 99999,
        .title = "Volume of a Barrel",
        .captions = {heightCaption, smallerDiameterCaption, greaterDiameterCaption},
        .visibleEntries = 3,
        .pictures = {"barrel3", "FormulaImageD9"},
        .description = "\r\rA cylinder type vessel with bulging sides and flat circular ends.",
        .checks = {{{0, heightMessage}, {1, smallerDiameterMessage}, {2, greaterDiameterMessage}}},
        .formula = (T * x1) * (((x3 * x3) * 2) + (x2 * x2)),
    },
    {
        // A ring torus from the thickness of its tube, h, the diameter of its
        // hole, d1, and its outer diameter, d2: the tube's cross-section,
        // pi h^2 / 4, swept round the mean circle, pi (d1 + d2) / 2.
        .item = "Torus",
        .code = 10000,
        .title = "Volume of a Torus",
        .captions = {heightCaption, smallerDiameterCaption, greaterDiameterCaption},
        .visibleEntries = 3,
        .pictures = {"volumetorus", "formulatorus2"},
        .description = torusDescription,
        .checks = {{{0, heightMessage}, {1, smallerDiameterMessage}, {2, greaterDiameterMessage}}},
        .formula = (((P * P) * (x1 * x1)) * (x2 + x3)) / 8,
    },
};

// The buttons and the title panel share the row at 220: they span 120 to 180, 190 to 255 and 264
// to 513, so widening one means moving its neighbours. The answer row at 188 ends at 204, inside
// the frame, which ends at 50 + 163 = 213. The second rectangle of each panel is measured from the
// panel's own corner, as 3, 3 and 8, 8 show.
constexpr PageDefinition page = {
    .pageName = "TabSheet4",
    .shapeListName = "GOV",
    .shapeListPlace = {5, 5, 110, 241},
    .entries = entries,
    .maxLength = 10,
    .titlePanel = {"Panel9", {264, 220, 249, 25}, "Name3", {3, 3, 244, 18}},
    .answerCaption = {"Label19", {128, 188, 94, 16}, "The Answer is :-"},
    .answer = {"GOVanswer", {238, 188, 266, 16}},
    .descriptionPanel = {"Panel13", {5, 252, 508, 117}, "VolumeRichEdit", {8, 8, 493, 103}},
    .frame = {"Shape3", {120, 50, 394, 163}},
    .calculateButton = {"CalcButtonVolume", {120, 220, 60, 25}, "Calc&ulate"},
    .clearButton = {"ClearButtonVolume", {190, 220, 65, 25}, "Clear &Input"},
    .calculateHint = " Click here to calculate ",
    .shapeListFirstInTabOrder = true,
    .pictures = pictures,
    .shapes = shapes,
};

} // namespace

// The one name this file gives to the rest of the program; the tables above are in an unnamed
// namespace.
const PageDefinition& volumePage()
{
    // The constant has static storage, so the reference stays valid for the whole run and each
    // call yields the same object.
    return page;
}

} // namespace mensora

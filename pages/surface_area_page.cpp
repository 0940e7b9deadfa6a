#include "pages/surface_area_page.h"

#include "pages/shared_texts.h"

namespace mensora {
namespace {

using namespace texts;
using namespace terms;

constexpr EntryDefinition entries[] = {
    {"GOSAinput1", "GOSAText1", {120, 10, 120, 21}, {120, 32, 120, 17}},
    {"GOSAinput2", "GOSAText2", {254, 10, 120, 21}, {254, 32, 120, 17}},
    {"GOSAinput3", "GOSAText3", {388, 10, 120, 21}, {388, 32, 120, 17}},
};

// Each formula picture is centred in a box of this size; a few of the boxes
// sit eight pixels left or right of the others, and the two longest formulas
// have wider boxes about the same middle.
constexpr Rect formulaBox = {296, 64, 185, 81};
constexpr Rect formulaBoxLeft = {288, 64, 185, 81};
constexpr Rect formulaBoxRight = {304, 64, 185, 81};

constexpr PictureDefinition pictures[] = {
    {"cube2", {130, 60, 118, 113}, "Diagram: a cube with its side a"},
    {"cuboid2", {130, 60, 150, 116}, "Diagram: a cuboid with its height h, its length l and its breadth b"},
    {"prism2", {130, 60, 126, 127}, "Diagram: a triangular prism with the breadth b of its base, its height h, its length l and the two equal sloping sides of its end"},
    {"Pyramid2", {130, 60, 118, 110}, "Diagram: a square-based pyramid with its base b and its height h"},
    {"cylinder2wo", {130, 60, 107, 122}, "Diagram: an open cylinder with its radius r and its height h"},
    {"cylinder2w", {130, 60, 107, 122}, "Diagram: a cylinder with both ends, its radius r and its height h"},
    {"sphere2", {130, 60, 108, 108}, "Diagram: a sphere with its radius r"},
    {"Cone2", {130, 60, 94, 128}, "Diagram: a cone with its radius r and its height h"},
    {"Cone2b", {130, 60, 94, 128}, "Diagram: a cone with its base, its radius r and its height h"},
    {"satorus", {128, 56, 105, 105}, "Diagram: a torus cut in half, with the radius r from its centre to the middle of its tube and the thickness h of its tube", PictureFit::Stretched},
    {"FormulaImageC1", formulaBox, "Formula: 6 a squared", PictureFit::Centred},
    {"FormulaImageC2", {288, 64, 201, 81}, "Formula: 2 times h l plus h b plus l b", PictureFit::Centred},
    {"FormulaImageC3", {291, 64, 211, 81}, "Formula: b h plus l b plus 2 l times the square root of h squared plus b squared over 4", PictureFit::Centred},
    {"FormulaImageC4", formulaBox, "Formula: b squared plus 2 b times the square root of h squared plus b squared over 4", PictureFit::Centred},
    {"FormulaImageC5", formulaBox, "Formula: 2 pi r h", PictureFit::Centred},
    {"FormulaImageC5b", formulaBoxRight, "Formula: 2 pi r, times r plus h", PictureFit::Centred},
    {"FormulaImageC6", formulaBox, "Formula: 4 pi r squared", PictureFit::Centred},
    {"FormulaImageC7", formulaBoxLeft, "Formula: pi r times the square root of r squared plus h squared", PictureFit::Centred},
    {"FormulaImageC7b", formulaBox, "Formula: pi r times the square root of r squared plus h squared, plus pi r squared", PictureFit::Centred},
    {"TorusImage1", formulaBox, "Formula: 2 pi squared r h", PictureFit::Centred},
};

// Both boxes share one place over entry 3, which their solids never show.
constexpr int withEnds = 0;
constexpr int withBase = 1;
constexpr OptionDefinition options[] = {
    {"WithEnds", "with ends", {416, 12, 73, 17}},
    {"WithBase", "with base", {416, 12, 73, 17}},
};


// The height of a sloping face of the prism and of the pyramid, x1 = b and
// x2 = h: over half the breadth, up the perpendicular height.
constexpr Expression slopingFaceHeight = sqrt((x2 * x2) + ((x1 * x1) / 4));

// The cone's curved surface, pi r s, with s its slant height. With its base
// the disc is added to it.
constexpr Expression coneSide = (P * x1) * sqrt((x1 * x1) + (x2 * x2));

constexpr ShapeDefinition shapes[] = {
    {
        .item = "Cube",
        .code = 1111,
        .title = "Surface Area of a Cube",
        .captions = {anySideCaption},
        .visibleEntries = 1,
        .pictures = {"cube2", "FormulaImageC1"},
        .description = cubeDescription,
        .checks = {{{0, anySideMessage}}},
        .formula = (x1 * x1) * 6,
        .focusEntryAfterAnswer = false,
    },
    {
        // x1 = h, x2 = l, x3 = b.
        .item = "Cuboid",
        .code = 2222,
        .title = "Surface Area of a Cuboid",
        .captions = {heightCaption, lengthCaption, breadthCaption},
        .visibleEntries = 3,
        .pictures = {"cuboid2", "FormulaImageC2"},
        .description = cuboidDescription,
        .checks = {{{0, heightMessage}, {1, baseMessage}, {2, breadthMessage}}},
        .formula = (((x2 * x3) + (x1 * x2)) + (x1 * x3)) * 2,
        .focusEntryAfterAnswer = false,
    },
    {
        // x1 = b, x2 = h, x3 = l. The end triangle, the base and the two
        // equal sloping faces.
        .item = "Prism",
        .code = 3333,
        .title = "Surface Area of a Prism",
        .captions = {breadthCaption, heightCaption, lengthCaption},
        .visibleEntries = 3,
        .pictures = {"prism2", "FormulaImageC3"},
        .description = prismDescription,
        .checks = {{{0, "Please input the breadth of base!"}, {1, heightMessage}, {2, baseMessage}}},
        .formula = ((x1 * x2) + (x1 * x3)) + ((2 * x3) * slopingFaceHeight),
        .focusEntryAfterAnswer = false,
    },
    {
        // Two measures here, not the three of the volume page: a square
        // base and four triangular faces.
        .item = "Pyramid",
        .code = 4444,
        .title = "Surface Area of a Pyramid",
        .captions = {breadthCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Pyramid2", "FormulaImageC4"},
        .description = pyramidDescription,
        .checks = {{{0, breadthMessage}, {1, heightMessage}}},
        .formula = ((2 * x1) * slopingFaceHeight) + (x1 * x1),
        .focusEntryAfterAnswer = false,
    },
    {
        // The curved side only, or with both ends while "with ends" is ticked.
        .item = "Cylinder",
        .code = 5555,
        .title = "Surface Area of a Cylinder",
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"cylinder2wo", "FormulaImageC5"},
        .description = cylinderDescription,
        .checks = {{{0, radiusMessage}, {1, heightMessage}}},
        .formula = ((P * x1) * 2) * x2,
        .focusEntryAfterAnswer = false,
        .option = withEnds,
        .optionPictures = {"cylinder2w", "FormulaImageC5b"},
        .optionFormula = (P2 * x1) * (x1 + x2),
    },
    {
        .item = "Sphere",
        .code = 6666,
        .title = "Surface Area of a Sphere",
        .captions = {radiusCaption},
        .visibleEntries = 1,
        .pictures = {"sphere2", "FormulaImageC6"},
        .description = sphereDescription,
        .checks = {{{0, radiusMessage}}},
        .formula = (x1 * x1) * Q,
    },
    {
        .item = "Cone",
        .code = 7777,
        .title = "Surface Area of a Cone",
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"Cone2", "FormulaImageC7"},
        .description = coneDescription,
        .checks = {{{0, radiusMessage}, {1, heightMessage}}},
        .formula = coneSide,
        .option = withBase,
        .optionPictures = {"Cone2b", "FormulaImageC7b"},
        .optionFormula = coneSide + ((P * x1) * x1),
    },
    {
        // A ring torus from r, the radius of the circle through the middle
        // of its tube, and h, the tube's thickness: 2 pi r times pi h.
        .item = "Torus",
        .code = 8888,
        .title = "Surface Area of a Torus",
        .captions = {radiusCaption, heightCaption},
        .visibleEntries = 2,
        .pictures = {"satorus", "TorusImage1"},
        .description = torusDescription,
        .checks = {{{0, radiusMessage}, {1, heightMessage}}},
        .formula = ((P2 * P) * x1) * x2,
    },
};

constexpr PageDefinition page = {
    .pageName = "TabSheet3",
    .shapeListName = "GOSA",
    .shapeListPlace = {5, 5, 110, 240},
    .entries = entries,
    .maxLength = 10,
    .titlePanel = {"Panel7", {264, 220, 249, 25}, "Name2", {3, 3, 244, 18}},
    .answerCaption = {"AnswerText3", {128, 188, 94, 16}, "The Answer is :-"},
    .answer = {"GOSAanswer", {230, 188, 266, 16}},
    .descriptionPanel = {"Panel12", {5, 252, 508, 117}, "SAreaRichEdit", {8, 8, 493, 103}},
    .frame = {"Shape2", {120, 50, 394, 163}},
    .calculateButton = {"CalcButtonSArea", {120, 220, 60, 25}, "Calc&ulate"},
    .clearButton = {"ClearButtonSArea", {190, 220, 65, 25}, "Clear &Input"},
    .pictures = pictures,
    .options = options,
    .shapes = shapes,
};

} // namespace

const PageDefinition& surfaceAreaPage()
{
    return page;
}

} // namespace mensora

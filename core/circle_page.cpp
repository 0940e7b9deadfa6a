/*
 * Describes one calculator page entirely as compile-time data: a single number entry, its pictures
 * and notes, and two shapes that each bring their own caption, pictures, check message and
 * formula. The tables are gathered into one page definition, and callers receive a reference to
 * it. Shapes refer to pictures by name, so a name changed in one table must be changed in the
 * other.
 */
#include "core/circle_page.h"

namespace mensora {
namespace {

using namespace terms;

constexpr EntryDefinition entries[] = {
    {.name = "CIRCInput1", .captionName = "CIRCText1", .place = {120, 10, 120, 21}, .captionPlace = {120, 32, 120, 17}},
};

// Radius lies above Circumdiag: where both are shown, Radius is the one seen.
constexpr PictureDefinition pictures[] = {
    {.name = "Circumdiag", .place = {130, 60, 108, 108}, .text = "Diagram: a circle with its radius r drawn from the centre to the edge"},
    {.name = "Radius", .place = {130, 60, 108, 108}, .text = "Diagram: a circle with an arrow running round its circumference", .fit = PictureFit::Stretched},
    {.name = "diameterformula", .place = {296, 75, 185, 57}, .text = "Formula: 2 pi r", .fit = PictureFit::Centred},
    {.name = "circumferenceformula", .place = {296, 78, 185, 49}, .text = "Formula: circumference divided by pi", .fit = PictureFit::Stretched},
};

// Together they read: pi = 3.1415926536, the constant both formulas use.
constexpr NoteDefinition notes[] = {
    {"Label12", {299, 0, 15, 35}, "\u03c0", "Symbol", 28},
    {"Label11", {319, 11, 142, 22}, "= 3.1415926536", "Arial", 19, true},
};

// Both formulas read the same entry. A typed 5 gives 3.1415926536 × 5 × 2 = 31.415926536 under
// Circumference, and that number typed under Diameter gives 10. The names of the formula pictures
// run crosswise: diameterformula shows 2 pi r and belongs to Circumference.
constexpr ShapeDefinition shapes[] = {
    {
        .item = "Circumference",
        .code = 1,
        .title = "Circumference of a Circle",
        .captions = {"r = length of radius"},
        .pictures = {"Circumdiag", "diameterformula"},
        .description = "\rA circle is a shape with all points the same distance from its center."
                       "The distance around a circle is called its circumference.",
        .checks = {{{0, "Please input the length of the radius!"}}},
        .formula = (P * x1) * 2,
        .setUpFocusesEntry = false,
    },
    {
        .item = "Diameter",
        .code = 2,
        .title = "Diameter of a Circle",
        .captions = {"c = circumference"},
        .pictures = {"Circumdiag", "Radius", "circumferenceformula"},
        .description = "\rThe diameter is a straight line passing through\r"
                       "the centre of a circle from one side to the other.",
        .checks = {{{0, "Please input the length of the circumference!"}}},
        .formula = x1 / P,
    },
};

// The inner rectangles of the title and description panels count from the panel's own corner: 8 +
// 493 = 501 fits the description panel's width of 508.
constexpr PageDefinition page = {
    .pageName = "TabSheet1",
    .shapeListName = "CIRC",
    .shapeListPlace = {5, 5, 110, 240},
    .entries = entries,
    .maxLength = 15,
    .titlePanel = {"Panel5", {264, 220, 249, 25}, "name01", {5, 4, 240, 18}},
    .answerCaption = {"AnswerText1", {128, 188, 94, 16}, "The Answer is :-"},
    .answer = {"CIRCAnswer", {230, 186, 266, 16}},
    .answerPixelHeight = 16,
    .descriptionPanel = {"Panel10", {5, 252, 508, 117}, "CIRCRichEdit", {8, 8, 493, 103}},
    .frame = {"G1Box", {120, 50, 394, 163}},
    .calculateButton = {"CalcButtonCirc", {120, 220, 60, 25}, "Calc&ulate"},
    .clearButton = {"ClearButtonCirc", {190, 220, 65, 25}, "Clear &Input"},
    .pictures = pictures,
    .notes = notes,
    .shapes = shapes,
};

} // namespace

const PageDefinition& circlePage()
{
    // Static storage keeps this reference valid for the whole run.
    return page;
}

} // namespace mensora

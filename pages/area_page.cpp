/*
 * Defines the page that works out areas of plane shapes and of a torus's surface, as constant data
 * with no calculation of its own. Each shape ties together its captions, the pictures it shows,
 * the entries to check and a formula over the entered numbers. Pictures are referred to by name
 * and entries by their number from 0, so a renamed picture or a reordered entry has to be followed
 * through the shapes. One function hands out the finished page by reference.
 */
#include "pages/area_page.h"

#include "pages/shared_texts.h"

namespace mensora {
namespace {

using namespace texts;
using namespace terms;

// The shapes' checks count these from 0, so check 0 concerns GOAinput1. Three are enough because
// the trapezium, which needs the most, takes three. The boxes are 120 wide and 134 apart, leaving
// gaps of 14, and each caption starts one pixel below its box: 10 + 21 = 31, and the caption is at
// 32.
constexpr EntryDefinition entries[] = {
    {"GOAinput1", "GOAText1", {120, 10, 120, 21}, {120, 32, 120, 17}},
    {"GOAinput2", "GOAText2", {254, 10, 120, 21}, {254, 32, 120, 17}},
    {"GOAinput3", "GOAText3", {388, 10, 120, 21}, {388, 32, 120, 17}},
};

// Ends at 296 + 185 = 481, inside the frame, whose right edge is at 120 + 394 = 514.
constexpr Rect formulaBox = {296, 64, 185, 81};

// The diagrams come first and the formulas after them, both in the order of the shapes. The area
// layout lists the same names in the same order, and the build fails if the two differ, so a
// picture is added, renamed or moved in both. The text of a formula picture says in words what the
// shape's formula calculates and has to change with it. The parallelogram has its own entry,
// FormulaImageB6, but uses the picture of FormulaImageB5, since both formulas are b h.
constexpr PictureDefinition pictures[] = {
    {"areacircle", {130, 60, 108, 108}, "Diagram: a circle with its radius r"},
    {"areaSector", {130, 60, 108, 108}, "Diagram: a sector of a circle with its angle a degrees and its radius r"},
    {"areaellipse", {130, 60, 108, 81}, "Diagram: an ellipse with its short diameter a and its long diameter b"},
    {"areasquare", {130, 60, 108, 108}, "Diagram: a square with its side a"},
    {"arearectangle", {130, 60, 108, 74}, "Diagram: a rectangle with its base b and its height h"},
    {"areaparallelogram", {130, 60, 144, 107}, "Diagram: a parallelogram with its base b and its perpendicular height h"},
    {"areatriangle", {130, 60, 140, 117}, "Diagram: a triangle with its base b and its perpendicular height h"},
    {"areatrapezium", {130, 60, 141, 110}, "Diagram: a trapezium with its top b1, its bottom b2 and its perpendicular height h"},
    {"arearhombus", {128, 60, 126, 93}, "Diagram: a rhombus with its diagonals d1 and d2"},
    {"areatorus", {128, 56, 105, 105}, "Diagram: a torus with the diameter d1 of its hole and its outer diameter d2", PictureFit::Stretched},
    {"FormulaImageB1", formulaBox, "Formula: pi r squared", PictureFit::Centred},
    {"FormulaImageB2", formulaBox, "Formula: a over 360, times pi r squared", PictureFit::Centred},
    {"FormulaImageB3", formulaBox, "Formula: pi a b over 4", PictureFit::Centred},
    {"FormulaImageB4", formulaBox, "Formula: a squared", PictureFit::Centred},
    {"FormulaImageB5", formulaBox, "Formula: b h", PictureFit::Centred},
    {"FormulaImageB6", formulaBox, "Formula: b h", PictureFit::Centred, "FormulaImageB5"},
    {"FormulaImageB7", formulaBox, "Formula: one half b h", PictureFit::Centred},
    {"FormulaImageB8", formulaBox, "Formula: one half h, times b1 plus b2", PictureFit::Centred},
    {"area1_2d1d2form", formulaBox, "Formula: one half d1 times d2", PictureFit::Centred},
    {"FormulaImageB9", formulaBox, "Formula: pi squared, times d2 squared minus d1 squared, over 4", PictureFit::Centred},
};

// Shared by the rectangle, the parallelogram and the triangle. measureLetter takes what stands
// before " =" as the letter for the working, so the caption must keep that form to give "b".
constexpr std::string_view baseCaption = "b = length of base";

// Base times height, shared by the rectangle and the parallelogram.
constexpr Expression baseTimesHeight = x1 * x2;

// In each shape, visibleEntries equals the number of captions and of checks, and the two pictures
// are a diagram and a formula from the table above. Captions, checks and formula must keep one
// order of entries. The ellipse divides by 4 because it takes diameters: 4 and 6 give 6π. A sector
// of 90 degrees with radius 2 has 90 / 360 of 4π, which is π. A trapezium of 3 and 5 with height 4
// gives 8 × 0.5 × 4 = 16. A torus with diameters 2 and 4 gives π² × (16 − 4) / 4 = 3π².
constexpr ShapeDefinition shapes[] = {
    {
        .item = "Circle",
        .code = 111,
        .title = "Area of a Circle",
        .captions = {"r = length of radius"},
        .visibleEntries = 1,
        .pictures = {"areacircle", "FormulaImageB1"},
        .description = "\rA closed plane curve every point of which has equaldistant amounts from two or more "
                       "point from a given fixed point.",
        .checks = {{{0, radiusMessage}}},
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
        .checks = {{{0, "Please input the angle of the sector!"}, {1, radiusMessage}}},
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
        .checks = {{{0, "Please input the minimum diameter!"}, {1, "Please input the maximum diameter!"}}},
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
        .checks = {{{0, anySideMessage}}},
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
        .checks = {{{0, baseMessage}, {1, heightMessage}}},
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
        .checks = {{{0, baseMessage}, {1, heightMessage}}},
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
        .checks = {{{0, baseMessage}, {1, heightMessage}}},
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
        .checks = {{{0, "Please input the length of the top!"}, {1, baseMessage}, {2, heightMessage}}},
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
        .checks = {{{0, "Please input the length of d1!"}, {1, "Please input the length of d2!"}}},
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
        .checks = {{{0, "Please input the length of d1!"}, {1, "Please input the length of d2!"}}},
        .formula = ((P * P) * ((x2 * x2) - (x1 * x1))) / 4,
    },
};

constexpr PageDefinition page = {
    .pageName = "TabSheet2",
    .shapeListName = "GOA",
    .shapeListPlace = {5, 5, 110, 240},
    .entries = entries,
    .maxLength = 10,
    .titlePanel = {"Panel6", {264, 220, 249, 25}, "Name1", {6, 3, 238, 18}},
    .answerCaption = {"AnswerText2", {128, 188, 94, 16}, "The Answer is :-"},
    .answer = {"GOAanswer", {230, 188, 266, 16}},
    .descriptionPanel = {"Panel11", {5, 252, 508, 117}, "AreaRichEdit", {8, 8, 493, 103}},
    .frame = {"Shape1", {120, 50, 394, 163}},
    .calculateButton = {"CalcButtonArea", {120, 220, 60, 25}, "Calc&ulate"},
    .clearButton = {"ClearButtonArea", {190, 220, 65, 25}, "Clear &Input"},
    .pictures = pictures,
    .shapes = shapes,
};

} // namespace

const PageDefinition& areaPage()
{
    // pageLayout recognises a page by its address, so callers should pass this reference on and
    // not a copy of the page. The object is constant and lasts for the whole program, so the
    // reference can be kept.
    return page;
}

} // namespace mensora

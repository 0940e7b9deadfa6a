/*
 * Holds the fixed tables that say where each calculator page's controls, pictures and notes stand,
 * and finds the table for a given page. A table names only what differs from the defaults in
 * PageLayout and PagePlaces. Tables and pages are paired by their position in two lists, so both
 * lists must keep the same order. Checks run while compiling compare each table with its page and
 * with the list of picture files, and the lookup then relies on that pairing.
 */
#include "layouts/page_layout.h"

#include "core/compat.h"
#include "pages/calculator_pages.h"
#include "layouts/picture_files.h"

#include <iterator>
#include <stdexcept>

namespace mensora {
namespace {

// The two diagrams share one box and the two formulas nearly share another, so only one of each
// pair can be seen at a time. The order must be that of the page's own pictures, which
// layoutFitsPage compares name by name.
constexpr PictureLayout circlePictures[] = {
    {.name = "Circumdiag", .place = {130, 60, 108, 108}},
    {.name = "Radius", .place = {130, 60, 108, 108}, .fit = PictureFit::Stretched},
    {.name = "diameterformula", .place = {296, 75, 185, 57}, .fit = PictureFit::Centred},
    {.name = "circumferenceformula", .place = {296, 78, 185, 49}, .fit = PictureFit::Stretched},
};

// The two notes form one line above the frame: the first ends at 299 + 15 = 314 and the second
// starts at 319. They lie across the places of the second and third entries, so a shape here that
// showed entry 2 would collide with them.
constexpr NoteLayout circleNotes[] = {
    {.name = "Label12", .place = {299, 0, 15, 35}, .family = "Symbol", .pixelHeight = 28},
    {.name = "Label11", .place = {319, 11, 142, 22}, .family = "Arial", .pixelHeight = 19, .alignRight = true},
};

// The answer's text is one pixel taller than the default and stands two pixels higher. All three
// answer places move together, from 188 to 186, so that the unit stays level with the number
// whether or not a unit is chosen.
constexpr PageLayout circle = {
    .names = {.shapeList = "CIRC", .entry = "CIRCInput", .entryCaption = "CIRCText", .titlePanel = "Panel5",
              .title = "name01", .answerCaption = "AnswerText1", .answer = "CIRCAnswer", .answerUnit = "CIRCUnit", .descriptionPanel = "Panel10",
              .description = "CIRCRichEdit", .frame = "G1Box", .calculateButton = "CalcButtonCirc",
              .clearButton = "ClearButtonCirc"},
    .places = {.title = {5, 4, 240, 18}, .answer = {230, 186, 266, 16}, .answerUnit = {476, 186, 34, 16},
               .answerBesideUnit = {230, 186, 244, 16}},
    .answerPixelHeight = 16,
    .pictures = circlePictures,
    .notes = circleNotes,
};

// The diagrams stand at the frame's top left; each formula picture is
// centred in a box of this size right of them.
constexpr Rect formulaBox = {296, 64, 185, 81};
constexpr PictureFit centred = PictureFit::Centred;

// The widest diagram, the parallelogram, ends at 130 + 144 = 274, short of the formula box at 296.
// FormulaImageB6 is a picture of its own by name but is drawn from the file of FormulaImageB5;
// without `file`, the build check would look for a file under its own name.
constexpr PictureLayout areaPictures[] = {
    {.name = "areacircle", .place = {130, 60, 108, 108}},
    {.name = "areaSector", .place = {130, 60, 108, 108}},
    {.name = "areaellipse", .place = {130, 60, 108, 81}},
    {.name = "areasquare", .place = {130, 60, 108, 108}},
    {.name = "arearectangle", .place = {130, 60, 108, 74}},
    {.name = "areaparallelogram", .place = {130, 60, 144, 107}},
    {.name = "areatriangle", .place = {130, 60, 140, 117}},
    {.name = "areatrapezium", .place = {130, 60, 141, 110}},
    {.name = "arearhombus", .place = {128, 60, 126, 93}},
    {.name = "areatorus", .place = {128, 56, 105, 105}, .fit = PictureFit::Stretched},
    {.name = "FormulaImageB1", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageB2", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageB3", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageB4", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageB5", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageB6", .place = formulaBox, .fit = centred, .file = "FormulaImageB5"},
    {.name = "FormulaImageB7", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageB8", .place = formulaBox, .fit = centred},
    {.name = "area1_2d1d2form", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageB9", .place = formulaBox, .fit = centred},
};

// The narrower title keeps the default's middle: 6 + 238 / 2 and 3 + 244 / 2 are both 125.
constexpr PageLayout area = {
    .names = {.shapeList = "GOA", .entry = "GOAinput", .entryCaption = "GOAText", .titlePanel = "Panel6",
              .title = "Name1", .answerCaption = "AnswerText2", .answer = "GOAanswer", .answerUnit = "GOAunit", .descriptionPanel = "Panel11",
              .description = "AreaRichEdit", .frame = "Shape1", .calculateButton = "CalcButtonArea",
              .clearButton = "ClearButtonArea"},
    .places = {.title = {6, 3, 238, 18}},
    .pictures = areaPictures,
};

// A few formula boxes sit eight pixels left or right of the others, and the
// two longest formulas have wider boxes about the same middle.
constexpr Rect formulaBoxLeft = {288, 64, 185, 81};
constexpr Rect formulaBoxRight = {304, 64, 185, 81};

// The widest diagram, the cuboid, ends at 280, eight pixels before the leftmost formula box. The
// wide box of FormulaImageC2 has its middle at 288 + 201 / 2 = 388.5, the same as formulaBox; that
// of FormulaImageC3 is at 396.5, the same as formulaBoxRight. The two cylinders share one box, as
// do the two cones, so changing one for the other does not move the diagram.
constexpr PictureLayout surfaceAreaPictures[] = {
    {.name = "cube2", .place = {130, 60, 118, 113}},
    {.name = "cuboid2", .place = {130, 60, 150, 116}},
    {.name = "prism2", .place = {130, 60, 126, 127}},
    {.name = "Pyramid2", .place = {130, 60, 118, 110}},
    {.name = "cylinder2wo", .place = {130, 60, 107, 122}},
    {.name = "cylinder2w", .place = {130, 60, 107, 122}},
    {.name = "sphere2", .place = {130, 60, 108, 108}},
    {.name = "Cone2", .place = {130, 60, 94, 128}},
    {.name = "Cone2b", .place = {130, 60, 94, 128}},
    {.name = "satorus", .place = {128, 56, 105, 105}, .fit = PictureFit::Stretched},
    {.name = "FormulaImageC1", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageC2", .place = {288, 64, 201, 81}, .fit = centred},
    {.name = "FormulaImageC3", .place = {291, 64, 211, 81}, .fit = centred},
    {.name = "FormulaImageC4", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageC5", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageC5b", .place = formulaBoxRight, .fit = centred},
    {.name = "FormulaImageC6", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageC7", .place = formulaBoxLeft, .fit = centred},
    {.name = "FormulaImageC7b", .place = formulaBox, .fit = centred},
    {.name = "TorusImage1", .place = formulaBox, .fit = centred},
};

// Both boxes share one place over entry 3, which their solids never show.
constexpr OptionLayout surfaceAreaOptions[] = {
    {.name = "WithEnds", .place = {416, 12, 73, 17}},
    {.name = "WithBase", .place = {416, 12, 73, 17}},
};

// All places are the defaults. The options must come in the order of the page's definition, as the
// build check compares their number and not their names.
constexpr PageLayout surfaceArea = {
    .names = {.shapeList = "GOSA", .entry = "GOSAinput", .entryCaption = "GOSAText", .titlePanel = "Panel7",
              .title = "Name2", .answerCaption = "AnswerText3", .answer = "GOSAanswer", .answerUnit = "GOSAunit", .descriptionPanel = "Panel12",
              .description = "SAreaRichEdit", .frame = "Shape2", .calculateButton = "CalcButtonSArea",
              .clearButton = "ClearButtonSArea"},
    .pictures = surfaceAreaPictures,
    .options = surfaceAreaOptions,
};

// The ten diagrams come first, then the ten formulas in the same order of solids. The torus
// formula has a box of its own, eight pixels wider and eight lower than the shared one.
constexpr PictureLayout volumePictures[] = {
    {.name = "Cube3", .place = {130, 60, 118, 113}},
    {.name = "cuboid3", .place = {130, 60, 150, 117}},
    {.name = "Prism3", .place = {130, 60, 126, 127}},
    {.name = "Pyramid3", .place = {130, 60, 125, 110}},
    {.name = "Cylinder3", .place = {130, 60, 107, 122}},
    {.name = "Sphere3", .place = {130, 60, 108, 108}},
    {.name = "Cone3", .place = {130, 60, 94, 128}},
    {.name = "TruncatedCone3", .place = {130, 60, 95, 107}},
    {.name = "barrel3", .place = {130, 60, 104, 121}},
    {.name = "volumetorus", .place = {128, 56, 105, 105}, .fit = PictureFit::Stretched},
    {.name = "FormulaImageD1", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD2", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD3", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD4", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD5", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD6", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD7", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD8", .place = formulaBox, .fit = centred},
    {.name = "FormulaImageD9", .place = formulaBox, .fit = centred},
    {.name = "formulatorus2", .place = {296, 72, 193, 81}, .fit = centred},
};

// The answer starts eight pixels further right than on the other pages. Its width beside a unit
// shrinks by the same eight, from 244 to 236, so it still ends at 474, two pixels before the unit
// at 476. Changing one of these numbers means changing the other.
constexpr PageLayout volume = {
    .names = {.shapeList = "GOV", .entry = "GOVinput", .entryCaption = "GOVText", .titlePanel = "Panel9",
              .title = "Name3", .answerCaption = "Label19", .answer = "GOVanswer", .answerUnit = "GOVunit", .descriptionPanel = "Panel13",
              .description = "VolumeRichEdit", .frame = "Shape3", .calculateButton = "CalcButtonVolume",
              .clearButton = "ClearButtonVolume"},
    .places = {.shapeList = {5, 5, 110, 241}, .answer = {238, 188, 266, 16}, .answerBesideUnit = {238, 188, 236, 16}},
    .shapeListFirstInTabOrder = true,
    .pictures = volumePictures,
};

// In the order of the calculator pages.
constexpr const PageLayout* layouts[] = {&circle, &area, &surfaceArea, &volume};
// The checks and the lookup below use one index for both lists, so their lengths must agree: a
// page added without a layout stops the build here.
static_assert(std::size(layouts) == std::size(calculatorPages));

// Whether every picture a layout shows is one of the program's picture
// files: a misspelt name fails the build.
constexpr bool picturesHaveFiles(const PageLayout& layout)
{
    // The file name is looked up, not the control's name, so a picture that borrows another's file
    // passes if that file is listed.
    return compat::allOf(layout.pictures,
                         [](const PictureLayout& picture) { return compat::contains(pictureFiles, picture.fileName()); });
}

constexpr bool allLaidOut()
{
    for (std::size_t page = 0; page < std::size(layouts); ++page) {
        // This also catches layouts listed in the wrong order: with circle and area exchanged, 4
        // pictures would meet 20 and the check would fail.
        if (!layoutFitsPage(*layouts[page], *calculatorPages[page]) || !picturesHaveFiles(*layouts[page]))
            return false;
    }
    return true;
}
static_assert(allLaidOut());

} // namespace

const PageLayout& pageLayout(const PageDefinition& page)
{
    // Pages are matched by address, so the argument must be the very object in calculatorPages; a
    // copy with equal contents ends in the exception. The layout returned is a constant that lasts
    // as long as the program.
    for (std::size_t index = 0; index < std::size(layouts); ++index) {
        if (calculatorPages[index] == &page)
            return *layouts[index];
    }
    throw std::invalid_argument("a calculator page without a layout");
}

} // namespace mensora

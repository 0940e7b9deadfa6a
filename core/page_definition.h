#pragma once

#include "core/expression.h"

#include <array>
#include <span>
#include <string_view>

namespace mensora {

// A place within a page or panel, in pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// An entry tested before a calculation, with the message shown when it is
// missing. Entries count from 0.
struct EntryCheck {
    int entry = -1;
    std::string_view message = {};
};

// One shape of a page's shape list: what its set-up shows and how its
// calculation tests and computes. Picture names refer to the page's
// picture list; empty names are unused slots.
struct ShapeDefinition {
    std::string_view item = {};
    double code = 0;
    std::string_view title = {};
    std::array<std::string_view, 3> captions = {};
    int visibleEntries = 1;
    std::array<std::string_view, 3> pictures = {};
    std::string_view description = {};
    std::array<EntryCheck, 3> checks = {};
    Expression formula = {};
    bool focusEntryAfterAnswer = true;
    bool setUpFocusesEntry = true;
    // A shape with an option box shows `optionPictures` and computes
    // `optionFormula` while the box is ticked.
    int option = -1;
    std::array<std::string_view, 3> optionPictures = {};
    Expression optionFormula = {};
};

enum class PictureFit {
    Natural, // drawn at its own size from the top-left corner
    Centred, // drawn at its own size in the middle of its box
    Stretched, // scaled to fill its box
};

struct PictureDefinition {
    std::string_view name = {};
    Rect place = {};
    std::string_view text = {}; // what it shows, in words, for screen readers
    PictureFit fit = PictureFit::Natural;
    std::string_view file = {}; // the picture file, when it is not `name`
    std::string_view fileName() const { return file.empty() ? name : file; }
};

struct OptionDefinition {
    std::string_view name = {};
    std::string_view caption = {};
    Rect place = {};
};

struct EntryDefinition {
    std::string_view name = {};
    std::string_view captionName = {};
    Rect place = {};
    Rect captionPlace = {};
    std::string_view hint = {};
};

struct LabelDefinition {
    std::string_view name = {};
    Rect place = {};
    std::string_view text = {};
};

// A fixed label in a typeface of its own, such as the circle page's
// "pi = 3.1415926536".
struct NoteDefinition {
    std::string_view name = {};
    Rect place = {};
    std::string_view text = {};
    std::string_view family = {};
    int pixelHeight = 0;
    bool alignRight = false;
};

// A panel holding one child control.
struct PanelDefinition {
    std::string_view name = {};
    Rect place = {};
    std::string_view childName = {};
    Rect childPlace = {};
};

// Everything that makes one calculator page: its controls, their places and
// its table of shapes. The engine in Calculator reads it; the window builds
// its controls from it.
struct PageDefinition {
    std::string_view pageName = {};
    std::string_view shapeListName = {};
    Rect shapeListPlace = {};
    std::span<const EntryDefinition> entries = {};
    int maxLength = 10;
    PanelDefinition titlePanel = {};
    LabelDefinition answerCaption = {};
    LabelDefinition answer = {};
    int answerPixelHeight = 15;
    PanelDefinition descriptionPanel = {};
    LabelDefinition frame = {};
    LabelDefinition calculateButton = {};
    LabelDefinition clearButton = {};
    std::string_view calculateHint = {};
    bool shapeListFirstInTabOrder = false;
    std::span<const PictureDefinition> pictures = {};
    std::span<const OptionDefinition> options = {};
    std::span<const NoteDefinition> notes = {};
    std::span<const ShapeDefinition> shapes = {};
};

} // namespace mensora

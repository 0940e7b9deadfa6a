#pragma once

#include "core/page_definition.h"

#include <cstddef>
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

enum class PictureFit {
    Natural, // drawn at its own size from the top-left corner
    Centred, // drawn at its own size in the middle of its box
    Stretched, // scaled to fill its box
};

struct PictureLayout {
    std::string_view name = {};
    Rect place = {};
    PictureFit fit = PictureFit::Natural;
    std::string_view file = {}; // the picture file, when it is not `name`
    constexpr std::string_view fileName() const { return file.empty() ? name : file; }
};

struct OptionLayout {
    std::string_view name = {};
    Rect place = {};
};

// A fixed text in a typeface of its own, such as the circle page's
// "pi ≈ 3.1415926536".
struct NoteLayout {
    std::string_view name = {};
    Rect place = {};
    std::string_view family = {};
    int pixelHeight = 0;
    bool alignRight = false;
};

// The object names of a page's controls. The entries and their captions
// are named by a stem and their number from 1, the shape list's items by
// the list's name, "Item" and their number from 0.
struct PageNames {
    std::string_view shapeList = {};
    std::string_view entry = {};
    std::string_view entryCaption = {};
    std::string_view titlePanel = {};
    std::string_view title = {};
    std::string_view answerCaption = {};
    std::string_view answer = {};
    std::string_view answerUnit = {};
    std::string_view descriptionPanel = {};
    std::string_view description = {};
    std::string_view frame = {};
    std::string_view calculateButton = {};
    std::string_view clearButton = {};
};

// Where a page's controls stand: the title and the description within
// their panels, the others within the page. Most stand alike on every page.
struct PagePlaces {
    Rect shapeList = {5, 5, 110, 240};
    Rect titlePanel = {264, 220, 249, 25};
    Rect title = {3, 3, 244, 18};
    Rect answerCaption = {128, 188, 94, 16};
    Rect answer = {230, 188, 266, 16};
    // With a unit chosen, the unit stands at the frame's right edge, and the
    // answer gives up the room it needs.
    Rect answerUnit = {476, 188, 34, 16};
    Rect answerBesideUnit = {230, 188, 244, 16};
    Rect descriptionPanel = {5, 252, 508, 117};
    Rect description = {8, 8, 493, 103};
    Rect frame = {120, 50, 394, 163};
    Rect calculateButton = {120, 220, 60, 25};
    Rect clearButton = {190, 220, 65, 25};
};

// The entries stand side by side, each over its caption.
inline constexpr Rect entryPlaces[] = {{120, 10, 120, 21}, {254, 10, 120, 21}, {388, 10, 120, 21}};
inline constexpr Rect entryCaptionPlaces[] = {{120, 32, 120, 17}, {254, 32, 120, 17}, {388, 32, 120, 17}};

// How the window shows one calculator page: its controls' names, places
// and typefaces and their tab order. The pictures and option boxes come in
// the order of the page's definition.
struct PageLayout {
    PageNames names = {};
    PagePlaces places = {};
    int answerPixelHeight = 15;
    bool shapeListFirstInTabOrder = false;
    std::span<const PictureLayout> pictures = {};
    std::span<const OptionLayout> options = {};
    std::span<const NoteLayout> notes = {};
};

// The layout of a calculator page; every page the window shows has one.
const PageLayout& pageLayout(const PageDefinition& page);

// Whether a layout shows just what its page defines: a place for each of
// its entries, pictures (of the same names, in the same order), option
// boxes and notes.
constexpr bool layoutFitsPage(const PageLayout& layout, const PageDefinition& page)
{
    if (page.entryCount > static_cast<int>(std::size(entryPlaces)) || layout.pictures.size() != page.pictures.size()
        || layout.options.size() != page.options.size() || layout.notes.size() != page.notes.size())
        return false;
    for (std::size_t i = 0; i < page.pictures.size(); ++i) {
        if (layout.pictures[i].name != page.pictures[i].name)
            return false;
    }
    return true;
}

} // namespace mensora

#pragma once

#include <string_view>

// Marks a text of the page tables for translation. The program keeps the
// English text; the translation tools read the marker as Qt's
// QT_TRANSLATE_NOOP, so the text is filed under `context`, and the window
// looks it up there when it shows it. A word that means two things ("base"
// of a plane figure against the base of a solid) lives in two contexts.
//
// Within one context, an English text that stands for two texts of the
// other languages takes a disambiguation as its third argument, which files
// it apart from the plain one. The marker then gives the text and the
// disambiguation, so that braces around it make a TranslatableText.
#define MENSORA_TRANSLATABLE(context, text, ...) text __VA_OPT__(, __VA_ARGS__)

namespace mensora {

// A text of the page tables with the disambiguation it is filed under, if
// any.
struct TranslatableText {
    std::string_view text = {};
    std::string_view disambiguation = {};
};

} // namespace mensora

#pragma once

// Marks a text of the page tables for translation. The program keeps the
// English text; the translation tools read the marker as Qt's
// QT_TRANSLATE_NOOP, so the text is filed under `context`, and the window
// looks it up there when it shows it. A word that means two things ("base"
// of a plane figure against the base of a solid) lives in two contexts.
#define MENSORA_TRANSLATABLE(context, text) text

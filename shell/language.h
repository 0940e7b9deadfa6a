#pragma once

#include "core/number_text.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace mensora {

// The languages the program speaks: "en", which needs no catalogue, and
// those it has a catalogue for.
QStringList availableLanguages();

// The language to speak: `requested` where it is given (English for a code
// with no catalogue), else the first of the user's languages, in their
// order of preference, that the program speaks, else English. Codes are
// matched by their language alone: "de-AT" and "de_DE" are German.
QString chooseLanguage(const QStringList& uiLanguages, const QString& requested);

// Whether the program speaks the language of `code` ("de-AT" is German).
bool speaksLanguage(const QString& code);

// Installs our catalogue and Qt's own (where Qt has one) for `code`, in
// place of any installed before; "en" installs nothing. Returns false for a
// code with no catalogue, which leaves the program in English.
bool installLanguage(const QString& code);

// Back to English.
void removeLanguage();

// The decimal mark of the installed language: the comma where its schools
// write "2,5", the point in English.
DecimalMark decimalMark();

// A text of the page tables in the installed language: looked up under the
// page's context, then among the texts that several pages share. A text
// with a disambiguation is looked up under it.
QString pageText(std::string_view context, std::string_view english, std::string_view disambiguation = {});

} // namespace mensora

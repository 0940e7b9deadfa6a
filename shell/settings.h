#pragma once

#include "core/units.h"

#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace mensora {

// The values the program keeps between runs, under organisation "Quillon
// Works" and application "Mensora" (on Windows the registry key
// Software\Quillon Works\Mensora): three as the decimal text of a whole
// number, and the unit as its symbol, empty for none.
struct StoredSettings {
    int decimals = 0;
    int left = 341;
    int top = 136;
    LengthUnit unit = LengthUnit::None;
};

class Settings {
public:
    // Reads each value, keeping the default given for one that is missing,
    // not text, or not a whole number; a symbol of no unit reads as none.
    // Reading creates nothing.
    static StoredSettings read(StoredSettings defaults = {});

    // Writes "Decimal Number", "Left", "Top" and "Unit" in that order, stopping at
    // the first that fails. Returns the failure's text, if any.
    static std::optional<QString> write(const StoredSettings& values);

    // What `write` hands to QSettings, key and value, in order. The values
    // are QStrings, which the Windows registry keeps as text (REG_SZ); an
    // int would become a REG_DWORD.
    static std::array<std::pair<QString, QVariant>, 4> entries(const StoredSettings& values);

    // Names the application "Mensora" of "Quillon Works", with its version
    // and desktop entry, unless it has an organisation already: the
    // settings and the data folder are stored under these names.
    static void nameApplication();

    // Whole-number text: an optional minus sign and digits, within 32 bits.
    static std::optional<int> wholeNumber(const QString& text);
};

} // namespace mensora

#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace mensora {

// The three values the program keeps between runs, under organisation
// "Quillon Works" and application "Mensora" (on Windows the registry key
// Software\Quillon Works\Mensora), each as the decimal text of a whole
// number.
struct StoredSettings {
    int decimals = 0;
    int left = 341;
    int top = 136;
};

class Settings {
public:
    // Reads each value, keeping the default given for one that is missing,
    // not text, or not a whole number. Reading creates nothing.
    static StoredSettings read(StoredSettings defaults = {});

    // Writes "Decimal Number", "Left" and "Top" in that order, stopping at
    // the first that fails. Returns the failure's text, if any.
    static std::optional<QString> write(const StoredSettings& values);

    // What `write` hands to QSettings, key and value, in order. The values
    // are QStrings, which the Windows registry keeps as text (REG_SZ); an
    // int would become a REG_DWORD.
    static std::array<std::pair<QString, QVariant>, 3> entries(const StoredSettings& values);

    // Names the application "Mensora" of "Quillon Works", with its version
    // and desktop entry, unless it has an organisation already: the
    // settings and the data folder are stored under these names.
    static void nameApplication();

    // Whole-number text: an optional minus sign and digits, within 32 bits.
    static std::optional<int> wholeNumber(const QString& text);
};

} // namespace mensora

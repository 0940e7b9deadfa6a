#pragma once

#include <QFont>
#include <QString>

namespace mensora {

// The window's typefaces. MS Sans Serif and Tahoma are Windows fonts; where
// Wine's metric-compatible versions are installed they are used, so texts
// fit their boxes as designed, and close free substitutes otherwise.
class Fonts {
public:
    // Makes the substitutes known; call once before the first window.
    static void install();

    // A font of `family` with its height given in pixels.
    static QFont pixelFont(const QString& family, int pixelHeight, bool bold = false);
};

} // namespace mensora

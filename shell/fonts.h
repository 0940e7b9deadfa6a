#pragma once

#include "layouts/drawn_sizes.h"

#include <QFont>
#include <QString>

namespace mensora {

// The window's typefaces. MS Sans Serif, Tahoma and Arial are Windows
// fonts; Wine's metric-compatible Tahoma serves where it is installed, and
// Liberation Sans (Arial's metrics) for Arial and for MS Sans Serif, whose
// free version has three bitmap sizes only, so texts fit their boxes as
// designed.
class Fonts {
public:
    // Makes the substitutes known; call once before the first window.
    static void install();

    // A font of `family` with its height given in pixels.
    static QFont pixelFont(const QString& family, int pixelHeight, bool bold = false);

    // The face most of the window is written in.
    static inline const QString sansSerifFamily =
        QString::fromLatin1(bitmapSansSerifFamily.data(), qsizetype(bitmapSansSerifFamily.size()));
    static QFont sansSerif(int pixelHeight, bool bold = false) { return pixelFont(sansSerifFamily, pixelHeight, bold); }
};

} // namespace mensora

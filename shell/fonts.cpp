#include "shell/fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace mensora {

void Fonts::install()
{
    const QString wineFonts = QStringLiteral("/usr/share/wine/fonts/");
    // Wine's MS Sans Serif is a bitmap face of three sizes only; Liberation
    // Sans, drawn to Arial's metrics, is the closest scalable face.
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = wineFonts + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    QFont::insertSubstitutions(sansSerifFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

namespace {

// MS Sans Serif is a bitmap face: Windows draws a size it lacks with the
// next smaller one it has (9 pt as 8 pt, 11 pt as 10 pt), and the window's
// boxes were measured with those. The stand-in takes the same sizes.
int bitmapSize(int pixelHeight)
{
    constexpr int sizes[] = {32, 24, 19, 16, 13, 11};
    for (int size : sizes) {
        if (pixelHeight >= size)
            return size;
    }
    return pixelHeight;
}

} // namespace

QFont Fonts::pixelFont(const QString& family, int pixelHeight, bool bold)
{
    if (family == sansSerifFamily)
        pixelHeight = bitmapSize(pixelHeight);
    QFont font(family);
    // The Symbol typeface writes pi as the letter "p"; the program writes
    // the real Greek letter, so screen readers say it right, in a serif
    // face that looks like Symbol's.
    if (family == QLatin1String("Symbol"))
        font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace mensora

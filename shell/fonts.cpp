#include "shell/fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace mensora {

void Fonts::install()
{
    const QString wineFonts = QStringLiteral("/usr/share/wine/fonts/");
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = wineFonts + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont Fonts::pixelFont(const QString& family, int pixelHeight, bool bold)
{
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

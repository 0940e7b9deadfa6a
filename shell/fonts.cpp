#include "shell/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStandardPaths>

namespace mensora {
namespace {

// The Symbol typeface writes pi as the letter "p"; the program writes the
// real Greek letter, so screen readers say it right, in a serif face that
// looks like Symbol's.
const QString symbolFamily = QStringLiteral("Symbol");

// Each family the window asks for, as the font database has it: itself
// where it is installed, else the first of its substitutes that is. Found
// once, when the fonts are installed: a font of a family that is not
// installed makes Qt search the database and ask fontconfig for fallbacks,
// for each size and weight anew, before it tries the substitutes.
QHash<QString, QString>& installedFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

// The families are listed once: QFontDatabase::hasFamily asks fontconfig
// to resolve aliases on every call.
QString firstInstalled(const QStringList& installed, const QStringList& candidates)
{
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return candidates.first();
}

} // namespace

void Fonts::install()
{
#ifdef Q_OS_WIN
    // Windows's own fonts folder, which holds Tahoma on Windows and in Wine.
    const QString tahomaFolder = QStandardPaths::writableLocation(QStandardPaths::FontsLocation) + u'/';
#else
    const QString tahomaFolder = QStringLiteral("/usr/share/wine/fonts/");
#endif
    // Wine's MS Sans Serif is a bitmap face of three sizes only; Liberation
    // Sans, drawn to Arial's metrics, is the closest scalable face.
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = tahomaFolder + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    QFont::insertSubstitutions(sansSerifFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
#ifdef Q_OS_WIN
    // The dialog font's aliases, which Windows resolves itself and Qt's
    // FreeType engine (chosen under Wine) does not: without them message
    // boxes and the Working window fall back to a serif face.
    for (const QString& alias : {QStringLiteral("MS Shell Dlg 2"), QStringLiteral("MS Shell Dlg")})
        QFont::insertSubstitutions(alias, {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
#endif

    const QStringList installed = QFontDatabase::families();
    QHash<QString, QString>& families = installedFamilies();
    for (const QString& family : {sansSerifFamily, QStringLiteral("Tahoma"), QStringLiteral("Arial")}) {
        QStringList candidates = QStringList(family) + QFont::substitutes(family);
#ifdef Q_OS_WIN
        // Windows and Wine have MS Sans Serif itself, but as the bitmap face;
        // the scalable stand-in draws the window as everywhere else, and
        // Arial, of Liberation Sans's metrics, where that is missing.
        if (family == sansSerifFamily)
            candidates = QFont::substitutes(family) << QStringLiteral("Arial");
#endif
        families.insert(family, firstInstalled(installed, candidates));
    }
    families.insert(symbolFamily, firstInstalled(installed, {QStringLiteral("Times New Roman"),
                                                             QStringLiteral("Liberation Serif"),
                                                             QStringLiteral("DejaVu Serif")}));
}

QFont Fonts::pixelFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(installedFamilies().value(family, family));
    font.setPixelSize(drawnPixelHeight(family.toStdString(), pixelHeight));
    font.setBold(bold);
    return font;
}

} // namespace mensora

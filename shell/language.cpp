#include "shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <string>
#include <vector>

namespace mensora {
namespace {

const QString english = QStringLiteral("en");

// The language installed last; English until one is.
QString& installedCode()
{
    static QString code = english;
    return code;
}

std::vector<QPointer<QTranslator>>& installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

// "de-AT", "de_DE" and "DE" all name German.
QString languageOf(const QString& code)
{
    return code.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

bool load(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed().emplace_back(translator);
    return true;
}

} // namespace

QStringList availableLanguages()
{
    return {english, QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

bool speaksLanguage(const QString& code)
{
    return availableLanguages().contains(languageOf(code));
}

QString chooseLanguage(const QStringList& uiLanguages, const QString& requested)
{
    if (!requested.isEmpty())
        return speaksLanguage(requested) ? languageOf(requested) : english;
    for (const QString& wanted : uiLanguages) {
        if (speaksLanguage(wanted))
            return languageOf(wanted);
    }
    return english;
}

bool installLanguage(const QString& code)
{
    removeLanguage();
    if (code == english)
        return true;
    if (!availableLanguages().contains(code))
        return false;
    if (!load(QStringLiteral("mensora_") + code, QStringLiteral(":/i18n")))
        return false;
    installedCode() = code;
    // Dates in the Working window name their months in the same language.
    QLocale::setDefault(QLocale(code));
    // Qt's own texts: the standard buttons, the entries' context menus.
#ifdef Q_OS_WIN
    // Compiled in: Windows has no shared folder of them.
    load(QStringLiteral("qtbase_") + code, QStringLiteral(":/i18n"));
#else
    load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
#endif
    return true;
}

void removeLanguage()
{
    for (const QPointer<QTranslator>& translator : installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
    installedCode() = english;
    // English as the program has always written it, whatever the system's
    // locale.
    QLocale::setDefault(QLocale::c());
}

// From the installed language alone, never the system's locale: an English
// window writes the point wherever it runs.
DecimalMark decimalMark()
{
    return QLocale(installedCode()).decimalPoint() == QStringLiteral(",") ? DecimalMark::Comma : DecimalMark::Point;
}

QString pageText(std::string_view context, std::string_view english, std::string_view disambiguation)
{
    const std::string source(english);
    const std::string page(context);
    const std::string comment(disambiguation);
    const char* filedUnder = comment.empty() ? nullptr : comment.c_str();
    const QString shown = QCoreApplication::translate(page.c_str(), source.c_str(), filedUnder);
    if (shown != QString::fromUtf8(source))
        return shown;
    return QCoreApplication::translate("Shapes", source.c_str(), filedUnder);
}

} // namespace mensora

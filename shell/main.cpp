#include "shell/fonts.h"
#include "shell/language.h"
#include "shell/main_form.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The code after "--language", or after "--language=": the only option the
// program reads. Empty where it is not given.
QString requestedLanguage(const QStringList& arguments)
{
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].startsWith(option + u'='))
            return arguments[i].mid(option.size() + 1);
    }
    return {};
}

#ifdef Q_OS_WIN
// Wine's text output loses a letter that is drawn on its own, as an
// underlined accelerator is ("Clear _nput"), and spaces letters unevenly;
// Qt's own FreeType engine draws the window there as on Linux. Windows
// itself keeps its native engine, and a platform chosen by the user stands.
void chooseFontEngineUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool underWine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    if (underWine && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}
#endif

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    chooseFontEngineUnderWine();
#endif
    QApplication app(argc, argv);
    const QString requested = requestedLanguage(QApplication::arguments());
    const QString language = mensora::chooseLanguage(QLocale::system().uiLanguages(), requested);
    if (!requested.isEmpty() && !mensora::speaksLanguage(requested))
        std::fprintf(stderr, "mensora: no translation for language \"%s\"; using English\n", qPrintable(requested));
    mensora::installLanguage(language);
    mensora::Settings::nameApplication();
    mensora::Fonts::install();
    mensora::MainForm window(mensora::Settings::read());
    QObject::connect(&window, &mensora::MainForm::endRequested, &app, &QApplication::quit);
    window.show();
    return app.exec();
}

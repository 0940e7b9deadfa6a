#include "shell/fonts.h"
#include "shell/language.h"
#include "shell/main_form.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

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

} // namespace

int main(int argc, char* argv[])
{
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

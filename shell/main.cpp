#include "shell/fonts.h"
#include "shell/main_form.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    mensora::Settings::nameApplication();
    mensora::Fonts::install();
    mensora::MainForm window(mensora::Settings::read());
    QObject::connect(&window, &mensora::MainForm::endRequested, &app, &QApplication::quit);
    window.show();
    return app.exec();
}

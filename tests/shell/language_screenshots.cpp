// Not a test: run by hand, it writes pictures of every window of each
// language for a person to look at, into $MENSORA_SHOTS_DIR/LANGUAGE/
// (./shots/LANGUAGE/ without it): each page with a shape set up, a missing
// measure's message, the longest message of measures no shape has, the
// menus, the help window, the Working window and the sheet it prints.
#include "language_checks.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include "shell/help_form.h"
#include "shell/working_form.h"

#include <QDir>
#include <QCheckBox>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>

using namespace mensora;
using namespace mensora::testing;

class LanguageScreenshots : public QObject {
    Q_OBJECT

private:
    QDir folder_;

    void save(QWidget* widget, const QString& name)
    {
        QApplication::processEvents();
        QVERIFY2(widget->grab().save(folder_.filePath(name + QStringLiteral(".png"))), qPrintable(name));
    }
    // The box that a click on `button` opens.
    void saveBox(QWidget* button, const QString& name)
    {
        bool boxSeen = false;
        QTimer::singleShot(200, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                save(box, name);
                boxSeen = true;
                box->done(QMessageBox::Ok);
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(boxSeen);
    }
    void saveMenu(QMenu* menu, const QString& name)
    {
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        save(menu, name);
        menu->hide();
    }

private slots:
    void shots_data() { addLanguageRows(); }
    void shots()
    {
        QFETCH(QString, language);
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        folder_.setPath(qEnvironmentVariable("MENSORA_SHOTS_DIR", QStringLiteral("shots")) + u'/' + language);
        QVERIFY(folder_.mkpath(QStringLiteral(".")));
        PageWindow ui(0);
        auto* pages = ui.find<QTabWidget>(QStringLiteral("PageControl"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QWidget* sheet = pages->widget(page);
            // The second shape, with its first option box ticked, where it has one.
            const QList<QRadioButton*> shapes = sheet->findChildren<QRadioButton*>();
            if (shapes.size() > 1)
                QTest::mouseClick(shapes[1], Qt::LeftButton);
            save(ui.window.get(), sheet->objectName());
            for (QCheckBox* option : sheet->findChildren<QCheckBox*>()) {
                if (option->isVisibleTo(ui.window.get())) {
                    option->click();
                    save(ui.window.get(), sheet->objectName() + QStringLiteral("-option"));
                    option->click();
                    break;
                }
            }
        }

        // A missing measure: the first page's calculation with its entry empty.
        pages->setCurrentIndex(0);
        saveBox(ui.find(QStringLiteral("CalcButtonCirc")), QStringLiteral("missing-measure"));
        // A torus whose outer diameter d2 is not its hole's d1 and twice its
        // tube's thickness h.
        pages->setCurrentIndex(3);
        QTest::mouseClick(ui.find(QStringLiteral("GOVItem9")), Qt::LeftButton);
        const QStringList torus{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")};
        for (int entry = 0; entry < torus.size(); ++entry)
            QTest::keyClicks(ui.find(QStringLiteral("GOVinput%1").arg(entry + 1)), torus[entry]);
        saveBox(ui.find(QStringLiteral("CalcButtonVolume")), QStringLiteral("impossible-shape"));
        pages->setCurrentIndex(0);

        for (QMenu* menu : ui.window->menuBar()->findChildren<QMenu*>(QRegularExpression(QStringLiteral("."))))
            saveMenu(menu, QStringLiteral("menu-") + menu->objectName());
        Tray tray;
        QMenu* trayItems = trayMenu(tray);
        QVERIFY(trayItems);
        saveMenu(trayItems, QStringLiteral("tray-menu"));

        HelpForm* help = ui.window->helpForm();
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        save(help, QStringLiteral("help"));
        help->hide();

        // Answers, so that the Working window has records to show: one on
        // the first page, and the cylinder's curved surface, whose title and
        // page are long in every language.
        QTest::keyClicks(ui.find(QStringLiteral("CIRCInput1")), QStringLiteral("5"));
        QTest::mouseClick(ui.find(QStringLiteral("CalcButtonCirc")), Qt::LeftButton);
        pages->setCurrentIndex(2);
        QTest::mouseClick(ui.find(QStringLiteral("GOSAItem4")), Qt::LeftButton);
        QTest::keyClicks(ui.find(QStringLiteral("GOSAinput1")), QStringLiteral("2"));
        QTest::keyClicks(ui.find(QStringLiteral("GOSAinput2")), QStringLiteral("5"));
        QTest::mouseClick(ui.find(QStringLiteral("CalcButtonSArea")), Qt::LeftButton);
        save(ui.window.get(), QStringLiteral("cylinder-answer"));
        // In centimetres: the cone with its base, whose working finds its
        // slant height first, and a sphere's volume, with its capacity.
        ui.find<QAction>(QStringLiteral("UnitCM"))->trigger();
        QTest::mouseClick(ui.find(QStringLiteral("GOSAItem6")), Qt::LeftButton);
        ui.find<QCheckBox>(QStringLiteral("WithBase"))->click();
        QTest::keyClicks(ui.find(QStringLiteral("GOSAinput1")), QStringLiteral("2"));
        QTest::keyClicks(ui.find(QStringLiteral("GOSAinput2")), QStringLiteral("3"));
        QTest::mouseClick(ui.find(QStringLiteral("CalcButtonSArea")), Qt::LeftButton);
        pages->setCurrentIndex(3);
        QTest::mouseClick(ui.find(QStringLiteral("GOVItem5")), Qt::LeftButton);
        QTest::keyClicks(ui.find(QStringLiteral("GOVinput1")), QStringLiteral("5"));
        QTest::mouseClick(ui.find(QStringLiteral("CalcButtonVolume")), Qt::LeftButton);
        ui.find<QAction>(QStringLiteral("Working1"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(ui.window->workingForm()));
        save(ui.window->workingForm(), QStringLiteral("working"));
        // The sheet that Print writes, as a PDF.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_.filePath(QStringLiteral("working-print.pdf")));
        ui.window->workingForm()->print(printer);
        ui.window->workingForm()->close();
    }
};

MENSORA_UI_TEST_MAIN(LanguageScreenshots)
#include "language_screenshots.moc"

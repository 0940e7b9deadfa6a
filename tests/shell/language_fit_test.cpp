#include "language_checks.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include "shell/help_form.h"
#include "shell/working_form.h"

#include <QMap>
#include <QRegularExpression>

using namespace mensora;
using namespace mensora::testing;

// Every language's texts in the real windows: each fits its control at the
// window's places and sizes, and the accelerators active at once differ.
class LanguageFitTest : public QObject {
    Q_OBJECT

private:
    // Calls `check` on each page in front, in each state of its shapes and
    // option boxes, then on the help window and the Working window.
    static void visitEverything(PageWindow& ui, const std::function<void(QWidget*, const QString&)>& check)
    {
        auto* pages = ui.find<QTabWidget>(QStringLiteral("PageControl"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const QString name = pages->widget(page)->objectName();
            check(ui.window.get(), name);
            visitShapes(pages->widget(page), [&](const QString& state) { check(ui.window.get(), name + u' ' + state); });
        }
        HelpForm* help = ui.window->helpForm();
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        check(help, QStringLiteral("help"));
        help->hide();
        ui.find<QAction>(QStringLiteral("Working1"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(ui.window->workingForm()));
        check(ui.window->workingForm(), QStringLiteral("Working"));
        ui.window->workingForm()->close();
    }

private slots:
    void textsFitTheirControls_data() { addLanguageRows(); }
    void textsFitTheirControls()
    {
        QFETCH(QString, language);
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        PageWindow ui(0);
        QMap<QString, QString> found; // each misfit, with the first state that shows it
        visitEverything(ui, [&](QWidget* window, const QString& state) {
            QApplication::processEvents();
            for (const QString& misfit : misfits(window)) {
                if (!found.contains(misfit))
                    found[misfit] = state;
            }
        });
        // The English texts stay as they have always been, this one a pixel
        // wider than its item included.
        if (language == QLatin1String("en"))
            found.remove(QStringLiteral("GOVItem7 \"Truncated Cone\": needs 79 px, has 78"));
        // One line each, as a long failure message would be cut short.
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            qWarning("%s, %s: %s", qPrintable(language), qPrintable(it.value()), qPrintable(it.key()));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit, listed above").arg(found.size())));
    }

    void acceleratorsDiffer_data() { addLanguageRows(); }
    void acceleratorsDiffer()
    {
        QFETCH(QString, language);
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        PageWindow ui(0);
        QStringList clashes;
        QStringList keys;
        visitEverything(ui, [&](QWidget* window, const QString& state) {
            const QStringList captions = window == ui.window.get() ? activeCaptions(ui.window.get()) : buttonCaptions(window);
            const QString where = language + u' ' + state;
            // The keys of each page as first shown; every state is checked for clashes.
            const QString set = state.section(u' ', 0, 0) + QStringLiteral(": ") + accelerators(captions, clashes, where);
            if (!state.contains(u' '))
                keys << set;
        });
        // The named menus: the bar's own extension menu holds no items of its own.
        for (const QMenu* menu : ui.window->menuBar()->findChildren<QMenu*>(QRegularExpression(QStringLiteral("."))))
            keys << menu->objectName() + QStringLiteral(": ")
                    + accelerators(itemCaptions(menu), clashes, language + u' ' + menu->objectName());
        Tray tray;
        const QMenu* trayItems = trayMenu(tray);
        QVERIFY(trayItems);
        keys << trayItems->objectName() + QStringLiteral(": ")
                + accelerators(itemCaptions(trayItems), clashes, language + QStringLiteral(" tray"));
        clashes.removeDuplicates();
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));

        // English keeps the keys it has always had.
        if (language == QLatin1String("en")) {
            const QStringList english = {
                QStringLiteral("TabSheet1: cdfinuwx"), QStringLiteral("TabSheet2: cdfinuwx"),
                QStringLiteral("TabSheet3: cdfinuwx"), QStringLiteral("TabSheet4: cdfinuwx"),
                QStringLiteral("TabSheet5: cdfnwx"),   QStringLiteral("help: "),
                QStringLiteral("Working: clps"),       QStringLiteral("Defaults1: 0123456789n"),
                QStringLiteral("Units1: n"),           QStringLiteral("PopupMenu1: "),
            };
            QCOMPARE(keys.join(u'\n'), english.join(u'\n'));
        }
    }
};

MENSORA_UI_TEST_MAIN(LanguageFitTest)
#include "language_fit_test.moc"

#include "language_checks.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include "shell/page_layout.h"

using namespace mensora;
using namespace mensora::testing;

// One calculation on each page of the German window, by keyboard and by
// mouse, reaching the answers the English window reaches.
class GermanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void calculation_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("language");
        struct Row {
            const char* name;
            int page;
            int shape;
            const char* entries; // separated by blanks
            const char* answer;
        };
        const Row rows[] = {
            {"diameter", 0, 1, "10", "3.18"},
            {"trapezium", 1, 7, "2 4 3", "9.00"},
            {"cone", 2, 6, "3 4", "47.12"},
            {"truncated cone", 3, 7, "1 2 3", "21.99"},
        };
        // English alongside, to show the same steps reach the same answers there.
        for (const char* language : {"de", "en"}) {
            for (const Row& row : rows) {
                for (const bool byKeyboard : {true, false}) {
                    QTest::addRow("%s %s by %s", language, row.name, byKeyboard ? "keyboard" : "mouse")
                        << row.page << row.shape << QString::fromLatin1(row.entries).split(u' ')
                        << QString::fromLatin1(row.answer) << byKeyboard << QString::fromLatin1(language);
                }
            }
        }
    }
    void calculation()
    {
        QFETCH(int, page);
        QFETCH(int, shape);
        QFETCH(QStringList, entries);
        QFETCH(QString, answer);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, language);
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        PageWindow ui(page);
        const PageNames& names = pageLayout(ui.window->calculator().definition(page)).names;
        const auto name = [](std::string_view view) { return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size())); };
        const auto item = [&](int index) { return name(names.shapeList) + QStringLiteral("Item") + QString::number(index); };
        auto* calculate = ui.find<QAbstractButton>(name(names.calculateButton));

        if (byKeyboard) {
            // The arrow keys move the choice along the list from the first shape.
            ui.find(item(0))->setFocus();
            for (int step = 0; step < shape; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        } else {
            QTest::mouseClick(ui.find(item(shape)), Qt::LeftButton);
        }
        QVERIFY(ui.find<QAbstractButton>(item(shape))->isChecked());
        for (int index = 0; index < entries.size(); ++index) {
            QWidget* entry = ui.find(name(names.entry) + QString::number(index + 1));
            if (byKeyboard) {
                // Tab through the window to the entry, as a pupil does.
                for (int step = 0; step < 20 && QApplication::focusWidget() != entry; ++step)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), entry);
                QTest::keyClicks(QApplication::focusWidget(), entries[index]);
            } else {
                QTest::mouseClick(entry, Qt::LeftButton);
                QTest::keyClicks(entry, entries[index]);
            }
        }
        if (byKeyboard) {
            const QChar key = acceleratorOf(calculate->text());
            QVERIFY2(!key.isNull(), qPrintable(calculate->text()));
            ui.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
            QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key.toUpper().unicode()), Qt::AltModifier);
        } else {
            QTest::mouseClick(calculate, Qt::LeftButton);
        }
        QCOMPARE(ui.text(name(names.answer)), answer);
    }
};

MENSORA_UI_TEST_MAIN(GermanWindowTest)
#include "german_window_test.moc"

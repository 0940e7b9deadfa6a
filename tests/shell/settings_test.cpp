/*
 * Covers how stored settings are read, how they are handed over for writing, and how they shape a
 * new window. The tests put values straight into QSettings inside a sandbox, then read them
 * through the settings code or start a window on them. A sandbox has to be in place before the
 * first QSettings object of a test, and it outlives the windows so that a later one finds what an
 * earlier one stored.
 */
#include "shell/settings.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAction>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

// Lets the struct serve as a column type in the test data; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(mensora::StoredSettings)

// Reading the stored values, with good, missing and garbage ones.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void readGivesValueOrDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        // An invalid QVariant stands for a key that is not stored. The fallback 7 differs from the
        // built-in 0, 341 and 136, so it can come just from the argument given to the read.
        QTest::newRow("missing") << QVariant() << 7;
        QTest::newRow("whole number") << QVariant(u"12"_s) << 12;
        QTest::newRow("negative") << QVariant(u"-40"_s) << -40;
        QTest::newRow("largest") << QVariant(u"2147483647"_s) << 2147483647;
        QTest::newRow("smallest") << QVariant(u"-2147483648"_s) << -2147483647 - 1;
        // One past the largest int: it has to fall back to 7, not wrap round to -2147483648.
        QTest::newRow("beyond 32 bits") << QVariant(u"2147483648"_s) << 7;
        QTest::newRow("far beyond") << QVariant(u"99999999999999999999999"_s) << 7;
        QTest::newRow("not a number") << QVariant(u"left"_s) << 7;
        QTest::newRow("empty") << QVariant(u""_s) << 7;
        QTest::newRow("lone minus") << QVariant(u"-"_s) << 7;
        QTest::newRow("fraction") << QVariant(u"3.5"_s) << 7;
        QTest::newRow("blank inside") << QVariant(u"1 2"_s) << 7;
        QTest::newRow("not text") << QVariant(QStringList{u"1"_s, u"2"_s}) << 7;
    }
    void readGivesValueOrDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        SettingsSandbox sandbox;
        {
            // The block ends the life of `store`, whose destructor writes out pending changes,
            // before the values are read.
            QSettings store;
            // The same value goes under the three keys, so one row tests the reading of each
            // number.
            for (const char* key : {"Decimal Number", "Left", "Top"}) {
                if (stored.isValid())
                    store.setValue(key, stored);
            }
        }
        const StoredSettings values = Settings::read({7, 7, 7});
        QCOMPARE(values.decimals, read);
        QCOMPARE(values.left, read);
        QCOMPARE(values.top, read);
    }

    // The registry keeps a QString as text (REG_SZ) and an int as a number
    // (REG_DWORD); the INI file of other systems cannot tell them apart, so
    // the values are checked where they are handed to QSettings.
    void valuesAreWrittenAsText_data()
    {
        QTest::addColumn<StoredSettings>("values");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("defaults") << StoredSettings{} << QStringList{u"0"_s, u"341"_s, u"136"_s, u""_s};
        // The fields are filled in order: decimals, left, top, unit. The texts follow the same
        // order as the keys in the test.
        QTest::newRow("negative and large") << StoredSettings{12, -1200, 2147483647, LengthUnit::Millimetre}
                                            << QStringList{u"12"_s, u"-1200"_s, u"2147483647"_s, u"mm"_s};
    }
    void valuesAreWrittenAsText()
    {
        QFETCH(StoredSettings, values);
        QFETCH(QStringList, texts);
        const QStringList keys{u"Decimal Number"_s, u"Left"_s, u"Top"_s, u"Unit"_s};
        // Nothing is stored here; the pairs are examined as they are before QSettings gets them.
        const auto entries = Settings::entries(values);
        for (int i = 0; i < 4; ++i) {
            const auto& [key, value] = entries[i];
            QCOMPARE(key, keys[i]);
            // The type is checked separately because toString would turn an int 12 into the same
            // "12" and hide the difference.
            QCOMPARE(value.typeId(), QMetaType::QString);
            QCOMPARE(value.toString(), texts[i]);
        }
    }

    // The unit is stored as its symbol; any other value reads as no unit.
    void unitReadsFromItsSymbol_data()
    {
        QTest::addColumn<QVariant>("stored");
        // Kept as an int so that the comparison can print both values when it fails.
        QTest::addColumn<int>("unit"); // as LengthUnit
        QTest::newRow("missing") << QVariant() << int(LengthUnit::None);
        QTest::newRow("centimetres") << QVariant(u"cm"_s) << int(LengthUnit::Centimetre);
        QTest::newRow("feet") << QVariant(u"ft"_s) << int(LengthUnit::Foot);
        QTest::newRow("none") << QVariant(u""_s) << int(LengthUnit::None);
        QTest::newRow("unknown") << QVariant(u"yd"_s) << int(LengthUnit::None);
        // Symbols match exactly: neither case nor a trailing blank is forgiven.
        QTest::newRow("capitals") << QVariant(u"CM"_s) << int(LengthUnit::None);
        QTest::newRow("blank after") << QVariant(u"cm "_s) << int(LengthUnit::None);
        // QVariant converts a list of one item to that item's text, so plain conversion would give
        // "cm"; the row expects a list to be refused.
        QTest::newRow("not text") << QVariant(QStringList{u"cm"_s}) << int(LengthUnit::None);
    }
    void unitReadsFromItsSymbol()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, unit);
        SettingsSandbox sandbox;
        if (stored.isValid())
            QSettings().setValue(u"Unit"_s, stored);
        QCOMPARE(int(Settings::read().unit), unit);
    }

    // Exit stores the unit chosen, and the next start has it checked and in
    // use; a stored value that is no unit's starts with no unit.
    void unitIsKeptThroughExitAndRestart()
    {
        SettingsSandbox sandbox;
        {
            WindowFixture ui;
            ui.find<QAction>("UnitFT")->trigger();
            ui.find<QAction>("Exit1")->trigger();
            // Read while the first window still exists, so the value must come from the exit
            // action and not from closing the window.
            QCOMPARE(QSettings().value(u"Unit"_s).toString(), u"ft"_s);
        }
        {
            // A second window in the same sandbox plays the restart. The menu, the calculator and
            // the label are checked separately, as a unit could reach one without the others.
            WindowFixture next;
            QVERIFY(next.find<QAction>("UnitFT")->isChecked());
            QVERIFY(!next.find<QAction>("UnitNone")->isChecked());
            QCOMPARE(next.window->calculator().unit(), LengthUnit::Foot);
            QCOMPARE(next.text("CIRCUnit"), u"ft"_s);
        }
        QSettings().setValue(u"Unit"_s, u"furlong"_s);
        WindowFixture unknown;
        QVERIFY(unknown.find<QAction>("UnitNone")->isChecked());
        QCOMPARE(unknown.window->calculator().unit(), LengthUnit::None);
        // isVisibleTo asks whether the label would show along with its window, so the result does
        // not depend on the window being on screen.
        QVERIFY(!unknown.find("CIRCUnit")->isVisibleTo(unknown.window.get()));
    }

    // Reading an empty store has to give the defaults without leaving a file behind.
    void readingCreatesNothing()
    {
        SettingsSandbox sandbox;
        const StoredSettings values = Settings::read();
        QCOMPARE(values.decimals, 0);
        QCOMPARE(values.left, 341);
        QCOMPARE(values.top, 136);
        QVERIFY(!sandbox.written());
    }

    void storedValuesShapeTheWindow()
    {
        SettingsSandbox sandbox;
        {
            QSettings store;
            store.setValue(u"Decimal Number"_s, u"12"_s);
            store.setValue(u"Left"_s, u"120"_s);
            // One bad value must not spoil the others: Left stays 120 while Top falls back to 136.
            store.setValue(u"Top"_s, u"not a number"_s);
        }
        WindowFixture ui;
        // The stored place is the outer corner, window frame included.
        QCOMPARE(ui.window->frameGeometry().topLeft(), QPoint(120, 136));
        QCOMPARE(ui.window->calculator().decimals(), 12);
        QTest::keyClicks(ui.find("CIRCInput1"), u"1"_s);
        QTest::keyClick(ui.window.get(), Qt::Key_U, Qt::AltModifier);
        // Twice pi is 6.283185307179586..., which rounded to 12 places ends in 180; the last zero
        // has to be kept.
        QCOMPARE(ui.text("CIRCAnswer"), QStringLiteral("6.283185307180"));
    }
};

// The window stands where it is put: on a desktop screen of 1920 x 1080,
// not the offscreen default of 800 x 800, which the default place overhangs.
MENSORA_UI_TEST_MAIN_ON_SCREENS(SettingsTest, MENSORA_TEST_SCREENS "/desktop.json")
#include "settings_test.moc"

#include "shell/settings.h"
#include "window_fixture.h"
#include "ui_test_main.h"

using namespace mensora;
using namespace mensora::testing;

Q_DECLARE_METATYPE(mensora::StoredSettings)

// Reading the three stored values, with good, missing and garbage ones.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void readGivesValueOrDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("missing") << QVariant() << 7;
        QTest::newRow("whole number") << QVariant("12") << 12;
        QTest::newRow("negative") << QVariant("-40") << -40;
        QTest::newRow("largest") << QVariant("2147483647") << 2147483647;
        QTest::newRow("smallest") << QVariant("-2147483648") << -2147483647 - 1;
        QTest::newRow("beyond 32 bits") << QVariant("2147483648") << 7;
        QTest::newRow("far beyond") << QVariant("99999999999999999999999") << 7;
        QTest::newRow("not a number") << QVariant("left") << 7;
        QTest::newRow("empty") << QVariant("") << 7;
        QTest::newRow("lone minus") << QVariant("-") << 7;
        QTest::newRow("fraction") << QVariant("3.5") << 7;
        QTest::newRow("blank inside") << QVariant("1 2") << 7;
        QTest::newRow("not text") << QVariant(QStringList{"1", "2"}) << 7;
    }
    void readGivesValueOrDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        SettingsSandbox sandbox;
        {
            QSettings store;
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
        QTest::newRow("defaults") << StoredSettings{} << QStringList{"0", "341", "136"};
        QTest::newRow("negative and large") << StoredSettings{12, -1200, 2147483647}
                                            << QStringList{"12", "-1200", "2147483647"};
    }
    void valuesAreWrittenAsText()
    {
        QFETCH(StoredSettings, values);
        QFETCH(QStringList, texts);
        const QStringList keys{"Decimal Number", "Left", "Top"};
        const auto entries = Settings::entries(values);
        for (int i = 0; i < 3; ++i) {
            const auto& [key, value] = entries[i];
            QCOMPARE(key, keys[i]);
            QCOMPARE(value.typeId(), QMetaType::QString);
            QCOMPARE(value.toString(), texts[i]);
        }
    }

    void readingCreatesNothing()
    {
        SettingsSandbox sandbox;
        const StoredSettings values = Settings::read();
        QCOMPARE(values.decimals, 0);
        QCOMPARE(values.left, 341);
        QCOMPARE(values.top, 136);
        QVERIFY(!QFile::exists(sandbox.file()));
    }

    void storedValuesShapeTheWindow()
    {
        SettingsSandbox sandbox;
        {
            QSettings store;
            store.setValue("Decimal Number", "12");
            store.setValue("Left", "120");
            store.setValue("Top", "not a number");
        }
        WindowFixture ui;
        QCOMPARE(ui.window->pos(), QPoint(120, 136));
        QCOMPARE(ui.window->calculator().decimals(), 12);
        QTest::keyClicks(ui.find("CIRCInput1"), "1");
        QTest::keyClick(ui.window.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(ui.text("CIRCAnswer"), QStringLiteral("6.283185307200"));
    }
};

MENSORA_UI_TEST_MAIN(SettingsTest)
#include "settings_test.moc"

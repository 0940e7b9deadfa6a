/*
 * Checks how the program picks its interface language, how a translation is installed and removed,
 * and which decimal mark goes with it. An installed language is state of the whole process:
 * pageText, QCoreApplication::translate and decimalMark all answer from it, so each test has to
 * start with none installed. The functions ending in _data fill a table, and the function of the
 * same name runs once for each row. The tests of choosing a language and of typing the mark
 * install nothing; they pass in what they need.
 */
#include "pages/surface_area_page.h"
#include "shell/language.h"
#include "shell/page_controls.h"
#include "ui_test_main.h"

#include <QCoreApplication>
#include <QTest>

using namespace mensora;
using namespace Qt::StringLiterals;

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and every data row, also when a failed QVERIFY
    // or QCOMPARE has returned early. Some tests leave German installed and rely on it. It also
    // runs where nothing was installed, so removeLanguage has to bear that.
    void cleanup() { removeLanguage(); }

    // An empty request means that none was made, and the user's list decides. The list is in order
    // of preference: with pt-BR, fr-CA, de the first is not spoken and is passed over, fr-CA
    // matches by its language part, and de is not reached.
    void choosesFromTheUsersLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("first spoken") << QStringList{u"de-DE"_s, u"en"_s} << QString() << u"de"_s;
        QTest::newRow("preference order") << QStringList{u"pt-BR"_s, u"fr-CA"_s, u"de"_s} << QString() << u"fr"_s;
        // English counts as a spoken language although it has no catalogue. If it were skipped for
        // that, this user would get Spanish.
        QTest::newRow("English preferred") << QStringList{u"en-GB"_s, u"es"_s} << QString() << u"en"_s;
        QTest::newRow("underscore form") << QStringList{u"es_ES"_s} << QString() << u"es"_s;
        QTest::newRow("none spoken") << QStringList{u"pt-BR"_s} << QString() << u"en"_s;
        QTest::newRow("no languages") << QStringList() << QString() << u"en"_s;
        QTest::newRow("requested overrides") << QStringList{u"de-DE"_s} << u"fr"_s << u"fr"_s;
        QTest::newRow("requested with region") << QStringList() << u"de-AT"_s << u"de"_s;
        QTest::newRow("requested English") << QStringList{u"de-DE"_s} << u"en"_s << u"en"_s;
        // An unknown request gives English and does not fall back on the user's list, which would
        // have given German here.
        QTest::newRow("requested unknown") << QStringList{u"de-DE"_s} << u"xx"_s << u"en"_s;
    }
    void choosesFromTheUsersLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, requested);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(uiLanguages, requested), chosen);
    }

    // Decides whether --language earns its line on standard error: a code
    // that merely begins like a spoken one is still unknown.
    void knowsTheLanguagesItSpeaks()
    {
        // Letter case, the region and the choice of hyphen or underscore make no difference to the
        // match.
        for (const QString& code : {u"en"_s, u"EN-us"_s, u"de_DE"_s, u"fr"_s, u"es-MX"_s})
            QVERIFY2(speaksLanguage(code), qPrintable(code));
        // The empty code is unknown here, while chooseLanguage takes an empty request as no
        // request.
        for (const QString& code : {u"english"_s, u"deu"_s, u"xx"_s, QString()})
            QVERIFY2(!speaksLanguage(code), qPrintable(code));
    }

    // Each catalogue is compiled in and speaks for the page tables, the
    // window and Qt's own controls; English needs none.
    void installsTheCataloguesCompiledIn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("circumference");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << u"de"_s << u"Umfang"_s << u"Abbrechen"_s;
        QTest::newRow("fr") << u"fr"_s << u"Périmètre"_s << u"Annuler"_s;
        QTest::newRow("es") << u"es"_s << u"Longitud"_s << u"Cancelar"_s;
        // Installing English succeeds too, and the source texts come back as they are.
        QTest::newRow("en") << u"en"_s << u"Circumference"_s << u"Cancel"_s;
    }
    void installsTheCataloguesCompiledIn()
    {
        QFETCH(QString, code);
        QFETCH(QString, circumference);
        QFETCH(QString, cancel);
        QVERIFY(installLanguage(code));
        QCOMPARE(pageText("CirclePage", "Circumference"), circumference);
        // This text lies in one of Qt's own contexts, so the line fails if only the program's
        // catalogue was installed and not Qt's translations.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        removeLanguage();
        QCOMPARE(pageText("CirclePage", "Circumference"), u"Circumference"_s);
    }

    // A text several pages share is found from each page; a word the pages
    // mean differently is found in the page's own context.
    void findsSharedAndPageTexts()
    {
        QVERIFY(installLanguage(u"de"_s));
        QCOMPARE(pageText("VolumePage", "Calc&ulate"), u"&Berechnen"_s);
        QCOMPARE(pageText("AreaPage", "Please input the length of the base!"), u"Bitte die Länge der Grundseite eingeben!"_s);
        // The same English sentence as on the area page, with other German. A lookup that ignored
        // the context would fail one of the two comparisons.
        QCOMPARE(pageText("VolumePage", "Please input the length of the base!"), u"Bitte die Länge l eingeben!"_s);
    }

    // A text filed with a disambiguation: the curved surface's title,
    // beside the whole surface's.
    void findsADisambiguatedText()
    {
        QVERIFY(installLanguage(u"de"_s));
        const TranslatableText curved = surface_area_page::shapes[4].untickedTitle;
        // Guards the index: if the shapes are reordered, the test stops here and not at a puzzling
        // German mismatch below.
        QCOMPARE(curved.text, "Curved Surface Area of a Cylinder");
        QCOMPARE(pageText("SurfaceAreaPage", curved.text, curved.disambiguation), u"Mantelfläche eines Zylinders"_s);
        QCOMPARE(pageText("SurfaceAreaPage", surface_area_page::shapes[4].title), u"Oberfläche eines Zylinders"_s);
        removeLanguage();
        // With no catalogue the lookup gives the bare source text, without the disambiguation.
        QCOMPARE(pageText("SurfaceAreaPage", curved.text, curved.disambiguation), u"Curved Surface Area of a Cylinder"_s);
    }

    void refusesALanguageWithNoCatalogue()
    {
        // German goes in first so that the refused call has something to displace. Afterwards the
        // texts are English: a refusal does not keep the earlier language.
        QVERIFY(installLanguage(u"de"_s));
        QVERIFY(!installLanguage(u"pt"_s));
        QCOMPARE(pageText("CirclePage", "Diameter"), u"Diameter"_s);
        // The comparison depends on the order, with English first.
        QCOMPARE(availableLanguages(), (QStringList{u"en"_s, u"de"_s, u"fr"_s, u"es"_s}));
    }

    // English types the point from the point key and from the keypad's
    // decimal key, which German, French and Spanish keyboards label with a
    // comma; the main keyboard's comma stays refused. The comma languages
    // type the comma from all three.
    void decimalKeysTypeTheMark_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        const int point = int(DecimalMark::Point);
        const int comma = int(DecimalMark::Comma);
        // The test types 12, then the key of the row, then 5. A refused key therefore leaves 125,
        // while 12.5 or 12,5 shows which mark went in.
        QTest::newRow("point: main comma") << point << int(Qt::Key_Comma) << u","_s << int(Qt::NoModifier) << u"125"_s;
        QTest::newRow("point: main point") << point << int(Qt::Key_Period) << u"."_s << int(Qt::NoModifier) << u"12.5"_s;
        // Key and text are those of the refused main comma; only the keypad modifier tells the two
        // apart.
        QTest::newRow("point: keypad comma") << point << int(Qt::Key_Comma) << u","_s << int(Qt::KeypadModifier) << u"12.5"_s;
        QTest::newRow("point: keypad point") << point << int(Qt::Key_Period) << u"."_s << int(Qt::KeypadModifier) << u"12.5"_s;
        QTest::newRow("comma: main comma") << comma << int(Qt::Key_Comma) << u","_s << int(Qt::NoModifier) << u"12,5"_s;
        QTest::newRow("comma: main point") << comma << int(Qt::Key_Period) << u"."_s << int(Qt::NoModifier) << u"12,5"_s;
        QTest::newRow("comma: keypad comma") << comma << int(Qt::Key_Comma) << u","_s << int(Qt::KeypadModifier) << u"12,5"_s;
        QTest::newRow("comma: keypad point") << comma << int(Qt::Key_Period) << u"."_s << int(Qt::KeypadModifier) << u"12,5"_s;
    }
    void decimalKeysTypeTheMark()
    {
        QFETCH(int, mark);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        // The entry gets its mark as an argument, so the rows for the comma need no installed
        // language.
        NumericEntry entry(DecimalMark(mark), {}, nullptr);
        QTest::keyClicks(&entry, u"12"_s);
        QTest::sendKeyEvent(QTest::Click, &entry, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QTest::keyClicks(&entry, u"5"_s);
        QCOMPARE(entry.text(), shown);
    }

    void installedLanguageGivesTheMark_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("mark");
        QTest::newRow("en") << u"en"_s << int(DecimalMark::Point);
        for (const char* code : {"de", "fr", "es"})
            QTest::newRow(code) << QString::fromLatin1(code) << int(DecimalMark::Comma);
    }
    void installedLanguageGivesTheMark()
    {
        QFETCH(QString, language);
        QFETCH(int, mark);
        QVERIFY(installLanguage(language));
        QCOMPARE(int(decimalMark()), mark);
        removeLanguage();
        // The mark goes back together with the texts; a comma left behind would change how later
        // entries are read.
        QCOMPARE(decimalMark(), DecimalMark::Point);
    }
};

MENSORA_UI_TEST_MAIN(LanguageTest)

#include "language_test.moc"

/*
 * Checks the page at tab index 4 of a real window: its labels, pictures, palette, hints, hover
 * colours and links, and how it shares the keyboard with the calculator page at index 0. Widgets
 * are looked up by object name, so renaming one in the window breaks the lookup here. Each test
 * starts from a window built by init, which also brings the page to the front. Clicked links end
 * in a scoped handler that collects the addresses, and these are compared with the Contact
 * constants.
 */
#include "shell/about_page.h"
#include "widgets/oxurllabel.h"
#include "widgets/urlopener.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

// The About page: its texts, pictures and the two links.
class AboutPageTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so that destruction in reverse order would also take the window
    // down first.
    std::unique_ptr<SettingsSandbox> sandbox_;
    std::unique_ptr<WindowFixture> ui_;

    OxUrlLabel* link(const char* name) const { return ui_->find<OxUrlLabel>(name); }

private slots:
    void init()
    {
        // Qt Test runs init before each test function, so a palette or a typed entry from one test
        // can't reach the next. The sandbox has to stand before the window is built.
        sandbox_ = std::make_unique<SettingsSandbox>();
        ui_ = std::make_unique<WindowFixture>();
        ui_->find<QTabWidget>("PageControl")->setCurrentIndex(4);
    }
    void cleanup()
    {
        // The reverse of init: the window goes while its sandbox still exists.
        ui_.reset();
        sandbox_.reset();
    }

    void showsItsTexts()
    {
        QCOMPARE(ui_->text("Label9"), QStringLiteral("Made in England"));
        QCOMPARE(ui_->text("Label2"), QStringLiteral("Please visit me at :-"));
        QVERIFY(ui_->text("Label14").contains(QStringLiteral("C++")));
        QVERIFY(ui_->text("Label14").contains(QStringLiteral("Qt")));
        QCOMPARE(ui_->find<QLabel>("Image2")->toolTip(), QStringLiteral("Rule Britannia"));
        QVERIFY(!ui_->find<QLabel>("Image2")->pixmap().isNull());
        QVERIFY(!ui_->find<QLabel>("Image3")->pixmap().isNull());
        QCOMPARE(link("OxUrlLabel1")->text(), QStringLiteral("http://") + Contact::webAddress);
        QCOMPARE(link("OxUrlLabel2")->text(), Contact::mailAddress);
    }

    // The invitation stays black where the desktop writes in another
    // colour; the other labels follow the desktop.
    void invitationIsBlackWhateverThePalette()
    {
        // White is set on the window alone. Label2 inherits it, while Label14 must keep a black of
        // its own; a black palette here could not tell the two apart.
        QPalette light = ui_->window->palette();
        light.setColor(QPalette::WindowText, Qt::white);
        ui_->window->setPalette(light);
        QCOMPARE(ui_->find("Label14")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(ui_->find("Label2")->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void hintsAsThePageSetsThem()
    {
        QCOMPARE(link("OxUrlLabel1")->toolTip(), QStringLiteral(" Please sign my Guestbook "));
        QVERIFY(link("OxUrlLabel1")->showHint());
        // The mail link carries its link as its hint but never shows it.
        QCOMPARE(link("OxUrlLabel2")->toolTip(), link("OxUrlLabel2")->buildUrl());
        QVERIFY(!link("OxUrlLabel2")->showHint());
    }

    void linksOpenExactlyTheirLink()
    {
        QStringList opened;
        UrlOpener::ScopedHandler opener([&](const QString& url) { opened << url; });
        QTest::mouseClick(link("OxUrlLabel1"), Qt::LeftButton);
        QTest::mouseClick(link("OxUrlLabel2"), Qt::LeftButton);
        // Join puts a break between items and the last one is added by hand. An empty item
        // therefore gives two breaks in a row: "a", "", "b" becomes a%0D%0A%0D%0Ab%0D%0A.
        const QString body = Contact::mailBody.join(QStringLiteral("%0D%0A")) + QStringLiteral("%0D%0A");
        // Comparing the whole list also proves that each click opened one link, in the order
        // clicked.
        QCOMPARE(opened, (QStringList{Contact::webAddress, QStringLiteral("mailto:") + Contact::mailAddress
                                                             + QStringLiteral("?Subject=") + Contact::mailSubject
                                                             + QStringLiteral("&Body=") + body}));
        // Two line breaks after the third line, two between the first and third.
        QVERIFY(body.endsWith(QStringLiteral("?%0D%0A%0D%0A")));
        QVERIFY(body.contains(QStringLiteral("developed.%0D%0A%0D%0AWhere")));
    }

    void hoverTurnsALinkRed()
    {
        OxUrlLabel* web = link("OxUrlLabel1");
        QCOMPARE(web->textColor(), QColor(Qt::blue));
        // The events are sent straight to the label, so the test doesn't depend on where the real
        // pointer is. sendEvent returns after delivery, so the colour can be read at once.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(web, &enter);
        QCOMPARE(web->textColor(), QColor(Qt::red));
        QVERIFY(web->font().underline());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(web, &leave);
        QCOMPARE(web->textColor(), QColor(Qt::blue));
        QVERIFY(!web->font().underline());
    }

    // The page in front has the keyboard, not an entry hidden behind it;
    // coming back to a calculator page gives the entry its focus again.
    void keysGoToThePageInFront()
    {
        auto* pages = ui_->find<QTabWidget>("PageControl");
        // The first round finds the entry empty, the second finds the 5 typed at the end of the
        // first. In both, the 57 typed with the link in focus must leave the entry as it was.
        for (const char* entryHolds : {"", "5"}) {
            QCOMPARE(ui_->focusName(), QStringLiteral("OxUrlLabel1"));
            QTest::keyClicks(nullptr, u"57"_s);
            QCOMPARE(ui_->text("CIRCInput1"), QString::fromLatin1(entryHolds));
            pages->setCurrentIndex(0);
            QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
            QTest::keyClicks(nullptr, u"5"_s);
            pages->setCurrentIndex(4);
        }
    }

    void enteringThePageChangesNothing()
    {
        auto* pages = ui_->find<QTabWidget>("PageControl");
        pages->setCurrentIndex(0);
        // Moves the circle page off its first item, so that a reset on the way to the About page
        // would show in the shape code, the entry and the title.
        QTest::mouseClick(ui_->find("CIRCItem1"), Qt::LeftButton);
        QTest::keyClicks(ui_->find("CIRCInput1"), u"10"_s);
        pages->setCurrentIndex(4);
        QCOMPARE(ui_->window->calculator().shapeCode(), 2);
        QCOMPARE(ui_->text("CIRCInput1"), QStringLiteral("10"));
        QCOMPARE(ui_->text("name01"), QStringLiteral("Diameter of a Circle"));
    }
};

MENSORA_UI_TEST_MAIN(AboutPageTest)
#include "about_page_test.moc"

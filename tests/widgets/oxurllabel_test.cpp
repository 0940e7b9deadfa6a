/*
 * Checks a link label from outside: the link it builds from its properties, how its tooltip,
 * colour and font follow those properties and the mouse, and which gestures open the link. Most
 * tests are tables: a slot ending in _data fills the rows, and Qt Test runs the slot of the same
 * name without the ending once for each row, with a new label each time. Mouse, key and hover
 * events are sent straight to the widget, so no real pointer is needed. Opened links end in a
 * list, through a scoped UrlOpener handler for gestures and through Qt's URL handlers for
 * openUrl(), so no browser starts.
 */
#include "widgets/oxurllabel.h"
#include "widgets/urlopener.h"
#include "ui_test_main.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;
using mensora::OxUrlLabel;
using mensora::UrlOpener;
using UrlType = OxUrlLabel::TUrlType;

namespace {

const QColor kNavy(0, 0, 128);

// Reads the WindowText role of the palette, so the colour checks hold only while the label keeps
// its colour in that role.
QColor textColor(const QWidget& widget)
{
    return widget.palette().color(QPalette::WindowText);
}

// Names the styles that are set, in a fixed order, so one string comparison covers all four flags:
// bold with underline gives "bold underline", a plain font an empty string.
QString styleOf(const QFont& font)
{
    QStringList style;
    if (font.bold())
        style << u"bold"_s;
    if (font.italic())
        style << u"italic"_s;
    if (font.strikeOut())
        style << u"strikeout"_s;
    if (font.underline())
        style << u"underline"_s;
    return style.join(u' ');
}

// Delivers the event before returning, so the caller can check the label at once. The point serves
// as both local and window position; only the global position is mapped.
void sendEnter(QWidget& widget)
{
    const QPointF inside(2, 2);
    QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
    QCoreApplication::sendEvent(&widget, &enter);
}

void sendLeave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// Unscoped, as the table column is an int: click_data() converts each value to int and click()
// casts it back.
enum Gesture { LeftClick, RightClick, ReleasedOutside, DoubleClick, EnterKey, SpaceKey, OtherKey };

void perform(Gesture gesture, QWidget& widget)
{
    switch (gesture) {
    case LeftClick:
        QTest::mouseClick(&widget, Qt::LeftButton);
        break;
    case RightClick:
        QTest::mouseClick(&widget, Qt::RightButton);
        break;
    // The press lands on the label and the release above and to the left of it, so a label that
    // opened on the press alone would fail.
    case ReleasedOutside:
        QTest::mousePress(&widget, Qt::LeftButton);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(-5, -5));
        break;
    // A whole click comes first, then the double-click event and the release that ends it. The
    // table expects one opening for the entire sequence, not one for each release.
    case DoubleClick:
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::mouseDClick(&widget, Qt::LeftButton);
        QTest::mouseRelease(&widget, Qt::LeftButton);
        break;
    case EnterKey:
        QTest::keyClick(&widget, Qt::Key_Return);
        break;
    case SpaceKey:
        QTest::keyClick(&widget, Qt::Key_Space);
        break;
    case OtherKey:
        QTest::keyClick(&widget, Qt::Key_A);
        break;
    }
}

} // namespace

// Stands in for the browser and the mail program.
class DesktopUrlCatcher : public QObject {
    Q_OBJECT
public:
    DesktopUrlCatcher()
    {
        // The slot is found by its name at run time, so receive() must stay a slot that takes a
        // QUrl. A row of desktopOpener_data() with another scheme needs that scheme here and in
        // the destructor, or its link passes the catcher by.
        for (QLatin1StringView scheme : {"http"_L1, "mailto"_L1, "news"_L1})
            QDesktopServices::setUrlHandler(scheme, this, "receive");
    }
    ~DesktopUrlCatcher() override
    {
        // URL handlers belong to the whole process, so they are taken back when the test that
        // needed them ends.
        for (QLatin1StringView scheme : {"http"_L1, "mailto"_L1, "news"_L1})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;

public slots:
    void receive(const QUrl& url) { urls << url; }
};

class OxUrlLabelTest : public QObject {
    Q_OBJECT

private slots:
    void newLabel();
    void buildUrl_data();
    void buildUrl();
    void linkPropertiesRefreshHint_data();
    void linkPropertiesRefreshHint();
    void switchingUrlHintOff_data();
    void switchingUrlHintOff();
    void tooltipShownOnlyWithShowHint();
    void hover_data();
    void hover();
    void detectMouseSwitchesUnderline();
    void click_data();
    void click();
    void desktopOpener_data();
    void desktopOpener();
};

void OxUrlLabelTest::newLabel()
{
    OxUrlLabel label;

    // Names, order and defaults of the stored settings.
    const QList<std::pair<QByteArray, QVariant>> expected = {
        {"ActiveColor", QColor(Qt::blue)},
        {"Bcc", QString()},
        {"Cc", QString()},
        {"CustomURLType", QString()},
        {"DetectMouse", true},
        {"InactiveColor", kNavy},
        {"MailBody", QStringList()},
        {"MailSubject", QString()},
        {"ShowUrlHint", true},
        {"UnderlineOnEnter", true},
        {"URLType", QVariant::fromValue(UrlType::utHttp)},
        {"URL", QString()},
        {"showHint", false},
    };
    // propertyOffset() skips the properties inherited from the base classes, which leaves the
    // label's own in the order of their declaration. Adding, renaming or moving one fails here.
    // The count is compared first, so the loop stays within both lists.
    const QMetaObject* meta = label.metaObject();
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + i);
        QCOMPARE(QByteArray(property.name()), expected[i].first);
        QCOMPARE(property.read(&label), expected[i].second);
    }

    QCOMPARE(textColor(label), kNavy);
    // The expected family depends on the fonts at hand: Tahoma where the font database has it,
    // Arial otherwise.
    const bool hasTahoma = QFontDatabase::families().contains(u"Tahoma"_s);
    QCOMPARE(label.font().family(), hasTahoma ? u"Tahoma"_s : u"Arial"_s);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label.toolTip(), u"http://"_s); // the hint rule ran once
}

// For every kind but mail the expected link is a prefix and the URL. For mail the parts that are
// not empty follow the address in the order subject, body, bcc, cc, the first after "?" and the
// others after "&".
void OxUrlLabelTest::buildUrl_data()
{
    QTest::addColumn<UrlType>("type");
    QTest::addColumn<QString>("customPrefix");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QString>("bcc");
    QTest::addColumn<QString>("cc");
    QTest::addColumn<QString>("expected");

    using enum OxUrlLabel::TUrlType;
    // Each body line ends in an encoded line break, the last one too, so "b" and an empty line
    // give "b%0D%0A%0D%0A".
    const QStringList body{u"b"_s, u""_s};
    // The mail parts are set on every other kind to show that they are ignored.
    QTest::newRow("custom, no prefix") << utCustom << "" << "abc" << "s" << body << "x" << "y" << "abc";
    QTest::newRow("custom as ftp") << utCustom << "ftp://" << "abc" << "s" << body << "x" << "y" << "ftp://abc";
    QTest::newRow("file") << utFile << "irc:" << "abc" << "s" << body << "x" << "y" << "file://abc";
    QTest::newRow("ftp") << utFtp << "" << "abc" << "s" << body << "x" << "y" << "ftp://abc";
    QTest::newRow("gopher") << utGopher << "" << "abc" << "s" << body << "x" << "y" << "gopher://abc";
    QTest::newRow("http") << utHttp << "" << "abc" << "s" << body << "x" << "y" << "http://abc";
    QTest::newRow("https") << utHttps << "" << "abc" << "s" << body << "x" << "y" << "https://abc";
    QTest::newRow("news") << utNews << "" << "abc" << "s" << body << "x" << "y" << "news:abc";
    QTest::newRow("telnet") << utTelnet << "" << "abc" << "s" << body << "x" << "y" << "telnet:abc";
    QTest::newRow("wais") << utWais << "" << "abc" << "s" << body << "x" << "y" << "wais:abc";
    // The blank is not encoded and "%41" is not decoded to "A".
    QTest::newRow("url taken as it is") << utHttp << "" << "a b/?x=%41" << "" << QStringList() << "" << ""
                                        << "http://a b/?x=%41";

    QTest::newRow("mail, bare") << utMail << "" << "abc" << "" << QStringList() << "" << "" << "mailto:abc";
    QTest::newRow("mail, every part, bcc before cc")
        << utMail << "" << "abc" << "s" << body << "x" << "y" << "mailto:abc?Subject=s&Body=b%0D%0A%0D%0A&Bcc=x&Cc=y";
    QTest::newRow("mail, body first without subject")
        << utMail << "" << "abc" << "" << body << "" << "" << "mailto:abc?Body=b%0D%0A%0D%0A";
    // An empty list leaves the Body part out, while the next row's list of one empty line keeps
    // it, as "Body=%0D%0A". What counts is whether the list has lines, not whether they have text.
    QTest::newRow("mail, empty body list") << utMail << "" << "abc" << "s" << QStringList() << "" << "y"
                                           << "mailto:abc?Subject=s&Cc=y";
    QTest::newRow("mail, one empty body line") << utMail << ""
                                               << "abc"
                                               << "" << QStringList{u""_s} << ""
                                               << ""
                                               << "mailto:abc?Body=%0D%0A";
    QTest::newRow("mail, cc alone") << utMail << "" << "abc" << "" << QStringList() << "" << "y" << "mailto:abc?Cc=y";
    // The "&", "?" and "%" stay as typed, and so do the bare \r and \n inside a line; only the
    // break that ends each line is encoded.
    QTest::newRow("mail, only line breaks encoded")
        << utMail << ""
        << "a b"
        << "Hi & bye?" << QStringList{u"50% = half"_s, u"x\ry\nz"_s} << "p q"
        << ""
        << "mailto:a b?Subject=Hi & bye?&Body=50% = half%0D%0Ax\ry\nz%0D%0A&Bcc=p q";
}

void OxUrlLabelTest::buildUrl()
{
    QFETCH(UrlType, type);
    QFETCH(QString, customPrefix);
    QFETCH(QString, url);
    QFETCH(QString, subject);
    QFETCH(QStringList, body);
    QFETCH(QString, bcc);
    QFETCH(QString, cc);
    QFETCH(QString, expected);

    OxUrlLabel label;
    label.setUrlType(type);
    label.setCustomUrlType(customPrefix);
    label.setUrl(url);
    label.setMailSubject(subject);
    label.setMailBody(body);
    label.setBcc(bcc);
    label.setCc(cc);

    QCOMPARE(label.buildUrl(), expected);
}

void OxUrlLabelTest::linkPropertiesRefreshHint_data()
{
    QTest::addColumn<UrlType>("type");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("refreshes");

    using enum OxUrlLabel::TUrlType;
    QTest::newRow("URL") << utMail << QByteArray("URL") << QVariant(u"xyz"_s) << true;
    QTest::newRow("URLType") << utMail << QByteArray("URLType") << QVariant::fromValue(utNews) << true;
    QTest::newRow("MailSubject") << utMail << QByteArray("MailSubject") << QVariant(u"s"_s) << true;
    QTest::newRow("MailBody") << utMail << QByteArray("MailBody") << QVariant(QStringList{u"b"_s}) << true;
    QTest::newRow("Bcc") << utMail << QByteArray("Bcc") << QVariant(u"x"_s) << true;
    QTest::newRow("Cc") << utMail << QByteArray("Cc") << QVariant(u"y"_s) << true;
    QTest::newRow("CustomURLType") << utCustom << QByteArray("CustomURLType") << QVariant(u"ftp://"_s) << false;
}

void OxUrlLabelTest::linkPropertiesRefreshHint()
{
    QFETCH(UrlType, type);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, refreshes);

    OxUrlLabel label;
    label.setUrlType(type);
    label.setUrl(u"abc"_s);
    const QString before = label.toolTip();
    QCOMPARE(before, label.buildUrl());

    // setProperty() returns false for a name that is no declared property, so a misspelled row
    // fails here.
    QVERIFY(label.setProperty(property, value));
    // Guards the row itself: with a value that left the link as it was, the next check would pass
    // whether or not the hint was refreshed.
    QVERIFY(label.buildUrl() != before);
    QCOMPARE(label.toolTip(), refreshes ? label.buildUrl() : before);

    // In the CustomURLType row the URL is already "abc" and the hint is out of date, so the setter
    // has to refresh the hint even when the URL stays the same.
    label.setUrl(u"abc"_s); // any link property brings the hint up to date
    QCOMPARE(label.toolTip(), label.buildUrl());
}

void OxUrlLabelTest::switchingUrlHintOff_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hint equal to link is cleared") << "http://abc" << "";
    QTest::newRow("own hint stays") << " Please sign my Guestbook " << " Please sign my Guestbook ";
    QTest::newRow("link in other case stays") << "HTTP://ABC" << "HTTP://ABC";
}

void OxUrlLabelTest::switchingUrlHintOff()
{
    QFETCH(QString, hint);
    QFETCH(QString, expected);

    OxUrlLabel label;
    label.setUrl(u"abc"_s);
    // Comes after setUrl(), which would otherwise write the link over this hint.
    label.setToolTip(hint);
    label.setShowUrlHint(false);
    QCOMPARE(label.toolTip(), expected);

    // With the hint switched off, a new URL leaves the tooltip alone, whether it was cleared or
    // kept.
    label.setUrl(u"xyz"_s);
    QCOMPARE(label.toolTip(), expected);

    // Switching the hint on again puts the present link in place even of an own hint.
    label.setShowUrlHint(true);
    QCOMPARE(label.toolTip(), u"http://xyz"_s);
}

// The only test that shows a tooltip: hiding one is delayed, so a test
// running after it could still see it.
void OxUrlLabelTest::tooltipShownOnlyWithShowHint()
{
    OxUrlLabel label;
    label.setText(u"example.org"_s);
    label.setUrl(u"example.org"_s);
    label.show();
    const QPoint inside(2, 2);
    QHelpEvent help(QEvent::ToolTip, inside, label.mapToGlobal(inside));

    // The tooltip text is already set by setUrl(); the same event sent twice shows that showHint
    // alone decides whether it appears.
    QCoreApplication::sendEvent(&label, &help);
    QVERIFY(!QToolTip::isVisible());

    label.setShowHint(true);
    QCoreApplication::sendEvent(&label, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"http://example.org"_s);
    QToolTip::hideText();
}

void OxUrlLabelTest::hover_data()
{
    QTest::addColumn<bool>("detectMouse");
    QTest::addColumn<bool>("underlineOnEnter");
    QTest::addColumn<QColor>("enteredColor");
    QTest::addColumn<QString>("enteredStyle");
    QTest::addColumn<QColor>("leftColor");
    QTest::addColumn<QString>("leftStyle");

    const QColor active(Qt::red);
    const QColor inactive(Qt::green);
    // hover() makes the font bold, italic and struck out. Entering replaces all that with the
    // underline, and leaving clears every style instead of restoring the first ones.
    QTest::newRow("reacting, underline on enter") << true << true << active << "underline" << inactive << "";
    QTest::newRow("reacting, no underline on enter")
        << true << false << active << "bold italic strikeout" << inactive << "";
    // With detectMouse off the label is underlined from the start and keeps its first colour,
    // navy, although another inactive colour has been set by then.
    QTest::newRow("not reacting") << false << true << kNavy << "bold italic strikeout underline" << kNavy
                                  << "bold italic strikeout underline";
}

void OxUrlLabelTest::hover()
{
    QFETCH(bool, detectMouse);
    QFETCH(bool, underlineOnEnter);
    QFETCH(QColor, enteredColor);
    QFETCH(QString, enteredStyle);
    QFETCH(QColor, leftColor);
    QFETCH(QString, leftStyle);

    OxUrlLabel label;
    // The font is set before setDetectMouse(), which puts its underline on the font the label has
    // at that moment.
    QFont styled = label.font();
    styled.setBold(true);
    styled.setItalic(true);
    styled.setStrikeOut(true);
    label.setFont(styled);
    label.setActiveColor(Qt::red);
    label.setInactiveColor(Qt::green);
    label.setDetectMouse(detectMouse);
    label.setUnderlineOnEnter(underlineOnEnter);
    QSignalSpy entered(&label, &OxUrlLabel::mouseEntered);
    QSignalSpy left(&label, &OxUrlLabel::mouseLeft);

    sendEnter(label);
    QCOMPARE(textColor(label), enteredColor);
    QCOMPARE(styleOf(label.font()), enteredStyle);
    // Holds for every row: the signals are sent even when detectMouse is off and the look does not
    // change.
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.first().first().value<OxUrlLabel*>(), &label);
    QCOMPARE(left.size(), 0);

    sendLeave(label);
    QCOMPARE(textColor(label), leftColor);
    QCOMPARE(styleOf(label.font()), leftStyle);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().first().value<OxUrlLabel*>(), &label);
}

// A label that does not react to the mouse shows its link by a lasting underline. Switching
// detectMouse changes that flag alone: bold stays, and so does the colour.
void OxUrlLabelTest::detectMouseSwitchesUnderline()
{
    OxUrlLabel label;
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);

    label.setDetectMouse(false);
    QCOMPARE(styleOf(label.font()), u"bold underline"_s);
    label.setDetectMouse(true);
    QCOMPARE(styleOf(label.font()), u"bold"_s);
    QCOMPARE(textColor(label), kNavy);
}

void OxUrlLabelTest::click_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<int>("opens");

    QTest::newRow("left click") << int(LeftClick) << 1;
    QTest::newRow("right click") << int(RightClick) << 0;
    QTest::newRow("released outside") << int(ReleasedOutside) << 0;
    QTest::newRow("double click") << int(DoubleClick) << 1;
    QTest::newRow("enter key") << int(EnterKey) << 1;
    QTest::newRow("space bar") << int(SpaceKey) << 1;
    QTest::newRow("other key") << int(OtherKey) << 0;
}

void OxUrlLabelTest::click()
{
    QFETCH(int, gesture);
    QFETCH(int, opens);

    QStringList opened;
    // The handler writes to the list by reference, so the list is declared first and outlives it.
    const UrlOpener::ScopedHandler catcher([&opened](const QString& link) { opened << link; });
    OxUrlLabel label;
    label.setText(u"me@example.org"_s);
    label.setUrlType(UrlType::utMail);
    label.setUrl(u"me@example.org"_s);
    label.setMailSubject(u"Hi"_s);
    label.setMailBody({u"one"_s});
    // QTest clicks the centre by default, so a known size keeps that point on the label and (-5,
    // -5) off it.
    label.resize(120, 20);
    label.show();

    perform(Gesture(gesture), label);

    // The list constructor repeats its text: 0 expects no link at all, 1 expects the link exactly
    // once.
    QCOMPARE(opened, QStringList(opens, u"mailto:me@example.org?Subject=Hi&Body=one%0D%0A"_s));
}

void OxUrlLabelTest::desktopOpener_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QString>("text");

    QTest::newRow("web address without scheme") << "www.example.org/guestbook"
                                                << QByteArray("http://www.example.org/guestbook")
                                                << "http://www.example.org/guestbook";
    QTest::newRow("web address with scheme") << "http://www.example.org/guestbook"
                                             << QByteArray("http://www.example.org/guestbook")
                                             << "http://www.example.org/guestbook";
    QTest::newRow("host with a port") << "www.example.org:8080/guestbook"
                                      << QByteArray("http://www.example.org:8080/guestbook")
                                      << "http://www.example.org:8080/guestbook";
    QTest::newRow("localhost with a port") << "localhost:8080" << QByteArray("http://localhost:8080")
                                           << "http://localhost:8080";
    QTest::newRow("news scheme") << "news:12345" << QByteArray("news:12345") << "news:12345";
    QTest::newRow("bare mail scheme") << "mailto:" << QByteArray("mailto:") << "mailto:";
    // The blank in the subject becomes "%20" in the encoded form, but "%0D%0A" must not be encoded
    // again to "%250D%250A". The readable form shows the blank and still keeps the line breaks
    // encoded.
    QTest::newRow("mail body stays encoded")
        << "mailto:me@example.org?Subject=Mensora v1.0&Body=Hi%0D%0A%0D%0A"
        << QByteArray("mailto:me@example.org?Subject=Mensora%20v1.0&Body=Hi%0D%0A%0D%0A")
        << "mailto:me@example.org?Subject=Mensora v1.0&Body=Hi%0D%0A%0D%0A";
}

void OxUrlLabelTest::desktopOpener()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, encoded);
    QFETCH(QString, text);

    // Registered before the link is opened. No UrlOpener handler is set here, so the link takes
    // the way through QDesktopServices.
    DesktopUrlCatcher desktop;
    OxUrlLabel::openUrl(link);

    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(desktop.urls.size(), 1);
    QCOMPARE(desktop.urls.first().toEncoded(), encoded);
    QCOMPARE(desktop.urls.first().toString(), text);
}

// Makes main() with the default offscreen screen. The .moc file has to be included after it
// because the Q_OBJECT classes are defined in this source file and not in a header.
MENSORA_UI_TEST_MAIN(OxUrlLabelTest)
#include "oxurllabel_test.moc"

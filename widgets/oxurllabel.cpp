/*
 * Turns a text label into a link that opens by left click, Return, Enter or Space. Setters store
 * the link's parts, and buildUrl() joins them afresh each time a tooltip or an opening needs them,
 * so the finished link is not stored outside the tooltip. Mouse enter and leave restyle the label
 * through its palette and font while detectMouse_ is on. Opening ends in UrlOpener, whose current
 * handler decides what happens to the link.
 */
#include "widgets/oxurllabel.h"

#include "widgets/urlopener.h"

#include <QEnterEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <utility>

namespace mensora {

namespace {

const QColor kNavy(0, 0, 128);

QString prefixOf(OxUrlLabel::TUrlType type, const QString& customPrefix)
{
    using enum OxUrlLabel::TUrlType;
    switch (type) {
    case utCustom: return customPrefix;
    case utFile: return QStringLiteral("file://");
    case utFtp: return QStringLiteral("ftp://");
    case utGopher: return QStringLiteral("gopher://");
    case utHttp: return QStringLiteral("http://");
    case utHttps: return QStringLiteral("https://");
    case utMail: return QStringLiteral("mailto:");
    case utNews: return QStringLiteral("news:");
    case utTelnet: return QStringLiteral("telnet:");
    case utWais: return QStringLiteral("wais:");
    }
    // Reached only by a value outside the enumerators, which gets no prefix.
    return {};
}

// Every line ends with a line break, the last one too, and only the line
// breaks are encoded: mail programs take the rest as it is.
QString encodedBody(const QStringList& lines)
{
    // {"Hi", "Bye"} gives "Hi%0D%0ABye%0D%0A". An empty list gives an empty string, which makes
    // buildUrl() leave out the body, while a list with one empty line still gives "%0D%0A".
    QString body;
    for (const QString& line : lines)
        body += line + QStringLiteral("\r\n");
    return body.replace(QStringLiteral("\r\n"), QStringLiteral("%0D%0A"));
}

void setFontStyle(QFont& font, bool underline)
{
    // Family and size stay as they are; bold, italic and strikeout are cleared on both enter and
    // leave.
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(underline);
}

} // namespace

OxUrlLabel::OxUrlLabel(QWidget* parent)
    : QLabel(parent)
    , activeColor_(Qt::blue)
    , inactiveColor_(kNavy)
{
    // Same colour as inactiveColor_, so the label looks alike before the first hover and after
    // each one.
    setTextColor(kNavy);
    QFont linkFont = font();
    const bool hasTahoma = QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
    linkFont.setFamily(hasTahoma ? QStringLiteral("Tahoma") : QStringLiteral("Arial"));
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the label, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setShowUrlHint(true);
}

void OxUrlLabel::setBcc(const QString& address)
{
    bcc_ = address;
    refreshHint();
}

void OxUrlLabel::setCc(const QString& address)
{
    cc_ = address;
    refreshHint();
}

// A label that does not react to the mouse stays underlined, so that it
// still reads as a link.
void OxUrlLabel::setDetectMouse(bool on)
{
    detectMouse_ = on;
    QFont styled = font();
    styled.setUnderline(!on);
    setFont(styled);
}

void OxUrlLabel::setMailBody(const QStringList& lines)
{
    mailBody_ = lines;
    refreshHint();
}

void OxUrlLabel::setMailSubject(const QString& subject)
{
    mailSubject_ = subject;
    refreshHint();
}

// Switching off clears only a hint that is the link itself; a hint of the
// program's own stays.
void OxUrlLabel::setShowUrlHint(bool on)
{
    showUrlHint_ = on;
    if (on)
        setToolTip(buildUrl());
    else if (toolTip() == buildUrl())
        setToolTip(QString());
}

void OxUrlLabel::refreshHint()
{
    // While the switch is on, this replaces whatever tooltip is set, the program's own included.
    if (showUrlHint_)
        setToolTip(buildUrl());
}

void OxUrlLabel::setUrlType(TUrlType type)
{
    urlType_ = type;
    refreshHint();
}

void OxUrlLabel::setUrl(const QString& target)
{
    url_ = target;
    refreshHint();
}

QString OxUrlLabel::buildUrl() const
{
    QString link = prefixOf(urlType_, customUrlType_) + url_;
    if (urlType_ != TUrlType::utMail)
        return link;

    const std::pair<QString, QString> parts[] = {
        {QStringLiteral("Subject="), mailSubject_},
        {QStringLiteral("Body="), encodedBody(mailBody_)},
        {QStringLiteral("Bcc="), bcc_},
        {QStringLiteral("Cc="), cc_},
    };
    // The first part that is not empty follows '?', later ones '&'. For utMail with URL "a",
    // subject "Hi" and Cc "b", the empty body and Bcc are skipped and the result is
    // "mailto:a?Subject=Hi&Cc=b".
    QChar separator = u'?';
    for (const auto& [name, value] : parts) {
        if (value.isEmpty())
            continue;
        link += separator + name + value;
        separator = u'&';
    }
    return link;
}

void OxUrlLabel::openUrl(const QString& link)
{
    UrlOpener::open(link);
}

bool OxUrlLabel::event(QEvent* event)
{
    // The hint is kept in toolTip() but shown only with the switch on.
    if (event->type() == QEvent::ToolTip && !showHint_) {
        // Accepting and returning true ends the event here; otherwise Qt would offer it to the
        // parent widget, which could show its own tooltip.
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void OxUrlLabel::enterEvent(QEnterEvent* event)
{
    if (detectMouse_) {
        setTextColor(activeColor_);
        if (underlineOnEnter_) {
            QFont styled = font();
            setFontStyle(styled, true);
            setFont(styled);
        }
    }
    QLabel::enterEvent(event);
    // Sent even with detectMouse_ off, and after the restyling, so slots see the hover look.
    emit mouseEntered(this);
}

void OxUrlLabel::leaveEvent(QEvent* event)
{
    if (detectMouse_) {
        setTextColor(inactiveColor_);
        // Done without asking underlineOnEnter_, so an underline goes away even if that switch was
        // turned off during the hover.
        QFont plain = font();
        setFontStyle(plain, false);
        setFont(plain);
    }
    QLabel::leaveEvent(event);
    emit mouseLeft(this);
}

// A click is a left press and a release over the label, as on a button.
void OxUrlLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    leftPressed_ = true;
    event->accept();
}

// The second press of a double click does not arm another click: the link
// opens once.
void OxUrlLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    // Not passed to the base class, whose default calls mousePressEvent() and would set
    // leftPressed_ again.
    event->accept();
}

void OxUrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The exchange comes first so that the flag is cleared even when the release falls outside the
    // label; a later release without a press then opens nothing.
    const bool clicked = std::exchange(leftPressed_, false)
        && rect().contains(event->position().toPoint());
    if (clicked)
        openUrl(buildUrl());
}

void OxUrlLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        openUrl(buildUrl());
        return;
    default:
        // Other keys keep their usual handling and can travel on to the parent.
        QLabel::keyPressEvent(event);
    }
}

void OxUrlLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Must follow initFrom(), which sets the rectangle to the whole widget.
    option.rect = contentsRect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

QColor OxUrlLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void OxUrlLabel::setTextColor(const QColor& color)
{
    QPalette colored = palette();
    // Sets the colour for the active, inactive and disabled groups alike, so textColor() reads it
    // back in any state.
    colored.setColor(QPalette::WindowText, color);
    setPalette(colored);
}

} // namespace mensora

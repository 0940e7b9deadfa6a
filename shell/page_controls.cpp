#include "shell/page_controls.h"

#include "shell/language.h"

#include "core/entry_rules.h"
#include "shell/accessible_controls.h"
#include "shell/fonts.h"
#include "shell/look.h"
#include "shell/pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBlock>
#include <QTextCursor>

namespace mensora {

ShapeButton::ShapeButton(const QString& caption, int index, QWidget* parent)
    : QRadioButton(caption, parent)
    , index_(index)
{
    setAutoExclusive(false);
    installAccessibleControls();
}

void ShapeButton::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        setDown(true);
    emit shapePressed(index_);
}

void ShapeButton::mouseReleaseEvent(QMouseEvent* event)
{
    setDown(false);
    emit shapeReleased(index_, event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()));
}

void ShapeButton::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        setDown(rect().contains(event->position().toPoint()));
}

void ShapeButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        emit shapeStepped(index_, -1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        emit shapeStepped(index_, 1);
        return;
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit shapeChosenByKey(index_);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ShapeButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        QWidget::keyReleaseEvent(event);
}

NumericEntry::NumericEntry(DecimalMark mark, PasteRule pasteRule, QWidget* parent)
    : QLineEdit(parent)
    , mark_(mark)
    , pasteRule_(std::move(pasteRule))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFont(Fonts::sansSerif(12, true));
    look::setColours(this, {{QPalette::Text, Qt::blue}});
    // Qt's redo can leave the caret past the end of the text (a redo after
    // two undos, in Qt 6.4), and what is typed or pasted there is padded
    // with blanks, beyond the maximum length: the caret goes back to the end.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (now > this->text().size())
            setCursorPosition(static_cast<int>(this->text().size()));
    });
}

// Whether Qt's own paste of `pasted` over the selection, or at the caret,
// may go ahead. Where the rule shows the paste as Qt would put it in, Qt
// puts it in, so that Undo and Redo treat it as they always have, and the
// change rule follows; where it shows it otherwise (a point that a comma
// language writes as the comma, zeros that make it too long only until
// they go), the text is replaced here, in one step that Undo takes back.
bool NumericEntry::letsQtPaste(const QString& pasted)
{
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : from;
    // Qt pastes nothing then.
    if (pasted.isEmpty() && from == to)
        return true;
    const std::optional<EntryEdit> shown = pasteRule_(from, to, pasted);
    if (!shown)
        return false;
    const QString qtWould = text().replace(from, to - from, pasted);
    const EntryEdit qtShows = applyChangeRule({qtWould.toStdU16String(), from + static_cast<int>(pasted.size())}, mark_);
    if (qtWould.size() <= maxLength() && qtShows == *shown)
        return true;
    selectAll();
    insert(QStringView(shown->text).toString());
    setCursorPosition(shown->caret);
    return false;
}

void NumericEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X11 selection, as in Qt's line edit.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        if (letsQtPaste(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard)))
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    const QString text = event->text();
    const QChar c = text.size() == 1 ? text[0] : QChar();
    const bool printable = c >= u' ' && c != QChar(0x7f);
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool altOrMeta = event->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
    // Alt or Meta with a key that is no accelerator types nothing (Qt's
    // line edit would insert the character). Ctrl with Alt is how some
    // keyboards type their third characters, so those are typed.
    if (printable && altOrMeta && !control) {
        event->accept();
        return;
    }
    // Only what would be typed into the text goes through the filter: plain
    // characters and the control characters a keyboard types (Backspace,
    // Tab, Enter, Escape). Delete and shortcuts are editing commands.
    const bool shortcut = (control || altOrMeta) && !(printable && control && altOrMeta);
    const bool typed = !shortcut && (printable || c == u'\b' || c == u'\t' || c == u'\r' || c == QChar(27));
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The keypad's decimal key is the decimal mark whatever the layout
    // prints on it; German, French and Spanish layouts give a comma there.
    const bool keypadMark = (event->modifiers() & Qt::KeypadModifier) && c == u',';
    const TypedKey typedKey = filtered(keypadMark ? u'.' : c.unicode());
    const std::optional<char16_t> put = typedKey.put;
    if (!put) {
        event->accept();
        if (typedKey.message)
            emit typingRefused(*typedKey.message);
        return;
    }
    if (*put == c.unicode()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The point key in a comma language, or the keypad's comma in English.
    QKeyEvent markKey(event->type(), *put == u',' ? Qt::Key_Comma : Qt::Key_Period, event->modifiers(), QString(QChar(*put)),
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&markKey);
    event->setAccepted(markKey.isAccepted());
}

// Dead keys, Compose and input methods commit their text in one event:
// each character of it is typed, so each must pass the key filter against
// the text as it stands after the characters before it. Control characters
// stand for keys there, and are no text to insert.
void NumericEntry::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    composing.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
    for (const QChar typed : committed) {
        if (!typed.isPrint())
            continue;
        const TypedKey typedKey = filtered(typed.unicode());
        if (typedKey.put)
            insert(QString(QChar(*typedKey.put)));
        // What follows a refused mark is not typed: "2,5" must not become 25.
        if (typedKey.message) {
            emit typingRefused(*typedKey.message);
            return;
        }
    }
}

TypedKey NumericEntry::filtered(char16_t typed) const
{
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : from;
    return typedCharacter(typed, text().toStdU16String(), from, to, mark_);
}

// Qt's own menu, its Paste item put to the paste rule first.
void NumericEntry::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The Paste item is the one connected to paste(), which Qt 6.4 connects
    // by name.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, [this] {
                if (letsQtPaste(QGuiApplication::clipboard()->text()))
                    paste();
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The middle button pastes the X11 selection at the caret, the selection
// dropped first.
void NumericEntry::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        if (!letsQtPaste(QGuiApplication::clipboard()->text(QClipboard::Selection))) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Text dropped from elsewhere goes in where it is dropped, as a paste.
void NumericEntry::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    if (!dropped.isNull()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        if (!letsQtPaste(dropped)) {
            event->acceptProposedAction();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

AnswerField::AnswerField(int pixelHeight, QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setFont(Fonts::sansSerif(pixelHeight, true));
    setCursor(Qt::ArrowCursor);
    setTextMargins(0, 0, 0, 0);
    look::setColours(this, {{QPalette::Base, Qt::white}, {QPalette::Text, Qt::red}});
    installAccessibleControls();
}

DescriptionBox::DescriptionBox(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFocusPolicy(Qt::TabFocus);
    setFont(Fonts::sansSerif(16));
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->installEventFilter(this);
    look::setColours(this, {{QPalette::Base, QPalette::Button}, {QPalette::Text, Qt::blue}});
    document()->setDocumentMargin(1);
}

void DescriptionBox::setDescription(std::string_view text, std::string_view context)
{
    if (text.data() == shown_.data() && text.size() == shown_.size())
        return;
    shown_ = text;
    // A lone carriage return starts a new centred line.
    QString lines = pageText(context, text);
    lines.replace(u'\r', u'\n');
    setPlainText(lines);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

bool DescriptionBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        emit pressed();
        return true;
    }
    return QTextEdit::eventFilter(watched, event);
}

// Read-only and without a frame, the box shows neither caret nor frame
// when it has the focus: it draws the style's focus mark instead.
void DescriptionBox::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = viewport()->rect();
    mark.backgroundColor = palette().color(QPalette::Base);
    // Only the Tab key brings the focus here, and styles mark keyboard focus.
    mark.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void DescriptionBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    viewport()->update();
}

void DescriptionBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    viewport()->update();
}

FrameBox::FrameBox(QWidget* parent)
    : QWidget(parent)
{
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

PictureBox::PictureBox(const QString& file, PictureFit fit, QWidget* parent)
    : QWidget(parent)
    , file_(file)
    , fit_(fit)
{
    installAccessibleControls();
}

QImage PictureBox::image() const
{
    return Pictures::get(file_, devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QImage picture = image();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (fit_) {
    case PictureFit::Natural:
        painter.drawImage(QPoint(0, 0), picture);
        break;
    case PictureFit::Centred: {
        const QSize size = picture.deviceIndependentSize().toSize();
        painter.drawImage(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), picture);
        break;
    }
    case PictureFit::Stretched:
        painter.drawImage(rect(), picture);
        break;
    }
}

AcceleratedButton::AcceleratedButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setAutoDefault(false);
}

bool AcceleratedButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

namespace {

class WindowsCheckGapStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

OptionBox::OptionBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    auto* style = new WindowsCheckGapStyle;
    style->setParent(this);
    setStyle(style);
}

} // namespace mensora

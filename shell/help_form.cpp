/*
 * Shows the modal help window and fills it on first use. The constructor sets up only the window
 * itself; showAt places it and calls exec, which goes through setVisible, where buildContents runs
 * if okButton_ is still null. That pointer therefore doubles as the mark that the contents exist,
 * and showEvent and the event filter rely on it being set by then. Later showings reuse the same
 * controls.
 */
#include "shell/help_form.h"

#include "shell/fonts.h"
#include "shell/identity.h"
#include "shell/look.h"
#include "shell/pictures.h"
#include "shell/window_place.h"

#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

namespace mensora {
namespace {

// QT_TRANSLATE_NOOP only marks these texts for the translation tools; buildContents translates
// them with tr(). The context given here must stay the class's full name, or tr() would look in
// the wrong place. Empty entries become blank lines.
const char* const helpLines[] = {
    "",
    QT_TRANSLATE_NOOP("mensora::HelpForm", "There are Four sections to choose from;"),
    QT_TRANSLATE_NOOP("mensora::HelpForm", "Circle, Area, Surface Area and Volume."),
    "",
    QT_TRANSLATE_NOOP("mensora::HelpForm", "For the calculations used in this program \"Pi\" has"),
    QT_TRANSLATE_NOOP("mensora::HelpForm", "been rounded off to 10 decimal places."),
    "",
    QT_TRANSLATE_NOOP("mensora::HelpForm", "Don't forget, this is only to be used as a leaning guide,"),
    QT_TRANSLATE_NOOP("mensora::HelpForm", "not to be used solely for homework maths, so no cheating."),
    "",
    QT_TRANSLATE_NOOP("mensora::HelpForm", "Please NOTE, I am NOT a maths teacher,"),
    QT_TRANSLATE_NOOP("mensora::HelpForm", "so I will be pleased for any feedback if and"),
    QT_TRANSLATE_NOOP("mensora::HelpForm", "when errors are found..."),
};

QLabel* iconLabel(QWidget* parent, const ControlPlace& place)
{
    auto* icon = look::placed(new QLabel(parent), place);
    icon->setPixmap(Pictures::labelPixmap(QStringLiteral("icon"), icon));
    icon->setAccessibleName(QCoreApplication::translate("mensora::HelpForm", "Mensora icon"));
    return icon;
}

QLabel* panelLabel(QWidget* panel, const ControlPlace& place, const QString& text, int pixelHeight)
{
    auto* label = look::placed(new QLabel(text, panel), place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Fonts::pixelFont(QStringLiteral("Arial"), pixelHeight, true));
    look::setTextColour(label, Qt::blue);
    return label;
}

} // namespace

HelpForm::HelpForm(QWidget* parent)
    // A title bar without a close box: OK is the way out.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(help_places::window.name);
    setWindowTitle(tr("Mensora Help"));
    setFixedSize(help_places::window.place.width, help_places::window.place.height);
    // Child controls inherit this font unless they set their own, as the help text and the panel
    // labels do.
    setFont(Fonts::sansSerif(11));
}

// Most runs never open the help, so its pictures, typefaces and text are
// left until the first time it is shown.
void HelpForm::buildContents()
{
    okButton_ = look::placed(new QPushButton(tr("OK"), this), help_places::okButton);
    QIcon tick = Pictures::icon(QStringLiteral("tick"));
    // Adds a disabled picture at normal and double density, so that Qt uses these and does not
    // grey the normal one itself.
    for (qreal ratio : {1.0, 2.0})
        tick.addPixmap(QPixmap::fromImage(Pictures::get(QStringLiteral("tick-disabled"), ratio)), QIcon::Disabled);
    okButton_->setIcon(tick);
    okButton_->setAutoDefault(true);
    okButton_->setDefault(true);
    // accept() hides the window and ends the exec() in showAt; the form is not deleted and can be
    // shown again.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Read-only: typing into it would change the program's own help.
    text_ = look::placed(new QTextEdit(this), help_places::text);
    text_->setAccessibleName(tr("Help"));
    text_->setReadOnly(true);
    // Has to follow setReadOnly, which sets interaction flags of its own and would leave the text
    // selectable by mouse.
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFont(Fonts::sansSerif(15, true));
    // Set on the viewport, the widget the mouse is actually over, in place of the text-editing
    // pointer.
    text_->viewport()->setCursor(Qt::ArrowCursor);
    const QColor green(0, 128, 0);
    // The window colour too, as the frame's edge is a shade of it.
    look::setColours(text_, {{QPalette::Window, green}, {QPalette::Base, green}, {QPalette::Text, Qt::white}});
    QStringList lines;
    for (const char* line : helpLines)
        lines << tr(line);
    text_->setPlainText(lines.join(u'\n'));
    // setPlainText makes a paragraph of each line, here thirteen, and alignment belongs to the
    // paragraph. Selecting the whole document centres them together; doing this before the text
    // was set would be lost, as setPlainText replaces the contents.
    QTextCursor all(text_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    // Mouse presses arrive at the viewport, not at the text edit around it, so the filter goes
    // there.
    text_->viewport()->installEventFilter(this);

    iconLabel(this, help_places::leftIcon);
    iconLabel(this, help_places::rightIcon);
    QFrame* titlePanel = look::raisedPanel(this, help_places::titlePanel);
    panelLabel(titlePanel, help_places::title, QLatin1String(identity::titleWithVersion), 23);
    QFrame* creditPanel = look::raisedPanel(this, help_places::creditPanel);
    // The placeholder lets a translation put the name where its grammar needs it.
    panelLabel(creditPanel, help_places::credit, tr("By %1").arg(QLatin1String(identity::organisation)), 20);
}

// Returns only when the window is closed, as exec() runs its own event loop; the place must
// therefore be set first.
void HelpForm::showAt(const QPoint& topLeft)
{
    placeWindow(this, topLeft);
    exec();
}

// Overridden because show() and exec() both come through here. The contents are built before the
// base call, so the new children appear together with the window; children added to a visible
// window would stay hidden until shown themselves.
void HelpForm::setVisible(bool visible)
{
    if (visible && !okButton_)
        buildContents();
    QDialog::setVisible(visible);
}

void HelpForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Repeated at each showing, since the same window is used again and focus should start on OK.
    okButton_->setFocus(Qt::ActiveWindowFocusReason);
}

void HelpForm::keyPressEvent(QKeyEvent* event)
{
    // No control is bound to Escape: it does not close the window.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would treat Escape as a rejection and close. Accepting the event also stops it
        // from passing on to the parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A press on the help text puts the focus on OK. The event is not consumed: the base class's
// answer is returned, so normal handling goes on.
bool HelpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_->viewport() && event->type() == QEvent::MouseButtonPress)
        okButton_->setFocus(Qt::MouseFocusReason);
    return QDialog::eventFilter(watched, event);
}

} // namespace mensora

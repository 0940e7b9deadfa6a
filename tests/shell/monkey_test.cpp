/*
 * Feeds the main window a seeded stream of random clicks, keys, pastes and menu choices, and after
 * each event compares what the widgets show with what the calculator holds. The test loops over
 * act(), a spell of event processing and verify(). Dealer works from a zero timer, so it can
 * answer menus and boxes while the call that opened them is still waiting, and it keeps the boxes'
 * wording until verify() has judged it. Some rules depend on how a text came about, so pasted_ and
 * answers_ carry that knowledge from one event to the next. An added or removed random draw
 * changes the rest of a run for the same seed.
 */
#include "invariants.h"
#include "shell/message_boxes.h"
#include "shell/page_controls.h"
#include "layouts/page_layout.h"
#include "shell/tray.h"
#include "widgets/urlopener.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <random>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

namespace {

// A run is fixed by its seed and length; by hand, pick them with
// MENSORA_MONKEY_SEED and MENSORA_MONKEY_EVENTS.
constexpr quint64 defaultSeed = 20260916;
constexpr int defaultEvents = 30000;

// A global because the handler installed in initTestCase() has to be a plain function pointer, and
// a lambda that captured this value could not be one.
QtMessageHandler previousHandler = nullptr;

// An unset, empty, negative or otherwise unreadable variable gives the fallback. A plain 0 is a
// valid number and is used, so a length of 0 runs no events.
quint64 fromEnvironment(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The desktop's notification area, always there: "Minimise" hides the
// window, and a click on the icon brings it back.
class FakeTray : public Tray {
public:
    bool isAvailable() const override { return true; }
    void showIcon() override { shown = true; }
    void hideIcon() override { shown = false; }
    bool shown = false;
};

// One engine serves every draw, so the order of calls is part of what a seed reproduces. The
// standard does not fix how uniform_int_distribution computes its values, so another standard
// library may give another run.
class Random {
public:
    explicit Random(quint64 seed)
        : engine_(seed)
    {
    }
    // Gives 0 to count - 1, both included. `count` must be at least 1, because an empty range is
    // undefined for the distribution; callers check their lists first.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
    // True once in `inCount` draws on average: chance(4) holds for a quarter of them.
    bool chance(int inCount) { return below(inCount) == 0; }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) { return items[below(static_cast<int>(N))]; }

    // A character of any kind: digits and points most, then letters, signs,
    // control characters, other scripts' digits, marks and halves of pairs.
    QChar character()
    {
        static const QString common = QStringLiteral("0123456789.0.eE+- ,");
        // Of the eight equal cases three give number-like characters and two give any code unit at
        // all; printable ASCII, control characters and the special list get one each.
        switch (below(8)) {
        case 0:
        case 1:
        case 2:
            return common[below(static_cast<int>(common.size()))];
        case 3:
            // The offset runs from 0 to 0x5e, so this covers the space up to the tilde and leaves
            // out the delete character.
            return QChar(0x20 + below(0x5f));
        case 4:
            return QChar(below(0x20));
        case 5:
            // Digits of other scripts, invisible and combining marks, and the two halves of a
            // surrogate pair, each of which is delivered alone here.
            return pick(std::array<QChar, 8>{QChar(0x0665), QChar(0xff15), QChar(0x200f), QChar(0x0301), QChar(0xd83d),
                                             QChar(0xde00), QChar(0x7f), QChar(0xfeff)});
        default:
            // May give a lone surrogate or U+FFFE, so the comparisons in verify() work on code
            // units and not on decoded text.
            return QChar(static_cast<char16_t>(below(0x10000)));
        }
    }

    // Text for the clipboard: number-like, heavy with leading zeros, or
    // anything up to a few kilobytes.
    QString text()
    {
        QString result;
        // Cases 2 and 3 both fall to the default, so half of the texts are made of arbitrary
        // characters.
        switch (below(4)) {
        case 0: {
            static const std::array<QString, 10> pieces
                = {u"0"_s, u"00"_s, u"5"_s, u"9"_s, u"."_s, u"e"_s, u"-"_s, u"400"_s, u" "_s, u"\n"_s};
            // Counts down to 0 inclusive, so one to eight pieces are joined. "5", "e" and "400" in
            // a row make a number too large for a double.
            for (int count = below(8); count >= 0; --count)
                result += pick(pieces);
            return result;
        }
        case 1:
            // Up to five zeros in front of a number: three zeros, 42 and the ending give
            // "00042.5".
            return QString(below(6), u'0') + QString::number(below(100000)) + (chance(2) ? u".5"_s : u""_s);
        default: {
            // One text in four may reach 4095 characters and the others stop at 23. Zero is
            // possible too, which puts an empty text on the clipboard.
            const int length = chance(4) ? below(4096) : below(24);
            for (int i = 0; i < length; ++i)
                result += character();
            return result;
        }
        }
    }

private:
    std::mt19937_64 engine_;
};

// Copies of what a box showed, since the box itself is closed before verify() looks.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Deals with every box and popup the moment it opens, as a user would:
// message boxes are noted and closed, the help window is closed, and a
// popup menu (the decimal menu, an entry's context menu) either gets one
// of its items chosen or is dismissed.
class Dealer : public QObject {
public:
    // It has a generator of its own, so its draws do not shift the sequence that act() takes its
    // events from.
    explicit Dealer(quint64 seed)
        : random_(seed)
    {
        // A zero interval fires whenever an event loop runs, including the inner loop of a modal
        // box. That is how deal() gets its turn while the call that opened the box is blocked.
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &Dealer::deal);
        timer_.start();
    }

    // Grows here and is emptied by verify(), so it holds the boxes of one event.
    QList<SeenBox> boxes;
    int menuChoices = 0;
    int helpWindows = 0;
    // Told of a choice from a menu before it is carried out, with the
    // control the menu belongs to (an entry, for its context menu).
    std::function<void(QWidget*)> choosing;

private:
    void deal()
    {
        // Popups come before modal windows, since an open menu takes the input even when a dialog
        // lies below it.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Keeps a further timer tick from picking a second item while the Return queued below
            // is still to come.
            if (menu == chosenFrom_)
                return;
            QList<QAction*> items;
            for (QAction* action : menu->actions()) {
                // Leaves items that a Return can carry out. An item with a submenu would just open
                // another menu.
                if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->menu())
                    items << action;
            }
            // The empty list is tested first, which also keeps below() from being called with 0.
            // Otherwise one menu in four is dismissed.
            if (items.isEmpty() || random_.chance(4)) {
                menu->close();
                return;
            }
            ++menuChoices;
            // The parent may be null or no entry at all; markPasteInto() ignores both.
            if (choosing)
                choosing(menu->parentWidget());
            // Only highlights the item; the Return key then triggers it, as it would for a user.
            menu->setActiveAction(items[random_.below(static_cast<int>(items.size()))]);
            // Carried out once this handler has returned: a box it opens
            // needs the timer again.
            chosenFrom_ = menu;
            // The menu is the timer's context, so no key is sent if it is deleted first.
            QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        // Tested before QDialog, because a message box is a dialog too and would otherwise be
        // counted as a help window.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.append({box->windowTitle(), box->text(), box->icon()});
            box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            ++helpWindows;
            dialog->done(QDialog::Accepted);
        }
    }

    Random random_;
    QTimer timer_;
    // Turns null when the menu is deleted, so a new menu at the same address is not mistaken for
    // it.
    QPointer<QMenu> chosenFrom_;
};

QString text(std::string_view view)
{
    // The length is passed along because a string view need not end in a null character.
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The model's text unit for unit: QString::fromStdU16String would take a
// leading U+FEFF or U+FFFE for a byte order mark.
QString verbatim(const std::u16string& text)
{
    return QStringView(text).toString();
}

// A text as code units, since a pasted one may hold anything.
QString codeUnits(const QString& text)
{
    // In hexadecimal, so invisible characters show in a failure message: a 5 followed by U+0665
    // becomes [35 665].
    QStringList units;
    for (QChar c : text)
        units << QString::number(c.unicode(), 16);
    return u"["_s + units.join(u' ') + u"]"_s;
}

} // namespace

// Thousands of random user events on the real window; after each one the
// window must still show a consistent, well-formed state.
class MonkeyTest : public QObject {
    Q_OBJECT

private:
    // Used for the closing summary alone; no check depends on these numbers.
    struct Counts {
        int clicks = 0;
        int keys = 0;
        int pastes = 0;
        int pages = 0;
        int accelerators = 0;
        int decimalChoices = 0;
        int options = 0;
        int restores = 0;
        int contextMenus = 0;
    };

    std::unique_ptr<Random> random_;
    std::unique_ptr<WindowFixture> ui_;
    std::unique_ptr<Dealer> dealer_;
    // A plain pointer to the tray handed to the fixture, to be used no longer than ui_ lives.
    FakeTray* tray_ = nullptr;
    // The wordings that boxes may use, gathered once from the calculator before the first event.
    invariants::ProgramTexts texts_;
    Counts counts_;
    std::deque<QString> recent_; // the last events, for the failure message
    // Per entry: whether anything was pasted since it was last empty.
    std::map<QLineEdit*, bool> pasted_;
    // Per answer field: the count it was formatted with.
    std::map<QLineEdit*, std::pair<QString, int>> answers_;

    const Calculator& calculator() const { return ui_->window->calculator(); }
    QWidget* keyboardTarget() const
    {
        // Null when nothing in the window holds the focus. The key then goes to the window itself,
        // where shortcuts can still act.
        QWidget* focus = ui_->window->focusWidget();
        return focus ? focus : ui_->window.get();
    }
    void note(const QString& event)
    {
        recent_.push_back(event);
        // Keeps the last twelve events, enough of a trail for a failure message without storing
        // the whole run.
        if (recent_.size() > 12)
            recent_.pop_front();
    }
    void markPasteInto(QWidget* target)
    {
        // Other widgets and null are ignored, so callers can pass whatever they hit. The mark has
        // to be set before the event is sent.
        if (auto* entry = qobject_cast<NumericEntry*>(target))
            pasted_[entry] = true;
    }

    void key(Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& typed = {})
    {
        QWidget* target = keyboardTarget();
        // The text is given separately from the key code, so any code unit can be typed, even one
        // that has no key of its own.
        QTest::sendKeyEvent(QTest::Click, target, code, typed, modifiers);
    }

    // One random user event.
    void act()
    {
        QMainWindow* window = ui_->window.get();
        // A hidden window can get no clicks or keys, so the tray icon is the one thing a user
        // could use. Without this step the run would stay stuck after the first Minimise.
        if (!window->isVisible()) {
            ++counts_.restores;
            note(u"click on the tray icon"_s);
            emit tray_->restoreRequested();
            return;
        }
        // Out of twenty: five clicks, five typed characters, two each of editing keys, pastes and
        // accelerators, and one each of tabs, decimal choices, option boxes and context menus.
        switch (random_->below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            clickSomewhere();
            return;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            const QChar c = random_->character();
            // For ASCII letters and digits the key code equals the upper-case character, so an "a"
            // is sent as Qt::Key_A. Anything else goes as an unknown key that carries just its
            // text.
            const Qt::Key code = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            ++counts_.keys;
            note(QStringLiteral("type U+%1").arg(c.unicode(), 4, 16, QChar(u'0')));
            key(code, random_->chance(8) ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
            return;
        }
        case 10:
        case 11:
            editingKey();
            return;
        case 12:
        case 13: {
            const QString pasted = random_->text();
            QGuiApplication::clipboard()->setText(pasted);
            ++counts_.pastes;
            note(QStringLiteral("paste %1 characters").arg(pasted.size()));
            // Set whichever of the four key combinations follows, although Shift+V and Ctrl+Insert
            // do not paste. A needless mark merely skips the stricter check for typed text until
            // the entry is empty again.
            markPasteInto(keyboardTarget());
            key(random_->chance(3) ? Qt::Key_Insert : Qt::Key_V, random_->chance(3) ? Qt::ShiftModifier : Qt::ControlModifier);
            return;
        }
        case 14: {
            auto* tabs = ui_->find<QTabWidget>("PageControl")->tabBar();
            const int page = random_->below(tabs->count());
            ++counts_.pages;
            note(QStringLiteral("click on tab %1").arg(page));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            return;
        }
        case 15:
        case 16: {
            static const std::array<Qt::Key, 9> letters = {Qt::Key_U, Qt::Key_U, Qt::Key_I, Qt::Key_F, Qt::Key_C,
                                                           Qt::Key_X, Qt::Key_D, Qt::Key_A, Qt::Key_Q};
            const Qt::Key letter = random_->pick(letters);
            ++counts_.accelerators;
            note(QStringLiteral("Alt+%1").arg(QChar(letter)));
            // With the letter as text, as a keyboard sends it: a letter that is no
            // accelerator must not be typed.
            key(letter, Qt::AltModifier, QString(QChar(letter).toLower()));
            return;
        }
        case 17: {
            // Triggers DP0 to DP10 directly. The same items are also reached through the opened
            // menu, by Alt+D and Dealer.
            const int count = random_->below(11);
            ++counts_.decimalChoices;
            note(QStringLiteral("decimal menu: %1").arg(count));
            window->findChild<QAction*>(QStringLiteral("DP%1").arg(count))->trigger();
            return;
        }
        case 18: {
            QList<QCheckBox*> visible;
            for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
                if (box->isVisible())
                    visible << box;
            }
            // Shapes differ in their option boxes and may have none. Drawing from an empty list is
            // not allowed, so the turn becomes a click.
            if (visible.isEmpty())
                return clickSomewhere();
            QCheckBox* box = visible[random_->below(static_cast<int>(visible.size()))];
            ++counts_.options;
            note(u"click on "_s + box->objectName());
            // Near the left edge, where the tick square is, because the middle of a wide box can
            // lie beyond its caption.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            return;
        }
        default: {
            QWidget* target = keyboardTarget();
            ++counts_.contextMenus;
            note(u"context menu of "_s + target->objectName());
            // Sent straight to the focused control with the keyboard as its reason. Dealer then
            // chooses from the menu it opens or dismisses it.
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, target->rect().center(), target->mapToGlobal(target->rect().center()));
            QApplication::sendEvent(target, &menu);
            return;
        }
        }
    }

    void clickSomewhere()
    {
        // The main window's own controls: the Working window's buttons open
        // file and print dialogs.
        QList<QWidget*> visible;
        for (QWidget* widget : ui_->window->findChildren<QWidget*>()) {
            // Widgets of child windows are found as well and have to be left out. An empty
            // rectangle would make the draw of a point below ask for a number below 0 pixels.
            if (widget->window() == ui_->window.get() && widget->isVisible() && !widget->rect().isEmpty())
                visible << widget;
        }
        // The list is not empty, because act() comes here only while the main window is visible.
        QWidget* target = visible[random_->below(static_cast<int>(visible.size()))];
        const QPoint at(random_->below(target->width()), random_->below(target->height()));
        // One click in six is a right click, and one in ten of the rest a middle click, which
        // leaves three quarters for the left button.
        const Qt::MouseButton button = random_->chance(6) ? Qt::RightButton : random_->chance(10) ? Qt::MiddleButton : Qt::LeftButton;
        ++counts_.clicks;
        note(QStringLiteral("click %1 on %2 (%3) at %4,%5")
                 .arg(int(button))
                 .arg(target->objectName(), QString::fromLatin1(target->metaObject()->className()))
                 .arg(at.x())
                 .arg(at.y()));
        if (button != Qt::LeftButton)
            markPasteInto(target); // a context menu item or the selection
        if (random_->chance(8))
            QTest::mouseDClick(target, button, {}, at);
        else
            QTest::mouseClick(target, button, {}, at);
    }

    void editingKey()
    {
        // The size has to match the list: missing pairs would be filled with zero key codes. Tab
        // stands twice to be drawn twice as often.
        static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 28> keys = {{
            {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, {}},
            {Qt::Key_Right, {}}, {Qt::Key_Up, {}}, {Qt::Key_Down, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}},
            {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}}, {Qt::Key_Return, {}}, {Qt::Key_Enter, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Space, {}},
            {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ControlModifier}, {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_PageDown, Qt::ControlModifier},
            {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_Menu, {}},
        }};
        const auto& [code, modifiers] = random_->pick(keys);
        ++counts_.keys;
        note(QStringLiteral("key %1 with %2").arg(QKeySequence(code).toString()).arg(int(modifiers)));
        // Undo, redo and Shift+Insert can bring back text that was pasted.
        if (modifiers == Qt::ControlModifier && (code == Qt::Key_Z || code == Qt::Key_Y))
            markPasteInto(keyboardTarget());
        if (code == Qt::Key_Insert)
            markPasteInto(keyboardTarget());
        // The control characters that a keyboard sends with these keys. The other keys carry no
        // text.
        const QString typed = code == Qt::Key_Backspace ? u"\b"_s : code == Qt::Key_Tab ? u"\t"_s
            : code == Qt::Key_Return ? u"\r"_s : code == Qt::Key_Escape ? QString(QChar(27))
            : code == Qt::Key_Space ? u" "_s : QString();
        // With a modifier held no text is sent, so a combination such as Ctrl+A acts as a command
        // alone.
        key(code, modifiers, modifiers == Qt::NoModifier ? typed : QString());
    }

    // Everything the window shows must still hold together.
    void verify(int event)
    {
        // QFAIL returns from this lambda only, so each caller writes `return fail(...)` to leave
        // verify() as well. The last two texts are filled in by one arg() call, so a percent sign
        // in the first is not taken for a place marker.
        const auto fail = [&](const QString& what) {
            QStringList trail(recent_.begin(), recent_.end());
            QFAIL(qPrintable(
                QStringLiteral("after event %1: %2\nlast events:\n  %3").arg(event).arg(what, trail.join(u"\n  "_s))));
        };
        const Calculator& calc = calculator();
        if (!invariants::selectionMatchesShapeCode(calc))
            return fail(u"the model's shape lists and shape code disagree"_s);

        int checkedButtons = 0;
        for (int page = 0; page < calc.pageCount(); ++page) {
            const PageDefinition& definition = calc.definition(page);
            const PageNames& names = pageLayout(definition).names;
            // A page's controls are made after the first frame, or when it is first shown.
            auto* list = ui_->window->findChild<QGroupBox*>(text(names.shapeList));
            // The shape list stands for the whole page: once it exists, the entries and the answer
            // are expected to exist too.
            if (!list)
                continue;
            for (ShapeButton* button : list->findChildren<ShapeButton*>()) {
                if (!button->isChecked())
                    continue;
                ++checkedButtons;
                // The ticked item has to agree with the page's own selection and also with the one
                // shape code that the model holds for all pages.
                if (calc.view(page).selectedIndex != button->index() || definition.shapes[button->index()].code != calc.shapeCode())
                    return fail(u"the ticked item "_s + button->text() + u" is not the selected shape"_s);
            }
            for (int i = 0; i < definition.entryCount; ++i) {
                auto* entry = ui_->find<QLineEdit>(text(names.entry) + QString::number(i + 1));
                const QString shown = entry->text();
                // The first look at an entry creates its mark as false. It is a reference, so the
                // reset below is kept for later events.
                bool& pasted = pasted_[entry];
                // Once an entry is empty nothing pasted is left in it. If Undo brings such text
                // back, editingKey() has set the mark again.
                if (shown.isEmpty())
                    pasted = false;
                const QString held = verbatim(calc.view(page).entries[i].text);
                if (shown != held)
                    return fail(entry->objectName() + u" shows "_s + codeUnits(shown) + u", not the model's "_s
                        + codeUnits(held));
                // The length limit and the leading zero rule hold for pasted text as well as typed
                // text.
                if (shown.size() > definition.maxLength || !invariants::keepsLeadingZeroRule(shown.toStdU16String(), calc.decimalMark()))
                    return fail(entry->objectName() + u" holds "_s + codeUnits(shown));
                // A caret past the end would make the next paste pad the text.
                if (entry->cursorPosition() > shown.size())
                    return fail(QStringLiteral("the caret of %1 is at %2, past %3").arg(entry->objectName()).arg(entry->cursorPosition()).arg(codeUnits(shown)));
                // The stricter rule for typed numbers is left out while pasted text may be
                // present.
                if (!pasted && !invariants::isTypedNumber(shown.toStdU16String(), calc.decimalMark()))
                    return fail(entry->objectName() + u" holds "_s + codeUnits(shown) + u" from typing alone"_s);
            }
            auto* answer = ui_->find<QLineEdit>(text(names.answer));
            // An answer can outlive a change of the decimal count: 31.416 stays when one decimal
            // is chosen with an empty entry. So it is checked against the count in force when its
            // text last changed.
            auto& [lastAnswer, decimals] = answers_[answer];
            if (answer->text() != lastAnswer) {
                lastAnswer = answer->text();
                decimals = calc.decimals();
            }
            if (answer->text() != QString::fromStdString(calc.view(page).answer))
                return fail(answer->objectName() + u" shows "_s + answer->text() + u", not the model's answer"_s);
            if (!lastAnswer.isEmpty() && !invariants::isAnswerText(lastAnswer.toStdString(), decimals, calc.decimalMark()))
                return fail(answer->objectName() + u" shows "_s + lastAnswer);
        }
        // No tick at all is allowed, but two pages must not both show a selected shape.
        if (checkedButtons > 1)
            return fail(QStringLiteral("%1 shape items are ticked").arg(checkedButtons));

        for (const SeenBox& box : std::as_const(dealer_->boxes)) {
            const std::string said = box.text.toStdString();
            // Icon, caption and exact wording have to belong together, so a known sentence in the
            // wrong kind of box also fails.
            const bool information = box.icon == QMessageBox::Information && box.caption == u"Information"_s
                && texts_.information.count(said);
            const bool error = box.icon == QMessageBox::Critical && box.caption == QLatin1String(applicationTitle)
                && texts_.errors.count(said);
            if (!information && !error)
                return fail(u"a box said \""_s + box.text + u"\" under \""_s + box.caption + u"\""_s);
        }
        // Added to the total for the summary before the list is cleared, so that the next event is
        // judged by its own boxes.
        boxes_ += dealer_->boxes.size();
        dealer_->boxes.clear();
    }

    qsizetype boxes_ = 0;

private slots:
    void initTestCase()
    {
        // The offscreen platform says, at nearly every event, what it cannot
        // do; past the test log's warning limit that would hide the counts.
        previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            // Drops messages with this beginning and passes everything else on to the handler that
            // was there before.
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previousHandler(type, context, message);
        });
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void randomEventsKeepTheWindowWhole()
    {
        const quint64 seed = fromEnvironment("MENSORA_MONKEY_SEED", defaultSeed);
        const int events = static_cast<int>(fromEnvironment("MENSORA_MONKEY_EVENTS", defaultEvents));
        qInfo("seed %llu, %d events", seed, events);

        // Comes before Settings::read() below, so that the run starts from the sandbox's store.
        SettingsSandbox sandbox;
        int linksOpened = 0;
        // Counts the links that random clicks open. It is a local, so it stays in place for the
        // whole loop.
        UrlOpener::ScopedHandler opener([&](const QString&) { ++linksOpened; });
        random_ = std::make_unique<Random>(seed);
        tray_ = new FakeTray;
        ui_ = std::make_unique<WindowFixture>(Settings::read(), tray_);
        dealer_ = std::make_unique<Dealer>(seed + 1);
        // Paste, Undo and Redo of an entry's context menu put in text that
        // was never typed.
        dealer_->choosing = [this](QWidget* owner) { markPasteInto(owner); };
        // Needs the window's calculator, so it follows the fixture, and it has to be ready before
        // the first verify().
        texts_ = invariants::programTexts(calculator());

        for (int event = 1; event <= events; ++event) {
            act();
            // Until the menus and boxes it opened are dealt with.
            for (int spin = 0; spin < 100; ++spin) {
                QCoreApplication::processEvents();
                if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget())
                    break;
            }
            verify(event);
            // A failure inside verify() does not end this method, so the loop has to stop itself.
            // The summary and the clean-up below still run.
            if (QTest::currentTestFailed())
                break;
        }
        // Printed before the resets, since some of the numbers are read from dealer_.
        qInfo("clicks %d, keys %d, pastes %d, tab clicks %d, accelerators %d, decimal choices %d (and %d from menus), "
              "option clicks %d, context menus %d, tray restores %d, help windows %d, message boxes %lld, links %d",
              counts_.clicks, counts_.keys, counts_.pastes, counts_.pages, counts_.accelerators, counts_.decimalChoices,
              dealer_->menuChoices, counts_.options, counts_.contextMenus, counts_.restores, dealer_->helpWindows,
              static_cast<long long>(boxes_), linksOpened);
        // Dealer goes first, so its timer cannot act on a window being taken down. The sandbox and
        // the link handler are locals and outlive both.
        dealer_.reset();
        ui_.reset();
    }
};

MENSORA_UI_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"

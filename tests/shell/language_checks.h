#pragma once

#include "shell/language.h"
#include "shell/main_form.h"
#include "shell/tray.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace mensora::testing {

// A language installed for as long as the object lives; English after.
class LanguageScope {
public:
    explicit LanguageScope(const QString& code) { installed = installLanguage(code); }
    ~LanguageScope() { removeLanguage(); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    bool installed = false;
};

// A data column "language" with a row for each language the program speaks.
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : availableLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

// The tray's menu, which exists once the icon was first shown.
inline QMenu* trayMenu(Tray& tray)
{
    tray.showIcon();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->objectName() == QLatin1String("PopupMenu1"))
            return menu;
    }
    return nullptr;
}

// The key a caption's "&" marks, in lower case, or none; "&&" shows an "&".
inline QChar acceleratorOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// The width a caption's ink takes on one line: "&" marks are not drawn,
// and the last letter's ink may end before its advance, or after it.
inline int captionWidth(const QFont& font, const QString& caption)
{
    const QFontMetrics metrics(font);
    const int advance = metrics.size(Qt::TextShowMnemonic, caption).width();
    return caption.isEmpty() ? 0 : advance - metrics.rightBearing(caption.back());
}

inline QString shown(const QWidget* widget, const QString& text, const QString& why)
{
    return QStringLiteral("%1 \"%2\": %3").arg(widget->objectName(), text, why);
}

// The room a push button, check box or radio button leaves for its caption.
inline int captionRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    int room = button->style()->subElementRect(contents, &option, button).width();
    if (qobject_cast<const QPushButton*>(button) && !button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// What does not fit in one widget, if anything.
inline QString misfit(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QString text = label->text();
        if (text.isEmpty())
            return {};
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            const int height = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                    int(label->alignment()) | Qt::TextWordWrap, text).height();
            int widestWord = 0;
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
            if (height > room.height() || widestWord > room.width())
                return shown(label, text, QStringLiteral("needs %1 px high (widest word %2 px), has %3x%4")
                                               .arg(height).arg(widestWord).arg(room.width()).arg(room.height()));
            return {};
        }
        const int width = captionWidth(label->font(), text);
        if (text.contains(u'\n') || width > room.width())
            return shown(label, text, QStringLiteral("needs %1 px on one line, has %2").arg(width).arg(room.width()));
        return {};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const int width = captionWidth(button->font(), button->text());
        const int room = captionRoom(button);
        if (width > room)
            return shown(button, button->text(), QStringLiteral("needs %1 px, has %2").arg(width).arg(room));
        return {};
    }
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
        if (edit->verticalScrollBar()->maximum() > 0 || edit->horizontalScrollBar()->maximum() > 0)
            return shown(edit, edit->toPlainText().left(60), QStringLiteral("needs %1 px high, has %2; it scrolls")
                                                               .arg(qCeil(edit->document()->size().height()))
                                                               .arg(edit->viewport()->height()));
        return {};
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        const int room = bar->parentWidget() ? bar->parentWidget()->width() : bar->width();
        QStringList captions;
        for (int index = 0; index < bar->count(); ++index)
            captions << bar->tabText(index).trimmed();
        const int right = bar->tabRect(bar->count() - 1).right() + 1;
        if (right > room)
            return shown(bar, captions.join(u'|'), QStringLiteral("the tabs need %1 px, have %2").arg(right).arg(room));
        // Each caption within the room its tab's style leaves it.
        for (int index = 0; index < bar->count(); ++index) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.shape = bar->shape();
            option.rect = bar->tabRect(index);
            option.text = captions[index];
            const int width = captionWidth(bar->font(), captions[index]);
            const int textRoom = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
            if (width > textRoom)
                return shown(bar, captions[index], QStringLiteral("needs %1 px in its tab, has %2").arg(width).arg(textRoom));
        }
        return {};
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        QStringList titles;
        bool oneRow = true;
        int right = 0;
        const QList<QAction*> actions = bar->actions();
        for (QAction* action : actions) {
            const QRect place = bar->actionGeometry(action);
            titles << action->text();
            oneRow = oneRow && place.isValid() && place.top() == bar->actionGeometry(actions.front()).top();
            right = std::max(right, place.right() + 1);
        }
        if (!oneRow || right > bar->width())
            return shown(bar, titles.join(u'|'), QStringLiteral("the titles need %1 px on one row, have %2")
                                                    .arg(right).arg(bar->width()));
    }
    return {};
}

inline bool showsText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

// Every text shown in `window` that does not fit its control, or lies over
// another control's text, or out of its parent.
inline QStringList misfits(QWidget* window)
{
    QStringList found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        if (QString why = misfit(widget); !why.isEmpty())
            found << why;
        if (!showsText(widget) || widget == window || widget->isWindow())
            continue;
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            found << shown(widget, widget->property("text").toString(), QStringLiteral("lies outside its parent"));
        // Each pair once: the siblings made before it.
        for (QObject* other : widget->parentWidget()->children()) {
            if (other == widget)
                break;
            auto* sibling = qobject_cast<QWidget*>(other);
            if (sibling && sibling->isVisibleTo(window) && showsText(sibling)
                && sibling->geometry().intersects(widget->geometry()))
                found << shown(widget, widget->property("text").toString(),
                               QStringLiteral("lies over %1").arg(sibling->objectName()));
        }
    }
    return found;
}

// The keys that `captions` mark, as one sorted string; a key marked twice
// is added to `clashes`, with its captions.
inline QString accelerators(const QStringList& captions, QStringList& clashes, const QString& where)
{
    QString keys;
    QMap<QChar, QString> owner;
    for (const QString& caption : captions) {
        const QChar key = acceleratorOf(caption);
        if (key.isNull())
            continue;
        if (owner.contains(key))
            clashes << QStringLiteral("%1: Alt+%2 marks both \"%3\" and \"%4\"").arg(where, key, owner[key], caption);
        owner[key] = caption;
        keys += key;
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The captions whose accelerators the main window answers at once: the
// menu bar's titles, the tabs, and the page in front's controls.
inline QStringList activeCaptions(const QMainWindow* window)
{
    QStringList captions;
    for (const QAction* action : window->menuBar()->actions()) {
        if (action->isVisible() && action->isEnabled())
            captions << action->text();
    }
    const auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl"));
    for (int index = 0; index < pages->count(); ++index) {
        if (pages->isTabEnabled(index))
            captions << pages->tabText(index);
    }
    for (const QWidget* widget : pages->currentWidget()->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            captions << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            captions << label->text();
    }
    return captions;
}

inline QStringList itemCaptions(const QWidget* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            captions << action->text();
    }
    return captions;
}

// The captions of a window of its own, such as the Working window's buttons.
inline QStringList buttonCaptions(const QWidget* window)
{
    QStringList captions;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions << button->text();
    return captions;
}

// Shows each state of a calculator page in turn: each shape, and each
// option box of a shape ticked and not; `check` sees each.
inline void visitShapes(QWidget* page, const std::function<void(const QString&)>& check)
{
    for (QRadioButton* shape : page->findChildren<QRadioButton*>()) {
        QTest::mouseClick(shape, Qt::LeftButton);
        check(shape->objectName());
        for (QCheckBox* option : page->findChildren<QCheckBox*>()) {
            if (!option->isVisibleTo(page->window()) || !option->isEnabled())
                continue;
            option->click();
            check(shape->objectName() + u'+' + option->objectName());
            option->click();
        }
    }
}

} // namespace mensora::testing

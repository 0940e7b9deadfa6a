/*
 * Supplies Qt with accessible objects for three kinds of page control. installAccessibleControls
 * registers pageControlFactory, which Qt then calls with a class name and an object when it needs
 * an interface; the factory answers with a wrapper, or null for other classes. The wrappers add no
 * state of their own: each query reads the live widget, so nothing has to be kept in step when a
 * choice or an answer changes.
 */
#include "shell/accessible_controls.h"

#include "shell/page_controls.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace mensora {
namespace {

// A shape list item: a radio button whose press chooses the shape as a
// click does, since the model, not the button, keeps the choice.
class ShapeButtonAccessible : public QAccessibleWidget {
public:
    explicit ShapeButtonAccessible(ShapeButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    // A name set on the widget wins; only an empty one falls back to the caption. The shortcut
    // mark is taken out of a copy, so "&Cone" is spoken as "Cone" and the button keeps its text.
    QString text(QAccessible::Text t) const override
    {
        QString shown = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && shown.isEmpty())
            shown = button()->text().remove(u'&');
        return shown;
    }

    QAccessible::State state() const override
    {
        QAccessible::State current = QAccessibleWidget::state();
        current.checkable = true;
        current.checked = button()->isChecked();
        return current;
    }

    QStringList actionNames() const override
    {
        // Press goes ahead of the base class's actions, so a client that takes the first one gets
        // it.
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        // A request from a screen reader does not come through the mouse or keyboard, so the
        // enabled check has to be made here. A press on a disabled button goes to the base class
        // and does not reach choose().
        if (name == pressAction() && button()->isEnabled())
            button()->choose();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ShapeButton* button() const { return static_cast<ShapeButton*>(widget()); }
};

// The answer field: text a reader can read and step through but not edit.
// Qt publishes every line edit as editable, read-only or not.
class AnswerFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AnswerFieldAccessible(AnswerField* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so the cast must come first: with two base classes the
        // text interface lies at another address than the object's start, and returning plain
        // `this` would give the caller a wrong pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State current = QAccessibleWidget::state();
        current.readOnly = true;
        current.editable = false;
        return current;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    // The field shows one line with nothing to select.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    // The end is exclusive: for "12.57", start 1 and end 4 give "2.5".
    QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The answer shows from its first character, from the left.
        const QFontMetrics metrics(field()->font());
        const QString shown = field()->text();
        // The left edge is the width of the text before the character. With digits 8 pixels wide
        // and contents starting at 2, offset 3 gives a left edge of 26 and a width of 8. An offset
        // at the end of the text gives a box of no width.
        const QRect box(field()->contentsRect().left() + metrics.horizontalAdvance(shown.left(offset)), 0,
                        metrics.horizontalAdvance(shown.mid(offset, 1)), field()->height());
        // Accessibility clients work in screen coordinates; offsetAtPoint converts the other way.
        return QRect(field()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        // An empty range and an empty string: no formatting is reported.
        return {};
    }

private:
    AnswerField* field() const { return static_cast<AnswerField*>(widget()); }
};

// The names must match what Qt's meta-objects report, namespace included, so renaming or moving a
// class means changing its string here too. The casts rely on that match. Null lets Qt go on to
// other factories and to the parent class's name.
QAccessibleInterface* pageControlFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("mensora::ShapeButton"))
        return new ShapeButtonAccessible(static_cast<ShapeButton*>(object));
    if (className == QLatin1String("mensora::AnswerField"))
        return new AnswerFieldAccessible(static_cast<AnswerField*>(object));
    if (className == QLatin1String("mensora::PictureBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    // A local static is initialised once, so later calls register nothing more. The comma gives
    // the initialiser a value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(pageControlFactory), true);
    (void)installed;
}

} // namespace mensora

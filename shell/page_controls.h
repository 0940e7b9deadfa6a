#pragma once

#include "core/entry_rules.h"
#include "layouts/page_layout.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <optional>

namespace mensora {

// An item button of a shape list. Selection is the model's business: the
// button reports presses, releases and arrow keys and never checks itself.
class ShapeButton : public QRadioButton {
    Q_OBJECT
public:
    ShapeButton(const QString& caption, int index, QWidget* parent);
    int index() const { return index_; }
    // Chooses the shape as a click does, for a screen reader's press.
    void choose()
    {
        emit shapePressed(index_);
        emit shapeReleased(index_, true);
    }

signals:
    void shapePressed(int index);
    void shapeReleased(int index, bool leftButton);
    void shapeStepped(int index, int step); // arrow keys: -1 or +1
    void shapeChosenByKey(int index); // space bar

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int index_;
};

// A one-line numeric entry: right-aligned bold blue text, typed characters
// passed through the key filter, whether they come from a key or an input
// method; a key the filter refuses with a box is reported, for the page to
// show the box. Other shortcuts are commands, not typed characters, and
// reach the edit as usual. Every paste, by key, context menu, middle button
// or drop, is put to the paste rule first and goes in only as the rule
// allows.
class NumericEntry : public QLineEdit {
    Q_OBJECT
public:
    // The entry as it must show a paste over the characters from `from` to
    // `to`, or nothing for a paste refused.
    using PasteRule = std::function<std::optional<EntryEdit>(int from, int to, const QString& pasted)>;

    NumericEntry(DecimalMark mark, PasteRule pasteRule, QWidget* parent);

signals:
    // A typed key was refused with a box to show; the entry keeps its text.
    void typingRefused(const mensora::Message& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool letsQtPaste(const QString& pasted);
    // The key filter on the text and selection as they stand.
    TypedKey filtered(char16_t typed) const;

    DecimalMark mark_;
    PasteRule pasteRule_;
};

// The read-only answer field.
class AnswerField : public QLineEdit {
    Q_OBJECT
public:
    AnswerField(int pixelHeight, QWidget* parent);
};

// A description box: lines separated by carriage returns, each centred,
// long ones wrapped. A mouse press in it is reported, not handled.
class DescriptionBox : public QTextEdit {
    Q_OBJECT
public:
    explicit DescriptionBox(QWidget* parent);
    // The table's English text, shown in the language installed.
    void setDescription(std::string_view text, std::string_view context);

signals:
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::string_view shown_;
};

// The white box with a two-pixel border that frames pictures and answer.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture, decoded when it is first painted.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& file, PictureFit fit, QWidget* parent);
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString file_;
    PictureFit fit_;
};

// A button whose accelerator clicks it at once and leaves the focus where
// it is; a mouse click gives it the focus as usual.
class AcceleratedButton : public QPushButton {
    Q_OBJECT
public:
    AcceleratedButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

// An option box of a page. Its width was measured for Windows, which leaves
// a gap of a few pixels between the box and its caption; it keeps that gap
// in every style, so the caption has the room it was given.
class OptionBox : public QCheckBox {
    Q_OBJECT
public:
    OptionBox(const QString& caption, QWidget* parent);
};

} // namespace mensora

#pragma once

#include "core/calculator.h"
#include "layouts/page_layout.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace mensora {

class AcceleratedButton;
class AnswerField;
class DescriptionBox;
class MessageBoxes;
class NumericEntry;
class PictureBox;
class ShapeButton;

// The controls of one calculator page, built from its definition and its
// layout, with their user events fed into the model and the model's
// view-state mirrored onto them. It keeps no state of its own.
class PageBinding : public QObject {
    Q_OBJECT
public:
    // `changed` runs after every event handed to the model, so that the
    // window mirrors the whole model again.
    PageBinding(Calculator& calculator, MessageBoxes& messages, int page, QWidget* sheet, std::function<void()> changed);

    void mirror();
    // The control for a focus of this page, and the focus a control stands for.
    QWidget* widgetFor(const Focus& focus) const;
    std::optional<Focus> focusOf(const QWidget* widget) const;

private:
    void buildShapeList(QWidget* sheet);
    void buildEntries(QWidget* sheet);
    void buildPictures(QWidget* sheet);
    void buildButtons(QWidget* sheet);
    void entryChanged(int entry);
    void stepShape(int index, int step);
    template <typename Action>
    void act(Action action);
    // A text of the page's table in the language installed.
    QString translated(std::string_view english) const;
    QString translated(const TranslatableText& text) const;

    Calculator& calculator_;
    MessageBoxes& messages_;
    const int page_;
    const PageDefinition& definition_;
    const PageLayout& layout_;
    std::function<void()> changed_;
    QGroupBox* shapeList_ = nullptr;
    std::vector<ShapeButton*> shapeButtons_;
    std::vector<NumericEntry*> entries_;
    std::vector<QLabel*> captions_;
    std::vector<PictureBox*> pictures_;
    std::vector<QCheckBox*> options_;
    QLabel* title_ = nullptr;
    AnswerField* answer_ = nullptr;
    QLabel* answerUnit_ = nullptr;
    DescriptionBox* description_ = nullptr;
    AcceleratedButton* calculateButton_ = nullptr;
    AcceleratedButton* clearButton_ = nullptr;
    bool mirroring_ = false;
};

} // namespace mensora

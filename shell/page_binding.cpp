/*
 * Builds the widgets of one calculator page and carries data both ways between them and the model.
 * Clicks and shape keys reach the model inside act, which then runs changed_ so that the view can
 * be refreshed; mirror copies the model's view onto the widgets. Entry text goes through
 * entryChanged, which writes the model's version straight back. While mirror writes, mirroring_ is
 * set and the handlers of option toggles and entry changes drop what they receive. Widgets of one
 * kind stand in a vector in the order of the definition, so an index names the same item on both
 * sides.
 */
#include "shell/page_binding.h"

#include "shell/fonts.h"
#include "shell/language.h"
#include "shell/look.h"
#include "shell/message_boxes.h"
#include "shell/page_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace mensora {
namespace {

QString text(std::string_view view)
{
    // The view carries its own length and need not end in a null byte, so the size is passed
    // along.
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The model's text unit for unit. QString::fromStdU16String decodes, and
// so drops a leading U+FEFF and byte-swaps the text after a leading U+FFFE:
// a pasted text may begin with either.
QString verbatim(const std::u16string& text)
{
    return QStringView(text).toString();
}

QRect rect(const Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

template <typename Widget>
Widget* placed(Widget* widget, std::string_view name, const Rect& place)
{
    // Hands the widget back with its own type, so that a control can be created, named and put in
    // place in one expression.
    return look::placed(widget, name, rect(place));
}

QString numbered(std::string_view stem, int number)
{
    return text(stem) + QString::number(number);
}

} // namespace

// layout_ is looked up from definition_, so definition_ has to stay declared before it in the
// class. The sheet is the parent of the binding and, directly or through a panel or group, of the
// widgets, so they are destroyed with it. The calculator and the message boxes are held by
// reference and must outlive the page.
PageBinding::PageBinding(Calculator& calculator, MessageBoxes& messages, int page, QWidget* sheet,
                         std::function<void()> changed)
    : QObject(sheet)
    , calculator_(calculator)
    , messages_(messages)
    , page_(page)
    , definition_(calculator.definition(page))
    , layout_(pageLayout(definition_))
    , changed_(std::move(changed))
{
    sheet->setFont(Fonts::sansSerif(12));
    // Creation order is tab order and stacking order: the frame lies
    // behind the pictures and the answer.
    if (layout_.shapeListFirstInTabOrder) {
        buildShapeList(sheet);
        buildEntries(sheet);
    } else {
        buildEntries(sheet);
        buildShapeList(sheet);
    }
    for (int index = 0; index < static_cast<int>(definition_.options.size()); ++index) {
        const OptionLayout& option = layout_.options[index];
        auto* box = placed(new OptionBox(translated(definition_.options[index].caption), sheet), option.name, option.place);
        // Toggled, not clicked: a screen reader's toggle action clicks nothing.
        connect(box, &QCheckBox::toggled, this, [this, index] {
            // setChecked in mirror raises toggled too; without this test a refresh would be taken
            // for a click and change the model again.
            if (!mirroring_)
                act([&] { calculator_.optionClicked(page_, index); });
        });
        options_.push_back(box);
    }

    const PageNames& names = layout_.names;
    const PagePlaces& places = layout_.places;
    // The panel is the parent of the description, so places.description counts from the panel's
    // corner and not from the sheet's.
    QWidget* descriptionPanel = look::raisedPanel(sheet, names.descriptionPanel, rect(places.descriptionPanel));
    description_ = placed(new DescriptionBox(descriptionPanel), names.description, places.description);
    description_->setAccessibleName(tr("About the shape"));
    connect(description_, &DescriptionBox::pressed, this, [this] { act([&] { calculator_.descriptionPressed(page_); }); });

    placed(new FrameBox(sheet), names.frame, places.frame)->setAccessibleName(tr("Frame"));
    buildPictures(sheet);
    auto* answerCaption = placed(new QLabel(translated(definition_.answerCaption), sheet), names.answerCaption, places.answerCaption);
    answerCaption->setFont(Fonts::sansSerif(15));
    answerCaption->setAutoFillBackground(true);
    look::setColours(answerCaption, {{QPalette::Window, Qt::white}, {QPalette::WindowText, Qt::black}});
    // Sized to its text, as a label is by default; the stand-in typeface is
    // a little wider than the one the place was measured with.
    answerCaption->adjustSize();
    answer_ = placed(new AnswerField(layout_.answerPixelHeight, sheet), names.answer, places.answer);
    answer_->setAccessibleName(tr("Answer"));
    // In the answer's typeface and colour, so that it reads as its end.
    answerUnit_ = placed(new QLabel(sheet), names.answerUnit, places.answerUnit);
    answerUnit_->setFont(answer_->font());
    answerUnit_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    answerUnit_->setAutoFillBackground(true);
    look::setColours(answerUnit_, {{QPalette::Window, Qt::white}, {QPalette::WindowText, Qt::red}});
    answerUnit_->setAccessibleName(tr("Unit of the answer"));
    // Stays hidden until mirror finds a unit to show.
    answerUnit_->hide();

    for (std::size_t index = 0; index < definition_.notes.size(); ++index) {
        const NoteLayout& note = layout_.notes[index];
        // The decimal mark is taken once, while the page is built; mirror leaves the notes alone.
        const std::string shown = withDecimalMark(definition_.notes[index], calculator_.decimalMark());
        auto* label = placed(new QLabel(text(shown), sheet), note.name, note.place);
        label->setFont(Fonts::pixelFont(text(note.family), note.pixelHeight));
        label->setAlignment((note.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    }

    buildButtons(sheet);
    QWidget* titlePanel = look::raisedPanel(sheet, names.titlePanel, rect(places.titlePanel));
    title_ = placed(new QLabel(titlePanel), names.title, places.title);
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(Fonts::sansSerif(15, true));
    look::setTextColour(title_, Qt::red);
}

void PageBinding::buildShapeList(QWidget* sheet)
{
    const Rect& place = layout_.places.shapeList;
    shapeList_ = placed(new QGroupBox(sheet), layout_.names.shapeList, place);
    shapeList_->setAccessibleName(tr("Shape"));
    shapeList_->setAccessibleDescription(tr("Choose the shape to work out; the arrow keys move between shapes"));
    const int count = static_cast<int>(definition_.shapes.size());
    // The items share the height of the group evenly, as a radio group
    // lays them out.
    constexpr int top = 8;
    constexpr int bottom = 4;
    // Whole pixels, the remainder left at the bottom. With a height of 100 and 4 shapes a slot is
    // (100 - 8 - 4) / 4 = 22, and item 1 sits at 8 + 22 + (22 - 17) / 2 = 32. The count is a
    // divisor, so a page needs at least one shape.
    const int slot = (place.height - top - bottom) / count;
    for (int index = 0; index < count; ++index) {
        auto* button = new ShapeButton(translated(definition_.shapes[index].item), index, shapeList_);
        button->setObjectName(QStringLiteral("%1Item%2").arg(text(layout_.names.shapeList)).arg(index));
        button->setGeometry(8, top + index * slot + (slot - 17) / 2, place.width - 12, 17);
        // Press and release reach the model as two events, and neither moves the check mark:
        // mirror sets it from selectedIndex. `left` is true for a left-button release inside the
        // item, so dragging off before letting go arrives as false.
        connect(button, &ShapeButton::shapePressed, this,
                [this](int i) { act([&] { calculator_.shapeButtonPressed(page_, i); }); });
        connect(button, &ShapeButton::shapeReleased, this,
                [this](int i, bool left) { act([&] { calculator_.shapeButtonReleased(page_, i, left); }); });
        connect(button, &ShapeButton::shapeStepped, this, &PageBinding::stepShape);
        connect(button, &ShapeButton::shapeChosenByKey, this,
                [this](int i) { act([&] { calculator_.shapeKeySelected(page_, i); }); });
        shapeButtons_.push_back(button);
    }
}

void PageBinding::buildEntries(QWidget* sheet)
{
    for (int index = 0; index < definition_.entryCount; ++index) {
        // A paste refused shows its box and leaves the entry as it was.
        const auto pasteRule = [this, index](int from, int to, const QString& pasted) {
            // from and to bound the selection to be replaced and are equal at a bare caret. The
            // model judges the paste before the entry's text changes.
            PasteResult result = calculator_.entryPasted(page_, index, from, to, pasted.toStdU16String());
            if (result.message)
                messages_.show(*result.message);
            // The edit is a member of a local, which a plain return would copy. An empty one tells
            // the entry that the paste is refused.
            return std::move(result.edit);
        };
        // Object names count from 1, the tables and the model from 0: entry 0 gets the suffix 1.
        auto* entry = look::placed(new NumericEntry(calculator_.decimalMark(), pasteRule, sheet),
                                   numbered(layout_.names.entry, index + 1), rect(entryPlaces[index]));
        entry->setMaxLength(definition_.maxLength);
        // As a refused paste: the box, then the focus back in the entry.
        connect(entry, &NumericEntry::typingRefused, this, [this](const Message& message) { messages_.show(message); });
        if (!definition_.entryHint.empty())
            entry->setToolTip(translated(definition_.entryHint));
        // textChanged fires for setText as well as for typing, so entryChanged has to tell
        // mirror's writes from the user's.
        connect(entry, &QLineEdit::textChanged, this, [this, index] { entryChanged(index); });
        entries_.push_back(entry);
        auto* caption = look::placed(new QLabel(sheet), numbered(layout_.names.entryCaption, index + 1),
                                     rect(entryCaptionPlaces[index]));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(Fonts::sansSerif(12));
        captions_.push_back(caption);
    }
}

void PageBinding::buildPictures(QWidget* sheet)
{
    for (std::size_t index = 0; index < definition_.pictures.size(); ++index) {
        const PictureDefinition& definition = definition_.pictures[index];
        // Definition and layout are read with the same index, so both lists must keep the same
        // order.
        const PictureLayout& layout = layout_.pictures[index];
        auto* picture = placed(new PictureBox(text(layout.fileName()), layout.fit, sheet), layout.name, layout.place);
        picture->setAccessibleName(translated(definition.text));
        // The name says what the picture shows; the description says what
        // it is there for.
        picture->setAccessibleDescription(definition.kind == PictureKind::Formula
                                              ? tr("How the answer is worked out from the measures")
                                              : tr("The shape with its measures marked by their letters"));
        pictures_.push_back(picture);
    }
}

void PageBinding::buildButtons(QWidget* sheet)
{
    const PageNames& names = layout_.names;
    calculateButton_ = placed(new AcceleratedButton(translated(definition_.calculateCaption), sheet), names.calculateButton,
                              layout_.places.calculateButton);
    if (!definition_.calculateHint.empty())
        calculateButton_->setToolTip(translated(definition_.calculateHint));
    clearButton_ = placed(new AcceleratedButton(translated(definition_.clearCaption), sheet), names.clearButton,
                          layout_.places.clearButton);
    calculateButton_->setAccessibleDescription(tr("Work out the answer"));
    clearButton_->setAccessibleDescription(tr("Empty the entries and the answer"));
    // carryOut blocks while a message box is open, so changed_ runs after the user has closed it
    // and the focus has moved in the model.
    connect(calculateButton_, &QPushButton::clicked, this,
            [this] { act([&] { messages_.carryOut(calculator_.calculate(page_), calculator_); }); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { act([&] { calculator_.clear(page_); }); });
}

QString PageBinding::translated(std::string_view english) const
{
    return translated(TranslatableText{.text = english});
}

QString PageBinding::translated(const TranslatableText& text) const
{
    // An empty text stays empty without a look-up; hints and captions may be left blank this way.
    return text.text.empty() ? QString() : pageText(definition_.textContext, text.text, text.disambiguation);
}

template <typename Action>
void PageBinding::act(Action action)
{
    // The order matters: changed_ leads to a refresh from the model, which must already hold the
    // result of the action.
    action();
    changed_();
}

void PageBinding::entryChanged(int entry)
{
    if (mirroring_)
        return;
    NumericEntry* edit = entries_[entry];
    // Qt has already changed the text by now. The model receives it with the caret and answers
    // with the text and caret that should stand there.
    const EntryEdit shown = calculator_.entryEdited(page_, entry, {edit->text().toStdU16String(), edit->cursorPosition()});
    const QString shownText = verbatim(shown.text);
    // An accepted text is left alone, because setText would clear the undo history and send the
    // caret to the end.
    if (shownText != edit->text()) {
        // Without the blocker setText would raise textChanged and enter this method again. The
        // caret is set after the text, since setText moves it.
        const QSignalBlocker quiet(edit);
        edit->setText(shownText);
        edit->setCursorPosition(shown.caret);
    }
}

void PageBinding::stepShape(int index, int step)
{
    const int count = static_cast<int>(shapeButtons_.size());
    // Steps wrap round at both ends. With 5 shapes, -1 from item 0 gives (0 - 1 + 5) % 5 = 4, and
    // 1 from item 4 gives 10 % 5 = 0. Adding count keeps the remainder from being negative, as C++
    // would make it for -1.
    const int next = (index + step + count) % count;
    // The focus moves along with the selection, so the next arrow key is received by the new item
    // and steps on from there.
    shapeButtons_[next]->setFocus(Qt::TabFocusReason);
    act([&] { calculator_.shapeKeySelected(page_, next); });
}

void PageBinding::mirror()
{
    // Raised before the first write and lowered after the last. A return in between would leave it
    // set, and later typing and option clicks would be ignored.
    mirroring_ = true;
    const PageView& view = calculator_.view(page_);
    for (ShapeButton* button : shapeButtons_) {
        // A negative selectedIndex matches no button and leaves them all unchecked, which works
        // because ShapeButton turns auto-exclusion off.
        button->setChecked(button->index() == view.selectedIndex);
        // The list is one stop in the tab order, at its selected item.
        const bool tabStop = button->index() == std::max(view.selectedIndex, 0);
        button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const QString shown = verbatim(view.entries[i].text);
        // The entry being typed in usually holds this text already; writing it again would move
        // its caret and drop its undo history.
        if (entries_[i]->text() != shown)
            entries_[i]->setText(shown);
        entries_[i]->setVisible(view.entries[i].visible);
        captions_[i]->setText(translated(view.captions[i]));
        // An entry is known by the caption line above it.
        entries_[i]->setAccessibleName(translated(view.captions[i]));
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i]->setChecked(view.optionChecked[i]);
        options_[i]->setVisible(view.optionVisible[i]);
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i]->setVisible(view.pictureVisible[i]);
    title_->setText(translated(view.title));
    const QString unit = QString::fromStdString(calculator_.answerUnit(page_));
    answerUnit_->setText(unit);
    answerUnit_->setVisible(!unit.isEmpty());
    // The answer gives up room to the unit label when there is one and takes its full place back
    // when there is none.
    answer_->setGeometry(rect(unit.isEmpty() ? layout_.places.answer : layout_.places.answerBesideUnit));
    answer_->setText(QString::fromStdString(view.answer));
    // A long answer shows from its first digit.
    answer_->setCursorPosition(0);
    // The box compares the view's address and length with what it shows and returns early if they
    // match, so calling this at each refresh costs little.
    description_->setDescription(view.description, definition_.textContext);
    mirroring_ = false;
}

QWidget* PageBinding::widgetFor(const Focus& focus) const
{
    // A focus on another page has no control here; null lets the caller tell that apart from a
    // match.
    if (focus.page != page_)
        return nullptr;
    switch (focus.role) {
    case Role::ShapeList: {
        // The list is focused as a whole, so focus.index is not read: the selected item stands for
        // it, or the first if none is selected.
        const int selected = calculator_.view(page_).selectedIndex;
        return shapeButtons_.at(std::max(selected, 0));
    }
    case Role::Entry:
        // `at` throws std::out_of_range for an index the page has no entry for, rather than
        // reading past the vector.
        return entries_.at(focus.index);
    case Role::Option:
        return options_.at(focus.index);
    case Role::Description:
        return description_;
    case Role::Answer:
        return answer_;
    case Role::CalculateButton:
        return calculateButton_;
    case Role::ClearButton:
        return clearButton_;
    case Role::None:
        break;
    }
    return nullptr;
}

std::optional<Focus> PageBinding::focusOf(const QWidget* widget) const
{
    // The shape buttons are children of the group, so whichever has the focus stands for the list.
    // The index is not kept, and widgetFor may therefore answer with a different button, the
    // selected one.
    if (widget && widget->parentWidget() == shapeList_)
        return Focus{page_, Role::ShapeList};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (widget == entries_[i])
            return Focus{page_, Role::Entry, static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (widget == options_[i])
            return Focus{page_, Role::Option, static_cast<int>(i)};
    }
    if (widget == description_)
        return Focus{page_, Role::Description};
    if (widget == answer_)
        return Focus{page_, Role::Answer};
    if (widget == calculateButton_)
        return Focus{page_, Role::CalculateButton};
    if (widget == clearButton_)
        return Focus{page_, Role::ClearButton};
    // Labels, pictures and panels end here, and so does a null widget, since the stored pointers
    // are all set once the constructor has run.
    return std::nullopt;
}

} // namespace mensora

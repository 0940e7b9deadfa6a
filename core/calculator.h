#pragma once

#include "core/entry_rules.h"
#include "core/messages.h"
#include "core/page_definition.h"
#include "core/working.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mensora {

// Which control of which page holds the keyboard focus.
enum class Role {
    None,
    ShapeList,
    Entry,
    Option,
    Description,
    Answer,
    CalculateButton,
    ClearButton,
};

struct Focus {
    int page = -1;
    Role role = Role::None;
    int index = 0; // the entry or option, counted from 0

    friend bool operator==(const Focus&, const Focus&) = default;
};

// What a calculation, or a choice of decimals, came to: an answer or a
// message. The model waits for no box: a front end shows the message and,
// once it is closed, moves the focus to `focus`. Without a message the
// model has already moved the focus itself.
struct Outcome {
    // As the page shows it; empty when none was worked out, or when a
    // set-up that followed took it off the page.
    std::string answer = {};
    // A measure missing, measures no shape has, or an error; each ended
    // the operation.
    std::optional<Message> message = {};
    // The entry that takes the focus once the message is closed.
    std::optional<Focus> focus = {};

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// A paste put to an entry: either the entry as it must then show it, which
// the entry reports as any other change, or the message saying why the
// paste was refused; the entry then keeps its text.
struct PasteResult {
    std::optional<EntryEdit> edit = {};
    std::optional<Message> message = {};

    friend bool operator==(const PasteResult&, const PasteResult&) = default;
};

struct EntryView {
    std::u16string text;
    bool visible = true;
};

// The view-state of one calculator page: what its controls show.
struct PageView {
    int selectedIndex = -1;
    std::array<EntryView, 3> entries;
    std::array<std::string_view, 3> captions;
    TranslatableText title;
    std::string answer;
    std::string_view description;
    std::vector<bool> pictureVisible; // in the order of the page's pictures
    std::array<bool, 2> optionVisible{};
    std::array<bool, 2> optionChecked{};
};

// The model of the main window's calculator pages: the shape code shared by
// all pages, the shape lists, the view-state of every page, the active page
// and the keyboard focus. The window feeds user events in and mirrors the
// view-state out; every focus move goes through here, so that leaving a
// shape list runs its page's set-up exactly once.
//
// Pages are numbered in tab order; the pages given to the constructor are
// the calculator pages, and a page number beyond them (the About page) is a
// page without calculator.
class Calculator {
public:
    explicit Calculator(std::vector<const PageDefinition*> pages, int decimals = 0, DecimalMark mark = DecimalMark::Point);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const PageDefinition& definition(int page) const { return *pages_.at(page); }
    const PageView& view(int page) const { return views_.at(page); }
    bool isCalculatorPage(int page) const { return page >= 0 && page < pageCount(); }
    bool isPictureVisible(int page, std::string_view picture) const;

    int shapeCode() const { return shapeCode_; }
    int decimals() const { return decimals_; }
    LengthUnit unit() const { return unit_; }
    // The unit that stands beside a page's answer: "cm²", or empty.
    std::string answerUnit(int page) const { return mensora::answerUnit(definition(page).answerKind, unit_); }
    // How the entries and answers write the decimal mark.
    DecimalMark decimalMark() const { return mark_; }
    int activePage() const { return activePage_; }
    Focus focus() const { return focus_; }
    Focus entryFocus(int page, int entry = 0) const { return {page, Role::Entry, entry}; }

    // The window's first activation: the circle page set up for its first
    // shape, the focus in its entry. Later activations do nothing.
    void formActivate();
    // Another page was brought to the front.
    void pageControlChange(int page);
    // The focus moved to `target` (Tab, a click, the program).
    void focusMoved(Focus target);

    // Mouse flow on an item button of a shape list.
    void shapeButtonPressed(int page, int index);
    void shapeButtonReleased(int page, int index, bool leftButton);
    // The arrow keys moved to another item while the list has the focus.
    void shapeKeySelected(int page, int index);
    // A mouse press in a page's description box.
    void descriptionPressed(int page);
    // The user ticked or unticked an option box.
    void optionClicked(int page, int option);

    Outcome calculate(int page);
    void clear(int page);
    // A choice from the decimal-point menu: recalculates the page in front,
    // and unless an error ended that, puts the focus in its first entry.
    Outcome chooseDecimals(int decimals);
    // A choice from the unit menu: the answers from now on are in it.
    void chooseUnit(LengthUnit unit) { unit_ = unit; }
    // The answer last worked out, once, if the page still shows it; the
    // window takes it after showing the answer.
    std::optional<ShownAnswer> takeShownAnswer();

    // The text of an entry was changed by the user; returns it with the
    // change rule applied, as the entry must now show it.
    EntryEdit entryEdited(int page, int entry, EntryEdit edit);
    // The user pastes `pasted` over the characters from `from` to `to` of
    // an entry.
    PasteResult entryPasted(int page, int entry, int from, int to, std::u16string_view pasted) const;

private:
    const ShapeDefinition* shapeForCode(int page) const;
    void select(int page, int index);
    void radioGroupClick(int changedPage);
    bool optionTicked(int page, const ShapeDefinition& shape) const;
    void showShape(int page, const ShapeDefinition& shape);
    void showPictures(int page, const std::array<std::string_view, 3>& pictures, bool visible);
    void setUp(int page);
    void reset(int page);
    Outcome information(int page, int entry, std::string_view message) const;
    std::optional<Outcome> missingMeasure(int page, const ShapeDefinition& shape, const std::array<bool, 3>& present) const;
    std::optional<Outcome> impossibleShape(int page, const ShapeDefinition& shape, const Measures& measures,
                                           const std::array<bool, 3>& negative) const;

    std::vector<const PageDefinition*> pages_;
    std::vector<PageView> views_;
    int shapeCode_ = 0;
    int decimals_ = 0;
    LengthUnit unit_ = LengthUnit::None;
    DecimalMark mark_ = DecimalMark::Point;
    int activePage_ = 0;
    Focus focus_;
    bool activated_ = false;
    std::optional<ShownAnswer> shownAnswer_;
};

} // namespace mensora

#include "core/calculator.h"

#include "core/number_text.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace mensora {
namespace {

// The power of ten of the largest double's leading digit, 1.8e308, and the
// smallest positive double's, 4.9e-324.
constexpr std::int64_t largestDoubleOrder = 308;
constexpr std::int64_t smallestDoubleOrder = -324;

// A measure above the largest double: pasted with an exponent, and judged
// by that exponent before any exact value is built.
bool beyondLargestDouble(const Decimal& measure)
{
    if (measure.order() != largestDoubleOrder)
        return measure.order() > largestDoubleOrder;
    return Real(terms::x1, {measure}).aboveLargestDouble();
}

// The measure as it is worked with. One below the smallest positive double
// is taken as 0, as a double would hold it, so that no exponent however
// small makes an exact value too large to build.
Decimal workedMeasure(const Decimal& measure)
{
    return measure.isZero() || measure.order() < smallestDoubleOrder ? Decimal{} : measure;
}

// Whether the measures keep the rule, compared exactly.
bool holds(const ShapeRule& rule, const Measures& measures)
{
    const int side = Real(rule.difference(), measures).sign();
    switch (rule.relation) {
    case Relation::Below:
        return side < 0;
    case Relation::AtMost:
        return side <= 0;
    case Relation::EqualTo:
        return side == 0;
    }
    return false;
}

} // namespace

Calculator::Calculator(std::vector<const PageDefinition*> pages, int decimals, DecimalMark mark)
    : pages_(std::move(pages))
    , decimals_(decimals)
    , mark_(mark)
{
    views_.resize(pages_.size());
    for (std::size_t page = 0; page < pages_.size(); ++page)
        views_[page].pictureVisible.assign(pages_[page]->pictures.size(), false);
}

bool Calculator::isPictureVisible(int page, std::string_view picture) const
{
    const auto& pictures = definition(page).pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].name == picture)
            return views_.at(page).pictureVisible[i];
    }
    return false;
}

const ShapeDefinition* Calculator::shapeForCode(int page) const
{
    for (const ShapeDefinition& shape : definition(page).shapes) {
        if (shape.code == shapeCode_)
            return &shape;
    }
    return nullptr;
}

void Calculator::select(int page, int index)
{
    if (views_[page].selectedIndex == index)
        return;
    views_[page].selectedIndex = index;
    radioGroupClick(page);
}

void Calculator::radioGroupClick(int changedPage)
{
    for (int page = 0; page < pageCount(); ++page) {
        if (page != changedPage)
            views_[page].selectedIndex = -1;
    }
    for (int page = 0; page < pageCount(); ++page) {
        const int index = views_[page].selectedIndex;
        const auto& shapes = definition(page).shapes;
        if (index >= 0 && index < static_cast<int>(shapes.size()))
            shapeCode_ = shapes[index].code;
    }
}

bool Calculator::optionTicked(int page, const ShapeDefinition& shape) const
{
    return shape.option && views_[page].optionChecked[*shape.option];
}

void Calculator::showPictures(int page, const std::array<std::string_view, 3>& pictures, bool visible)
{
    const auto& definitions = definition(page).pictures;
    for (std::string_view name : pictures) {
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            if (!name.empty() && definitions[i].name == name)
                views_[page].pictureVisible[i] = visible;
        }
    }
}

// Everything a set-up or a reset shows for a shape; the focus is left to
// the caller.
void Calculator::showShape(int page, const ShapeDefinition& shape)
{
    PageView& view = views_[page];
    view.title = shownTitle(shape, optionTicked(page, shape));
    for (int entry = 0; entry < 3; ++entry) {
        view.entries[entry].text.clear();
        view.entries[entry].visible = entry < shape.visibleEntries;
    }
    view.answer.clear();
    view.captions = shape.captions;
    for (int option = 0; option < 2; ++option)
        view.optionVisible[option] = option == shape.option;
    std::fill(view.pictureVisible.begin(), view.pictureVisible.end(), false);
    showPictures(page, optionTicked(page, shape) ? shape.optionPictures : shape.pictures, true);
    view.description = shape.description;
}

void Calculator::setUp(int page)
{
    const ShapeDefinition* shape = shapeForCode(page);
    if (!shape)
        return;
    showShape(page, *shape);
    if (shape->setUpFocusesEntry)
        focusMoved(entryFocus(page));
}

void Calculator::reset(int page)
{
    select(page, 0);
    showShape(page, definition(page).shapes.front());
    focusMoved(entryFocus(page));
}

void Calculator::formActivate()
{
    if (activated_ || pageCount() == 0)
        return;
    activated_ = true;
    select(0, 0);
    showShape(0, definition(0).shapes.front());
    focusMoved(entryFocus(0));
}

void Calculator::pageControlChange(int page)
{
    activePage_ = page;
    if (isCalculatorPage(page))
        reset(page);
}

void Calculator::focusMoved(Focus target)
{
    if (target == focus_)
        return;
    const Focus left = focus_;
    focus_ = target;
    if (left.role == Role::ShapeList && !(target.page == left.page && target.role == Role::ShapeList))
        setUp(left.page);
}

void Calculator::shapeButtonPressed(int page, int /*index*/)
{
    focusMoved({page, Role::ShapeList});
}

void Calculator::shapeButtonReleased(int page, int index, bool leftButton)
{
    if (leftButton)
        select(page, index);
    focusMoved(entryFocus(page));
}

void Calculator::shapeKeySelected(int page, int index)
{
    select(page, index);
}

void Calculator::descriptionPressed(int page)
{
    focusMoved(entryFocus(page));
}

void Calculator::optionClicked(int page, int option)
{
    PageView& view = views_[page];
    view.optionChecked[option] = !view.optionChecked[option];
    for (const ShapeDefinition& shape : definition(page).shapes) {
        if (shape.option != option)
            continue;
        showPictures(page, shape.pictures, !view.optionChecked[option]);
        showPictures(page, shape.optionPictures, view.optionChecked[option]);
        view.title = shownTitle(shape, view.optionChecked[option]);
    }
    focusMoved(entryFocus(page));
}

// An information box about an entry, which takes the focus after it.
Outcome Calculator::information(int page, int entry, std::string_view message) const
{
    // A selection changed by the arrow keys has not been set up yet, so the
    // entry named may be hidden: entry 1 is always there.
    const bool visible = views_[page].entries[entry].visible;
    return {.message = Message{MessageKind::Information, definition(page).textContext, message},
            .focus = entryFocus(page, visible ? entry : 0)};
}

// The first measure missing: its message, and the entry that takes the
// focus after it.
std::optional<Outcome> Calculator::missingMeasure(int page, const ShapeDefinition& shape,
                                                  const std::array<bool, 3>& present) const
{
    for (const EntryCheck& check : shape.checks) {
        if (!present[check.entry])
            return information(page, check.entry, check.message);
    }
    return std::nullopt;
}

// The first measure that no shape of its kind can have: one below 0, then
// one that breaks a rule of the shape. Its message, and the entry out of
// place, which takes the focus after it.
std::optional<Outcome> Calculator::impossibleShape(int page, const ShapeDefinition& shape, const Measures& measures,
                                                   const std::array<bool, 3>& negative) const
{
    for (int entry = 0; entry < shape.visibleEntries; ++entry) {
        if (negative[entry])
            return information(page, entry, negativeMeasureMessage);
    }
    for (const ShapeRule& rule : shape.rules) {
        if (!holds(rule, measures))
            return information(page, rule.entry, rule.message);
    }
    return std::nullopt;
}

Outcome Calculator::calculate(int page)
{
    PageView& view = views_[page];
    Measures measures;
    std::array<bool, 3> present{};
    // Told from the measure as written: one too small for a double is
    // worked with as 0, but "-1e-400" is no less negative.
    std::array<bool, 3> negative{};
    for (int entry = 0; entry < definition(page).entryCount; ++entry) {
        const std::u16string& text = view.entries[entry].text;
        const std::optional<Decimal> parsed = readDecimal(text, mark_);
        if (!parsed)
            continue;
        if (beyondLargestDouble(*parsed))
            return {.message = overflowError};
        measures[entry] = workedMeasure(*parsed);
        present[entry] = !text.empty();
        negative[entry] = parsed->negative && !parsed->isZero();
    }

    const ShapeDefinition* shape = shapeForCode(page);
    if (!shape)
        return {};
    if (std::optional<Outcome> missing = missingMeasure(page, *shape, present))
        return *missing;
    if (std::optional<Outcome> impossible = impossibleShape(page, *shape, measures, negative))
        return *impossible;
    const bool ticked = optionTicked(page, *shape);
    const Expression& formula = ticked ? shape->optionFormula : shape->formula;
    if (formula.empty())
        return {};
    const Real value(formula, measures);
    if (value.aboveLargestDouble())
        return {.message = overflowError};
    // The record of the answer keeps the point; the page shows the user's mark.
    const std::string answer = formatAnswer(value, decimals_, DecimalMark::Point);
    view.answer = withDecimalMark(answer, mark_);
    shownAnswer_ = ShownAnswer{page, shape, ticked, measures, decimals_, answer, definition(page).answerKind, unit_};
    if (shape->focusEntryAfterAnswer)
        focusMoved(entryFocus(page));
    return {.answer = view.answer};
}

void Calculator::clear(int page)
{
    PageView& view = views_[page];
    for (EntryView& entry : view.entries)
        entry.text.clear();
    view.answer.clear();
    focusMoved(entryFocus(page));
}

Outcome Calculator::chooseDecimals(int decimals)
{
    decimals_ = decimals;
    shownAnswer_.reset();
    if (!isCalculatorPage(activePage_))
        return {};
    Outcome outcome = calculate(activePage_);
    if (outcome.message && outcome.message->kind == MessageKind::Error)
        return outcome;
    // After a missing measure's box the focus goes to the first entry, not
    // to the entry named: passing through that one would end the same.
    if (outcome.message) {
        outcome.focus = entryFocus(activePage_);
        return outcome;
    }
    if (shownAnswer_)
        shownAnswer_->forDecimalChoice = true;
    focusMoved(entryFocus(activePage_));
    // The set-up that leaving a shape list runs takes the answer away.
    if (views_[activePage_].answer.empty())
        outcome.answer.clear();
    return outcome;
}

std::optional<ShownAnswer> Calculator::takeShownAnswer()
{
    std::optional<ShownAnswer> shown = std::exchange(shownAnswer_, std::nullopt);
    // A set-up that followed the calculation took the answer off the page.
    if (shown && views_[shown->page].answer != withDecimalMark(shown->answer, mark_))
        return std::nullopt;
    return shown;
}

EntryEdit Calculator::entryEdited(int page, int entry, EntryEdit edit)
{
    edit = applyChangeRule(std::move(edit), mark_);
    views_[page].entries[entry].text = edit.text;
    return edit;
}

PasteResult Calculator::entryPasted(int page, int entry, int from, int to, std::u16string_view pasted) const
{
    const Paste paste = pasteIntoEntry(views_[page].entries[entry].text, from, to, pasted, definition(page).maxLength, mark_);
    const auto refused = [&](std::string_view why) {
        return PasteResult{.message = Message{MessageKind::Information, definition(page).textContext, why}};
    };
    switch (paste.outcome) {
    case PasteOutcome::Taken:
        return {.edit = paste.edit};
    case PasteOutcome::NotANumber:
        return refused(notANumberMessage);
    case PasteOutcome::TooLong:
        return refused(tooLongMessage);
    }
    return {};
}

} // namespace mensora

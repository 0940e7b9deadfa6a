// The calculator model with its four pages under random sequences of the
// events a user can cause: page changes, clicks and keys on the shape
// lists, focus moves, option boxes, typing and pasting into the entry with
// the focus, Calculate, Clear and the decimal menu, with either decimal
// mark. After every event: at most one shape list has a selection and the
// shape code is that item's; every answer has the form the answer format
// gives; every box carries one of the program's texts, and at most one box
// opens.

#include "invariants.h"
#include "core/calculator.h"
#include "core/entry_rules.h"
#include "core/messages.h"
#include "pages/calculator_pages.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace mensora;

struct Box {
    bool error;
    std::string text;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The caret and selection of an entry, which the model does not hold.
struct Selection {
    int anchor = 0;
    int caret = 0;
};

// Pasted text: number-like pieces, which reach the overflow of numbers
// beyond the double range, or any bytes.
std::u16string pastedText(FuzzedDataProvider& input)
{
    std::u16string text;
    if (input.ConsumeBool()) {
        constexpr const char16_t* pieces[] = {u"9", u"1", u"0", u".", u"e", u"E", u"-", u"+", u" ", u"400", u"999", u"e308"};
        for (int count = input.ConsumeIntegralInRange(1, 8); count > 0; --count)
            text += input.PickValueInArray(pieces);
        return text;
    }
    for (unsigned char c : input.ConsumeRandomLengthString(64))
        text += static_cast<char16_t>(c < 0x80 ? c : c << 4);
    return text;
}

class Session {
public:
    Session(int decimals, DecimalMark mark)
        : calc_({calculatorPages.begin(), calculatorPages.end()}, decimals, mark)
        , mark_(mark)
        , texts_(invariants::programTexts(calc_))
    {
        answerDecimals_.fill(decimals);
        calc_.formActivate();
        verify();
    }

    void step(FuzzedDataProvider& input)
    {
        const int page = calc_.activePage();
        const bool onCalculatorPage = calc_.isCalculatorPage(page);
        switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0: { // a click on another tab
            const int next = input.ConsumeIntegralInRange(0, calc_.pageCount());
            if (next != page)
                calc_.pageControlChange(next);
            break;
        }
        case 1: // the decimal menu, on any page
            carryOut(calc_.chooseDecimals(input.ConsumeIntegralInRange(0, 10)));
            break;
        case 2:
        case 3: // Alt+U
            if (onCalculatorPage)
                carryOut(calc_.calculate(page));
            break;
        case 4: // Alt+I
            if (onCalculatorPage)
                calc_.clear(page);
            break;
        default:
            if (onCalculatorPage)
                pageEvent(page, input);
        }
        verify();
    }

private:
    int shapeCount(int page) const { return static_cast<int>(calc_.definition(page).shapes.size()); }

    // The window's part: the box, recorded instead of shown, and then the
    // focus move the model asked for.
    void carryOut(const Outcome& outcome)
    {
        show(outcome.message);
        if (outcome.focus)
            calc_.focusMoved(*outcome.focus);
    }
    void show(const std::optional<Message>& message)
    {
        if (!message)
            return;
        const bool error = message->kind == MessageKind::Error;
        boxes_.push_back({error, error ? withFullStop(message->text) : std::string(message->text)});
    }

    void pageEvent(int page, FuzzedDataProvider& input)
    {
        const PageView& view = calc_.view(page);
        const Focus focus = calc_.focus();
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0: { // a mouse press and release on a shape item
            const int index = input.ConsumeIntegralInRange(0, shapeCount(page) - 1);
            calc_.shapeButtonPressed(page, index);
            calc_.shapeButtonReleased(page, index, input.ConsumeBool());
            break;
        }
        case 1: // arrow keys or the space bar in the list
            if (focus.page == page && focus.role == Role::ShapeList)
                calc_.shapeKeySelected(page, input.ConsumeIntegralInRange(0, shapeCount(page) - 1));
            break;
        case 2: { // Tab or a click onto a control of the page
            Focus target{page, input.PickValueInArray({Role::ShapeList, Role::Entry, Role::Option, Role::Description,
                                                       Role::Answer, Role::CalculateButton, Role::ClearButton}),
                         input.ConsumeIntegralInRange(0, 2)};
            if (target.role == Role::Entry && !view.entries[target.index].visible)
                break;
            if (target.role == Role::Option && (target.index > 1 || !view.optionVisible[target.index]))
                break;
            if (target.role != Role::Entry && target.role != Role::Option)
                target.index = 0;
            calc_.focusMoved(target);
            if (target.role == Role::CalculateButton)
                carryOut(calc_.calculate(page));
            else if (target.role == Role::ClearButton)
                calc_.clear(page);
            break;
        }
        case 3:
            calc_.descriptionPressed(page);
            break;
        case 4: { // a click on a visible option box
            const int option = input.ConsumeIntegralInRange(0, 1);
            if (view.optionVisible[option]) {
                calc_.focusMoved({page, Role::Option, option});
                calc_.optionClicked(page, option);
            }
            break;
        }
        case 5: // the caret or a selection in the entry with the focus
            if (focus.page == page && focus.role == Role::Entry) {
                const int length = static_cast<int>(view.entries[focus.index].text.size());
                selection_[page][focus.index] = {input.ConsumeIntegralInRange(0, length),
                                                 input.ConsumeIntegralInRange(0, length)};
            }
            break;
        default: { // a typed key or a paste, into the entry with the focus or one clicked first
            const int entry = input.ConsumeBool() && focus.role == Role::Entry ? focus.index : input.ConsumeIntegralInRange(0, 2);
            if (!view.entries[entry].visible)
                break;
            calc_.focusMoved(calc_.entryFocus(page, entry));
            // Leaving the shape list sets the page up, which may move the focus.
            if (calc_.focus().role == Role::Entry)
                edit(page, calc_.focus().index, input);
        }
        }
    }

    // What the entry control does before the model sees the text: the key
    // filter for typed keys, the selection replaced, the maximum length.
    void edit(int page, int entry, FuzzedDataProvider& input)
    {
        std::u16string text = calc_.view(page).entries[entry].text;
        Selection& s = selection_[page][entry];
        const int length = static_cast<int>(text.size());
        s.anchor = std::min(s.anchor, length);
        s.caret = std::min(s.caret, length);
        int from = std::min(s.anchor, s.caret);
        int to = std::max(s.anchor, s.caret);

        if (input.ConsumeBool()) {
            const std::u16string pasted = pastedText(input);
            if (pasted.empty() && from == to)
                return;
            const PasteResult result = calc_.entryPasted(page, entry, from, to, pasted);
            show(result.message);
            if (result.edit) {
                const EntryEdit edited = calc_.entryEdited(page, entry, *result.edit);
                s = {edited.caret, edited.caret};
            }
            return;
        }
        std::u16string inserted;
        const char16_t pressed = input.PickValueInArray<char16_t>({u'0', u'1', u'2', u'5', u'9', u'.', u',', 8, 13, u'e'});
        const TypedKey key = typedCharacter(pressed, text, from, to, mark_);
        show(key.message);
        const std::optional<char16_t> typed = key.put;
        if (!typed)
            return;
        if (*typed == 8 && from == to && from > 0)
            --from;
        if (*typed != 8)
            inserted.assign(1, *typed);
        const int room = calc_.definition(page).maxLength - (length - (to - from));
        inserted.resize(std::min<std::size_t>(inserted.size(), std::max(room, 0)));
        if (inserted.empty() && from == to)
            return;
        text.replace(from, to - from, inserted);
        const int caret = from + static_cast<int>(inserted.size());
        const EntryEdit shown = calc_.entryEdited(page, entry, {text, caret});
        s = {shown.caret, shown.caret};
    }

    void verify()
    {
        check(invariants::selectionMatchesShapeCode(calc_));
        check(boxes_.size() <= 1);
        for (const Box& box : boxes_)
            check((box.error ? texts_.errors : texts_.information).count(box.text) == 1);
        boxes_.clear();

        const Focus focus = calc_.focus();
        check(focus.role == Role::None || calc_.isCalculatorPage(focus.page));
        for (int page = 0; page < calc_.pageCount(); ++page) {
            const PageView& view = calc_.view(page);
            // An answer that changed was formatted with the count of now.
            if (view.answer != answers_[page]) {
                answers_[page] = view.answer;
                answerDecimals_[page] = calc_.decimals();
            }
            check(view.answer.empty() || invariants::isAnswerText(view.answer, answerDecimals_[page], mark_));
            for (const EntryView& entry : view.entries) {
                check(static_cast<int>(entry.text.size()) <= calc_.definition(page).maxLength);
                check(invariants::keepsLeadingZeroRule(entry.text, mark_));
            }
        }
    }

    std::vector<Box> boxes_;
    Calculator calc_;
    DecimalMark mark_;
    invariants::ProgramTexts texts_;
    std::array<std::string, 4> answers_;
    std::array<int, 4> answerDecimals_{};
    std::array<std::array<Selection, 3>, 4> selection_{};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The stored count as read at start: any 32-bit number, mostly 0 to 10.
    const int decimals = input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(0, 10);
    Session session(decimals, input.ConsumeBool() ? DecimalMark::Comma : DecimalMark::Point);
    while (input.remaining_bytes() > 0)
        session.step(input);
    return 0;
}

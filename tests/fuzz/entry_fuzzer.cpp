// The key filter, the change rule and the paste rule under random sequences
// of typed keys, pastes, deletions, selections and caret moves, with either
// decimal mark. After every step the text never begins with "0" unless it is
// exactly "0" or, with the comma, "0," begins it, and never exceeds the
// maximum length; a paste taken leaves a text that parses; while nothing was
// pasted since the entry was last empty, it holds digits and at most one
// mark, and parses.

#include "entry_editor.h"
#include "invariants.h"
#include "core/entry_rules.h"
#include "core/number_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Mostly the keys that matter, now and then any UTF-16 code unit.
char16_t typedKey(FuzzedDataProvider& input)
{
    constexpr char16_t keys[] = {u'0', u'0', u'1', u'5', u'9', u'.', u'.', u',', 8, 9, 13, 27, u'e', u'-', u'+', u' '};
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeIntegral<char16_t>();
    return keys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(keys) - 1)];
}

// Pasted text: bytes as characters, heavy in zeros and marks, up to a few
// kilobytes.
std::u16string pastedText(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString(4096);
    std::u16string text;
    for (unsigned char c : bytes)
        text += c < 0x80 ? static_cast<char16_t>(c) : c < 0xc0 ? u'0' : c < 0xd0 ? u'.' : c < 0xe0 ? u',' : static_cast<char16_t>(c << 4);
    return text;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mensora;
    FuzzedDataProvider input(data, size);
    const int maxLength = input.ConsumeBool() ? 15 : 10;
    const DecimalMark mark = input.ConsumeBool() ? DecimalMark::Comma : DecimalMark::Point;
    testing::EntryEditor entry(maxLength, mark);
    bool onlyTyped = true;

    while (input.remaining_bytes() > 0) {
        const int length = static_cast<int>(entry.text().size());
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            entry.type(typedKey(input));
            break;
        case 1: {
            const std::u16string before = entry.text();
            const std::u16string pasted = pastedText(input);
            if (entry.paste(pasted) == PasteOutcome::Taken) {
                check(readDecimal(entry.text(), mark).has_value());
                onlyTyped = onlyTyped && pasted.empty();
            } else {
                check(entry.text() == before);
            }
            break;
        }
        case 2: // Delete, or cutting a selection: an edit, not a paste
            entry.erase();
            break;
        case 3:
            entry.select(input.ConsumeIntegralInRange(-1, length + 1), input.ConsumeIntegralInRange(-1, length + 1));
            break;
        case 4:
            entry.moveCaret(input.ConsumeIntegralInRange(-1, length + 1));
            break;
        case 5: // select all and type over it
            entry.select(0, length);
            entry.type(typedKey(input));
            break;
        }

        const std::u16string& text = entry.text();
        if (text.empty())
            onlyTyped = true;
        check(static_cast<int>(text.size()) <= maxLength);
        check(invariants::keepsLeadingZeroRule(text, mark));
        check(entry.caret() >= 0 && entry.caret() <= static_cast<int>(text.size()));
        // The rule has nothing left to do on what an entry shows.
        check(applyChangeRule({text, entry.caret()}, mark) == EntryEdit{text, entry.caret()});
        if (onlyTyped) {
            check(invariants::isTypedNumber(text, mark));
            // Typed text is always a complete number, below 10^maxLength.
            const std::optional<Decimal> number = readDecimal(text, mark);
            check(number.has_value());
            check(!number->negative && (number->isZero() || number->order() < maxLength));
        }
    }
    return 0;
}

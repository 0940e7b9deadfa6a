#pragma once

#include "core/entry_rules.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mensora::testing {

// Stands in for an entry control: typed characters pass the key filter and
// stop at the maximum length, a paste is taken only when it leaves a number
// that fits, and the change rule runs after every change of the text.
class EntryEditor {
public:
    explicit EntryEditor(int maxLength, DecimalMark mark = DecimalMark::Point)
        : maxLength_(maxLength)
        , mark_(mark)
    {
    }

    const std::u16string& text() const { return edit_.text; }
    int caret() const { return edit_.caret; }

    void select(int anchor, int caret)
    {
        const int size = static_cast<int>(edit_.text.size());
        anchor_ = std::clamp(anchor, 0, size);
        edit_.caret = std::clamp(caret, 0, size);
    }
    void moveCaret(int caret) { select(caret, caret); }

    // Returns the box the key filter asked for, if any.
    std::optional<Message> type(char16_t key)
    {
        const TypedKey typed =
            typedCharacter(key, edit_.text, std::min(anchor_, edit_.caret), std::max(anchor_, edit_.caret), mark_);
        if (!typed.put)
            return typed.message;
        if (*typed.put == u'\b') {
            if (hasSelection())
                replaceSelection({});
            else if (edit_.caret > 0) {
                select(edit_.caret - 1, edit_.caret);
                replaceSelection({});
            }
        } else if (*typed.put != u'\t') {
            replaceSelection(std::u16string_view(&*typed.put, 1));
        }
        return {};
    }

    // Key by key; returns the boxes the key filter asked for.
    std::vector<Message> type(std::u16string_view typed)
    {
        std::vector<Message> boxes;
        for (char16_t c : typed) {
            if (std::optional<Message> box = type(c))
                boxes.push_back(*box);
        }
        return boxes;
    }

    // The Delete key: the selection, or the character after the caret.
    void erase()
    {
        if (!hasSelection() && edit_.caret < static_cast<int>(edit_.text.size()))
            select(edit_.caret, edit_.caret + 1);
        replaceSelection({});
    }

    PasteOutcome paste(std::u16string_view pasted)
    {
        const Paste paste = pasteIntoEntry(edit_.text, std::min(anchor_, edit_.caret), std::max(anchor_, edit_.caret),
                                           pasted, maxLength_, mark_);
        if (paste.outcome == PasteOutcome::Taken) {
            edit_ = paste.edit;
            anchor_ = edit_.caret;
        }
        return paste.outcome;
    }

private:
    bool hasSelection() const { return anchor_ != edit_.caret; }

    void replaceSelection(std::u16string_view inserted)
    {
        const int from = std::min(anchor_, edit_.caret);
        const int to = std::max(anchor_, edit_.caret);
        const int room = maxLength_ - (static_cast<int>(edit_.text.size()) - (to - from));
        inserted = inserted.substr(0, static_cast<std::size_t>(std::max(room, 0)));
        if (inserted.empty() && from == to)
            return;
        edit_.text.replace(from, to - from, inserted);
        edit_.caret = from + static_cast<int>(inserted.size());
        edit_ = applyChangeRule(edit_, mark_);
        anchor_ = edit_.caret;
    }

    int maxLength_;
    DecimalMark mark_;
    int anchor_ = 0;
    EntryEdit edit_;
};

} // namespace mensora::testing

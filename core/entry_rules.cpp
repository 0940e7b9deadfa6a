#include "core/entry_rules.h"

#include <algorithm>

namespace mensora {

bool acceptsTypedCharacter(char16_t typed, std::u16string_view text)
{
    constexpr char16_t backspace = 8;
    constexpr char16_t tab = 9;
    if (typed == u'0' && text.empty())
        return false;
    if (typed == backspace || typed == tab || (typed >= u'0' && typed <= u'9'))
        return true;
    return typed == u'.' && text.find(u'.') == std::u16string_view::npos;
}

EntryEdit applyChangeRule(EntryEdit edit)
{
    while (edit.text.size() > 1 && edit.text.front() == u'0') {
        edit.text.erase(0, 1);
        edit.caret = std::clamp(edit.caret - 1, 0, static_cast<int>(edit.text.size()));
    }
    return edit;
}

} // namespace mensora

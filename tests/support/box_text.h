#pragma once

#include "core/messages.h"

#include <optional>
#include <string>

namespace mensora::testing {

// The box a model operation asks for, as the tests write it: its kind and
// its English text, an error's with its full stop; empty for no box.
inline std::string boxText(const std::optional<Message>& message)
{
    if (!message)
        return {};
    switch (message->kind) {
    case MessageKind::Information:
        return "information: " + std::string(message->text);
    case MessageKind::Error:
        return "error: " + withFullStop(message->text);
    }
    return {};
}

} // namespace mensora::testing

#pragma once

#include "core/translatable.h"

#include <string>
#include <string_view>

namespace mensora {

// The boxes the calculator shows. Each call returns when the user has
// closed the box.
class Messages {
public:
    virtual ~Messages() = default;
    // A missing measurement: an "Information" box with one OK button.
    virtual void information(std::string_view text) = 0;
    // Any other failure, in the error box captioned with the program title.
    virtual void error(std::string_view text) = 0;
};

inline constexpr std::string_view overflowMessage = MENSORA_TRANSLATABLE("Messages", "Floating point overflow");

// Why an entry refused a paste, in an information box like a missing
// measure's; every page's entries share them.
inline constexpr std::string_view notANumberMessage = MENSORA_TRANSLATABLE("Shapes", "The pasted text is not a number.");
inline constexpr std::string_view tooLongMessage =
    MENSORA_TRANSLATABLE("Shapes", "The pasted number is longer than this entry can hold.");

// Error boxes end their text with a full stop unless it already ends in a
// character that does not call for one (a full stop or below).
inline std::string withFullStop(std::string_view text)
{
    std::string result(text);
    if (!result.empty() && static_cast<unsigned char>(result.back()) > '.')
        result += '.';
    return result;
}

} // namespace mensora

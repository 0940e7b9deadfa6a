#pragma once

#include "core/translatable.h"

#include <string>
#include <string_view>

namespace mensora {

// The boxes a front end shows for the model, each with one OK button.
enum class MessageKind {
    Information, // a missing measure, measures no shape has or a refused paste, captioned "Information"
    Error, // any other failure, captioned with the program title
};

// A box the model asks for. `text` is English, filed for translation under
// `context`; an error's text ends in a full stop once translated (see
// withFullStop).
struct Message {
    MessageKind kind = MessageKind::Information;
    std::string_view context = {};
    std::string_view text = {};

    friend bool operator==(const Message&, const Message&) = default;
};

// Where the messages that belong to no page are filed.
inline constexpr std::string_view messagesContext = "Messages";

inline constexpr std::string_view overflowMessage = MENSORA_TRANSLATABLE("Messages", "Floating point overflow");
inline constexpr Message overflowError{MessageKind::Error, messagesContext, overflowMessage};

// Why an entry refused a paste, in an information box like a missing
// measure's; every page's entries share them.
inline constexpr std::string_view notANumberMessage = MENSORA_TRANSLATABLE("Shapes", "The pasted text is not a number.");
inline constexpr std::string_view tooLongMessage =
    MENSORA_TRANSLATABLE("Shapes", "The pasted number is longer than this entry can hold.");
// The box for a comma typed where the point is the mark: dropped without a
// word, "2,5" would become 25.
inline constexpr std::string_view pointMarkMessage = MENSORA_TRANSLATABLE("Shapes", "Decimals are written with a point.");
inline constexpr Message pointMarkRefusal{MessageKind::Information, "Shapes", pointMarkMessage};

// Why a calculation gives no answer where a measure is below 0, as no
// shape has a negative length or angle; zero stays, its answer being 0.
inline constexpr std::string_view negativeMeasureMessage = MENSORA_TRANSLATABLE("Shapes", "A measure cannot be negative.");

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

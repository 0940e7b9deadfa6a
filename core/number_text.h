#pragma once

#include "core/extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace mensora {

// An entry's text as a number in extended precision: leading blanks, an
// optional sign, digits with an optional point, an optional exponent. The
// digits are accumulated in extended arithmetic and scaled once by the exact
// power of ten. Empty text gives 0. Text that does not parse to its end
// (only pasted text can hold such) gives nothing.
std::optional<Extended> parseEntry(std::u16string_view text);

// The answer text of a double with `decimals` places: fixed point rounded
// half up on 18 significant digits, padded with blanks to two characters;
// the form " d.dE+dddd" from 2^120 up and for a negative count.
std::string formatAnswer(double value, int decimals);

} // namespace mensora

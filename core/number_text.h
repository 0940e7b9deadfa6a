#pragma once

#include "core/extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace mensora {

// The mark between a number's whole part and its fraction, as the user's
// language writes it: the point in English, the comma in German, French and
// Spanish. Files keep the point in every language.
enum class DecimalMark {
    Point,
    Comma,
};

// An entry's text as a number in extended precision: leading blanks, an
// optional sign, digits with an optional mark, an optional exponent. With
// the comma, a comma or a point is read as the mark. The digits are
// accumulated in extended arithmetic and scaled once by the exact power of
// ten. Empty text gives 0. Text that does not parse to its end gives nothing.
std::optional<Extended> parseEntry(std::u16string_view text, DecimalMark mark);

// The answer text of a double with `decimals` places: fixed point rounded
// half up on 18 significant digits, padded with blanks to two characters;
// the form " d.dE+dddd" from 2^120 up and for a negative count. The digits
// are the same with either mark.
std::string formatAnswer(double value, int decimals, DecimalMark mark);

// A text that holds numbers written with the point (an answer, a record's
// measures and working) as the user's language writes them: with the
// comma, each point between two digits becomes a comma.
std::string withDecimalMark(std::string_view text, DecimalMark mark);

} // namespace mensora

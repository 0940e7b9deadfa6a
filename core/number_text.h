#pragma once

#include "core/exact.h"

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

// An entry's text as the exact decimal it writes: leading blanks, an
// optional sign, digits with an optional mark, an optional exponent. With
// the comma, a comma or a point is read as the mark. Empty text gives 0.
// Text that does not parse to its end gives nothing. An exponent is kept up
// to a billion either way, far beyond what any answer can use.
std::optional<Decimal> readDecimal(std::u16string_view text, DecimalMark mark);
// The same of a text with the point, as the answer field and files hold it.
std::optional<Decimal> readDecimal(std::string_view text);

// The answer text of an exact value with `decimals` places, rounded once,
// half away from zero; "-" before a negative value, even where it rounds to
// zero; padded with blanks to two characters. From 2^120 up and for a
// negative count, the form " d.dE+dddd": two significant digits, rounded
// half away from zero. Counts above 216 act as 216.
std::string formatAnswer(const Real& value, int decimals, DecimalMark mark);

// A text that holds numbers written with the point (an answer, a record's
// measures and working) as the user's language writes them: with the
// comma, each point between two digits becomes a comma.
std::string withDecimalMark(std::string_view text, DecimalMark mark);

} // namespace mensora

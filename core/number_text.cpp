/*
 * Turns text into exact decimals and exact results back into text. Both readers share one
 * template, so UTF-16 and plain text follow the same grammar, and only the UTF-16 reader can
 * accept a comma. Writing picks a plain or a scientific form from the size of the value and the
 * places asked for. No state is kept between calls.
 */
#include "core/number_text.h"

#include <algorithm>
#include <cstdint>

namespace mensora {
namespace {

char markCharacter(DecimalMark mark)
{
    switch (mark) {
    case DecimalMark::Point:
        return '.';
    case DecimalMark::Comma:
        return ',';
    }
    return '.';
}

// Decimal exponents beyond this are far outside what any answer can use;
// stopping here keeps the counts from overflowing.
constexpr std::int64_t exponentLimit = 1'000'000'000;

// The largest count of places an answer is written with.
constexpr int mostPlaces = 216;
// From 2^120 up an answer takes the scientific form.
constexpr int scientificFromPowerOfTwo = 120;

// The index i moves once through blanks, sign, digits, mark and exponent. For "2.50" the digits
// "250" with two places give exponent -2, then dropping the end zero leaves "25" and -1.
template <typename Text>
std::optional<Decimal> decimalIn(const Text& text, bool commaToo)
{
    const auto isDigit = [](auto c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const auto at = [&](char c) { return i < text.size() && text[i] == static_cast<typename Text::value_type>(c); };
    while (at(' '))
        ++i;
    Decimal number;
    if (at('+') || at('-')) {
        number.negative = at('-');
        ++i;
    }
    std::int64_t placesAfterPoint = 0;
    const auto take = [&](bool afterPoint) {
        const char digit = static_cast<char>(text[i++]);
        // Leading zeros carry nothing.
        if (!(number.digits.empty() && digit == '0'))
            number.digits += digit;
        // Zeros skipped above still count as places, so "0.05" keeps the digit 5 with exponent -2.
        if (afterPoint)
            placesAfterPoint = std::min(placesAfterPoint + 1, exponentLimit);
    };
    while (i < text.size() && isDigit(text[i]))
        take(false);
    if (at('.') || (commaToo && at(','))) {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            take(true);
    }
    std::int64_t exponent = 0;
    if (at('E') || at('e')) {
        ++i;
        bool negativeExponent = false;
        if (at('+') || at('-')) {
            negativeExponent = at('-');
            ++i;
        }
        if (i == text.size() || !isDigit(text[i]))
            return std::nullopt;
        // Capping after each digit keeps the next multiplication by ten well inside 64 bits.
        while (i < text.size() && isDigit(text[i]))
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i++] - '0'), exponentLimit);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    // Zero in any spelling ends here, losing its sign and exponent; this also keeps back() below
    // off an empty string.
    if (number.digits.empty())
        return Decimal{};
    number.exponent = exponent - placesAfterPoint;
    // Stops at the latest on the first digit, which is never 0.
    while (number.digits.back() == '0') {
        number.digits.pop_back();
        ++number.exponent;
    }
    return number;
}

std::string padded(std::string text)
{
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), ' ');
    return text;
}

// First digit 1, second 3 and exponent 36 give " 1.3E+0036"; the exponent is filled to at least
// four figures.
std::string scientific(const Real& value, char mark)
{
    const Real::TwoDigits digits = value.twoSignificantDigits();
    const std::int64_t exponent = digits.exponent;
    std::string written = std::to_string(exponent < 0 ? -exponent : exponent);
    written.insert(0, written.size() < 4 ? 4 - written.size() : 0, '0');
    std::string text = value.sign() < 0 ? "-" : " ";
    text += digits.first;
    text += mark;
    text += digits.second;
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    return text + written;
}

} // namespace

std::optional<Decimal> readDecimal(std::u16string_view text, DecimalMark mark)
{
    return decimalIn(text, mark == DecimalMark::Comma);
}

std::optional<Decimal> readDecimal(std::string_view text)
{
    return decimalIn(text, false);
}

std::string formatAnswer(const Real& value, int decimals, DecimalMark mark)
{
    if (decimals < 0 || value.atLeastPowerOfTwo(scientificFromPowerOfTwo))
        return scientific(value, markCharacter(mark));
    // The sign is added apart from the magnitude, so a negative value that rounds to zero keeps
    // its "-".
    const std::string magnitude = value.magnitudeRounded(std::min(decimals, mostPlaces));
    return padded((value.sign() < 0 ? "-" : "") + withDecimalMark(magnitude, mark));
}

std::string withDecimalMark(std::string_view text, DecimalMark mark)
{
    std::string shown(text);
    const auto digit = [&](std::size_t i) { return shown[i] >= '0' && shown[i] <= '9'; };
    // The bounds leave a neighbour on both sides, so a closing full stop stays and short or empty
    // text is untouched.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        if (shown[i] == '.' && digit(i - 1) && digit(i + 1))
            shown[i] = markCharacter(mark);
    }
    return shown;
}

} // namespace mensora

#include "core/units.h"

#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace mensora {
namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// The places the point moves from a volume's number to its number of
// litres; nothing for a unit whose cube is no power of ten of a litre.
std::optional<int> litreShift(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimetre:
        return -6;
    case LengthUnit::Centimetre:
        return -3;
    case LengthUnit::Metre:
        return 3;
    case LengthUnit::None:
    case LengthUnit::Kilometre: // a cubic kilometre is a lake, not a capacity
    case LengthUnit::Inch:
    case LengthUnit::Foot:
        return std::nullopt;
    }
    return std::nullopt;
}

// " 2.5E+0002" with its exponent raised by `shift`, in the same form.
std::string movedExponent(std::string_view number, int shift)
{
    const std::size_t e = number.find('E');
    int exponent = 0;
    const std::string_view digits = number.substr(e + 2);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (number[e + 1] == '-')
        exponent = -exponent;
    exponent += shift;
    std::string written = std::to_string(std::abs(exponent));
    written.insert(0, written.size() < 4 ? 4 - written.size() : 0, '0');
    return std::string(number.substr(0, e + 1)) + (exponent < 0 ? '-' : '+') + written;
}

} // namespace

std::string_view unitSymbol(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::None:
        return {};
    case LengthUnit::Millimetre:
        return "mm";
    case LengthUnit::Centimetre:
        return "cm";
    case LengthUnit::Metre:
        return "m";
    case LengthUnit::Kilometre:
        return "km";
    case LengthUnit::Inch:
        return "in";
    case LengthUnit::Foot:
        return "ft";
    }
    return {};
}

LengthUnit unitOfSymbol(std::string_view symbol)
{
    for (const LengthUnit unit : lengthUnits) {
        if (!symbol.empty() && unitSymbol(unit) == symbol)
            return unit;
    }
    return LengthUnit::None;
}

std::string measureUnit(MeasureKind kind, LengthUnit unit)
{
    switch (kind) {
    case MeasureKind::Length:
        return std::string(unitSymbol(unit));
    case MeasureKind::Angle:
        return "\u00b0";
    }
    return {};
}

std::string answerUnit(AnswerKind kind, LengthUnit unit)
{
    if (unit == LengthUnit::None)
        return {};
    const std::string symbol(unitSymbol(unit));
    switch (kind) {
    case AnswerKind::Length:
        return symbol;
    case AnswerKind::Area:
        return symbol + "\u00b2";
    case AnswerKind::Volume:
        return symbol + "\u00b3";
    }
    return symbol;
}

std::string movedPoint(std::string_view number, int shift, int places)
{
    const bool negative = number.starts_with('-');
    if (negative)
        number.remove_prefix(1);
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string digits(number.substr(0, point));
    if (point < number.size())
        digits += number.substr(point + 1);
    // Where the point stands in `digits` once moved; at least one whole digit.
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(point) + shift;
    if (at < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - at), '0');
        at = 1;
    }
    const auto keep = static_cast<std::size_t>(at + places);
    if (digits.size() < keep + 1)
        digits.append(keep + 1 - digits.size(), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++at;
        } else {
            ++digits[i - 1];
        }
    }
    std::size_t zeros = 0;
    while (static_cast<std::ptrdiff_t>(zeros) + 1 < at && digits[zeros] == '0')
        ++zeros;
    std::string text = negative ? "-" : "";
    text += digits.substr(zeros, static_cast<std::size_t>(at) - zeros);
    if (places > 0)
        text += '.' + digits.substr(static_cast<std::size_t>(at));
    return text;
}

std::optional<Capacity> capacity(double value, int decimals, LengthUnit unit)
{
    const std::optional<int> toLitres = litreShift(unit);
    if (!toLitres || !std::isfinite(value))
        return std::nullopt;
    constexpr int litreToMillilitre = 3;
    const std::string shown(trimmed(formatAnswer(value, decimals, DecimalMark::Point)));
    if (shown.find('E') != std::string::npos) {
        // Two digits and an exponent: the point moves in the exponent.
        const std::string litres = movedExponent(shown, *toLitres);
        if (litres[litres.find('E') + 1] == '+')
            return Capacity{litres, "l", shown};
        return Capacity{movedExponent(shown, *toLitres + litreToMillilitre), "ml", shown};
    }
    // Every digit the answer is formatted from, so that the places are
    // rounded once, after the point has moved.
    constexpr int allPlaces = 216;
    const std::string exact(trimmed(formatAnswer(value, allPlaces, DecimalMark::Point)));
    // Moved with room for every digit, nothing is rounded: the whole part
    // tells a litre from less.
    const std::string litres = movedPoint(exact, *toLitres, allPlaces - *toLitres);
    const std::string_view whole = std::string_view(litres).substr(0, litres.find('.'));
    const bool belowOneLitre = whole == "0" || whole == "-0";
    const int shift = belowOneLitre ? *toLitres + litreToMillilitre : *toLitres;
    // As many places as an answer ever shows.
    const int places = std::min(decimals, allPlaces);
    std::string number = movedPoint(exact, shift, places);
    // Moved back with all its places, nothing is rounded.
    std::string inVolumeUnit = movedPoint(number, -shift, std::max(0, places + shift));
    return Capacity{std::move(number), belowOneLitre ? "ml" : "l", std::move(inVolumeUnit)};
}

} // namespace mensora

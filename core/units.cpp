#include "core/units.h"

#include "core/number_text.h"

#include <algorithm>
#include <cstddef>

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

std::optional<Capacity> capacity(const Real& volume, int decimals, LengthUnit unit)
{
    const std::optional<int> toLitres = litreShift(unit);
    if (!toLitres)
        return std::nullopt;
    constexpr int litreToMillilitre = 3;
    const Real litres = volume.timesPowerOfTen(*toLitres);
    const std::string answer(trimmed(formatAnswer(volume, decimals, DecimalMark::Point)));
    const bool scientific = answer.find('E') != std::string::npos;
    // Two digits and an exponent below 0 say less than a litre.
    const bool belowOneLitre = scientific ? litres.twoSignificantDigits().exponent < 0
                                          : litres.compareMagnitude(Decimal{.digits = "1"}) < 0;
    const Real shown = belowOneLitre ? litres.timesPowerOfTen(litreToMillilitre) : litres;
    std::string number;
    if (scientific) {
        number = std::string(trimmed(formatAnswer(shown, -1, DecimalMark::Point)));
    } else {
        // As many places as an answer ever shows, in digits whatever the size.
        constexpr int mostPlaces = 216;
        number = (shown.sign() < 0 ? "-" : "") + shown.magnitudeRounded(std::min(decimals, mostPlaces));
    }
    const std::optional<Decimal> value = readDecimal(number);
    return Capacity{number, belowOneLitre ? "ml" : "l", value && shown.equals(*value)};
}

} // namespace mensora

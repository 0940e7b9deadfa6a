#pragma once

#include "core/exact.h"

#include <optional>
#include <string>
#include <string_view>

namespace mensora {

// The unit of length that the measures are given in. Its symbol is the
// same in every language.
enum class LengthUnit {
    None,
    Millimetre,
    Centimetre,
    Metre,
    Kilometre,
    Inch,
    Foot,
};

inline constexpr LengthUnit lengthUnits[] = {
    LengthUnit::None, LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Metre,
    LengthUnit::Kilometre, LengthUnit::Inch, LengthUnit::Foot,
};

// What a measure of a shape is: a length in the chosen unit, or an angle in
// degrees whatever the unit.
enum class MeasureKind {
    Length,
    Angle,
};

// What an answer is, and so its unit: the unit, squared or cubed.
enum class AnswerKind {
    Length,
    Area,
    Volume,
};

// "cm"; empty for no unit.
std::string_view unitSymbol(LengthUnit unit);
// The unit of a symbol as unitSymbol writes it; no unit for any other text.
LengthUnit unitOfSymbol(std::string_view symbol);

// The unit a measure is written with: "cm", "°" for an angle, or empty.
std::string measureUnit(MeasureKind kind, LengthUnit unit);
// The unit of an answer: "cm", "cm²", "cm³", or empty for no unit.
std::string answerUnit(AnswerKind kind, LengthUnit unit);

// A volume as a capacity: "1.57 l" from one litre up, "250.00 ml" below.
struct Capacity {
    std::string number; // with the point, as the answer field holds it
    std::string_view symbol; // "l" or "ml"
    bool exact = false; // the number is the capacity's exact value
};

// The capacity of a volume in the cube of `unit`, with `decimals` places,
// rounded once, half away from zero; in the scientific form where the
// volume's answer takes it. Nothing for a unit that is no metric one.
std::optional<Capacity> capacity(const Real& volume, int decimals, LengthUnit unit);

} // namespace mensora

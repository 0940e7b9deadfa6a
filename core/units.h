#pragma once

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

// The decimal text `number` ("-1570.796") with its point moved `shift`
// places to the right (to the left for a negative shift) and rounded half
// up, once, to `places` places. The digits themselves are never rounded
// before, so moving the point is exact.
std::string movedPoint(std::string_view number, int shift, int places);

// A volume as a capacity: "1.57 l" from one litre up, "250.00 ml" below.
struct Capacity {
    std::string number; // with the point, as the answer field holds it
    std::string_view symbol; // "l" or "ml"
    // The same number with the point moved back, in the volume's unit:
    // what tells whether it is exact.
    std::string inVolumeUnit;
};

// The capacity of a volume of `value` in the cube of `unit`, with
// `decimals` places; nothing for a unit that is no metric one and for a
// value that is no number.
std::optional<Capacity> capacity(double value, int decimals, LengthUnit unit);

} // namespace mensora

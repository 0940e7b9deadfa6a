#pragma once

#include "core/exact.h"
#include "core/page_definition.h"
#include "core/translatable.h"
#include "core/units.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mensora {

// An answer as a page showed it, with what it was worked out from.
struct ShownAnswer {
    int page = -1;
    const ShapeDefinition* shape = nullptr;
    bool optionTicked = false;
    // Each entry's number as the program read it; unused entries 0.
    Measures entries{};
    int decimals = 0;
    std::string answer; // as the answer field shows it, with the point
    AnswerKind answerKind = AnswerKind::Length;
    LengthUnit unit = LengthUnit::None;
    // Worked out anew for a choice of decimal places, not for Calculate.
    bool forDecimalChoice = false;
};

// Whether `next` is the calculation of `last` worked out anew for a decimal
// choice: the same page, shape, option, measures and unit, so that its record
// takes the place of the last one's.
bool recalculates(const ShownAnswer& next, const ShownAnswer& last);

// The letter that a caption names its measure by: "r" of
// "r = length of radius", "d1" of "d1 = smaller radius".
std::string measureLetter(std::string_view caption);

// The measures of the shape's visible entries in entry order, each with
// its unit: "a = 45°; r = 10 cm".
std::string measuresText(const ShownAnswer& shown);

// The working as a textbook writes it, a step a line: the slant height
// where the shape has one ("s = √(r² + h²)", "s = √(3² + 4²) = 5"), the
// formula in letters ("A = πr²"), the same with the numbers put in, the
// exact value as a multiple of π where it is one ("= 6.25π"), the answer
// with its unit after "=" where it is the exact value and "≈" where it is
// rounded, and for a volume in a metric unit its capacity after that
// ("Capacity ≈ 1.57 l", led by `capacityWord`).
inline constexpr std::string_view capacityWord = MENSORA_TRANSLATABLE("Shapes", "Capacity");
struct Working {
    std::vector<std::string> lines;
    std::size_t answerLine = 0; // the line of the answer the pupil asked for
};
Working working(const ShownAnswer& shown, std::string_view capacityWord);

} // namespace mensora

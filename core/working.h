#pragma once

#include "core/page_definition.h"
#include "core/units.h"

#include <array>
#include <string>
#include <string_view>

namespace mensora {

// An answer as a page showed it, with what it was worked out from.
struct ShownAnswer {
    int page = -1;
    const ShapeDefinition* shape = nullptr;
    bool optionTicked = false;
    // Each entry's number as the program read it; unused entries 0.
    std::array<double, 3> entries{};
    int decimals = 0;
    std::string answer; // as the answer field shows it, with the point
    double value = 0; // the answer before it was formatted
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

// The shortest text that reads back to the same double, in plain digits
// for the magnitudes a pupil types ("0.5", "1000", "1000000"), with an
// exponent only below 1e-7 and from 1e21 up.
std::string shortestNumber(double value);

// The measures of the shape's visible entries in entry order, each with
// its unit: "a = 45°; r = 10 cm".
std::string measuresText(const ShownAnswer& shown);

// The formula in letters, then with the numbers put in, then the answer:
// "= answer" where the answer is exactly the value of the numbers as
// written, "≈ answer" where it is rounded; with the answer's unit. A volume
// in a metric unit goes on to its capacity: "≈ 1.57 l".
std::string workingText(const ShownAnswer& shown);

} // namespace mensora

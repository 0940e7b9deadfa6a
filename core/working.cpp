#include "core/working.h"

#include "core/compat.h"

#include <charconv>
#include <cmath>

namespace mensora {

std::string measureLetter(std::string_view caption)
{
    const std::size_t end = caption.find(" =");
    std::string_view letter = caption.substr(0, end);
    while (!letter.empty() && letter.front() == ' ')
        letter.remove_prefix(1);
    return std::string(letter);
}

std::string shortestNumber(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude != 0 && (magnitude < 1e-7 || magnitude >= 1e21))
        return compat::shortestText(value);

    // The shortest digits, as "-d.ddde+xx", written out in plain digits.
    const std::string scientific = compat::shortestText(value, compat::Notation::Scientific);
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(),
                    exponent);
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.')
            digits += c;
    }
    const int point = exponent + 1; // digits before the decimal point
    std::string text = negative ? "-" : "";
    if (point <= 0)
        text += "0." + std::string(-point, '0') + digits;
    else if (point >= static_cast<int>(digits.size()))
        text += digits + std::string(point - digits.size(), '0');
    else
        text += digits.substr(0, point) + "." + digits.substr(point);
    return text;
}

bool recalculates(const ShownAnswer& next, const ShownAnswer& last)
{
    return next.forDecimalChoice && next.page == last.page && next.shape == last.shape
        && next.optionTicked == last.optionTicked && next.entries == last.entries && next.unit == last.unit;
}

std::string measuresText(const ShownAnswer& shown)
{
    std::string text;
    for (int entry = 0; entry < shown.shape->visibleEntries; ++entry) {
        if (!text.empty())
            text += "; ";
        text += measureLetter(shown.shape->captions[entry]) + " = " + shortestNumber(shown.entries[entry]);
        const MeasureKind kind = shown.shape->measureKinds[entry];
        const std::string unit = measureUnit(kind, shown.unit);
        if (!unit.empty())
            text += (kind == MeasureKind::Angle ? "" : " ") + unit;
    }
    return text;
}

std::string workingText(const ShownAnswer& shown)
{
    const ShapeDefinition& shape = *shown.shape;
    std::array<std::string, 3> letters;
    std::array<std::string, 3> numbers;
    for (int entry = 0; entry < 3; ++entry) {
        letters[entry] = measureLetter(shape.captions[entry]);
        numbers[entry] = shortestNumber(shown.entries[entry]);
    }
    const Expression& formula = shown.optionTicked ? shape.optionFormula : shape.formula;
    // The answer field pads short answers with a blank.
    std::string_view answer = shown.answer;
    while (!answer.empty() && answer.front() == ' ')
        answer.remove_prefix(1);
    // "=" only where the answer shown is the exact value of what is written.
    const std::string_view relation = isExactValue(answer, formula, numbers) ? " = " : " \u2248 ";
    std::string text = printExpression(formula, letters, ConstantStyle::Letters) + " = "
        + printExpression(formula, numbers, ConstantStyle::Digits) + std::string(relation) + std::string(answer);
    const std::string unit = answerUnit(shown.answerKind, shown.unit);
    if (!unit.empty())
        text += " " + unit;
    if (shown.answerKind != AnswerKind::Volume)
        return text;
    const std::optional<Capacity> litres = capacity(shown.value, shown.decimals, shown.unit);
    if (!litres)
        return text;
    const bool exact = isExactValue(litres->inVolumeUnit, formula, numbers);
    return text + (exact ? " = " : " \u2248 ") + litres->number + " " + std::string(litres->symbol);
}

} // namespace mensora

/*
 * Turns a shown answer into text: a one-line list of its measures, and a working of one step a
 * line. The letters in both come from the shape's captions through measureLetter, so they agree.
 * The working prints the same formula in letters and in numbers, then evaluates it anew to choose
 * between "=" and "≈". measuresText and working read through `shape` at once, so it must be set
 * before either is called.
 */
#include "core/working.h"

#include "core/number_text.h"

namespace mensora {
namespace {

// The result is a view into the caller's text, which must outlive it; spaces at the end stay.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// The slant height's exact value as the working puts it in: its digits
// where it is rational, else the root of its square ("√13").
std::string slantText(const Expression& slant, const Measures& measures)
{
    if (const std::optional<Decimal> exact = Real(slant, measures).exactDecimal())
        return decimalText(*exact);
    // The slant has to be a root, since its operand is taken as the square: 2 and 3 give 4 + 9 =
    // 13.
    const std::optional<Decimal> square = Real(slant.operand(), measures).exactDecimal();
    return "\u221a" + (square ? decimalText(*square) : printExpression(slant.operand(), {}, ExpressionStyle::Numbers));
}

} // namespace

std::string measureLetter(std::string_view caption)
{
    // Without " =" the search gives npos and substr keeps the whole caption.
    const std::size_t end = caption.find(" =");
    std::string_view letter = caption.substr(0, end);
    while (!letter.empty() && letter.front() == ' ')
        letter.remove_prefix(1);
    return std::string(letter);
}

bool recalculates(const ShownAnswer& next, const ShownAnswer& last)
{
    // The decimals and the answer's text are left out, as a new choice of places changes them.
    // Shapes compare by address.
    return next.forDecimalChoice && next.page == last.page && next.shape == last.shape
        && next.optionTicked == last.optionTicked && next.entries == last.entries && next.unit == last.unit;
}

std::string measuresText(const ShownAnswer& shown)
{
    std::string text;
    for (int entry = 0; entry < shown.shape->visibleEntries; ++entry) {
        if (!text.empty())
            text += "; ";
        text += measureLetter(shown.shape->captions[entry]) + " = " + decimalText(shown.entries[entry]);
        const MeasureKind kind = shown.shape->measureKinds[entry];
        const std::string unit = measureUnit(kind, shown.unit);
        // The degree sign follows its number directly, other units after a space.
        if (!unit.empty())
            text += (kind == MeasureKind::Angle ? "" : " ") + unit;
    }
    return text;
}

Working working(const ShownAnswer& shown, std::string_view capacityWord)
{
    const ShapeDefinition& shape = *shown.shape;
    ExpressionNames letters;
    ExpressionNames numbers;
    for (int entry = 0; entry < 3; ++entry) {
        letters.entries[entry] = measureLetter(shape.captions[entry]);
        numbers.entries[entry] = decimalText(shown.entries[entry]);
    }
    Working working;
    const auto step = [&](std::string line) { working.lines.push_back(std::move(line)); };
    // The slant's number must be set before the formula is printed in numbers below.
    if (!shape.slant.empty()) {
        numbers.slant = slantText(shape.slant, shown.entries);
        step("s = " + printExpression(shape.slant, letters, ExpressionStyle::Letters));
        step("s = " + printExpression(shape.slant, numbers, ExpressionStyle::Numbers) + " = " + numbers.slant);
    }
    const Expression& formula = shown.optionTicked ? shape.optionFormula : shape.formula;
    const std::string letter(answerLetter(shape, shown.answerKind));
    step(letter + " = " + printExpression(formula, letters, ExpressionStyle::Letters));
    step(letter + " = " + printExpression(formula, numbers, ExpressionStyle::Numbers));
    const Real value(formula, shown.entries);
    if (const std::optional<std::string> multiple = value.piMultiple())
        step("= " + *multiple);

    // "=" only where the answer shown is the exact value.
    const std::string_view answer = trimmed(shown.answer);
    // The shown text is read back and compared with the exact value: "0.50" for a half gets "=",
    // "3.14" for π gets "≈".
    const std::optional<Decimal> answerValue = readDecimal(answer);
    const bool exact = answerValue && value.equals(*answerValue);
    const std::string unit = answerUnit(shown.answerKind, shown.unit);
    // Taken before the step is added, so it is the index of the answer's line: 3 after two formula
    // lines and a multiple of π.
    working.answerLine = working.lines.size();
    step((exact ? "= " : "\u2248 ") + std::string(answer) + (unit.empty() ? "" : " " + unit));

    // Converts the exact value, not the rounded answer, so rounding happens once: 8 cm³ is 0.008
    // l, shown as 8 ml.
    if (shown.answerKind == AnswerKind::Volume) {
        if (const std::optional<Capacity> litres = capacity(value, shown.decimals, shown.unit))
            step(std::string(capacityWord) + (litres->exact ? " = " : " \u2248 ") + litres->number + " " + std::string(litres->symbol));
    }
    return working;
}

} // namespace mensora

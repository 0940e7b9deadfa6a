// Writes the formula sheet, docs/formulas.md, from the page tables: every
// shape's measures and what they are, its formula, what its answer is, and
// a worked example in centimetres, as the program computes and shows them.

#include "core/number_text.h"
#include "core/tape.h"
#include "core/working.h"
#include "pages/calculator_pages.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

using namespace mensora;

namespace {

// The examples are worked in centimetres.
constexpr LengthUnit exampleUnit = LengthUnit::Centimetre;

std::string_view measureKindText(MeasureKind kind)
{
    switch (kind) {
    case MeasureKind::Length:
        return "length";
    case MeasureKind::Angle:
        return "angle, in degrees";
    }
    return {};
}

// What an answer is, with its unit for measures in centimetres.
std::string answerKindText(AnswerKind kind)
{
    const std::string unit = answerUnit(kind, exampleUnit);
    switch (kind) {
    case AnswerKind::Length:
        return "a length, in the unit of the measures (" + unit + " for measures in cm)";
    case AnswerKind::Area:
        return "an area, in the square of the unit (" + unit + " for measures in cm)";
    case AnswerKind::Volume:
        return "a volume, in the cube of the unit (" + unit
            + " for measures in cm), and in litres or millilitres as well for measures in mm, cm or m";
    }
    return {};
}

void writeFormula(std::ostream& out, AnswerKind answerKind, const ShapeDefinition& shape, bool ticked)
{
    const Expression& formula = ticked ? shape.optionFormula : shape.formula;
    const std::array<double, 3>& entries = shape.example;
    const Measures measures = {Extended(entries[0]), Extended(entries[1]), Extended(entries[2])};
    const int decimals = 2;
    const double value = formula.evaluate(measures).toDouble().value;
    const ShownAnswer shown{.shape = &shape, .optionTicked = ticked, .entries = entries, .decimals = decimals,
        .answer = formatAnswer(value, decimals, DecimalMark::Point), .value = value, .answerKind = answerKind,
        .unit = exampleUnit};

    std::array<std::string, 3> letters;
    for (int entry = 0; entry < 3; ++entry)
        letters[entry] = measureLetter(shape.captions[entry]);
    out << "\nFormula: `" << printExpression(formula, letters, ConstantStyle::Letters) << "`\n";
    out << "\nExample with " << measuresText(shown) << ":\n";
    out << "\n    " << workingText(shown) << "\n";
}

void writeShape(std::ostream& out, const PageDefinition& page, const ShapeDefinition& shape)
{
    out << "\n### " << shape.title << "\n";
    out << "\n| letter | measure | kind |\n|---|---|---|\n";
    for (int entry = 0; entry < shape.visibleEntries; ++entry) {
        const std::string_view caption = shape.captions[entry];
        const std::size_t equals = caption.find(" = ");
        out << "| " << measureLetter(caption) << " | " << caption.substr(equals + 3) << " | "
            << measureKindText(shape.measureKinds[entry]) << " |\n";
    }
    out << "\nAnswer: " << answerKindText(page.answerKind) << ".\n";
    writeFormula(out, page.answerKind, shape, false);
    if (shape.option) {
        out << "\nWith \"" << page.options[*shape.option].caption << "\" ticked:\n";
        writeFormula(out, page.answerKind, shape, true);
    }
}

} // namespace

// With a file name it writes the sheet there, else to the standard output.
int main(int argc, char** argv)
{
    std::ofstream file;
    if (argc > 1)
        file.open(argv[1], std::ios::binary);
    std::ostream& out = argc > 1 ? file : std::cout;
    out << "# Mensora's formulas\n\n"
           "How Mensora works out each answer. Every measure goes by the letter its\n"
           "caption gives it. π stands for 3.1415926536, the value all formulas use,\n"
           "and 2π, 4π and π/12 for 6.2831853072, 12.5663706144 and 0.2617993878.\n"
           "The working is done in the order written: × and ÷ before + and −, from\n"
           "left to right, and what is in parentheses first; √ is the square root of\n"
           "all that its parentheses hold. Each example gives the formula, the same\n"
           "with the numbers put in, and the answer with 2 decimal places: after \"=\"\n"
           "where it is exactly the value of the numbers as written, after \"≈\" where\n"
           "it is rounded. The examples take the lengths in centimetres; an angle is\n"
           "always in degrees.\n\n"
           "This sheet is made from the program's own tables by the `formula_sheet`\n"
           "program of the build; see the README.\n";
    for (const TabDefinition& tab : tabs) {
        if (tab.shows == TabShows::About)
            continue;
        const PageDefinition& page = *tab.page;
        out << "\n## " << captionText(tab.caption) << "\n";
        for (const ShapeDefinition& shape : page.shapes)
            writeShape(out, page, shape);
    }
    return out ? 0 : 1;
}

// Writes the formula sheet, docs/formulas.md, from the page tables: every
// shape's measures, its formula and a worked example, as the program
// computes and shows them.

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

void writeFormula(std::ostream& out, const ShapeDefinition& shape, bool ticked)
{
    const Expression& formula = ticked ? shape.optionFormula : shape.formula;
    const std::array<double, 3>& entries = shape.example;
    const Measures measures = {Extended(entries[0]), Extended(entries[1]), Extended(entries[2])};
    const int decimals = 2;
    const ShownAnswer shown{.shape = &shape, .optionTicked = ticked, .entries = entries, .decimals = decimals,
        .answer = formatAnswer(formula.evaluate(measures).toDouble().value, decimals, DecimalMark::Point)};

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
    out << "\n| letter | measure |\n|---|---|\n";
    for (int entry = 0; entry < shape.visibleEntries; ++entry) {
        const std::string_view caption = shape.captions[entry];
        const std::size_t equals = caption.find(" = ");
        out << "| " << measureLetter(caption) << " | " << caption.substr(equals + 3) << " |\n";
    }
    writeFormula(out, shape, false);
    if (shape.option) {
        out << "\nWith \"" << page.options[*shape.option].caption << "\" ticked:\n";
        writeFormula(out, shape, true);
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
           "it is rounded.\n\n"
           "This sheet is made from the program's own tables by the `formula_sheet`\n"
           "program of the build; see the README.\n";
    for (const TabDefinition& tab : tabs) {
        if (!tab.page)
            continue;
        const PageDefinition& page = *tab.page;
        out << "\n## " << captionText(tab.caption) << "\n";
        for (const ShapeDefinition& shape : page.shapes)
            writeShape(out, page, shape);
    }
    return out ? 0 : 1;
}

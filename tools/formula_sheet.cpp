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
    // Reached only by a value outside the enumerators; the table cell is then left blank.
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

// Writes one formula and its worked example for one state of the option box. The example numbers
// are evaluated exactly as given in the shape's table, and the same measures feed both the answer
// and the worked lines, so the two agree.
void writeFormula(std::ostream& out, AnswerKind answerKind, const ShapeDefinition& shape, bool ticked)
{
    const Expression& formula = ticked ? shape.optionFormula : shape.formula;
    Measures measures;
    // All three entries are filled, even where the shape shows fewer. Each number goes through
    // text into readDecimal, and an example that does not read as a number stops at value()
    // instead of giving a wrong sheet.
    for (int entry = 0; entry < 3; ++entry)
        measures[entry] = readDecimal(std::to_string(shape.example[entry])).value();
    // The introduction in main states 2 decimal places in words, so the two must change together.
    const int decimals = 2;
    // shown keeps a pointer to the shape, which has to outlive it; here the shape belongs to the
    // page tables.
    const ShownAnswer shown{.shape = &shape, .optionTicked = ticked, .entries = measures, .decimals = decimals,
        .answer = formatAnswer(Real(formula, measures), decimals, DecimalMark::Point), .answerKind = answerKind,
        .unit = exampleUnit};

    ExpressionNames letters;
    // Letters are taken from the captions in entry order, so the formula uses the same letters as
    // the table of measures above it.
    for (int entry = 0; entry < 3; ++entry)
        letters.entries[entry] = measureLetter(shape.captions[entry]);
    out << "\nFormula: `" << answerLetter(shape, answerKind) << " = "
        << printExpression(formula, letters, ExpressionStyle::Letters) << "`";
    if (!shape.slant.empty())
        out << ", with the slant height `s = " << printExpression(shape.slant, letters, ExpressionStyle::Letters) << "`";
    out << "\n\nExample with " << measuresText(shown) << ":\n\n";
    // Four leading spaces, after the blank line written above, make Markdown show the lines as a
    // code block with their spacing kept.
    for (const std::string& line : working(shown, "Capacity").lines)
        out << "    " << line << "\n";
}

void writeShape(std::ostream& out, const PageDefinition& page, const ShapeDefinition& shape)
{
    out << "\n### " << shape.title << "\n";
    out << "\n| letter | measure | kind |\n|---|---|---|\n";
    // Rows stop at visibleEntries, so an entry the shape does not show gets no row.
    for (int entry = 0; entry < shape.visibleEntries; ++entry) {
        const std::string_view caption = shape.captions[entry];
        // A caption must hold " = " between letter and name. For "r = radius" equals is 1, and the
        // name starts at 1 + 3 = 4, giving "radius". Without the separator, npos + 3 wraps round
        // to 2 and cuts the text in the wrong place.
        const std::size_t equals = caption.find(" = ");
        out << "| " << measureLetter(caption) << " | " << caption.substr(equals + 3) << " | "
            << measureKindText(shape.measureKinds[entry]) << " |\n";
    }
    out << "\nAnswer: " << answerKindText(page.answerKind) << ".\n";
    // A shape with an option box names what each state of the box computes.
    const auto writeState = [&](bool ticked) {
        if (shape.option)
            out << "\n" << shownTitle(shape, ticked).text << ", with \"" << page.options[*shape.option].caption << "\" "
                << (ticked ? "ticked" : "unticked") << ":\n";
        writeFormula(out, page.answerKind, shape, ticked);
    };
    // The unticked state comes first and is the only one for a shape without an option, so
    // optionFormula is read only where an option exists.
    writeState(false);
    if (shape.option)
        writeState(true);
}

} // namespace

// With a file name it writes the sheet there, else to the standard output.
int main(int argc, char** argv)
{
    std::ofstream file;
    // Binary mode keeps each line end as a single \n on Windows too, so the sheet has the same
    // bytes on every platform.
    if (argc > 1)
        file.open(argv[1], std::ios::binary);
    std::ostream& out = argc > 1 ? file : std::cout;
    out << "# Mensora's formulas\n\n"
           "How Mensora works out each answer. Every measure goes by the letter its\n"
           "caption gives it. π is the true π, taken to as many digits as the\n"
           "answer needs. Formulas are written as a textbook writes them: factors\n"
           "side by side (2πr is 2 × π × r), × and ÷ before + and −, from left to\n"
           "right, and what is in parentheses first; √ is the square root of all\n"
           "that follows it in parentheses, ² and ³ the square and the cube. Each\n"
           "example gives the formula, the same with the numbers put in, the exact\n"
           "value as a multiple of π where it is one, and the answer with 2 decimal\n"
           "places, rounded half away from zero: after \"=\" where it is the exact\n"
           "value, after \"≈\" where it is rounded. The cone, the prism and the\n"
           "pyramid first work out their slant height s. The examples take the\n"
           "lengths in centimetres; an angle is always in degrees.\n\n"
           "This sheet is made from the program's own tables by the `formula_sheet`\n"
           "program of the build; see the README.\n";
    for (const TabDefinition& tab : tabs) {
        // Tested before tab.page is dereferenced, so the About tab needs no page.
        if (tab.shows == TabShows::About)
            continue;
        const PageDefinition& page = *tab.page;
        out << "\n## " << captionText(tab.caption) << "\n";
        for (const ShapeDefinition& shape : page.shapes)
            writeShape(out, page, shape);
    }
    // A file that could not be opened leaves the stream failed; the writes to it then do nothing
    // and the program returns 1.
    return out ? 0 : 1;
}

#pragma once

// What the program may show after any input, checked by the fuzz targets
// and by the monkey test of the window. No Qt here.

#include "core/calculator.h"
#include "core/messages.h"
#include "core/page_definition.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace mensora::invariants {

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

inline char markCharacter(DecimalMark mark)
{
    return mark == DecimalMark::Comma ? ',' : '.';
}

// The scientific form " d.dE+dddd", with "-" in front of a negative value.
inline bool isScientificAnswer(std::string_view text, DecimalMark mark)
{
    return text.size() == 10 && (text[0] == ' ' || text[0] == '-') && isDigit(text[1]) && text[2] == markCharacter(mark)
        && isDigit(text[3]) && text[4] == 'E' && (text[5] == '+' || text[5] == '-') && allDigits(text.substr(6));
}

// Whether `text` is one the answer format can give with `decimals` places
// and `mark`: the scientific form, or fixed point with exactly that many
// places (counts above 216 act as 216), no leading zero but a lone one, and
// a blank in front only to make up two characters.
inline bool isAnswerText(std::string_view text, int decimals, DecimalMark mark)
{
    if (isScientificAnswer(text, mark))
        return true;
    if (decimals < 0 || text.size() < 2)
        return false;
    if (text[0] == ' ') {
        if (text.size() != 2)
            return false;
        text.remove_prefix(1);
    }
    if (!text.empty() && text[0] == '-')
        text.remove_prefix(1);
    const int places = std::min(decimals, 216);
    const std::size_t point = text.find(markCharacter(mark));
    const std::string_view whole = text.substr(0, point);
    // Below 2^120 the whole part has at most 37 digits, and a carry adds one.
    if (whole.empty() || whole.size() > 38 || !allDigits(whole) || (whole.size() > 1 && whole[0] == '0'))
        return false;
    if (point == std::string_view::npos)
        return places == 0;
    const std::string_view fraction = text.substr(point + 1);
    return places > 0 && static_cast<int>(fraction.size()) == places && allDigits(fraction);
}

// Entry text after the change rule: no leading "0" but a lone one, or,
// with the comma, one before the comma.
inline bool keepsLeadingZeroRule(std::u16string_view text, DecimalMark mark)
{
    return text.size() <= 1 || text[0] != u'0' || (mark == DecimalMark::Comma && text[1] == u',');
}

// Digits and at most one mark, the one of the language.
inline bool isTypedNumber(std::u16string_view text, DecimalMark mark)
{
    const char16_t point = static_cast<char16_t>(markCharacter(mark));
    return std::count(text.begin(), text.end(), point) <= 1
        && std::all_of(text.begin(), text.end(), [point](char16_t c) { return c == point || (c >= u'0' && c <= u'9'); });
}

// Every text a box may carry: the pages' messages for a missing entry and
// for measures that break a shape's rule, a negative measure's, the
// refused pastes, the comma refused where the point is the mark, and the
// overflow error with its full stop.
struct ProgramTexts {
    std::set<std::string, std::less<>> information;
    std::set<std::string, std::less<>> errors;
};

inline ProgramTexts programTexts(const Calculator& calculator)
{
    ProgramTexts texts;
    for (int page = 0; page < calculator.pageCount(); ++page) {
        for (const ShapeDefinition& shape : calculator.definition(page).shapes) {
            for (const EntryCheck& check : shape.checks) {
                if (check.entry >= 0)
                    texts.information.emplace(check.message);
            }
            for (const ShapeRule& rule : shape.rules)
                texts.information.emplace(rule.message);
        }
    }
    texts.information.emplace(negativeMeasureMessage);
    texts.information.emplace(notANumberMessage);
    texts.information.emplace(tooLongMessage);
    texts.information.emplace(pointMarkMessage);
    texts.errors.insert(withFullStop(overflowMessage));
    return texts;
}

// At most one shape list holds a selection, and the shape code is the code
// of that item; before any selection the code is 0.
inline bool selectionMatchesShapeCode(const Calculator& calculator)
{
    int selectedLists = 0;
    double code = 0;
    for (int page = 0; page < calculator.pageCount(); ++page) {
        const int index = calculator.view(page).selectedIndex;
        if (index < 0)
            continue;
        const auto& shapes = calculator.definition(page).shapes;
        if (index >= static_cast<int>(shapes.size()))
            return false;
        ++selectedLists;
        code = shapes[index].code;
    }
    return selectedLists <= 1 && calculator.shapeCode() == code;
}

} // namespace mensora::invariants

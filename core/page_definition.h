#pragma once

#include "core/expression.h"
#include "core/translatable.h"
#include "core/units.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace mensora {

// An entry tested before a calculation, with the message shown when it is
// empty. Entries count from 0.
struct EntryCheck {
    int entry = 0;
    std::string_view message = {};
};

// The entries a calculation tests, in the order it tests them: none, or up
// to one check an entry.
class EntryChecks {
public:
    constexpr EntryChecks() = default;
    constexpr EntryChecks(std::initializer_list<EntryCheck> checks)
    {
        for (const EntryCheck& check : checks)
            checks_.at(count_++) = check; // a fourth check does not compile
    }

    constexpr const EntryCheck* begin() const { return checks_.data(); }
    constexpr const EntryCheck* end() const { return checks_.data() + count_; }
    constexpr std::size_t size() const { return count_; }

private:
    std::array<EntryCheck, 3> checks_ = {};
    std::size_t count_ = 0;
};

// How a measure must stand to its bound for a shape to be.
enum class Relation {
    Below,
    AtMost,
    EqualTo,
};

// A rule that the measures of every real shape of its kind keep: the
// measure of `entry` stands in `relation` to `bound`, an expression of the
// measures. Where they break it, `message` says why no such shape can be,
// and `entry`, the measure out of place, takes the focus.
struct ShapeRule {
    int entry = 0;
    Relation relation = Relation::AtMost;
    Expression bound = {};
    std::string_view message = {};

    // The measure less its bound, whose sign tells whether the rule holds.
    constexpr Expression difference() const { return Expression::entry(entry) - bound; }
};

// One shape of a page's shape list: what its set-up shows and how its
// calculation tests and computes. Picture names refer to the page's
// picture list; empty names are unused slots.
struct ShapeDefinition {
    std::string_view item = {};
    int code = 0;
    std::string_view title = {};
    std::array<std::string_view, 3> captions = {};
    // What each entry measures, and so the unit it is written with.
    std::array<MeasureKind, 3> measureKinds = {MeasureKind::Length, MeasureKind::Length, MeasureKind::Length};
    int visibleEntries = 1;
    std::array<std::string_view, 3> pictures = {};
    std::string_view description = {};
    EntryChecks checks = {};
    // What the measures must keep besides being no less than 0, tested
    // once none is missing.
    std::span<const ShapeRule> rules = {};
    // The formula as a textbook writes it; the working writes it in the
    // same order, so the two read alike.
    Expression formula = {};
    // The slant height that the formula names with slant(), worked out
    // first as a step of its own: √(r² + h²).
    Expression slant = {};
    // The letter the working names the answer by; empty for the page's
    // usual one, A for an area and V for a volume.
    std::string_view answerLetter = {};
    // The measures the formula sheet works its example with: 2, 3 and 4,
    // except where those would make a shape no pupil would draw.
    std::array<int, 3> example = {2, 3, 4};
    bool focusEntryAfterAnswer = true;
    bool setUpFocusesEntry = true;
    // A shape with an option box shows `optionPictures` and computes
    // `optionFormula` while the box is ticked. While it is unticked, the
    // title is `untickedTitle` where one is given, which names the curved
    // surface apart from the whole.
    std::optional<int> option = std::nullopt;
    std::array<std::string_view, 3> optionPictures = {};
    Expression optionFormula = {};
    TranslatableText untickedTitle = {};
};

// The title a shape shows with its option box ticked or not.
constexpr TranslatableText shownTitle(const ShapeDefinition& shape, bool optionTicked)
{
    if (shape.option && !optionTicked && !shape.untickedTitle.text.empty())
        return shape.untickedTitle;
    return {.text = shape.title};
}

// The letter the working names a shape's answer by.
constexpr std::string_view answerLetter(const ShapeDefinition& shape, AnswerKind kind)
{
    if (!shape.answerLetter.empty())
        return shape.answerLetter;
    switch (kind) {
    case AnswerKind::Length:
        return "l";
    case AnswerKind::Area:
        return "A";
    case AnswerKind::Volume:
        return "V";
    }
    return {};
}

// What a picture is there for: to show the shape with its measures marked
// by their letters, or how the answer is worked out from them.
enum class PictureKind {
    Diagram,
    Formula,
};

struct PictureDefinition {
    std::string_view name = {};
    PictureKind kind = PictureKind::Diagram;
    std::string_view text = {}; // what it shows, in words, for screen readers
};

struct OptionDefinition {
    std::string_view caption = {};
    // What a record's measures say of the box, ticked and unticked, so that
    // two records of one title tell which part was counted in.
    TranslatableText recordedTicked = {};
    TranslatableText recordedUnticked = {};
};

// Everything the model knows of one calculator page: its texts and its
// table of shapes. Where each control stands is the window's business.
struct PageDefinition {
    // Where the window finds the page's translated texts; texts that
    // several pages share are filed under "Shapes".
    std::string_view textContext = {};
    int entryCount = 3;
    int maxLength = 10;
    // What every shape of the page works out, and so the answer's unit.
    AnswerKind answerKind = AnswerKind::Length;
    std::string_view entryHint = {};
    std::string_view answerCaption = MENSORA_TRANSLATABLE("Shapes", "The Answer is :-");
    std::string_view calculateCaption = MENSORA_TRANSLATABLE("Shapes", "Calc&ulate");
    std::string_view clearCaption = MENSORA_TRANSLATABLE("Shapes", "Clear &Input");
    std::string_view calculateHint = {};
    std::span<const PictureDefinition> pictures = {};
    std::span<const OptionDefinition> options = {};
    // Fixed texts beside the controls, such as the circle page's value of pi.
    std::span<const std::string_view> notes = {};
    std::span<const ShapeDefinition> shapes = {};
};

// What a record's measures say of the shape's option box, ticked or not;
// nothing for a shape without one.
constexpr TranslatableText recordedOption(const PageDefinition& page, const ShapeDefinition& shape, bool optionTicked)
{
    if (!shape.option)
        return {};
    const OptionDefinition& option = page.options[static_cast<std::size_t>(*shape.option)];
    return optionTicked ? option.recordedTicked : option.recordedUnticked;
}

// Whether a page lists a picture of that name.
constexpr bool hasPicture(const PageDefinition& page, std::string_view name)
{
    for (const PictureDefinition& picture : page.pictures) {
        if (picture.name == name)
            return true;
    }
    return false;
}

// Whether the page lists every picture named; empty names are unused slots.
constexpr bool hasPictures(const PageDefinition& page, const std::array<std::string_view, 3>& names)
{
    for (const std::string_view& name : names) {
        if (!name.empty() && !hasPicture(page, name))
            return false;
    }
    return true;
}

// Whether a shape's rule names only entries the shape shows; in a
// constexpr table a rule too long to build stops the build.
constexpr bool ruleKeepsToItsShape(const ShapeRule& rule, const ShapeDefinition& shape)
{
    if (rule.entry < 0 || rule.message.empty())
        return false;
    const Expression difference = rule.difference();
    for (const Token& token : difference.tokens()) {
        if (token.step == Step::Entry && token.entry >= shape.visibleEntries)
            return false;
    }
    return true;
}

// Whether every shape keeps to its page, which has one to three entries
// and at most two option boxes: a shape shows between one entry and the
// page's entries, tests only entries it shows, names only pictures the
// page lists and only an option box the page has; each option box says
// what a record's measures call it, ticked and unticked.
constexpr bool shapesKeepToTheirPage(const PageDefinition& page)
{
    for (const ShapeDefinition& shape : page.shapes) {
        if (shape.visibleEntries < 1 || shape.visibleEntries > page.entryCount)
            return false;
        for (const EntryCheck& check : shape.checks) {
            if (check.entry < 0 || check.entry >= shape.visibleEntries)
                return false;
        }
        for (const ShapeRule& rule : shape.rules) {
            if (!ruleKeepsToItsShape(rule, shape))
                return false;
        }
        if (!hasPictures(page, shape.pictures) || !hasPictures(page, shape.optionPictures))
            return false;
        if (shape.option && (*shape.option < 0 || *shape.option >= static_cast<int>(page.options.size())))
            return false;
    }
    for (const OptionDefinition& option : page.options) {
        if (option.recordedTicked.text.empty() || option.recordedUnticked.text.empty())
            return false;
    }
    return !page.shapes.empty() && page.entryCount >= 1 && page.entryCount <= 3 && page.options.size() <= 2;
}

} // namespace mensora

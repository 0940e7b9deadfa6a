#pragma once

#include "core/calculator.h"
#include "box_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mensora::testing {

enum class Page { Area, SurfaceArea, Volume };

constexpr int noOption = -1;

// One page alone in the calculator with two decimals, entered as the user
// enters it; shapes are picked with the mouse and entries typed.
class PageModel {
public:
    explicit PageModel(Page tested);

protected:
    static constexpr int page = 0;
    const PageDefinition& definition;
    Calculator calc;

    const PageView& view() const { return calc.view(page); }
    Focus entry(int index = 0) const { return calc.entryFocus(page, index); }
    Focus calculateButton() const { return {page, Role::CalculateButton}; }
    void type(int entry, std::u16string text) { calc.entryEdited(page, entry, {std::move(text), 0}); }
    void fill(const std::vector<std::u16string>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            type(static_cast<int>(i), texts[i]);
    }
    void pick(int index)
    {
        calc.shapeButtonPressed(page, index);
        calc.shapeButtonReleased(page, index, true);
    }
    // The names of the pictures shown, in the page's order.
    std::vector<std::string_view> shownPictures() const;
    // Where the focus goes after an answer: entry 1 for some shapes, else it
    // stays on the button.
    bool focusesEntryAfterAnswer(int shape) const;

private:
    Page tested_;
};

// The descriptions that more than one page shows.
namespace described {
inline constexpr const char* cube = "\rA symmetrical block with all side lengths equal\rand made up of six square faces.";
inline constexpr const char* cuboid = "\r\rA rectangular-shaped block made up of six rectangular faces.";
inline constexpr const char* prism = "\r\rAny geometric shape that has a uniform area of cross-section.";
inline constexpr const char* pyramid = "\r\rA solid shape with a flat base and sides meeting at a vertex.";
inline constexpr const char* cylinder = "\r\rA shape with uniform area of cross-section and circular ends.";
inline constexpr const char* sphere = "\r\rA perfectly rounded 3-D geometric solid.";
inline constexpr const char* torus = "\r\rThe surface of a three-dimensional figure shaped like a doughnut.";
// The cone texts differ only in their last line.
inline constexpr const char* coneLines =
    "A geometric solid consisting of a plane base bounded by a closed\r"
    "curve, usually a circle or an ellipse, every point of which is joined to a\r"
    "fixed point, the vertex, lying outside the plane of the base. A right\r"
    "circular cone has a vertex perpendicularly above or below the centre\r";
} // namespace described

// The rows of each page, stamped with their page by forPage.

// What the page shows once a shape is chosen with the mouse.
struct SetUpCase {
    const char* item; // the shape's list item, which names the row
    int shape;
    double code;
    const char* title;
    std::array<const char*, 3> captions;
    int visibleEntries;
    std::vector<std::string_view> pictures; // diagram, formula
    std::string description;
    int option = noOption; // the one option box shown
    Page page = {};
};

// Answers, typed as the user would type them.
struct AnswerCase {
    const char* name;
    int shape;
    std::vector<std::u16string> texts;
    int decimals;
    const char* answer;
    int tick = noOption; // an option box ticked first
    Page page = {};
};

// A pasted number beyond a double, or an answer beyond one.
struct OverflowCase {
    const char* name;
    int shape;
    std::vector<std::u16string> texts;
    int tick = noOption;
    Page page = {};
};

// An entry left empty: its message, and the entry that takes the focus.
struct MissingCase {
    int shape;
    std::vector<std::u16string> texts;
    const char* message;
    int focusedEntry;
    Page page = {};
};

const PageDefinition& definitionOf(Page page);

// Each page's set-up rows, one for every shape.
extern const std::vector<SetUpCase> areaSetUps, surfaceAreaSetUps, volumeSetUps;

template <typename Row>
std::vector<Row> forPage(Page page, std::vector<Row> rows)
{
    for (Row& row : rows)
        row.page = page;
    return rows;
}

// Names each test after its row.
struct RowName {
    std::string operator()(const ::testing::TestParamInfo<SetUpCase>& info) const;
    std::string operator()(const ::testing::TestParamInfo<AnswerCase>& info) const;
    std::string operator()(const ::testing::TestParamInfo<OverflowCase>& info) const;
    std::string operator()(const ::testing::TestParamInfo<MissingCase>& info) const;
};

template <typename Row>
class PageRowTest : public ::testing::TestWithParam<Row>, protected PageModel {
protected:
    PageRowTest()
        : PageModel(this->GetParam().page)
    {
    }
};

template <Page tested>
class PageTest : public ::testing::Test, protected PageModel {
protected:
    PageTest()
        : PageModel(tested)
    {
    }
};

class PageSetUp : public PageRowTest<SetUpCase> {
protected:
    void expectEmptyShape() const;
};
class PageAnswers : public PageRowTest<AnswerCase> {};
class PageOverflow : public PageRowTest<OverflowCase> {};
class PageMissingEntry : public PageRowTest<MissingCase> {};

} // namespace mensora::testing

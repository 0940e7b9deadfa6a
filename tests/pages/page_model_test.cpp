#include "page_model_fixture.h"

#include "core/calculator.h"
#include "pages/area_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace mensora::testing {

namespace {

// What a test needs to know of each page beyond its table.
struct PageUnderTest {
    const char* name;
    const PageDefinition& (*definition)();
    // A shape shown and answered before the one under test.
    int earlierShape;
    // The shapes that hand the focus to entry 1 after an answer; the others
    // leave it on the button.
    std::vector<int> focusingEntry;
};

const PageUnderTest& pageUnderTest(Page page)
{
    static const PageUnderTest pages[] = {
        {"Area", areaPage, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // The cone differs from the other solids in every part of its set-up.
        {"SurfaceArea", surfaceAreaPage, 6, {5, 6, 7}},
        {"Volume", volumePage, 0, {6, 7, 8, 9}},
    };
    return pages[static_cast<int>(page)];
}

// A list item as a test name: its letters and digits.
std::string nameOf(std::string_view item)
{
    std::string name;
    std::copy_if(item.begin(), item.end(), std::back_inserter(name), [](unsigned char c) { return std::isalnum(c); });
    return name;
}

} // namespace

const PageDefinition& definitionOf(Page page)
{
    return pageUnderTest(page).definition();
}

PageModel::PageModel(Page tested)
    : definition(definitionOf(tested))
    , calc{{&definition}, 2}
    , tested_(tested)
{
    calc.pageControlChange(page);
}

std::vector<std::string_view> PageModel::shownPictures() const
{
    std::vector<std::string_view> shown;
    for (const PictureDefinition& picture : definition.pictures) {
        if (calc.isPictureVisible(page, picture.name))
            shown.push_back(picture.name);
    }
    return shown;
}

bool PageModel::focusesEntryAfterAnswer(int shape) const
{
    const std::vector<int>& focusing = pageUnderTest(tested_).focusingEntry;
    return std::find(focusing.begin(), focusing.end(), shape) != focusing.end();
}

std::string RowName::operator()(const ::testing::TestParamInfo<SetUpCase>& info) const
{
    return nameOf(info.param.item);
}

std::string RowName::operator()(const ::testing::TestParamInfo<AnswerCase>& info) const
{
    return info.param.name;
}

std::string RowName::operator()(const ::testing::TestParamInfo<OverflowCase>& info) const
{
    return info.param.name;
}

// The shape, then the entries given: "CuboidGiven13", "CuboidEmpty".
std::string RowName::operator()(const ::testing::TestParamInfo<MissingCase>& info) const
{
    const MissingCase& c = info.param;
    std::string given;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        if (!c.texts[i].empty())
            given += std::to_string(i + 1);
    }
    return nameOf(definitionOf(c.page).shapes[c.shape].item) + (given.empty() ? "Empty" : "Given" + given);
}

// The row's shape shown with empty entries and no answer, the focus in
// entry 1.
void PageSetUp::expectEmptyShape() const
{
    const SetUpCase& c = GetParam();
    EXPECT_EQ(view().selectedIndex, c.shape);
    EXPECT_EQ(calc.shapeCode(), c.code);
    EXPECT_EQ(view().title.text, c.title);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view().captions[i], c.captions[i]) << "caption " << i + 1;
        EXPECT_EQ(view().entries[i].visible, i < c.visibleEntries) << "entry " << i + 1;
        EXPECT_EQ(view().entries[i].text, u"") << "entry " << i + 1;
    }
    EXPECT_EQ(view().answer, "");
    EXPECT_EQ(shownPictures(), c.pictures);
    EXPECT_EQ(calc.focus(), entry());
}

namespace {

TEST(PageRows, SetUpEveryShape)
{
    EXPECT_EQ(areaSetUps.size(), areaPage().shapes.size());
    EXPECT_EQ(surfaceAreaSetUps.size(), surfaceAreaPage().shapes.size());
    EXPECT_EQ(volumeSetUps.size(), volumePage().shapes.size());
}

TEST_P(PageSetUp, ShowsTheShape)
{
    const SetUpCase& c = GetParam();
    pick(pageUnderTest(c.page).earlierShape);
    fill({u"1", u"2", u"3"});
    calc.calculate(page);
    ASSERT_FALSE(view().answer.empty());

    pick(c.shape);
    EXPECT_EQ(definition.shapes[c.shape].item, c.item);
    expectEmptyShape();
    for (int option : {0, 1})
        EXPECT_EQ(view().optionVisible[option], option == c.option) << "option " << option + 1;
    EXPECT_EQ(view().description, c.description);
}

TEST_P(PageSetUp, ClearKeepsTheShape)
{
    const SetUpCase& c = GetParam();
    pick(c.shape);
    fill({u"1", u"2", u"3"});
    calc.calculate(page);
    calc.focusMoved(calculateButton());
    calc.clear(page);
    expectEmptyShape();
}

TEST_P(PageAnswers, AreExactToTheLastDigit)
{
    const AnswerCase& c = GetParam();
    pick(c.shape);
    if (c.tick != noOption)
        calc.optionClicked(page, c.tick);
    calc.chooseDecimals(c.decimals);
    fill(c.texts);
    calc.focusMoved(calculateButton());
    EXPECT_EQ(calc.calculate(page), Outcome{.answer = c.answer});
    EXPECT_EQ(view().answer, c.answer);
    EXPECT_EQ(calc.focus(), focusesEntryAfterAnswer(c.shape) ? entry() : calculateButton());
}

// The error box, with the texts and the earlier answer kept.
TEST_P(PageOverflow, ShowsTheErrorBoxAndKeepsTheAnswer)
{
    const OverflowCase& c = GetParam();
    pick(c.shape);
    if (c.tick != noOption)
        calc.optionClicked(page, c.tick);
    fill({u"1", u"2", u"4"}); // measures that every shape can have
    calc.calculate(page);
    const std::string earlier = view().answer;
    ASSERT_FALSE(earlier.empty());

    fill(c.texts);
    EXPECT_EQ(boxText(calc.calculate(page).message), "error: Floating point overflow.");
    EXPECT_EQ(view().answer, earlier);
    for (std::size_t i = 0; i < c.texts.size(); ++i)
        EXPECT_EQ(view().entries[i].text, c.texts[i]) << "entry " << i + 1;
}

TEST_P(PageMissingEntry, IsReportedInOrderAndKeepsTheAnswer)
{
    const MissingCase& c = GetParam();
    pick(c.shape);
    fill({u"1", u"2", u"4"});
    calc.calculate(page); // an earlier answer stays through a message
    const std::string earlier = view().answer;
    ASSERT_FALSE(earlier.empty());

    fill(c.texts);
    calc.focusMoved(calculateButton());
    const Outcome missing = calc.calculate(page);
    EXPECT_EQ(boxText(missing.message), std::string("information: ") + c.message);
    EXPECT_EQ(missing.focus, entry(c.focusedEntry));
    EXPECT_EQ(view().answer, earlier);
}

} // namespace

} // namespace mensora::testing

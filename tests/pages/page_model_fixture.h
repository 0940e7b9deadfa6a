#pragma once

#include "core/calculator.h"
#include "recording_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mensora::testing {

// One page alone in the calculator with two decimals, entered as the user
// enters it; shapes are picked with the mouse and entries typed.
template <const PageDefinition& (*pageDefinition)()>
class PageModelTest : public ::testing::Test {
protected:
    static constexpr int page = 0;
    RecordingMessages messages;
    Calculator calc{{&pageDefinition()}, messages, 2};

    void SetUp() override { calc.pageControlChange(page); }

    const PageView& view() const { return calc.view(page); }
    Focus entry(int index = 0) const { return calc.entryFocus(page, index); }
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
    std::vector<std::string_view> shownPictures() const
    {
        std::vector<std::string_view> shown;
        for (const PictureDefinition& picture : pageDefinition().pictures) {
            if (calc.isPictureVisible(page, picture.name))
                shown.push_back(picture.name);
        }
        return shown;
    }
};

} // namespace mensora::testing

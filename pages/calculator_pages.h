#pragma once

#include "pages/area_page.h"
#include "pages/circle_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"

#include <array>
#include <cstddef>

namespace mensora {

// One tab of the main window: its name (the tab's object name), its caption
// ("&" marks the accelerator, "&&" shows as "&"; the blanks widen the tab)
// and the calculator page it shows. The About tab shows no calculator page,
// so it has no definition; it comes after the calculator pages, which the
// model numbers in tab order from 0. What a tab shows is said apart from
// its definition, as a sanitizer build cannot test a pointer to a constant
// at compile time.
enum class TabShows { CalculatorPage, About };

struct TabDefinition {
    std::string_view name = {};
    std::string_view caption = {};
    const PageDefinition* page = nullptr;
    TabShows shows = TabShows::CalculatorPage;
};

// The tabs in their order.
inline constexpr TabDefinition tabs[] = {
    {"TabSheet1", MENSORA_TRANSLATABLE("Tabs", "    Circum&ference && Diameter   "), &circlePage()},
    {"TabSheet2", MENSORA_TRANSLATABLE("Tabs", "     Area     "), &areaPage()},
    {"TabSheet3", MENSORA_TRANSLATABLE("Tabs", "     Surfa&ce Area     "), &surfaceAreaPage()},
    {"TabSheet4", MENSORA_TRANSLATABLE("Tabs", "     Volume     "), &volumePage()},
    {"TabSheet5", MENSORA_TRANSLATABLE("Tabs", "     About the Author     "), nullptr, TabShows::About},
};

constexpr std::size_t countCalculatorPages()
{
    std::size_t count = 0;
    while (count < std::size(tabs) && tabs[count].shows == TabShows::CalculatorPage)
        ++count;
    return count;
}

// The calculator pages in the order of their tabs.
inline constexpr auto calculatorPages = [] {
    std::array<const PageDefinition*, countCalculatorPages()> pages = {};
    for (std::size_t index = 0; index < pages.size(); ++index)
        pages[index] = tabs[index].page;
    return pages;
}();

// The calculator pages come first, and every one keeps to its page.
constexpr bool tabsAreInOrder()
{
    for (std::size_t index = calculatorPages.size(); index < std::size(tabs); ++index) {
        if (tabs[index].shows != TabShows::About)
            return false;
    }
    for (const PageDefinition* page : calculatorPages) {
        if (!shapesKeepToTheirPage(*page))
            return false;
    }
    return true;
}
static_assert(tabsAreInOrder());

} // namespace mensora

#pragma once

#include "pages/circle_page.h"
#include "pages/area_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"

#include <algorithm>

namespace mensora {

// The calculator pages in the order of their tabs.
inline constexpr const PageDefinition* calculatorPages[] = {&circlePage(), &areaPage(), &surfaceAreaPage(), &volumePage()};

static_assert(std::ranges::all_of(calculatorPages, [](const PageDefinition* page) { return shapesKeepToTheirPage(*page); }));

} // namespace mensora

#pragma once

#include "core/circle_page.h"
#include "core/compat.h"
#include "pages/area_page.h"
#include "pages/surface_area_page.h"
#include "pages/volume_page.h"

namespace mensora {

// The calculator pages in the order of their tabs.
inline constexpr const PageDefinition* calculatorPages[] = {&circlePage(), &areaPage(), &surfaceAreaPage(), &volumePage()};

static_assert(compat::allOf(calculatorPages, [](const PageDefinition* page) { return shapesKeepToTheirPage(*page); }));

} // namespace mensora

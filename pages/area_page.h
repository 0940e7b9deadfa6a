#pragma once

#include "core/page_spec.h"

namespace mensora {

// The area page: circle, sector, ellipse, square, rectangle,
// parallelogram, triangle, trapezium, rhombus and torus.
const PageSpec& areaPage();

} // namespace mensora

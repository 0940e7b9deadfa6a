#pragma once

#include "core/page_definition.h"

namespace mensora {

// The area page: circle, sector, ellipse, square, rectangle,
// parallelogram, triangle, trapezium, rhombus and torus.
const PageDefinition& areaPage();

} // namespace mensora

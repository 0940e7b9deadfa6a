#pragma once

#include "core/page_spec.h"

namespace mensora {

// The surface-area page: cube, cuboid, prism, pyramid, cylinder (with or
// without its ends), sphere, cone (with or without its base) and torus.
const PageSpec& surfaceAreaPage();

} // namespace mensora

#pragma once

#include "core/page_definition.h"

namespace mensora {

// The surface-area page: cube, cuboid, prism, pyramid, cylinder (with or
// without its ends), sphere, cone (with or without its base) and torus.
const PageDefinition& surfaceAreaPage();

} // namespace mensora

#pragma once

#include "core/page_definition.h"

namespace mensora {

// The volume page: cube, cuboid, prism, pyramid, cylinder, sphere, cone,
// truncated cone, barrel and torus.
const PageDefinition& volumePage();

} // namespace mensora

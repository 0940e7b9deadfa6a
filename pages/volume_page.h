#pragma once

#include "core/page_spec.h"

namespace mensora {

// The volume page: cube, cuboid, prism, pyramid, cylinder, sphere, cone,
// truncated cone, barrel and torus.
const PageSpec& volumePage();

} // namespace mensora

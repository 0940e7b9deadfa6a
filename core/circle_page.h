#pragma once

#include "core/page_spec.h"

namespace mensora {

// The circumference and diameter page: the circumference of a circle from
// its radius, and its diameter from its circumference.
const PageSpec& circlePage();

} // namespace mensora

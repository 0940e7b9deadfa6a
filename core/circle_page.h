#pragma once

#include "core/page_definition.h"

namespace mensora {

// The circumference and diameter page: the circumference of a circle from
// its radius, and its diameter from its circumference.
const PageDefinition& circlePage();

} // namespace mensora

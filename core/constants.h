#pragma once

#include "core/extended.h"

namespace mensora::constants {

// The formulas use pi as the ten-decimal value 3.1415926536 and its
// multiples as ten-decimal values too, each the nearest extended value.
Extended P(); // 3.1415926536
Extended P2(); // 6.2831853072, twice P
Extended Q(); // 12.5663706144, four times P
Extended T(); // 0.2617993878, P divided by 12

} // namespace mensora::constants

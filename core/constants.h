#pragma once

#include "core/extended.h"

namespace mensora::constants {

// The formulas use pi as the ten-decimal value 3.1415926536 and its
// multiples as ten-decimal values too, each the nearest extended value.
Extended pi(); // 3.1415926536
Extended twoPi(); // 6.2831853072
Extended fourPi(); // 12.5663706144
Extended piOver12(); // 0.2617993878

} // namespace mensora::constants

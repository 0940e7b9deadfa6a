#pragma once

#include "core/compat.h"
#include "core/extended.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace mensora::testing {

// The raw bits of a value as hexadecimal text, to name it exactly in a
// message or a line of cases.
inline std::string hex(Extended x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.signAndExponentBits(), x.significandBits());
    return text;
}

inline std::string hex(double x)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, compat::bitCast<std::uint64_t>(x));
    return text;
}

} // namespace mensora::testing

/*
 * Each constant is built on its first call from an integer and a count of decimals, then kept in a
 * function-local static and returned by value.
 */
#include "core/constants.h"

namespace mensora::constants {

Extended pi()
{
    static const Extended value = Extended::decimal(31415926536, 10);
    return value;
}

Extended twoPi()
{
    static const Extended value = Extended::decimal(62831853072, 10);
    return value;
}

Extended fourPi()
{
    static const Extended value = Extended::decimal(125663706144, 10);
    return value;
}

Extended piOver12()
{
    static const Extended value = Extended::decimal(2617993878, 10);
    return value;
}

} // namespace mensora::constants

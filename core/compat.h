#pragma once

// Standard facilities that not every standard library of a target has yet:
// the library's own where it has one, a fallback otherwise. Emscripten's
// libc++ 13 lacks the ranges algorithms.

#include <algorithm>
#include <iterator>
#include <version>

namespace mensora::compat {

template <class Range, class Predicate>
constexpr bool allOf(const Range& range, Predicate predicate)
{
#if defined(__cpp_lib_ranges)
    return std::ranges::all_of(range, predicate);
#else
    return std::all_of(std::begin(range), std::end(range), predicate);
#endif
}

template <class Range, class Value>
constexpr bool contains(const Range& range, const Value& value)
{
#if defined(__cpp_lib_ranges)
    return std::ranges::find(range, value) != std::end(range);
#else
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
#endif
}

} // namespace mensora::compat

#pragma once

// Standard facilities that not every standard library of a target has yet:
// the library's own where it has one, a fallback otherwise. Emscripten's
// libc++ 13 lacks std::bit_cast and the ranges algorithms.

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace mensora::compat {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bitCast(const From& from) noexcept
{
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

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

#pragma once

// Standard facilities that not every standard library of a target has yet:
// the library's own where it has one, a fallback otherwise. Emscripten's
// libc++ 13 lacks std::to_chars for doubles, std::bit_cast and the ranges
// algorithms.

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif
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

// The two forms of std::to_chars(first, last, double) the program writes: the
// plain one (whichever of fixed and scientific notation is shorter) and
// std::chars_format::scientific.
enum class Notation {
    Plain,
    Scientific,
};

// The shortest text that reads back as the same double, as std::to_chars
// writes it.
std::string shortestText(double value, Notation notation = Notation::Plain);

// The same from the C library's printf and strtod alone, whichever library
// the program has: shortestText where std::to_chars is missing, and checked
// against std::to_chars where it is there.
std::string shortestTextFromPrintf(double value, Notation notation);

} // namespace mensora::compat

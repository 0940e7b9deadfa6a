#pragma once

// Emscripten 3.1.6 ships libc++ 13, which lacks a few C++20 pieces the core
// uses. This header is forced into the page's WebAssembly build only, and
// fills them in: std::bit_cast, std::ranges::all_of, and std::to_chars for
// double (shortest round trip, plain and scientific). Its string_view has
// no constructor from two pointers either; the end that to_chars returns
// for a double therefore also reads as the length written, so that
// string_view(first, end) takes the (pointer, length) constructor.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
#endif

namespace ranges {
template <class Range, class Predicate>
constexpr bool all_of(const Range& range, Predicate predicate)
{
    for (const auto& item : range) {
        if (!predicate(item))
            return false;
    }
    return true;
}
} // namespace ranges

namespace mensora_fallback {

// The shortest digits that read back to `value`, as "d.ddde+xx".
inline std::string shortestScientific(double value)
{
    char buffer[40];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.16e", value);
    return buffer;
}

// The same digits written out without an exponent. A whole number with
// more places than shortest digits is written exactly, as printf's %f
// writes it, not padded with zeros.
inline std::string plainFromScientific(const std::string& scientific, double value)
{
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    const int point = exponent + 1;
    std::string text = negative ? "-" : "";
    if (point <= 0)
        text += "0." + std::string(-point, '0') + digits;
    else if (point >= static_cast<int>(digits.size())) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    } else
        text += digits.substr(0, point) + "." + digits.substr(point);
    return text;
}

struct EndOfText {
    char* end;
    std::size_t length;
    constexpr operator char*() const { return end; }
    constexpr operator std::size_t() const { return length; }
};

struct DoubleCharsResult {
    EndOfText ptr;
    errc ec;
};

inline DoubleCharsResult copyOut(char* first, char* last, const std::string& text)
{
    if (last - first < static_cast<std::ptrdiff_t>(text.size()))
        return {{last, static_cast<std::size_t>(last - first)}, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {{first + text.size(), text.size()}, errc{}};
}

} // namespace mensora_fallback

inline mensora_fallback::DoubleCharsResult to_chars(char* first, char* last, double value, chars_format format)
{
    const std::string scientific = mensora_fallback::shortestScientific(value);
    if (format == chars_format::scientific)
        return mensora_fallback::copyOut(first, last, scientific);
    return mensora_fallback::copyOut(first, last, mensora_fallback::plainFromScientific(scientific, value));
}

// The shorter of the plain and the scientific form, the plain one on a tie.
inline mensora_fallback::DoubleCharsResult to_chars(char* first, char* last, double value)
{
    const std::string scientific = mensora_fallback::shortestScientific(value);
    const std::string plain = mensora_fallback::plainFromScientific(scientific, value);
    return mensora_fallback::copyOut(first, last, plain.size() <= scientific.size() ? plain : scientific);
}

} // namespace std

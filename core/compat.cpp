#include "core/compat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace mensora::compat {
namespace {

// A positive number as significant digits d.ddd times 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The nearest number of `precision` significant digits, as printf rounds
// it: exactly, ties to even.
Decimal nearest(double magnitude, int precision)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, magnitude);
    Decimal decimal;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            decimal.digits += *c;
    }
    decimal.exponent = std::atoi(c + 1);
    return decimal;
}

// The neighbour one unit in the last digit above or below, with as many
// digits.
Decimal neighbour(Decimal decimal, int step)
{
    std::string& digits = decimal.digits;
    const char wrap = step > 0 ? '9' : '0';
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == wrap)
        digits[--at] = step > 0 ? '0' : '9';
    if (at == 0) {
        // 99..9 + 1 = 100..0: one place up, the last zero dropped.
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++decimal.exponent;
        return decimal;
    }
    digits[at - 1] = static_cast<char>(digits[at - 1] + step);
    if (digits.front() == '0' && digits.size() > 1) {
        // 10..0 - 1 = 9..9, one place down.
        digits.erase(digits.begin());
        --decimal.exponent;
    }
    return decimal;
}

bool readsBackAs(const Decimal& decimal, double magnitude)
{
    std::string text = decimal.digits;
    text += 'e' + std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr) == magnitude;
}

// The number of `precision` digits nearest to the magnitude that reads back
// as it, if there is one. One next to the nearest can read back where the
// nearest does not: below a power of two the doubles lie twice as close.
std::optional<Decimal> readingBack(double magnitude, int precision)
{
    const Decimal closest = nearest(magnitude, precision);
    if (readsBackAs(closest, magnitude))
        return closest;
    for (int step : {-1, 1}) {
        Decimal next = neighbour(closest, step);
        if (readsBackAs(next, magnitude))
            return next;
    }
    return std::nullopt;
}

// The fewest digits that read back, the nearest of them where several do.
// If some number of digits reads back, every larger number does; 17 always.
// Most doubles need 16 or 17, so 15 is tried first.
Decimal shortestDecimal(double magnitude)
{
    int fewest = 1;
    int most = 15;
    if (!readingBack(magnitude, most)) {
        fewest = readingBack(magnitude, 16) ? 16 : 17;
        most = fewest;
    }
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        if (readingBack(magnitude, middle))
            most = middle;
        else
            fewest = middle + 1;
    }
    Decimal decimal = *readingBack(magnitude, fewest);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

std::string scientificText(const Decimal& decimal)
{
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1)
        text += '.' + decimal.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", decimal.exponent < 0 ? '-' : '+', std::abs(decimal.exponent));
    return text + exponent;
}

std::string fixedText(const Decimal& decimal, double magnitude)
{
    const int digits = static_cast<int>(decimal.digits.size());
    if (decimal.exponent >= digits - 1) {
        // A whole number: every digit of it, as the fixed text of the same
        // length nearest to the value.
        char text[320];
        std::snprintf(text, sizeof text, "%.0f", magnitude);
        return text;
    }
    if (decimal.exponent >= 0)
        return decimal.digits.substr(0, decimal.exponent + 1) + '.' + decimal.digits.substr(decimal.exponent + 1);
    return "0." + std::string(-decimal.exponent - 1, '0') + decimal.digits;
}

} // namespace

std::string shortestTextFromPrintf(double value, Notation notation)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude))
        return sign + "inf";
    if (magnitude == 0)
        return sign + (notation == Notation::Plain ? "0" : "0e+00");

    const Decimal decimal = shortestDecimal(magnitude);
    std::string scientific = scientificText(decimal);
    if (notation == Notation::Scientific)
        return sign + scientific;
    // The shorter notation, fixed where both are as long.
    std::string fixed = fixedText(decimal, magnitude);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::string shortestText(double value, Notation notation)
{
#if defined(__cpp_lib_to_chars)
    char text[64];
    const auto end = notation == Notation::Plain
                         ? std::to_chars(text, text + sizeof text, value).ptr
                         : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    return std::string(text, end);
#else
    return shortestTextFromPrintf(value, notation);
#endif
}

} // namespace mensora::compat

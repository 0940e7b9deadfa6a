#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace mensora {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

char markCharacter(DecimalMark mark)
{
    switch (mark) {
    case DecimalMark::Point:
        return '.';
    case DecimalMark::Comma:
        return ',';
    }
    return '.';
}

// Decimal exponents beyond this are far outside the extended range either
// way; stopping here keeps the counts from overflowing.
constexpr std::int64_t exponentLimit = 1'000'000'000;

std::int64_t saturatingStep(std::int64_t value, int digit)
{
    return std::min(value * 10 + digit, exponentLimit);
}

} // namespace

std::optional<Extended> parseEntry(std::u16string_view text, DecimalMark mark)
{
    std::size_t i = 0;
    const auto at = [&](char16_t c) { return i < text.size() && text[i] == c; };
    while (at(u' '))
        ++i;
    bool negative = false;
    if (at(u'+') || at(u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    const Extended ten = Extended::fromUnsigned(10);
    Extended whole;
    const auto accumulate = [&] { whole = whole * ten + Extended::fromUnsigned(text[i++] - u'0'); };
    while (i < text.size() && isDigit(text[i]))
        accumulate();
    std::int64_t placesAfterPoint = 0;
    if (at(u'.') || (mark == DecimalMark::Comma && at(u','))) {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            accumulate();
            placesAfterPoint = std::min(placesAfterPoint + 1, exponentLimit);
        }
    }
    std::int64_t exponent = 0;
    if (at(u'E') || at(u'e')) {
        ++i;
        bool negativeExponent = false;
        if (at(u'+') || at(u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i == text.size() || !isDigit(text[i]))
            return std::nullopt;
        while (i < text.size() && isDigit(text[i]))
            exponent = saturatingStep(exponent, text[i++] - u'0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // Zero and infinity stay as they are: scaling them could only make a NaN.
    Extended value = whole;
    if (whole.isFinite() && !whole.isZero()) {
        const std::int64_t power = exponent - placesAfterPoint;
        if (power > 0)
            value = whole * Extended::powerOfTen(power);
        else if (power < 0)
            value = whole / Extended::powerOfTen(-power);
    }
    return negative ? -value : value;
}

namespace {

constexpr std::uint64_t tenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t tenTo18 = 1'000'000'000'000'000'000ULL;
constexpr int significantDigits = 18;
constexpr int largestCount = 216;
constexpr std::int64_t largestFixedScale = 35;

// k with 10^k at most 2^e: floor(e * log10(2)) in the fixed-point form the
// scaling steps use.
std::int64_t decimalStep(int binaryExponent)
{
    return (static_cast<std::int64_t>(binaryExponent) * 19728) >> 16;
}

// Eighteen digits g1..g18 of m (1 <= m < 16, or m < 10 unscaled), with the
// carry digit that a value of 10 or more leaves.
struct DigitString {
    std::array<char, significantDigits> digits{};
    bool carry = false;

    explicit DigitString(Extended m)
    {
        std::uint64_t q = (m * Extended::fromUnsigned(tenTo17)).roundedMagnitude();
        if (q >= tenTo18) {
            carry = true;
            q -= tenTo18;
        }
        for (int i = significantDigits - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + q % 10);
            q /= 10;
        }
    }

    char at(std::int64_t index) const { return index < significantDigits ? digits[index] : '0'; }

    // Keeps `count` digits, rounding half up on the next one; a carry out of
    // the first digit sets the carry digit.
    void roundTo(std::int64_t count)
    {
        if (count >= significantDigits || digits[count] < '5')
            return;
        for (std::int64_t i = count - 1; i >= 0; --i) {
            if (digits[i] != '9') {
                ++digits[i];
                return;
            }
            digits[i] = '0';
        }
        carry = true;
    }
};

std::string padded(std::string text)
{
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), ' ');
    return text;
}

std::string scientific(bool negative, Extended m, std::int64_t scale, char mark)
{
    // Values below one are brought to a leading digit first, so that the
    // two digits shown are significant ones.
    while (!m.isZero() && m < Extended::fromUnsigned(1)) {
        const std::int64_t k = std::max<std::int64_t>(1, -decimalStep(m.binaryExponent()));
        m = m * Extended::powerOfTen(k);
        scale -= k;
    }
    DigitString g(m);
    char first = g.at(0);
    char second = g.at(1);
    char next = g.at(2);
    if (g.carry) {
        next = second;
        second = first;
        first = '1';
        ++scale;
    }
    if (next >= '5') {
        if (second != '9') {
            ++second;
        } else {
            second = '0';
            if (first != '9') {
                ++first;
            } else {
                first = '1';
                ++scale;
            }
        }
    }
    std::string exponent = std::to_string(scale < 0 ? -scale : scale);
    exponent.insert(0, exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
    std::string text = negative ? "-" : " ";
    text += first;
    text += mark;
    text += second;
    text += 'E';
    text += scale < 0 ? '-' : '+';
    return text + exponent;
}

} // namespace

std::string formatAnswer(double value, int decimals, DecimalMark mark)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    Extended m = Extended(value).abs();
    std::int64_t scale = 0;
    const Extended ten = Extended::fromUnsigned(10);
    while (m >= ten) {
        const std::int64_t k = decimalStep(m.binaryExponent());
        if (k == 0)
            break;
        scale += k;
        m = m / Extended::powerOfTen(k);
    }
    if (scale > largestFixedScale || decimals < 0)
        return scientific(negative, m, scale, markCharacter(mark));

    const std::int64_t places = std::min(decimals, largestCount);
    const std::int64_t integerDigits = scale + 1;
    DigitString g(m);
    g.roundTo(integerDigits + places);

    std::string text = negative ? "-" : "";
    if (g.carry)
        text += '1';
    for (std::int64_t i = 0; i < integerDigits; ++i)
        text += g.at(i);
    if (places > 0) {
        text += markCharacter(mark);
        for (std::int64_t i = integerDigits; i < integerDigits + places; ++i)
            text += g.at(i);
    }
    return padded(std::move(text));
}

std::string withDecimalMark(std::string_view text, DecimalMark mark)
{
    std::string shown(text);
    const auto digit = [&](std::size_t i) { return shown[i] >= '0' && shown[i] <= '9'; };
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        if (shown[i] == '.' && digit(i - 1) && digit(i + 1))
            shown[i] = markCharacter(mark);
    }
    return shown;
}

} // namespace mensora

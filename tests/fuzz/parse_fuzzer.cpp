// Any bytes, of any length, as the text of an entry, read with either
// decimal mark. The parse must accept exactly the texts of its grammar,
// never give NaN, keep the sign it read, and, where the digits and the power
// of ten are exact in extended precision, give the correctly rounded number
// bit for bit.

#include "core/number_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using mensora::Extended;

namespace {

// The first byte chooses how the rest is read: byte by byte (what a user
// pastes is mostly ASCII) or as UTF-16 code units; and the decimal mark.
std::u16string entryText(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    if (size == 0)
        return text;
    const bool wide = data[0] & 1;
    ++data;
    --size;
    if (wide) {
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    } else {
        text.assign(data, data + size);
    }
    return text;
}

// The grammar, read again on its own: blanks, a sign, digits, a point with
// digits, an exponent with at least one digit.
struct Reading {
    bool accepted = false;
    bool negative = false;
    int digits = 0; // in the whole number before any exponent
    std::int64_t places = 0; // digits after the point
    std::int64_t exponent = 0;
    bool exponentExact = true; // not cut at a limit
    std::string ascii; // the text, when accepted
};

Reading read(const std::u16string& text, mensora::DecimalMark mark)
{
    Reading r;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digit = [&](std::size_t at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        r.negative = text[i++] == u'-';
    for (; digit(i); ++i)
        ++r.digits;
    if (i < n && (text[i] == u'.' || (mark == mensora::DecimalMark::Comma && text[i] == u','))) {
        for (++i; digit(i); ++i) {
            ++r.digits;
            ++r.places;
        }
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            negativeExponent = text[i++] == u'-';
        if (!digit(i))
            return r;
        for (; digit(i); ++i) {
            if (r.exponent > 100'000'000)
                r.exponentExact = false;
            else
                r.exponent = r.exponent * 10 + (text[i] - u'0');
        }
        if (negativeExponent)
            r.exponent = -r.exponent;
    }
    r.accepted = i == n;
    if (r.accepted) {
        r.ascii.assign(text.begin(), text.end());
        std::replace(r.ascii.begin(), r.ascii.end(), ',', '.');
    }
    return r;
}

long double asLongDouble(Extended x)
{
    static_assert(LDBL_MANT_DIG == 64, "the exact comparison needs the x87 format");
    long double value = 0;
    const std::uint64_t significand = x.significandBits();
    const std::uint16_t signAndExponent = x.signAndExponentBits();
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = entryText(data, size);
    const auto mark = size > 0 && (data[0] & 2) ? mensora::DecimalMark::Comma : mensora::DecimalMark::Point;
    const auto parsed = mensora::parseEntry(text, mark);
    const Reading reading = read(text, mark);
    if (parsed.has_value() != reading.accepted)
        std::abort();
    if (!parsed)
        return 0;

    if (parsed->isNaN() || parsed->signBit() != reading.negative)
        std::abort();
    if (reading.digits == 0 && !parsed->isZero())
        std::abort();
    const Extended::DoubleResult number = parsed->toDouble();
    if (number.overflow != (parsed->isFinite() && std::isinf(number.value)))
        std::abort();

    // At most 19 digits are a whole number below 2^64, exact; 10^27 is the
    // largest exact power of ten. One multiplication or division then
    // rounds once, as a correct conversion does.
    const std::int64_t power = reading.exponent - reading.places;
    if (reading.digits > 0 && reading.digits <= 19 && reading.exponentExact && power >= -27 && power <= 27) {
        const long double expected = std::strtold(reading.ascii.c_str(), nullptr);
        const long double got = asLongDouble(*parsed);
        if (std::memcmp(&expected, &got, 10) != 0)
            std::abort();
    }
    return 0;
}

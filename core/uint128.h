#pragma once

#include <bit>
#include <compare>
#include <cstdint>

#if defined(_MSC_VER) && defined(_M_X64) && !defined(MENSORA_PORTABLE_ARITHMETIC)
#include <intrin.h>
#define MENSORA_MSVC_WIDE_INTRINSICS
#endif

namespace mensora {

// An unsigned 128-bit whole number as two 64-bit halves, in plain C++:
// arithmetic modulo 2^128, shifts by 0 to 127 places, and division by a
// 64-bit divisor, which is all the extended arithmetic needs. MSVC's
// _umul128 and _udiv128 do the wide steps where it offers them, unless the
// plain form is asked for.
class PortableUint128 {
public:
    constexpr PortableUint128() = default;
    constexpr PortableUint128(std::uint64_t low) : low_(low) {}

    static constexpr PortableUint128 fromHalves(std::uint64_t high, std::uint64_t low)
    {
        PortableUint128 x(low);
        x.high_ = high;
        return x;
    }

    constexpr explicit operator std::uint64_t() const { return low_; }
    constexpr explicit operator bool() const { return (high_ | low_) != 0; }

    friend constexpr bool operator==(PortableUint128, PortableUint128) = default;
    friend constexpr std::strong_ordering operator<=>(PortableUint128 a, PortableUint128 b)
    {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    friend constexpr PortableUint128 operator+(PortableUint128 a, PortableUint128 b)
    {
        const std::uint64_t low = a.low_ + b.low_;
        return fromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr PortableUint128 operator-(PortableUint128 a, PortableUint128 b)
    {
        return fromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend PortableUint128 operator*(PortableUint128 a, PortableUint128 b)
    {
        PortableUint128 product = wideProduct(a.low_, b.low_);
        product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return product;
    }
    friend PortableUint128 operator/(PortableUint128 a, std::uint64_t divisor)
    {
        std::uint64_t remainder = 0;
        const std::uint64_t low = divideNarrow(a.high_ % divisor, a.low_, divisor, remainder);
        return fromHalves(a.high_ / divisor, low);
    }
    friend std::uint64_t operator%(PortableUint128 a, std::uint64_t divisor)
    {
        std::uint64_t remainder = 0;
        divideNarrow(a.high_ % divisor, a.low_, divisor, remainder);
        return remainder;
    }

    friend constexpr PortableUint128 operator<<(PortableUint128 a, std::int64_t places)
    {
        if (places == 0)
            return a;
        if (places >= 64)
            return fromHalves(a.low_ << (places - 64), 0);
        return fromHalves((a.high_ << places) | (a.low_ >> (64 - places)), a.low_ << places);
    }
    friend constexpr PortableUint128 operator>>(PortableUint128 a, std::int64_t places)
    {
        if (places == 0)
            return a;
        if (places >= 64)
            return PortableUint128(a.high_ >> (places - 64));
        return fromHalves(a.high_ >> places, (a.low_ >> places) | (a.high_ << (64 - places)));
    }
    friend constexpr PortableUint128 operator&(PortableUint128 a, PortableUint128 b)
    {
        return fromHalves(a.high_ & b.high_, a.low_ & b.low_);
    }
    friend constexpr PortableUint128 operator|(PortableUint128 a, PortableUint128 b)
    {
        return fromHalves(a.high_ | b.high_, a.low_ | b.low_);
    }

    constexpr PortableUint128& operator<<=(std::int64_t places) { return *this = *this << places; }
    constexpr PortableUint128& operator>>=(std::int64_t places) { return *this = *this >> places; }
    constexpr PortableUint128& operator|=(PortableUint128 b) { return *this = *this | b; }
    constexpr PortableUint128& operator++() { return *this = *this + 1; }

private:
    static constexpr std::uint64_t kLowWord = 0xFFFFFFFF;

    // The full product of two 64-bit numbers, from four 32-bit products.
    static PortableUint128 wideProduct(std::uint64_t a, std::uint64_t b)
    {
#ifdef MENSORA_MSVC_WIDE_INTRINSICS
        std::uint64_t high = 0;
        const std::uint64_t low = _umul128(a, b, &high);
        return fromHalves(high, low);
#else
        const std::uint64_t lowLow = (a & kLowWord) * (b & kLowWord);
        const std::uint64_t highLow = (a >> 32) * (b & kLowWord);
        const std::uint64_t lowHigh = (a & kLowWord) * (b >> 32);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (lowLow >> 32) + (highLow & kLowWord) + (lowHigh & kLowWord);
        return fromHalves(highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                          (middle << 32) | (lowLow & kLowWord));
#endif
    }

    // (high * 2^64 + low) / divisor for high < divisor, so that the quotient
    // fits in 64 bits: schoolbook division in 32-bit digits with the divisor
    // normalised, each quotient digit estimated from the top digits and
    // corrected at most twice.
    static std::uint64_t divideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor, std::uint64_t& remainder)
    {
#ifdef MENSORA_MSVC_WIDE_INTRINSICS
        return _udiv128(high, low, divisor, &remainder);
#else
        constexpr std::uint64_t base = std::uint64_t{1} << 32;
        const int shift = std::countl_zero(divisor);
        divisor <<= shift;
        const std::uint64_t divisorHigh = divisor >> 32;
        const std::uint64_t divisorLow = divisor & kLowWord;
        const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
        low <<= shift;

        const auto digit = [&](std::uint64_t upper, std::uint64_t next) {
            std::uint64_t q = upper / divisorHigh;
            std::uint64_t rest = upper - q * divisorHigh;
            while (q >= base || q * divisorLow > (rest << 32) + next) {
                --q;
                rest += divisorHigh;
                if (rest >= base)
                    break;
            }
            return q;
        };
        const std::uint64_t q1 = digit(top, low >> 32);
        const std::uint64_t middle = (top << 32) + (low >> 32) - q1 * divisor;
        const std::uint64_t q0 = digit(middle, low & kLowWord);
        remainder = ((middle << 32) + (low & kLowWord) - q0 * divisor) >> shift;
        return (q1 << 32) | q0;
#endif
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

// The 128-bit type of the extended arithmetic: the compiler's own where it
// has one, as a faster path, unless the portable form is asked for.
#if defined(__SIZEOF_INT128__) && !defined(MENSORA_PORTABLE_ARITHMETIC)
__extension__ typedef unsigned __int128 Uint128;
#else
using Uint128 = PortableUint128;
#endif

} // namespace mensora

#pragma once

#include <compare>
#include <cstdint>

namespace mensora {

// A binary floating-point number in the x87 80-bit extended format: sign,
// 15-bit exponent, 64-bit significand with an explicit leading bit. Every
// operation rounds its exact result once to 64 significant bits, to nearest
// with ties to even, with gradual underflow and overflow to infinity, exactly
// as the x87 unit does under extended precision control. The arithmetic is
// done in integers, so the results are the same whatever the compiler's
// `long double` is.
class Extended {
public:
    // Positive zero.
    constexpr Extended() = default;

    // Exact: every double is representable.
    explicit Extended(double value);

    // Exact: every 64-bit whole number is representable.
    static Extended fromUnsigned(std::uint64_t value);

    // The exact value of 10 to the `exponent` (exponent >= 0), rounded once.
    // Infinity once it exceeds the format's range.
    static Extended powerOfTen(std::int64_t exponent);

    // The decimal `digits` times 10 to the minus `places`, rounded once:
    // decimal(31415926536, 10) is the nearest value to 3.1415926536.
    static Extended decimal(std::uint64_t digits, int places);

    static Extended infinity();

    // The raw format: bit 15 of signAndExponent is the sign, bits 0-14 the
    // biased exponent (bias 16383); significand bit 63 is the explicit
    // integer bit.
    static Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand);
    std::uint16_t signAndExponentBits() const;
    std::uint64_t significandBits() const;

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    Extended operator-() const;
    Extended abs() const;

    // IEEE comparison (NaN compares unordered; -0 == +0).
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b);

    bool signBit() const;
    bool isZero() const;
    bool isInfinite() const;
    bool isNaN() const;
    bool isFinite() const;

    // e such that 2^e <= |x| < 2^(e+1), for finite non-zero x.
    int binaryExponent() const;

    struct DoubleResult {
        double value;
        bool overflow; // the finite value was too large for a double
    };
    // Rounded once to the nearest double, ties to even, with gradual
    // underflow; a finite value beyond the double range gives infinity and
    // overflow set. Infinities and NaN pass through without the flag.
    DoubleResult toDouble() const;

    // For finite values with |x| < 2^64: x rounded to the nearest whole
    // number, ties to even, as a magnitude (the sign is ignored).
    std::uint64_t roundedMagnitude() const;

private:
    std::uint16_t signExp_ = 0;
    std::uint64_t significand_ = 0;
};

// The exact square root rounded once, to nearest with ties to even, as the
// x87 FSQRT gives it: -0 for -0, NaN for any other negative operand.
Extended sqrt(Extended x);

} // namespace mensora

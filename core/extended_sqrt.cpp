#include "core/extended.h"

#include "core/uint128.h"

#include <algorithm>
#include <bit>

namespace mensora {

namespace {

constexpr std::uint16_t kMaxBiased = 0x7FFF;
constexpr std::uint64_t kQuietBits = 0xC000000000000000;
// A significand's last bit weighs 2^(biased - kLsbOffset).
constexpr std::int64_t kLsbOffset = 16383 + 63;

struct Root {
    std::uint64_t root;
    bool aboveHalf; // the exact root is at least root + 1/2
};

// The whole square root of `radicand` (below 2^128, at least 2^126, so the
// root has 64 bits), found bit by bit from the top.
Root squareRoot(Uint128 radicand)
{
    std::uint64_t root = 0;
    Uint128 remainder = 0; // radicand's bits so far minus root^2, at most 2 root
    for (int step = 0; step < 64; ++step) {
        const auto nextTwo = static_cast<std::uint64_t>(radicand >> 126);
        radicand <<= 2;
        remainder = (remainder << 2) | nextTwo;
        const Uint128 trial = (Uint128{root} << 2) | 1; // (2 root + 1)^2 - (2 root)^2
        root <<= 1;
        if (remainder >= trial) {
            remainder = remainder - trial;
            root |= 1;
        }
    }
    // (root + 1/2)^2 = root^2 + root + 1/4 lies between two whole numbers,
    // so the exact root is never a tie.
    return {root, remainder > root};
}

} // namespace

Extended sqrt(Extended x)
{
    const std::uint16_t signExp = x.signAndExponentBits();
    if (x.isNaN())
        return Extended::fromBits(signExp | kMaxBiased, x.significandBits() | kQuietBits);
    if (x.isZero() || (x.isInfinite() && !x.signBit()))
        return x;
    if (x.signBit())
        return Extended::fromBits(0x8000 | kMaxBiased, kQuietBits); // the x87 "indefinite"

    // x = m * 2^e with m's top bit set, denormals too.
    const std::uint64_t significand = x.significandBits();
    const int shift = std::countl_zero(significand);
    const std::uint64_t m = significand << shift;
    const std::int64_t e = std::max(signExp & kMaxBiased, 1) - kLsbOffset - shift;
    // Widen m to 127 or 128 bits, leaving an even power of two outside.
    const bool odd = (e & 1) != 0;
    const Uint128 radicand = Uint128{m} << (odd ? 63 : 64);
    const std::int64_t halfExponent = (odd ? e - 63 : e - 64) / 2;
    const Root r = squareRoot(radicand);
    // The radicand is at most (2^64 - 1) 2^64, whose root is below
    // 2^64 - 1/2, so rounding up never carries out of 64 bits; and the root
    // of any finite value is a normal number.
    return Extended::fromBits(static_cast<std::uint16_t>(halfExponent + kLsbOffset), r.root + (r.aboveHalf ? 1 : 0));
}

} // namespace mensora

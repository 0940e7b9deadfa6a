/*
 * Implements the x87 80-bit extended floating-point format in integer arithmetic: conversion, the
 * four operations, comparison and rounding to double or integer. Operands are sorted by kindOf
 * into zero, finite, infinite or NaN; the special kinds are settled by hand, and finite ones are
 * unpacked to a 64-bit significand with its top bit set and a power of two. Each operation then
 * forms an exact or sufficiently long result in 128 bits, with a sticky flag for a non-zero
 * remainder below it, and hands it to pack, which rounds once through roundMagnitude and encodes.
 * Powers of ten and decimals beyond 64-bit powers of five go through a small big-integer layer
 * first. Nothing here keeps state between calls.
 */
#include "core/extended.h"

#include "core/compat.h"
#include "core/uint128.h"

#include <algorithm>
#include <vector>

namespace mensora {

namespace {

using U128 = Uint128;

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentMask = 0x7FFF;
constexpr int kBias = 16383;
constexpr int kMaxBiased = 0x7FFF;
// Unlike a double, the format stores the leading 1 of the significand explicitly, in bit 63.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// A significand's last bit weighs 2^(biased - kLsbOffset); denormals use
// biased exponent 1 for this.
constexpr std::int64_t kLsbOffset = kBias + 63;
constexpr std::int64_t kMinLsbExponent = 1 - kLsbOffset; // 2^-16445
// 10^4932 is the largest power of ten below the format's maximum.
constexpr std::int64_t kLargestFinitePowerOfTen = 4932;
// 5^27 is the largest power of five that fits in 64 bits.
constexpr int kMaxSmallPowerOfFive = 27;

// The number of bits up to the highest set one; 0 for zero, since countl_zero of a zero word is
// 64.
int bitLength(U128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// Exact only for k up to kMaxSmallPowerOfFive; a larger k would wrap around silently.
std::uint64_t smallPowerOfFive(int k)
{
    std::uint64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 5;
    return p;
}

// In order of magnitude, which comparison relies on.
enum class Kind { Zero, Finite, Infinite, NaN };

// A finite non-zero magnitude as significand * 2^exponent with the
// significand's top bit set, whatever the encoding (denormals included).
struct Unpacked {
    std::uint64_t significand;
    std::int64_t exponent;
};

// Sorts every bit pattern into one kind. With the maximum exponent only the bare integer bit is
// infinity, any other significand a NaN. With exponent 0 a non-zero significand is finite even if
// its integer bit is set, and unpack gives it the weight of exponent 1.
Kind kindOf(std::uint16_t signExp, std::uint64_t significand)
{
    const int biased = signExp & kExponentMask;
    if (biased == kMaxBiased)
        return significand == kIntegerBit ? Kind::Infinite : Kind::NaN;
    if (biased == 0)
        return significand == 0 ? Kind::Zero : Kind::Finite;
    // Unnormals (integer bit clear) are invalid operands on the x87.
    return (significand & kIntegerBit) ? Kind::Finite : Kind::NaN;
}

// Only for values of Kind::Finite: a zero significand would make the shift 64, the full width of
// the word. For 1.0 the biased exponent is 16383 and the significand 2^63, so the result is 2^63
// with exponent 16383 - 16446 = -63.
Unpacked unpack(std::uint16_t signExp, std::uint64_t significand)
{
    const int biased = signExp & kExponentMask;
    const int shift = std::countl_zero(significand);
    // Each place the significand moves up lowers the exponent by one, so the value is unchanged.
    // The exponent can fall below kMinLsbExponent here; the least denormal becomes 2^63 with
    // exponent -16508.
    return {significand << shift, std::max(biased, 1) - kLsbOffset - shift};
}

// A rounded magnitude: significand * 2^exponent.
struct Rounded {
    U128 significand;
    std::int64_t exponent;
};

// Rounds (m + f) * 2^e, where 0 <= f < 1 and f > 0 exactly when `sticky`,
// to `precision` bits with the last bit weighing no less than 2^minExponent;
// nearest, ties to even. The exponent range above is the caller's concern.
Rounded roundMagnitude(U128 m, std::int64_t e, bool sticky, int precision, std::int64_t minExponent)
{
    // A zero m is returned as zero even when sticky is set, so callers must deliver leading bits,
    // not only a remainder.
    if (m == 0)
        return {0, e};
    const int top = bitLength(m) - 1;
    // How many low bits to drop: enough to leave `precision` bits, or more if the last place would
    // otherwise weigh less than 2^minExponent. The second case is what produces denormals with
    // fewer significant bits.
    const std::int64_t shift = std::max<std::int64_t>(top - (precision - 1), minExponent - e);
    // Nothing is dropped, so the value is only moved up to full precision and `sticky` goes
    // unused. A caller that sets it must therefore supply more than `precision` bits: the
    // quotients here have at least 66, and cut big integers 128.
    if (shift <= 0)
        return {m << -shift, e + shift};

    U128 q = 0;
    bool half = false;
    bool rest = sticky;
    // The dropped part is split into its highest bit, worth exactly half the last place, and
    // everything below that. Dropping two bits of 1010 gives q = 10 with half set and rest clear,
    // a tie that stays at the even 10; with sticky set it would round up to 11.
    if (shift <= 128) {
        q = shift == 128 ? 0 : m >> shift;
        half = ((m >> (shift - 1)) & 1) != 0;
        const U128 below = (U128{1} << (shift - 1)) - 1;
        rest = rest || (m & below) != 0;
    }
    // Beyond 128 the whole value is below half the last place.
    if (half && (rest || (q & 1)))
        ++q;
    e += shift;
    // Rounding up an all-ones significand carries into one bit too many. The result is then a
    // power of two, so halving it loses nothing.
    if (q >> precision) {
        q >>= 1;
        ++e;
    }
    return {q, e};
}

// Builds the format from a rounded magnitude, overflowing to infinity.
Extended pack(bool negative, U128 m, std::int64_t e, bool sticky)
{
    const std::uint16_t sign = negative ? kSignBit : 0;
    // Rounding comes before the encoding is chosen, so a value just under a boundary may cross it:
    // a denormal can become the least normal number, and the largest finite significand can carry
    // into infinity.
    const Rounded r = roundMagnitude(m, e, sticky, 64, kMinLsbExponent);
    // A magnitude that underflows keeps its sign, giving -0 for a negative one.
    if (r.significand == 0)
        return Extended::fromBits(sign, 0);
    const auto significand = static_cast<std::uint64_t>(r.significand);
    // A clear integer bit means the last place was held at kMinLsbExponent, so the significand is
    // stored as it is with exponent field 0.
    if (!(significand & kIntegerBit))
        return Extended::fromBits(sign, significand); // denormal
    const std::int64_t biased = r.exponent + kLsbOffset;
    if (biased >= kMaxBiased)
        return Extended::fromBits(sign | kMaxBiased, kIntegerBit);
    return Extended::fromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

Extended defaultNaN()
{
    // The x87 "indefinite".
    return Extended::fromBits(kSignBit | kMaxBiased, 0xC000000000000000);
}

// Keeps the sign and payload of the NaN and sets its top two significand bits, the integer bit and
// the quiet bit.
Extended quietNaN(std::uint16_t signExp, std::uint64_t significand)
{
    return Extended::fromBits(signExp | kMaxBiased, significand | 0xC000000000000000);
}

// A little-endian big integer, enough for powers of five.
using Big = std::vector<std::uint64_t>;

// The carry always fits in one limb: (2^64 - 1)^2 + (2^64 - 1) is below 2^128. Appending only a
// non-zero carry keeps the top limb non-zero, which bitLength and lessBig rely on.
void multiplySmall(Big& x, std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (auto& limb : x) {
        const U128 product = U128{limb} * factor + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0)
        x.push_back(carry);
}

// Multiplies by 5^27 as often as it fits and then by the remaining power, so k = 60 takes two big
// steps and 5^6. k must not be negative.
Big powerOfFive(std::int64_t k)
{
    Big x{1};
    const std::uint64_t step = smallPowerOfFive(kMaxSmallPowerOfFive);
    for (; k >= kMaxSmallPowerOfFive; k -= kMaxSmallPowerOfFive)
        multiplySmall(x, step);
    multiplySmall(x, smallPowerOfFive(static_cast<int>(k)));
    return x;
}

// Needs at least one limb and a non-zero top limb, or the length comes out too large.
std::int64_t bitLength(const Big& x)
{
    return static_cast<std::int64_t>(x.size() - 1) * 64 + (64 - std::countl_zero(x.back()));
}

// The scan stops at the last limb, so it stays in range even for zero, for which it gives 64 per
// limb.
std::int64_t trailingZeros(const Big& x)
{
    std::size_t i = 0;
    while (i + 1 < x.size() && x[i] == 0)
        ++i;
    return static_cast<std::int64_t>(i) * 64 + std::countr_zero(x[i]);
}

// Rounds x * 2^e once: the top 128 bits go to `pack`, the rest is sticky.
Extended packBig(const Big& x, std::int64_t e)
{
    // For a 131-bit x, drop is 3: m takes bits 3 to 130, joined from three limbs, and the exponent
    // rises by 3. If x has fewer than 3 trailing zeros, a set bit was cut off and sticky records
    // it.
    const std::int64_t drop = std::max<std::int64_t>(bitLength(x) - 128, 0);
    const auto limb = static_cast<std::size_t>(drop / 64);
    const int bit = static_cast<int>(drop % 64);
    // Limbs past the end read as zero, so short numbers need no case of their own.
    auto at = [&](std::size_t i) { return i < x.size() ? x[i] : 0; };
    U128 m = (U128{at(limb + 1)} << 64) | at(limb);
    // Guarded because with bit = 0 the second shift would be by the full 128 bits.
    if (bit != 0)
        m = (m >> bit) | (U128{at(limb + 2)} << (128 - bit));
    return pack(false, m, e + drop, trailingZeros(x) < drop);
}

// a / b for top-bit-set significands: 66 or 67 quotient bits and a sticky
// remainder are enough for one correct rounding.
Extended quotient(bool negative, std::uint64_t a, std::int64_t ea, std::uint64_t b, std::int64_t eb)
{
    // With both top bits set, a / b lies between 1/2 and 2, so q1 has 64 or 65 bits. Dividing the
    // remainder times 4 adds two more bits; it is at most 3, so it fits the two cleared places. In
    // all the quotient is scaled by 2^66, which the exponent takes back.
    const U128 numerator = U128{a} << 64;
    const U128 q1 = numerator / b;
    const U128 r1 = numerator % b;
    const U128 t = r1 << 2;
    const U128 q = (q1 << 2) | (t / b);
    return pack(negative, q, ea - eb - 66, t % b != 0);
}

// Comparing sizes first is valid only because neither number carries leading zero limbs.
bool lessBig(const Big& a, const Big& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i];
    return false;
}

void subtractBig(Big& a, const Big& b) // a >= b
{
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t bi = i < b.size() ? b[i] : 0;
        const std::uint64_t d = a[i] - bi - borrow;
        // A borrow is due when a[i] is smaller than b[i], or equal to it with a borrow coming in.
        // It is worked out before a[i] is overwritten.
        borrow = (a[i] < bi || (a[i] == bi && borrow)) ? 1 : 0;
        a[i] = d;
    }
    // Trims leading zero limbs for lessBig but leaves one limb, so zero is {0} and back() stays
    // valid.
    while (a.size() > 1 && a.back() == 0)
        a.pop_back();
}

void shiftLeftBig(Big& a, std::int64_t bits)
{
    const auto limbs = static_cast<std::size_t>(bits / 64);
    const int bit = static_cast<int>(bits % 64);
    // Without this guard a whole-limb shift would shift a word right by 64, which is undefined.
    if (bit != 0) {
        std::uint64_t carry = 0;
        for (auto& limb : a) {
            const std::uint64_t next = limb >> (64 - bit);
            limb = (limb << bit) | carry;
            carry = next;
        }
        if (carry != 0)
            a.push_back(carry);
    }
    a.insert(a.begin(), limbs, 0);
}

} // namespace

// The conversion is exact: 53 bits fit in 64, and the exponent range is wider. For 1.0, m is 2^52
// and the exponent 1023 - 1075 = -52. For a NaN the 52 fraction bits move up 11 places to sit just
// below the integer bit.
Extended::Extended(double value)
{
    const auto bits = compat::bitCast<std::uint64_t>(value);
    const std::uint16_t sign = (bits >> 63) ? kSignBit : 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        // Loading a signalling NaN quiets it, as the x87 does.
        *this = fraction == 0 ? fromBits(sign | kMaxBiased, kIntegerBit)
                              : quietNaN(sign, kIntegerBit | (fraction << 11));
        return;
    }
    if (biased == 0 && fraction == 0) {
        signExp_ = sign;
        return;
    }
    // Every double, subnormal ones too, is a normal extended value.
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    *this = pack(sign != 0, m, std::max(biased, 1) - 1075, false);
}

// Exact for all inputs, as the significand holds 64 bits; 0 gives +0.
Extended Extended::fromUnsigned(std::uint64_t value)
{
    return pack(false, value, 0, false);
}

// Exact up to 10^27, whose odd part 5^27 fits the significand; larger powers are rounded once from
// the full integer. 10^3 is packed as 125 * 2^3. A negative exponent yields a NaN, not a fraction.
Extended Extended::powerOfTen(std::int64_t exponent)
{
    if (exponent < 0)
        return defaultNaN();
    if (exponent > kLargestFinitePowerOfTen)
        return infinity();
    // 10^k = 5^k * 2^k.
    if (exponent <= kMaxSmallPowerOfFive)
        return pack(false, smallPowerOfFive(static_cast<int>(exponent)), exponent, false);
    return packBig(powerOfFive(exponent), exponent);
}

// Gives digits * 10^-places, rounded once: decimal(25, 1) is 2.5. Negative places multiply
// instead, so decimal(25, -1) is 250.
Extended Extended::decimal(std::uint64_t digits, int places)
{
    if (digits == 0)
        return Extended();
    if (places <= 0) {
        // Widened before negating, because the negative of the least int does not fit in an int.
        const std::int64_t k = -static_cast<std::int64_t>(places);
        if (k > kLargestFinitePowerOfTen)
            return infinity();
        Big x = powerOfFive(k);
        multiplySmall(x, digits);
        return packBig(x, k);
    }
    // digits < 2^64 and 10^4972 > 2^64 * 2^16446: below half the least denormal.
    if (places > 4972)
        return Extended();
    // digits / 10^p = digits / 5^p * 2^-p.
    if (places <= kMaxSmallPowerOfFive) {
        const std::uint64_t five = smallPowerOfFive(places);
        // quotient needs both top bits set, so each operand is shifted up and its exponent lowered
        // to match. The factor 2^places of the power of ten is counted with the divisor.
        const int sa = std::countl_zero(digits);
        const int sb = std::countl_zero(five);
        return quotient(false, digits << sa, -sa, five << sb, places - sb);
    }
    // Long division by the big 5^p, one quotient bit at a time: with the
    // remainder aligned just below 5^p, 67 bits are at least 66 significant.
    const Big divisor = powerOfFive(places);
    // Leaves the remainder one bit shorter than the divisor. The shift is positive here: places is
    // at least 28, so 5^places has at least 66 bits and digits at most 64.
    const std::int64_t shift = bitLength(divisor) - (64 - std::countl_zero(digits)) - 1;
    Big remainder{digits};
    shiftLeftBig(remainder, shift); // < divisor, >= divisor / 4
    U128 q = 0;
    // Invariant: the remainder is below the divisor at the start of each round, so after doubling
    // at most one subtraction is due and each quotient bit is 0 or 1.
    for (int i = 0; i < 67; ++i) {
        shiftLeftBig(remainder, 1);
        q <<= 1;
        if (!lessBig(remainder, divisor)) {
            subtractBig(remainder, divisor);
            q |= 1;
        }
    }
    const bool sticky = remainder.size() > 1 || remainder[0] != 0;
    // The alignment scaled the quotient by 2^shift and the loop by 2^67; together with the
    // 2^-places of the power of ten, that is the exponent.
    return pack(false, q, -shift - 67 - places, sticky);
}

Extended Extended::infinity()
{
    return fromBits(kMaxBiased, kIntegerBit);
}

Extended Extended::fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    Extended x;
    x.signExp_ = signAndExponent;
    x.significand_ = significand;
    return x;
}

std::uint16_t Extended::signAndExponentBits() const
{
    return signExp_;
}

std::uint64_t Extended::significandBits() const
{
    return significand_;
}

// A NaN operand wins over everything, the left one first. Infinities of opposite sign give the
// default NaN, and the sum of two zeros is -0 only if both are negative.
Extended operator+(Extended a, Extended b)
{
    const Kind ka = kindOf(a.signExp_, a.significand_);
    const Kind kb = kindOf(b.signExp_, b.significand_);
    if (ka == Kind::NaN)
        return quietNaN(a.signExp_, a.significand_);
    if (kb == Kind::NaN)
        return quietNaN(b.signExp_, b.significand_);
    const bool sa = a.signBit();
    const bool sb = b.signBit();
    if (ka == Kind::Infinite || kb == Kind::Infinite) {
        if (ka == Kind::Infinite && kb == Kind::Infinite && sa != sb)
            return defaultNaN();
        return ka == Kind::Infinite ? a : b;
    }
    if (ka == Kind::Zero && kb == Kind::Zero)
        return Extended::fromBits(sa && sb ? kSignBit : 0, 0);
    if (ka == Kind::Zero || kb == Kind::Zero) {
        const Unpacked x = ka == Kind::Zero ? unpack(b.signExp_, b.significand_) : unpack(a.signExp_, a.significand_);
        return pack(ka == Kind::Zero ? sb : sa, x.significand, x.exponent, false);
    }

    Unpacked x = unpack(a.signExp_, a.significand_);
    Unpacked y = unpack(b.signExp_, b.significand_);
    bool sx = sa;
    bool sy = sb;
    // Ordering by exponent and then significand orders the magnitudes, since both top bits are
    // set. The signs move with their operands, so the result takes the sign of the larger one.
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y);
        std::swap(sx, sy);
    }
    // |x| >= |y|. Put x 62 bits up; y's bits shifted out below the
    // last place are summarised as a fraction in (0, 1) of it.
    const std::int64_t diff = x.exponent - y.exponent;
    // The shift leaves 62 spare bits below for y's alignment and two above, so the sum of two
    // 126-bit values cannot overflow.
    const U128 big = U128{x.significand} << 62;
    const U128 small = U128{y.significand} << 62;
    U128 aligned = 0;
    bool fraction = false;
    if (diff < 128) {
        aligned = small >> diff;
        fraction = diff > 0 && (small & ((U128{1} << diff) - 1)) != 0;
    } else {
        // y is non-zero but lies wholly below the last place, so only the fact that something is
        // there is kept.
        fraction = true;
    }
    const std::int64_t e = x.exponent - 62;
    if (sx == sy)
        return pack(sx, big + aligned, e, fraction);
    // Taking away aligned + f leaves a whole part one lower and a fraction 1 - f, which is still
    // between 0 and 1. So 10 - 3.25 becomes 10 - 3 - 1 = 6 with sticky set, standing for 6.75.
    const U128 difference = big - aligned - (fraction ? 1 : 0);
    if (difference == 0 && !fraction)
        return Extended(); // exact cancellation is +0 when rounding to nearest
    return pack(sx, difference, e, fraction);
}

Extended operator-(Extended a, Extended b)
{
    return a + (-b);
}

// The product of two 64-bit significands fits in 128 bits exactly, so packing it is the only
// rounding. Zero times infinity is the default NaN; other zeros and infinities keep the sign rule.
Extended operator*(Extended a, Extended b)
{
    const Kind ka = kindOf(a.signExp_, a.significand_);
    const Kind kb = kindOf(b.signExp_, b.significand_);
    if (ka == Kind::NaN)
        return quietNaN(a.signExp_, a.significand_);
    if (kb == Kind::NaN)
        return quietNaN(b.signExp_, b.significand_);
    const bool negative = a.signBit() != b.signBit();
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (ka == Kind::Infinite || kb == Kind::Infinite) {
        if (ka == Kind::Zero || kb == Kind::Zero)
            return defaultNaN();
        return Extended::fromBits(sign | kMaxBiased, kIntegerBit);
    }
    if (ka == Kind::Zero || kb == Kind::Zero)
        return Extended::fromBits(sign, 0);
    const Unpacked x = unpack(a.signExp_, a.significand_);
    const Unpacked y = unpack(b.signExp_, b.significand_);
    return pack(negative, U128{x.significand} * y.significand, x.exponent + y.exponent, false);
}

// 0 / 0 and infinity / infinity give the default NaN. A finite non-zero value over zero is an
// infinity, and one over infinity a zero, both signed by the operands.
Extended operator/(Extended a, Extended b)
{
    const Kind ka = kindOf(a.signExp_, a.significand_);
    const Kind kb = kindOf(b.signExp_, b.significand_);
    if (ka == Kind::NaN)
        return quietNaN(a.signExp_, a.significand_);
    if (kb == Kind::NaN)
        return quietNaN(b.signExp_, b.significand_);
    const bool negative = a.signBit() != b.signBit();
    const std::uint16_t sign = negative ? kSignBit : 0;
    if ((ka == Kind::Infinite && kb == Kind::Infinite) || (ka == Kind::Zero && kb == Kind::Zero))
        return defaultNaN();
    if (ka == Kind::Infinite || kb == Kind::Zero)
        return Extended::fromBits(sign | kMaxBiased, kIntegerBit);
    if (ka == Kind::Zero || kb == Kind::Infinite)
        return Extended::fromBits(sign, 0);
    const Unpacked x = unpack(a.signExp_, a.significand_);
    const Unpacked y = unpack(b.signExp_, b.significand_);
    return quotient(negative, x.significand, x.exponent, y.significand, y.exponent);
}

// Only the sign bit changes, so there is no rounding and zeros, infinities and NaNs are flipped
// too.
Extended Extended::operator-() const
{
    return fromBits(signExp_ ^ kSignBit, significand_);
}

Extended Extended::abs() const
{
    return fromBits(signExp_ & kExponentMask, significand_);
}

// NaN is unordered against everything, itself included, and +0 equals -0. With equal signs the
// kinds decide first, so that unpack sees only finite values; then exponent and significand do, in
// that order.
std::partial_ordering operator<=>(Extended a, Extended b)
{
    const Kind ka = kindOf(a.signExp_, a.significand_);
    const Kind kb = kindOf(b.signExp_, b.significand_);
    if (ka == Kind::NaN || kb == Kind::NaN)
        return std::partial_ordering::unordered;
    if (ka == Kind::Zero && kb == Kind::Zero)
        return std::partial_ordering::equivalent;
    const bool na = a.signBit();
    const bool nb = b.signBit();
    if (na != nb)
        return na ? std::partial_ordering::less : std::partial_ordering::greater;
    std::strong_ordering order = static_cast<int>(ka) <=> static_cast<int>(kb);
    if (order == 0 && ka == Kind::Finite) {
        const Unpacked x = unpack(a.signExp_, a.significand_);
        const Unpacked y = unpack(b.signExp_, b.significand_);
        order = x.exponent != y.exponent ? x.exponent <=> y.exponent : x.significand <=> y.significand;
    }
    // Among negatives the larger magnitude is the smaller number, so the order is reversed.
    return na ? 0 <=> order : order;
}

// Compares values, not bits: +0 == -0 holds, and a NaN is not equal to itself.
bool operator==(Extended a, Extended b)
{
    return (a <=> b) == 0;
}

bool Extended::signBit() const
{
    return (signExp_ & kSignBit) != 0;
}

bool Extended::isZero() const
{
    return kindOf(signExp_, significand_) == Kind::Zero;
}

bool Extended::isInfinite() const
{
    return kindOf(signExp_, significand_) == Kind::Infinite;
}

bool Extended::isNaN() const
{
    return kindOf(signExp_, significand_) == Kind::NaN;
}

bool Extended::isFinite() const
{
    const Kind k = kindOf(signExp_, significand_);
    return k == Kind::Zero || k == Kind::Finite;
}

// The power of two of the leading bit: 0 for 1.0, whose unpacked exponent is -63, and -1 for 0.5.
// Zeros, infinities and NaNs also give 0, so a caller that must tell them from values in [1, 2)
// has to test the kind first.
int Extended::binaryExponent() const
{
    if (kindOf(signExp_, significand_) != Kind::Finite)
        return 0;
    return static_cast<int>(unpack(signExp_, significand_).exponent + 63);
}

// The flag in the result is true only when a finite value rounds beyond the double range; an
// operand that is already infinite leaves it false.
Extended::DoubleResult Extended::toDouble() const
{
    const std::uint64_t sign = signBit() ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t infinityBits = std::uint64_t{0x7FF} << 52;
    switch (kindOf(signExp_, significand_)) {
    case Kind::Zero:
        return {compat::bitCast<double>(sign), false};
    case Kind::Infinite:
        return {compat::bitCast<double>(sign | infinityBits), false};
    case Kind::NaN: {
        // Drops the integer bit and the low 11 bits; setting the quiet bit also keeps the fraction
        // non-zero, without which the pattern would read as infinity.
        const std::uint64_t payload = (significand_ >> 11) & ((std::uint64_t{1} << 52) - 1);
        const std::uint64_t quiet = std::uint64_t{1} << 51;
        return {compat::bitCast<double>(sign | infinityBits | quiet | payload), false};
    }
    case Kind::Finite:
        break;
    }
    const Unpacked x = unpack(signExp_, significand_);
    // Rounds straight to 53 bits, or fewer where the last place would weigh less than 2^-1074, so
    // a subnormal result is not rounded twice.
    const Rounded r = roundMagnitude(x.significand, x.exponent, false, 53, -1074);
    const auto m = static_cast<std::uint64_t>(r.significand);
    if (m == 0)
        return {compat::bitCast<double>(sign), false};
    const std::uint64_t hidden = std::uint64_t{1} << 52;
    if (!(m & hidden))
        return {compat::bitCast<double>(sign | m), false}; // subnormal
    // For 1.0 the rounded significand is 2^52 with exponent -52, which gives 1023. A subnormal
    // that rounds up to 2^52 has exponent -1074 and gives 1, the least normal double.
    const std::int64_t biased = r.exponent + 52 + 1023;
    if (biased >= 0x7FF)
        return {compat::bitCast<double>(sign | infinityBits), true};
    return {compat::bitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) | (m & (hidden - 1))), false};
}

// The magnitude as an integer, ties to even: 2.5 gives 2 and 3.5 gives 4, and the sign is ignored.
// NaN gives 0; infinity and anything from 2^64 up give UINT64_MAX, which 2^64 - 1 itself gives as
// well.
std::uint64_t Extended::roundedMagnitude() const
{
    const Kind k = kindOf(signExp_, significand_);
    if (k == Kind::Zero || k == Kind::NaN)
        return 0;
    if (k == Kind::Infinite)
        return UINT64_MAX;
    const Unpacked x = unpack(signExp_, significand_);
    if (x.exponent > 0)
        return UINT64_MAX; // |x| >= 2^64: outside the domain
    if (x.exponent == 0)
        return x.significand;
    // A minimum exponent of 0 makes the last place weigh one, which turns the rounding into
    // rounding to an integer.
    const Rounded r = roundMagnitude(x.significand, x.exponent, false, 64, 0);
    return static_cast<std::uint64_t>(r.significand << r.exponent);
}

} // namespace mensora

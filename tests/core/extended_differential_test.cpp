// Bit-for-bit comparison of Extended with the x87 80-bit long double, which
// rounds every operation once under the default extended precision control.
#include "core/extended.h"
#include "bit_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using mensora::Extended;
using mensora::testing::hex;

// Stops the build where long double is another format, such as a plain 53-bit double, since the
// comparison would then mean nothing.
static_assert(std::numeric_limits<long double>::digits == 64, "needs the x87 80-bit long double");

#ifdef _WIN32
// 64-bit Windows starts the x87 unit at 53-bit precision, which would round
// every long double result to a double's width; set it to 64 bits.
class ExtendedPrecisionControl : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Bits 8 and 9 of the control word select the precision, and both set means 64 bits.
        // Reading the word first keeps the rounding mode and the exception masks as they were.
        unsigned short control = 0;
        __asm__ volatile("fnstcw %0" : "=m"(control));
        control |= 0x300;
        __asm__ volatile("fldcw %0" : : "m"(control));
    }
};
// Registered during static initialisation, before the tests start, so no main of its own is
// needed. gtest takes ownership of the environment and deletes it.
const auto* const precisionControl = ::testing::AddGlobalTestEnvironment(new ExtendedPrecisionControl);
#endif

// The x87 format stores the leading 1 of the significand explicitly, in bit 63; normal numbers
// must have it set.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
// The largest exponent field of a finite number; 0x7FFF is kept for infinities and NaNs.
constexpr int kMaxBiased = 0x7FFE;

// An x87 value is eight bytes of significand followed by two of sign and exponent, little-endian.
// The rest of the long double is padding, zeroed here. Copying bytes brings the operand over
// without any rounding.
long double toHardware(Extended x)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significandBits();
    const std::uint16_t signExp = x.signAndExponentBits();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExp, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Extended fromHardware(long double value)
{
    unsigned char bytes[sizeof(long double)];
    // Copies the padding too, but only the first ten bytes are used below, since the padding has
    // no defined content.
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signExp;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExp, bytes + 8, 2);
    return Extended::fromBits(signExp, significand);
}

bool sameBits(Extended ours, long double reference)
{
    const Extended theirs = fromHardware(reference);
    if (ours.isNaN() && theirs.isNaN())
        return true; // only NaN-ness is required of NaN results
    // Comparing bits also tells -0 from +0, which == would call equal.
    return ours.signAndExponentBits() == theirs.signAndExponentBits()
        && ours.significandBits() == theirs.significandBits();
}

// Counts comparisons of one kind and keeps the first few mismatches.
class Tally {
public:
    explicit Tally(std::string kind) : kind_(std::move(kind)) {}

    void check(bool matches, const std::function<std::string()>& describe)
    {
        ++compared_;
        if (matches)
            return;
        // The description is built only for the first eight mismatches, so millions of matching
        // cases cost no string work, and the count still covers all of them.
        if (++mismatches_ <= 8)
            examples_.push_back(describe());
    }

    // The result is reported when the tally goes out of scope, so a Tally must be a local of the
    // running test for gtest to charge the failure to it.
    ~Tally()
    {
        std::cout << kind_ << ": " << compared_ << " compared, " << mismatches_ << " mismatches\n";
        ::testing::Test::RecordProperty(kind_ + "_compared", std::to_string(compared_));
        ::testing::Test::RecordProperty(kind_ + "_mismatches", std::to_string(mismatches_));
        EXPECT_EQ(mismatches_, 0) << kind_ << " first mismatches:\n" << joined();
    }

private:
    std::string joined() const
    {
        std::string text;
        for (const auto& line : examples_)
            text += "  " + line + "\n";
        return text;
    }

    std::string kind_;
    long long compared_ = 0;
    long long mismatches_ = 0;
    std::vector<std::string> examples_;
};

// Random operands, weighted towards the cases where rounding is delicate.
class Generator {
public:
    // Callers pass fixed seeds, so a given build draws the same operands on each run and a
    // mismatch can be repeated. An added or removed draw shifts all the draws after it.
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t bits() { return rng_(); }
    // n must not be zero.
    std::uint64_t below(std::uint64_t n) { return rng_() % n; }
    // Both ends are included, and hi must not be below lo.
    std::int64_t between(std::int64_t lo, std::int64_t hi)
    {
        return lo + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(hi - lo + 1)));
    }
    bool coin() { return rng_() & 1; }

    // A significand with its top bit set.
    std::uint64_t significand()
    {
        switch (below(8)) {
        case 0: { // short: few significant bits
            const int length = static_cast<int>(between(1, 64));
            // Puts an odd number of the given length at the top of the word. A length of 8 shifts
            // by 56, so that only the upper eight bits can be set.
            return (bits() | 1) << (64 - length) | kTop;
        }
        case 1: // just below a power of two
            return ~std::uint64_t{0} - below(4);
        case 2: // trailing zeros
            // Clears 0 to 63 low bits, so the top bit survives.
            return (bits() | kTop) & ~((std::uint64_t{1} << below(64)) - 1);
        case 3:
            return kTop | below(4);
        case 4: // sparse
            return kTop | (std::uint64_t{1} << below(64)) | (std::uint64_t{1} << below(64));
        default:
            return bits() | kTop;
        }
    }

    // The value significand * 2^(biased - 16446); biased <= 0 gives a
    // denormal (its shifted-out bits dropped), above the range the largest
    // exponent.
    static Extended make(bool negative, std::int64_t biased, std::uint64_t significand)
    {
        const std::uint16_t sign = negative ? 0x8000 : 0;
        if (biased >= 1)
            return Extended::fromBits(static_cast<std::uint16_t>(sign | std::min<std::int64_t>(biased, kMaxBiased)), significand);
        // Exponent field 0 has the same scale as field 1, so a biased exponent of 0 already needs
        // a shift by 1. From -63 down the shift would reach 64, which C++ leaves undefined, hence
        // the explicit 0.
        const std::int64_t shift = 1 - biased;
        std::uint64_t denormal = shift >= 64 ? 0 : significand >> shift;
        // Rounds up to the smallest denormal, so make does not return a zero for a significand
        // with its top bit set; zeros come from exceptional.
        if (denormal == 0)
            denormal = 1;
        return Extended::fromBits(sign, denormal);
    }

    // Gives, with either sign, a zero, an infinity, a quiet or a signalling NaN, or a value at an
    // edge of the finite range: the largest, the smallest denormal, the smallest normal and the
    // largest denormal.
    Extended exceptional()
    {
        const std::uint16_t sign = coin() ? 0x8000 : 0;
        switch (below(8)) {
        case 0: return Extended::fromBits(sign, 0);
        case 1: return Extended::fromBits(sign | 0x7FFF, kTop);
        case 2: return Extended::fromBits(sign | 0x7FFF, 0xC000000000000000 | (bits() >> 2));
        // The shift leaves bit 62 clear, which marks the NaN as signalling. The last bit is forced
        // on because a zero fraction would make the pattern an infinity.
        case 3: return Extended::fromBits(sign | 0x7FFF, kTop | (bits() >> 2) | 1); // signalling
        case 4: return Extended::fromBits(sign | kMaxBiased, ~std::uint64_t{0});
        case 5: return Extended::fromBits(sign, 1);
        case 6: return Extended::fromBits(sign | 1, kTop);
        default: return Extended::fromBits(sign, kTop - 1);
        }
    }

    // A biased exponent: anywhere, near the top, or near and below the bottom.
    std::int64_t exponent()
    {
        switch (below(4)) {
        case 0: return kMaxBiased - between(0, 3);
        case 1: return between(-70, 3);
        default: return between(1, kMaxBiased);
        }
    }

    // A result exponent to aim at: ordinary, at overflow, or at underflow.
    std::int64_t target()
    {
        switch (below(3)) {
        // Reaches up to two past the largest finite exponent, so some results must overflow.
        case 0: return kMaxBiased + between(-2, 2);
        case 1: return between(-70, 3);
        default: return between(1, kMaxBiased);
        }
    }

private:
    std::mt19937_64 rng_;
};

struct Pair {
    Extended a;
    Extended b;
};

Pair addends(Generator& g)
{
    if (g.below(50) == 0)
        return {g.coin() ? g.exceptional() : Generator::make(g.coin(), g.exponent(), g.significand()), g.exceptional()};
    const std::int64_t ea = g.exponent();
    const std::uint64_t sa = g.significand();
    const Extended a = Generator::make(g.coin(), ea, sa);
    switch (g.below(5)) {
    case 0: { // an odd multiple of half a's last place: a tie when it does not cancel
        const int length = static_cast<int>(g.between(1, 64));
        // Makes an odd number of exactly length bits. Moved to the top of the word and given
        // exponent ea + length - 65, it is worth odd × 2^(ea - 1 - 16446), which is odd times half
        // of a's last place. With length 1, b is just that half.
        const std::uint64_t odd = (g.bits() | 1 | (std::uint64_t{1} << (length - 1))) & (~std::uint64_t{0} >> (64 - length));
        return {a, Generator::make(g.coin(), ea + length - 65, odd << (64 - length))};
    }
    case 1: // nearly equal: cancellation
        // The shift of at least 1 leaves the top bit alone, and a larger shift leaves more leading
        // bits equal. As the signs are random, the cancellation falls to the sum in some cases and
        // to the difference in others.
        return {a, Generator::make(g.coin(), ea, sa ^ (g.bits() >> g.between(1, 63)))};
    case 2:
        return {a, Generator::make(g.coin(), g.exponent(), g.significand())};
    default:
        // Gaps beyond 64 places put b wholly below a's last place, where it can affect only the
        // rounding.
        return {a, Generator::make(g.coin(), ea + g.between(-70, 70), g.significand())};
    }
}

Pair factors(Generator& g, bool quotient)
{
    if (g.below(50) == 0)
        return {g.coin() ? g.exceptional() : Generator::make(g.coin(), g.exponent(), g.significand()), g.exceptional()};
    const std::int64_t t = g.target();
    std::int64_t ea = g.between(-64, kMaxBiased);
    std::uint64_t sa = g.significand();
    std::uint64_t sb = g.significand();
    if (g.below(4) == 0) {
        // An odd number from 3 up to 24 bits long. Being at least 3 keeps the bound hi below
        // within 64 bits.
        const std::uint64_t n = (g.bits() >> g.between(40, 62)) | 3;
        const int ln = 64 - std::countl_zero(n);
        if (!quotient) {
            // An odd n times an odd m, the product 65 bits long: a tie.
            const std::uint64_t lo = ~std::uint64_t{0} / n + 1;
            const std::uint64_t hi = ~std::uint64_t{0} / n * 2; // keeps n * m below 2^65
            // lo is the smallest m for which n * m reaches 2^64. For n = 3, m runs from
            // 0x5555555555555556 up to just below 0xAAAAAAAAAAAAAAAA. Setting the last bit cannot
            // reach hi, which is even. The odd 65-bit product then has its lowest bit exactly half
            // a place below a 64-bit significand.
            const std::uint64_t m = (lo + g.below(hi - lo)) | 1;
            sa = n << (64 - ln);
            sb = m << std::countl_zero(m);
        } else {
            // n * m of 64 bits over m: exactly n, or just off it.
            const std::uint64_t lo = kTop / n + 1;
            const std::uint64_t m = lo + g.below(~std::uint64_t{0} / n - lo);
            // The bounds on m keep n * m above 2^63 and far enough below 2^64 that taking one away
            // or adding one neither clears the top bit nor overflows.
            sa = n * m - 1 + g.below(3);
            sb = m << std::countl_zero(m);
        }
    }
    const std::int64_t bias = 16383;
    // Biased exponents combine as ea + eb - bias in a product and ea - eb + bias in a quotient;
    // solving for eb makes the result land near t. The draw of ±1 below varies this, as the
    // significands can also move the result by one.
    std::int64_t eb = quotient ? ea - t + bias : t + bias - ea;
    eb += g.between(-1, 1);
    if (eb > kMaxBiased || eb < -64) {
        // If eb leaves the range, it is clamped and ea is recomputed to keep the target. For a
        // product with t = 32766 and ea = 100, eb would be 49049; it becomes 32766, and ea becomes
        // 16383.
        eb = std::clamp<std::int64_t>(eb, -64, kMaxBiased);
        ea = quotient ? eb + t - bias : t + bias - eb;
        ea = std::clamp<std::int64_t>(ea, -64, kMaxBiased);
    }
    return {Generator::make(g.coin(), ea, sa), Generator::make(g.coin(), eb, sb)};
}

std::string binary(const char* op, Extended a, Extended b, Extended ours, long double theirs)
{
    return hex(a) + " " + op + " " + hex(b) + ": ours " + hex(ours) + ", hardware " + hex(fromHardware(theirs));
}

constexpr int kArithmeticCases = 2'500'000;

TEST(ExtendedDifferential, AdditionAndSubtraction)
{
    Generator g(0x5eed0001);
    Tally add("add");
    Tally subtract("subtract");
    for (int i = 0; i < kArithmeticCases; ++i) {
        const Pair pair = addends(g);
        const Extended a = pair.a;
        const Extended b = pair.b;
        const long double x = toHardware(a);
        const long double y = toHardware(b);
        const Extended sum = a + b;
        const long double hsum = x + y;
        // The lambda captures by reference, which holds because check calls it, if at all, before
        // it returns.
        add.check(sameBits(sum, hsum), [&] { return binary("+", a, b, sum, hsum); });
        const Extended difference = a - b;
        const long double hdifference = x - y;
        subtract.check(sameBits(difference, hdifference), [&] { return binary("-", a, b, difference, hdifference); });
    }
}

// One operation on random operands, ours against the hardware's.
template <typename Operation>
void compareProducts(std::uint64_t seed, const char* kind, const char* op, bool quotient, Operation operation)
{
    Generator g(seed);
    Tally tally(kind);
    for (int i = 0; i < kArithmeticCases; ++i) {
        const Pair pair = factors(g, quotient);
        const Extended a = pair.a;
        const Extended b = pair.b;
        const Extended ours = operation(a, b);
        // The same generic lambda is applied to long double, so both sides compute the same
        // expression.
        const long double theirs = operation(toHardware(a), toHardware(b));
        tally.check(sameBits(ours, theirs), [&] { return binary(op, a, b, ours, theirs); });
    }
}

TEST(ExtendedDifferential, Multiplication)
{
    compareProducts(0x5eed0002, "multiply", "*", false, [](auto a, auto b) { return a * b; });
}

TEST(ExtendedDifferential, Division)
{
    compareProducts(0x5eed0003, "divide", "/", true, [](auto a, auto b) { return a / b; });
}

// Operands for the square root: exact squares and their neighbours, whose
// roots lie next to a representable value or half-way point, and the ends
// of the range.
Extended radicand(Generator& g)
{
    switch (g.below(8)) {
    case 0:
        // Negative operands are included, as the root of one must be a NaN.
        return g.coin() ? g.exceptional() : Generator::make(true, g.exponent(), g.significand());
    case 1: // subnormal
        return Extended::fromBits(0, g.bits() >> g.below(64));
    case 2: // the largest values
        return Generator::make(false, kMaxBiased - g.between(0, 3), g.coin() ? ~std::uint64_t{0} - g.below(4) : g.significand());
    case 3:
        return Generator::make(false, g.exponent(), g.significand());
    default: { // the square of a 32-bit number, exact or one last place off
        // At most 32 bits long, so root * root does not overflow and its square root is exact.
        const std::uint64_t root = (g.bits() >> g.between(32, 63)) | 1;
        const Extended square = Extended::fromUnsigned(root * root);
        // Times an even power of two, from the subnormals to the top.
        const long double scale = toHardware(Generator::make(false, 16383 + g.between(-8230, 8159), kTop));
        // Multiplying twice by 2^k keeps the power even, so the root of the square is still root ×
        // 2^k. The order counts: scale * scale alone can be as small as 2^-16460, below the
        // smallest denormal, and would turn to zero, while x is brought down in two steps.
        const long double x = toHardware(square) * scale * scale;
        switch (g.below(3)) {
        case 0: return fromHardware(std::nextafterl(x, 0.0L));
        case 1: return fromHardware(std::nextafterl(x, std::numeric_limits<long double>::infinity()));
        default: return fromHardware(x);
        }
    }
    }
}

constexpr int kSquareRootCases = 1'500'000;

TEST(ExtendedDifferential, SquareRoot)
{
    Generator g(0x5eed0009);
    Tally tally("square root");
    for (int i = 0; i < kSquareRootCases; ++i) {
        const Extended x = radicand(g);
        const Extended ours = sqrt(x);
        const long double theirs = std::sqrt(toHardware(x));
        tally.check(sameBits(ours, theirs), [&] { return "sqrt " + hex(x) + ": ours " + hex(ours) + ", hardware " + hex(fromHardware(theirs)); });
    }
}

// Entering digits: w = w * 10 + digit, each operation rounded.
TEST(ExtendedDifferential, DigitAccumulation)
{
    Generator g(0x5eed0004);
    Tally tally("digit step");
    const Extended ten(10.0);
    for (int run = 0; run < 25'000; ++run) {
        // One run in four starts from a random value; the others build a number from its first
        // digit, and rounding sets in once it outgrows 64 bits, after 19 digits or more.
        Extended w = g.below(4) == 0 ? Generator::make(false, g.exponent(), g.significand()) : Extended();
        for (int step = 0; step < 40; ++step) {
            const Extended digit = Extended::fromUnsigned(g.below(10));
            const Extended product = w * ten;
            const long double hproduct = toHardware(w) * 10.0L;
            tally.check(sameBits(product, hproduct), [&] { return binary("*", w, ten, product, hproduct); });
            w = product + digit;
            // The reference starts again from our own product, so each check judges a single
            // operation and an earlier error is not carried along.
            const long double hw = toHardware(product) + toHardware(digit);
            tally.check(sameBits(w, hw), [&] { return binary("+", product, digit, w, hw); });
        }
    }
}

TEST(ExtendedDifferential, PowersOfTen)
{
    Tally exact("power of ten exact");
    Tally rounded("power of ten vs strtold");
    std::uint64_t five = 1;
    for (std::int64_t k = 0; k <= 5000; ++k) {
        const Extended ours = Extended::powerOfTen(k);
        if (k <= 27) {
            // 10^k = 5^k * 2^k with 5^k odd and below 2^64.
            const std::uint64_t significand = ours.significandBits();
            const int binary = ours.binaryExponent();
            const int trailing = std::countr_zero(significand);
            // Shifting out the trailing zeros leaves the odd part, 5^k, and the exponent of its
            // last bit must be k. For 10 the significand is 0xA000000000000000 with 61 trailing
            // zeros: the odd part is 5, and 3 - (63 - 61) = 1.
            const bool matches = (significand >> trailing) == five && binary - (63 - trailing) == k;
            exact.check(matches, [&] { return "10^" + std::to_string(k) + ": ours " + hex(ours); });
            // After k = 27 this wraps past 64 bits, but the value is not used again.
            five *= 5;
        }
        const std::string text = "1e" + std::to_string(k);
        const long double theirs = std::strtold(text.c_str(), nullptr);
        rounded.check(sameBits(ours, theirs), [&] {
            return "10^" + std::to_string(k) + ": ours " + hex(ours) + ", strtold " + hex(fromHardware(theirs));
        });
    }
    // 10^4933 is the first power above the format's range; the far larger exponents check that
    // scaling does not overflow its own integers.
    for (const std::int64_t k : {std::int64_t{4933}, std::int64_t{1} << 40, std::numeric_limits<std::int64_t>::max()})
        rounded.check(Extended::powerOfTen(k).isInfinite(), [&] { return "10^" + std::to_string(k) + " is not infinite"; });
}

TEST(ExtendedDifferential, Decimal)
{
    Generator g(0x5eed0005);
    Tally tally("decimal vs strtold");
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t digits = g.bits() >> g.below(64);
        int places = 0;
        // The default range divides by powers of ten that fit the significand exactly, up to
        // 10^27. From 28 on the power itself no longer fits. Around 4900 to 4980 results fall to
        // denormals and zero, and negative places multiply instead.
        switch (g.below(6)) {
        case 0: places = static_cast<int>(g.between(-40, 0)); break;
        case 1: places = static_cast<int>(g.between(28, 400)); break;
        case 2: places = static_cast<int>(g.between(4900, 4980)); break;
        default: places = static_cast<int>(g.between(0, 27)); break;
        }
        const Extended ours = Extended::decimal(digits, places);
        // The value is digits × 10^-places, so 125 with 2 places becomes "125e-2".
        const std::string text = std::to_string(digits) + "e" + std::to_string(-places);
        const long double theirs = std::strtold(text.c_str(), nullptr);
        tally.check(sameBits(ours, theirs), [&] { return text + ": ours " + hex(ours) + ", strtold " + hex(fromHardware(theirs)); });
    }
}

TEST(ExtendedDifferential, ToDouble)
{
    Generator g(0x5eed0006);
    Tally tally("to double");
    const std::int64_t bias = 16383;
    for (int i = 0; i < 1'000'000; ++i) {
        Extended x;
        if (g.below(50) == 0) {
            x = g.exceptional();
        } else {
            // Around the double's overflow and underflow limits, or anywhere.
            std::int64_t e = 0;
            switch (g.below(4)) {
            case 0: e = 1023 + g.between(-2, 1); break;
            case 1: e = g.between(-1080, -1020); break;
            case 2: e = g.between(-1100, 1100); break;
            default: e = g.between(1, kMaxBiased) - bias; break;
            }
            std::uint64_t significand = g.significand();
            // A double keeps 53 of the 64 bits, so 11 are dropped. Below 2^-1022 its last place
            // stays at 2^-1074 and more go, -1011 - e of them: 12 for e = -1023.
            if (g.coin()) {
                // Halfway between two doubles: the dropped bits are 100...0.
                const std::int64_t dropped = e >= -1022 ? 11 : std::min<std::int64_t>(64, -1011 - e);
                if (dropped > 0) {
                    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
                    // Clears the dropped bits and sets the highest of them. With all 64 dropped,
                    // half * 2 wraps to 0 and the mask covers the whole word; at e = -1075 this
                    // leaves 2^-1075, half of the smallest double.
                    significand = (significand & ~(half * 2 - 1)) | half | kTop;
                }
            }
            x = Generator::make(g.coin(), e + bias, significand);
        }
        const Extended::DoubleResult ours = x.toDouble();
        const long double hx = toHardware(x);
        const double theirs = static_cast<double>(hx);
        // Only a finite value that turns infinite counts as overflow; an infinity passed in does
        // not.
        const bool overflow = x.isFinite() && std::isinf(theirs);
        const bool matches = (std::isnan(ours.value) && std::isnan(theirs))
            || (std::bit_cast<std::uint64_t>(ours.value) == std::bit_cast<std::uint64_t>(theirs) && ours.overflow == overflow);
        tally.check(matches, [&] {
            return hex(x) + ": ours " + hex(ours.value) + (ours.overflow ? " overflow" : "") + ", hardware " + hex(theirs);
        });
    }
}

TEST(ExtendedDifferential, Comparison)
{
    Generator g(0x5eed0007);
    Tally tally("compare");
    for (int i = 0; i < 1'000'000; ++i) {
        const Pair pair = addends(g);
        const Extended a = pair.a;
        Extended b = pair.b;
        // Makes b equal to a or its negative, since random pairs would seldom test equality. If a
        // is a NaN, even a copy of it must compare unequal.
        if (g.below(8) == 0)
            b = g.coin() ? a : -a;
        const long double x = toHardware(a);
        const long double y = toHardware(b);
        const bool matches = (a < b) == (x < y) && (a <= b) == (x <= y) && (a > b) == (x > y)
            && (a >= b) == (x >= y) && (a == b) == (x == y) && (a != b) == (x != y);
        tally.check(matches, [&] {
            return hex(a) + " vs " + hex(b) + ": hardware < " + std::to_string(x < y) + " == " + std::to_string(x == y)
                + " > " + std::to_string(x > y);
        });
    }
}

// From double and from 64-bit integers (both exact), the binary exponent and
// rounding to a whole number.
TEST(ExtendedDifferential, Conversions)
{
    Generator g(0x5eed0008);
    Tally fromDouble("from double");
    Tally fromUnsigned("from unsigned");
    Tally exponent("binary exponent");
    Tally whole("rounded magnitude");
    for (int i = 0; i < 500'000; ++i) {
        // Shifting by 12 clears the sign and exponent fields, which makes a quarter of the doubles
        // subnormal; the sign bit is then drawn again.
        const std::uint64_t raw = g.below(4) == 0 ? g.bits() >> 12 | (g.bits() & kTop) : g.bits(); // subnormals too
        const double d = std::bit_cast<double>(raw);
        const Extended fromD(d);
        fromDouble.check(sameBits(fromD, static_cast<long double>(d)), [&] { return hex(d) + ": ours " + hex(fromD); });

        const std::uint64_t u = g.bits() >> g.below(64);
        const Extended fromU = Extended::fromUnsigned(u);
        fromUnsigned.check(sameBits(fromU, static_cast<long double>(u)), [&] { return std::to_string(u) + ": ours " + hex(fromU); });

        const Extended x = Generator::make(g.coin(), g.exponent(), g.significand());
        if (!x.isZero()) {
            const int theirs = std::ilogbl(toHardware(x));
            exponent.check(x.binaryExponent() == theirs, [&] {
                return hex(x) + ": ours " + std::to_string(x.binaryExponent()) + ", ilogbl " + std::to_string(theirs);
            });
        }

        // Below 2^64, with fractions and halves likely.
        const Extended y = Generator::make(g.coin(), 16383 + g.between(-3, 63), g.significand());
        // nearbyintl follows the rounding mode, by default to nearest with ties to even, so 2.5
        // must give 2. The sign goes first because only the magnitude is compared. At 2^63 and
        // above a 64-bit significand has no fraction, so rounding cannot reach 2^64 and the cast
        // stays in range.
        const auto rounded = static_cast<std::uint64_t>(std::nearbyintl(std::fabs(toHardware(y))));
        whole.check(y.roundedMagnitude() == rounded, [&] {
            return hex(y) + ": ours " + std::to_string(y.roundedMagnitude()) + ", nearbyintl " + std::to_string(rounded);
        });
    }
}

} // namespace

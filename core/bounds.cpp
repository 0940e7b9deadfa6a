#include "core/bounds.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace mensora::bounds {
namespace {

Integer powerOfTwo(int bits)
{
    return Integer(1) << bits;
}

Integer smallest(std::initializer_list<Integer> values)
{
    return std::min(values);
}

Integer largest(std::initializer_list<Integer> values)
{
    return std::max(values);
}

// The ceiling of the n-th root: the floor, raised where it falls short.
Integer ceilRoot(const Integer& a, unsigned n)
{
    const Integer root = floorRoot(a, n);
    return boost::multiprecision::pow(root, n) == a ? root : root + 1;
}

// atan(1 / x) × 2^bits by its series, truncated at each step, with the
// bound on the error that the truncations and the series' tail leave, in
// units of 2^-bits.
struct Approximation {
    Integer value;
    Integer error;
};

Approximation arctanOfInverse(unsigned x, int bits)
{
    const Integer square = Integer(x) * x;
    Integer power = powerOfTwo(bits) / x; // 2^bits / x^(2k+1), truncated
    Integer sum = power;
    unsigned terms = 1;
    for (unsigned k = 1; power != 0; ++k, ++terms) {
        power /= square;
        const Integer term = power / (2 * k + 1);
        sum += (k % 2 == 1) ? Integer(-term) : term;
    }
    // Each term is off by less than two units; the tail of an alternating
    // series is below its first term, which truncated to 0.
    return {sum, Integer(2 * terms + 2)};
}

// π with Machin's formula, 16 atan(1/5) − 4 atan(1/239), as an interval
// of `bits` bits, computed once for the most bits asked for yet.
Interval piInterval(int bits)
{
    struct Cache {
        int bits = 0;
        Interval value;
    };
    thread_local Cache cache;
    if (cache.bits < bits) {
        const int wanted = std::max(bits, 2 * cache.bits);
        constexpr int guard = 32;
        const int working = wanted + guard;
        const Approximation fifth = arctanOfInverse(5, working);
        const Approximation inverse239 = arctanOfInverse(239, working);
        const Integer value = 16 * fifth.value - 4 * inverse239.value;
        const Integer error = 16 * fifth.error + 4 * inverse239.error;
        const Integer unit = powerOfTwo(guard);
        cache = {wanted, {floorQuotient(value - error, unit), ceilQuotient(value + error, unit)}};
    }
    const Integer unit = powerOfTwo(cache.bits - bits);
    return {floorQuotient(cache.value.lo, unit), ceilQuotient(cache.value.hi, unit)};
}

// a / b rounded half away from zero, for b > 0.
Integer roundedQuotient(const Integer& a, const Integer& b)
{
    if (a >= 0)
        return floorQuotient(2 * a + b, 2 * b);
    return -floorQuotient(-2 * a + b, 2 * b);
}

} // namespace

Integer floorQuotient(const Integer& a, const Integer& b)
{
    Integer quotient;
    Integer remainder;
    boost::multiprecision::divide_qr(a, b, quotient, remainder);
    return remainder < 0 ? quotient - 1 : quotient;
}

Integer ceilQuotient(const Integer& a, const Integer& b)
{
    Integer quotient;
    Integer remainder;
    boost::multiprecision::divide_qr(a, b, quotient, remainder);
    return remainder > 0 ? quotient + 1 : quotient;
}

std::string decimalDigits(const Integer& value)
{
    // Eighteen digits at a time, from the last.
    constexpr std::uint64_t chunk = 1'000'000'000'000'000'000;
    Integer rest = boost::multiprecision::abs(value);
    std::string digits;
    do {
        Integer quotient;
        Integer remainder;
        boost::multiprecision::divide_qr(rest, Integer(chunk), quotient, remainder);
        std::string part = std::to_string(remainder.convert_to<std::uint64_t>());
        if (quotient != 0)
            part.insert(0, 18 - part.size(), '0');
        digits.insert(0, part);
        rest = std::move(quotient);
    } while (rest != 0);
    return value < 0 ? "-" + digits : digits;
}

Integer floorRoot(const Integer& a, unsigned n)
{
    if (a < 2 || n == 1)
        return a;
    if (n == 2)
        return boost::multiprecision::sqrt(a);
    // Newton's step from above falls to the root and stops there.
    Integer x = Integer(1) << (boost::multiprecision::msb(a) / n + 1);
    for (;;) {
        const Integer next = ((n - 1) * x + a / boost::multiprecision::pow(x, n - 1)) / n;
        if (next >= x)
            return x;
        x = next;
    }
}

Interval Arithmetic::exact(const Rational& value) const
{
    const Integer top = boost::multiprecision::numerator(value) << bits_;
    const Integer bottom = boost::multiprecision::denominator(value);
    return {floorQuotient(top, bottom), ceilQuotient(top, bottom)};
}

Interval Arithmetic::pi() const
{
    return piInterval(bits_);
}

Interval Arithmetic::add(const Interval& a, const Interval& b) const
{
    return {a.lo + b.lo, a.hi + b.hi};
}

Interval Arithmetic::subtract(const Interval& a, const Interval& b) const
{
    return {a.lo - b.hi, a.hi - b.lo};
}

Interval Arithmetic::multiply(const Interval& a, const Interval& b) const
{
    const Integer p1 = a.lo * b.lo;
    const Integer p2 = a.lo * b.hi;
    const Integer p3 = a.hi * b.lo;
    const Integer p4 = a.hi * b.hi;
    const Integer unit = powerOfTwo(bits_);
    return {floorQuotient(smallest({p1, p2, p3, p4}), unit), ceilQuotient(largest({p1, p2, p3, p4}), unit)};
}

std::optional<Interval> Arithmetic::divide(const Interval& a, const Interval& b) const
{
    if (b.lo <= 0 && b.hi >= 0)
        return std::nullopt;
    const Integer lo = a.lo << bits_;
    const Integer hi = a.hi << bits_;
    // Quotients by a negative divisor: both sides negated, so that the
    // divisor of floorQuotient stays positive.
    const auto floorOf = [](const Integer& x, const Integer& y) { return y > 0 ? floorQuotient(x, y) : floorQuotient(-x, -y); };
    const auto ceilOf = [](const Integer& x, const Integer& y) { return y > 0 ? ceilQuotient(x, y) : ceilQuotient(-x, -y); };
    return Interval{smallest({floorOf(lo, b.lo), floorOf(lo, b.hi), floorOf(hi, b.lo), floorOf(hi, b.hi)}),
                    largest({ceilOf(lo, b.lo), ceilOf(lo, b.hi), ceilOf(hi, b.lo), ceilOf(hi, b.hi)})};
}

Interval Arithmetic::squareRoot(const Interval& a) const
{
    const Integer lo = a.lo > 0 ? a.lo : Integer(0);
    const Integer hi = a.hi > 0 ? a.hi : Integer(0);
    return {floorRoot(lo << bits_, 2), ceilRoot(hi << bits_, 2)};
}

Interval Arithmetic::cubeRoot(const Interval& a) const
{
    const Integer lo = a.lo > 0 ? a.lo : Integer(0);
    const Integer hi = a.hi > 0 ? a.hi : Integer(0);
    return {floorRoot(lo << (2 * bits_), 3), ceilRoot(hi << (2 * bits_), 3)};
}

std::optional<Integer> roundedHalfAway(const Interval& interval, int bits, const Rational& scale)
{
    const Integer top = boost::multiprecision::numerator(scale);
    const Integer bottom = boost::multiprecision::denominator(scale) << bits;
    Integer lo = roundedQuotient(interval.lo * top, bottom);
    if (lo != roundedQuotient(interval.hi * top, bottom))
        return std::nullopt;
    return lo;
}

Integer roundedHalfAway(const Rational& value)
{
    return roundedQuotient(boost::multiprecision::numerator(value), boost::multiprecision::denominator(value));
}

int compare(const Interval& interval, int bits, const Rational& value)
{
    const Integer top = boost::multiprecision::numerator(value) << bits;
    const Integer bottom = boost::multiprecision::denominator(value);
    if (interval.lo * bottom > top)
        return 1;
    if (interval.hi * bottom < top)
        return -1;
    return 0;
}

} // namespace mensora::bounds

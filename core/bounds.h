#pragma once

// Guaranteed bounds on real numbers, built on Boost.Multiprecision's
// integers: the core's own arithmetic, included by its sources and tests
// only, so that the rest of the program needs no Boost header.

#include <boost/multiprecision/cpp_int.hpp>

#include <optional>
#include <string>

namespace mensora::bounds {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The greatest integer not above a / b, and the least not below it (b > 0).
Integer floorQuotient(const Integer& a, const Integer& b);
Integer ceilQuotient(const Integer& a, const Integer& b);

// A closed interval [lo, hi] × 2^-bits that holds the true value. Every
// operation widens its result outwards, so the true value never leaves it.
struct Interval {
    Integer lo;
    Integer hi;
};

class Arithmetic {
public:
    explicit Arithmetic(int bits) : bits_(bits) {}
    int bits() const { return bits_; }

    Interval exact(const Rational& value) const;
    Interval pi() const;
    Interval add(const Interval& a, const Interval& b) const;
    Interval subtract(const Interval& a, const Interval& b) const;
    Interval multiply(const Interval& a, const Interval& b) const;
    // Nothing when the divisor's interval holds 0: more bits may tell.
    std::optional<Interval> divide(const Interval& a, const Interval& b) const;
    // Of a value known not to be negative: a lower bound below 0 is taken as 0.
    Interval squareRoot(const Interval& a) const;
    Interval cubeRoot(const Interval& a) const;

private:
    int bits_;
};

// The decimal digits of an integer, with "-" before a negative one. Boost's
// own str() brings the standard streams and locales with it, which would
// double the size of the browser page's model.
std::string decimalDigits(const Integer& value);

// The integer root of a non-negative integer: the greatest r with r^n <= a.
Integer floorRoot(const Integer& a, unsigned n);

// The value rounded half away from zero to a whole number, if every value
// of the interval rounds alike; `scale` multiplies the interval first.
std::optional<Integer> roundedHalfAway(const Interval& interval, int bits, const Rational& scale);
Integer roundedHalfAway(const Rational& value);

// -1, 0 or 1 as the interval lies wholly below, around or above `value`;
// 0 says only that the interval is too wide to tell.
int compare(const Interval& interval, int bits, const Rational& value);

} // namespace mensora::bounds

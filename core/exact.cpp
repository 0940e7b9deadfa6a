#include "core/exact.h"

#include "core/bounds.h"

#include <cfloat>
#include <map>
#include <stdexcept>
#include <vector>

namespace mensora {

using bounds::Integer;
using bounds::Interval;
using bounds::Rational;

namespace {

Integer powerOfTen(std::int64_t power)
{
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(power));
}

Rational scaledByTen(const Rational& value, std::int64_t power)
{
    return power >= 0 ? Rational(value * powerOfTen(power)) : Rational(value / powerOfTen(-power));
}

Rational rationalOf(const Decimal& number)
{
    Integer digits = 0;
    for (const char c : number.digits)
        digits = digits * 10 + (c - '0');
    const Rational value = scaledByTen(Rational(digits), number.exponent);
    return number.negative ? Rational(-value) : value;
}

// The decimal digits of a rational, if they end: its denominator has no
// prime factor but 2 and 5.
std::optional<Decimal> decimalOf(const Rational& value)
{
    Integer bottom = boost::multiprecision::denominator(value);
    std::int64_t places = 0;
    Integer scale = 1;
    for (const int prime : {2, 5}) {
        while (bottom % prime == 0) {
            bottom /= prime;
            ++places;
        }
    }
    if (bottom != 1)
        return std::nullopt;
    // places is at least the power of ten that clears the denominator.
    Integer top = boost::multiprecision::abs(boost::multiprecision::numerator(value)) * powerOfTen(places)
        / boost::multiprecision::denominator(value);
    Decimal number{.negative = value < 0, .digits = {}, .exponent = -places};
    if (top == 0)
        return Decimal{};
    while (top % 10 == 0) {
        top /= 10;
        ++number.exponent;
    }
    number.digits = bounds::decimalDigits(top);
    return number;
}

// The rational root of a rational that is the n-th power of one.
std::optional<Rational> exactRoot(const Rational& value, unsigned n)
{
    if (value < 0)
        return std::nullopt;
    const Integer top = boost::multiprecision::numerator(value);
    const Integer bottom = boost::multiprecision::denominator(value);
    const Integer topRoot = bounds::floorRoot(top, n);
    const Integer bottomRoot = bounds::floorRoot(bottom, n);
    if (boost::multiprecision::pow(topRoot, n) != top || boost::multiprecision::pow(bottomRoot, n) != bottom)
        return std::nullopt;
    return Rational(topRoot, bottomRoot);
}

// What is known exactly of a value: a sum of rational multiples of powers
// of π, each multiple of the form a + b√r for one rational r that is no
// square. This holds every formula's value, and tells for certain whether it
// is rational: π is transcendental, so a sum with a power of π other than
// π⁰, or with √r, is not. A value outside that form is known to be
// irrational, or, where that cannot be told, unknown.
struct Symbolic {
    enum class Kind {
        Terms,
        Irrational,
        Unknown,
    };
    struct Surd {
        Rational a;
        Rational b;
    };

    Kind kind = Kind::Terms;
    Rational radicand = 0; // 0 while no term has a root
    std::map<int, Surd> terms; // by the power of π; none is zero

    static Symbolic rational(const Rational& value)
    {
        Symbolic result;
        if (value != 0)
            result.terms[0] = {value, 0};
        return result;
    }
    static Symbolic of(Kind kind)
    {
        Symbolic result;
        result.kind = kind;
        return result;
    }

    bool isZero() const { return kind == Kind::Terms && terms.empty(); }
    bool isRational() const
    {
        return kind == Kind::Terms && (terms.empty() || (terms.size() == 1 && terms.begin()->first == 0 && terms.begin()->second.b == 0));
    }
    Rational rationalValue() const { return terms.empty() ? Rational(0) : terms.begin()->second.a; }
};

using Kind = Symbolic::Kind;

// Writes both with the same radicand, where their roots are rational
// multiples of one another.
bool shareRadicand(Symbolic& x, Symbolic& y)
{
    if (x.radicand == 0 || y.radicand == 0 || x.radicand == y.radicand) {
        const Rational radicand = x.radicand != 0 ? x.radicand : y.radicand;
        x.radicand = y.radicand = radicand;
        return true;
    }
    // √ry = √(rx·ry) / rx × √rx
    const std::optional<Rational> root = exactRoot(x.radicand * y.radicand, 2);
    if (!root)
        return false;
    const Rational factor = *root / x.radicand;
    for (auto& [power, surd] : y.terms)
        surd.b *= factor;
    y.radicand = x.radicand;
    return true;
}

void dropZeros(Symbolic& x)
{
    std::erase_if(x.terms, [](const auto& term) { return term.second.a == 0 && term.second.b == 0; });
}

// The kind that an operation on something irrational and something else
// gives, where one of them is rational and nonzero: irrational.
Symbolic irrationalWith(const Symbolic& x, const Symbolic& y)
{
    if (x.kind == Kind::Unknown || y.kind == Kind::Unknown)
        return Symbolic::of(Kind::Unknown);
    const Symbolic& other = x.kind == Kind::Irrational ? y : x;
    return Symbolic::of(other.isRational() && !other.isZero() ? Kind::Irrational : Kind::Unknown);
}

Symbolic add(Symbolic x, Symbolic y)
{
    if (x.kind != Kind::Terms || y.kind != Kind::Terms) {
        // An irrational plus zero is that irrational.
        if (x.isZero() || y.isZero())
            return x.isZero() ? y : x;
        return irrationalWith(x, y);
    }
    if (!shareRadicand(x, y))
        return Symbolic::of(Kind::Unknown);
    for (const auto& [power, surd] : y.terms) {
        Symbolic::Surd& sum = x.terms[power];
        sum.a += surd.a;
        sum.b += surd.b;
    }
    dropZeros(x);
    return x;
}

Symbolic negated(Symbolic x)
{
    for (auto& [power, surd] : x.terms) {
        surd.a = -surd.a;
        surd.b = -surd.b;
    }
    return x;
}

Symbolic multiply(Symbolic x, Symbolic y)
{
    if (x.isZero() || y.isZero())
        return Symbolic::rational(0);
    if (x.kind != Kind::Terms || y.kind != Kind::Terms)
        return irrationalWith(x, y);
    if (!shareRadicand(x, y))
        return Symbolic::of(Kind::Unknown);
    Symbolic result;
    result.radicand = x.radicand;
    for (const auto& [p, u] : x.terms) {
        for (const auto& [q, v] : y.terms) {
            Symbolic::Surd& term = result.terms[p + q];
            term.a += u.a * v.a + u.b * v.b * x.radicand;
            term.b += u.a * v.b + u.b * v.a;
        }
    }
    dropZeros(result);
    return result;
}

// Division by a single power of π times a + b√r, whose inverse is
// (a − b√r) / (a² − b²r) times the opposite power; nothing for a divisor
// of 0.
std::optional<Symbolic> divide(const Symbolic& x, const Symbolic& y)
{
    if (y.isZero())
        return std::nullopt;
    if (x.isZero())
        return Symbolic::rational(0);
    if (x.kind != Kind::Terms || y.kind != Kind::Terms)
        return irrationalWith(x, y);
    if (y.terms.size() != 1)
        return Symbolic::of(Kind::Unknown);
    const auto& [power, surd] = *y.terms.begin();
    const Rational norm = surd.a * surd.a - surd.b * surd.b * y.radicand;
    Symbolic inverse;
    inverse.radicand = y.radicand;
    inverse.terms[-power] = {surd.a / norm, -surd.b / norm};
    return multiply(x, inverse);
}

Symbolic root(const Symbolic& x, unsigned n)
{
    if (x.isZero())
        return x;
    if (x.kind == Kind::Unknown)
        return x;
    // The root of an irrational number is irrational.
    if (!x.isRational())
        return Symbolic::of(Kind::Irrational);
    const Rational value = x.rationalValue();
    if (std::optional<Rational> exact = exactRoot(value, n))
        return Symbolic::rational(*exact);
    if (n != 2 || value < 0)
        return Symbolic::of(Kind::Irrational);
    Symbolic result;
    result.radicand = value;
    result.terms[0] = {0, 1};
    return result;
}

// Runs a formula's postfix steps on the values that `algebra` works in:
// exact forms or bounds. Nothing where a division cannot be done.
template <typename Algebra>
auto evaluated(const Expression& formula, const Algebra& algebra) -> std::optional<decltype(algebra.pi())>
{
    using Value = decltype(algebra.pi());
    std::vector<Value> stack;
    for (const Token& token : formula.tokens()) {
        switch (token.step) {
        case Step::Entry:
            stack.push_back(algebra.exact(algebra.measures[token.entry]));
            continue;
        case Step::Number:
            stack.push_back(algebra.exact(Rational(token.numerator, token.denominator)));
            continue;
        case Step::Pi:
            stack.push_back(algebra.pi());
            continue;
        case Step::Square:
            stack.back() = algebra.multiply(stack.back(), stack.back());
            continue;
        case Step::Cube:
            stack.back() = algebra.multiply(algebra.multiply(stack.back(), stack.back()), stack.back());
            continue;
        case Step::SquareRoot:
            stack.back() = algebra.squareRoot(stack.back());
            continue;
        case Step::Slant:
            continue;
        case Step::Add:
        case Step::Subtract:
        case Step::Multiply:
        case Step::Divide:
            break;
        }
        Value right = std::move(stack.back());
        stack.pop_back();
        Value& left = stack.back();
        if (token.step == Step::Add) {
            left = algebra.add(left, right);
        } else if (token.step == Step::Subtract) {
            left = algebra.subtract(left, right);
        } else if (token.step == Step::Multiply) {
            left = algebra.multiply(left, right);
        } else {
            std::optional<Value> quotient = algebra.divide(left, right);
            if (!quotient)
                return std::nullopt;
            left = std::move(*quotient);
        }
    }
    // No formula is worth 0.
    return stack.empty() ? algebra.exact(0) : stack.back();
}

// The exact forms of the values.
struct SymbolicAlgebra {
    const std::array<Rational, 3>& measures;

    Symbolic exact(const Rational& value) const { return Symbolic::rational(value); }
    Symbolic pi() const
    {
        Symbolic pi;
        pi.terms[1] = {1, 0};
        return pi;
    }
    Symbolic add(const Symbolic& x, const Symbolic& y) const { return mensora::add(x, y); }
    Symbolic subtract(const Symbolic& x, const Symbolic& y) const { return mensora::add(x, negated(y)); }
    Symbolic multiply(const Symbolic& x, const Symbolic& y) const { return mensora::multiply(x, y); }
    std::optional<Symbolic> divide(const Symbolic& x, const Symbolic& y) const { return mensora::divide(x, y); }
    Symbolic squareRoot(const Symbolic& x) const { return root(x, 2); }
};

// Bounds on the values, at the bits of `arithmetic`.
struct BoundsAlgebra : bounds::Arithmetic {
    const std::array<Rational, 3>& measures;

    BoundsAlgebra(int bits, const std::array<Rational, 3>& measures)
        : bounds::Arithmetic(bits)
        , measures(measures)
    {
    }
};

// Far more bits than any value of a formula needs; an unknown value that
// lies exactly on a boundary stops narrowing here.
constexpr int mostBits = 1 << 16;

} // namespace

struct Real::Knowledge {
    Expression formula;
    std::array<Rational, 3> measures;
    std::int64_t power = 0; // of ten, times the formula's value
    Symbolic symbolic;
    std::optional<Rational> exact;

    // Bounds on the formula's value at `bits` bits; nothing while a divisor
    // is too close to 0 to tell its sign.
    std::optional<Interval> enclose(int bits) const
    {
        return evaluated(formula, BoundsAlgebra(bits, measures));
    }

    // Near the power of ten of the leading digit of a nonzero value: off by
    // at most two, from the count of digits of its fraction or bounds.
    std::int64_t orderEstimate() const
    {
        if (exact) {
            const auto digits = [](const Integer& n) { return static_cast<std::int64_t>(bounds::decimalDigits(boost::multiprecision::abs(n)).size()); };
            return digits(boost::multiprecision::numerator(*exact)) - digits(boost::multiprecision::denominator(*exact));
        }
        constexpr int bits = 64;
        const Interval bounds = enclose(bits).value_or(Interval{1, 1});
        const Integer magnitude = boost::multiprecision::abs(bounds.hi) + 1;
        // 2^64 has 20 digits.
        return static_cast<std::int64_t>(bounds::decimalDigits(magnitude).size()) - 20 + power;
    }

    // Runs `decide` on ever narrower bounds, with the scale 10^power, until
    // it gives an answer. Only an irrational value comes here, which lies on
    // no boundary, so the bounds come to decide; one not known to be
    // irrational is decided by its bounds at the most bits.
    template <typename Decide>
    auto narrowed(int startBits, Decide decide) const
    {
        for (int bits = startBits;; bits *= 2) {
            const std::optional<Interval> bounds = enclose(bits);
            if (!bounds) {
                if (bits >= mostBits)
                    throw std::domain_error("a divisor of 0");
                continue;
            }
            const Rational scale = scaledByTen(1, power);
            if (auto decided = decide(*bounds, bits, scale, bits >= mostBits))
                return *decided;
        }
    }
};

Real::Real(const Expression& formula, const Measures& measures)
{
    auto knowledge = std::make_shared<Knowledge>();
    knowledge->formula = formula;
    for (std::size_t i = 0; i < measures.size(); ++i)
        knowledge->measures[i] = rationalOf(measures[i]);
    // A division by 0 has no value; no formula of a page divides by a measure.
    knowledge->symbolic = evaluated(formula, SymbolicAlgebra{knowledge->measures}).value_or(Symbolic::of(Kind::Unknown));
    if (knowledge->symbolic.isRational())
        knowledge->exact = knowledge->symbolic.rationalValue();
    knowledge_ = std::move(knowledge);
}

Real Real::timesPowerOfTen(int power) const
{
    auto knowledge = std::make_shared<Knowledge>(*knowledge_);
    knowledge->power += power;
    if (knowledge->exact)
        knowledge->exact = scaledByTen(*knowledge->exact, power);
    const Rational scale = scaledByTen(1, power);
    for (auto& [piPower, surd] : knowledge->symbolic.terms) {
        surd.a *= scale;
        surd.b *= scale;
    }
    return Real(std::move(knowledge));
}

bool Real::isRational() const
{
    return knowledge_->exact.has_value();
}

std::optional<Decimal> Real::exactDecimal() const
{
    if (!knowledge_->exact)
        return std::nullopt;
    return decimalOf(*knowledge_->exact);
}

int Real::compare(const Decimal& number) const
{
    const Rational value = rationalOf(number);
    if (knowledge_->exact)
        return *knowledge_->exact < value ? -1 : *knowledge_->exact > value ? 1 : 0;
    // Unscaled bounds against the number scaled the other way.
    const Rational unscaled = scaledByTen(value, -knowledge_->power);
    return knowledge_->narrowed(64, [&](const Interval& bounds, int bits, const Rational&, bool last) -> std::optional<int> {
        const int side = bounds::compare(bounds, bits, unscaled);
        if (side != 0 || last)
            return side;
        return std::nullopt;
    });
}

int Real::sign() const
{
    return compare(Decimal{});
}

bool Real::aboveLargestDouble() const
{
    // (2^53 − 1) × 2^971
    static const Decimal largest = decimalOf(Rational(((Integer(1) << DBL_MANT_DIG) - 1) << (DBL_MAX_EXP - DBL_MANT_DIG))).value();
    return compareMagnitude(largest) > 0;
}

bool Real::atLeastPowerOfTwo(int power) const
{
    return compareMagnitude(decimalOf(Rational(Integer(1) << power)).value()) >= 0;
}

int Real::compareMagnitude(const Decimal& bound) const
{
    if (sign() >= 0)
        return compare(bound);
    Decimal negativeBound = bound;
    negativeBound.negative = true;
    return -compare(negativeBound);
}

std::string Real::magnitudeRounded(int places) const
{
    Integer units;
    if (knowledge_->exact) {
        units = bounds::roundedHalfAway(scaledByTen(boost::multiprecision::abs(*knowledge_->exact), places));
    } else {
        const Rational placesScale = scaledByTen(1, places);
        units = knowledge_->narrowed(64 + 4 * places, [&](const Interval& bounds, int bits, const Rational& scale, bool last) {
            const Interval magnitude = bounds.lo < 0 ? Interval{-bounds.hi, -bounds.lo} : bounds;
            std::optional<Integer> rounded = bounds::roundedHalfAway(magnitude, bits, scale * placesScale);
            if (!rounded && last)
                rounded = bounds::roundedHalfAway(Interval{magnitude.lo, magnitude.lo}, bits, scale * placesScale);
            return rounded;
        });
    }
    std::string digits = bounds::decimalDigits(units);
    if (places <= 0)
        return digits;
    if (digits.size() <= static_cast<std::size_t>(places))
        digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
    return digits;
}

Real::TwoDigits Real::twoSignificantDigits() const
{
    // The power of ten of the leading digit: the largest e with 10^e at
    // most the magnitude.
    const auto atLeast = [&](std::int64_t e) { return compareMagnitude(Decimal{.digits = "1", .exponent = e}) >= 0; };
    if (sign() == 0)
        return {'0', '0', 0};
    std::int64_t e = knowledge_->orderEstimate();
    while (atLeast(e + 1))
        ++e;
    while (!atLeast(e))
        --e;
    // Rounded to 10..100 units of 10^(e-1); 100 carries into the next power.
    const std::string units = timesPowerOfTen(static_cast<int>(1 - e)).magnitudeRounded(0);
    if (units == "100")
        return {'1', '0', e + 1};
    return {units[0], units[1], e};
}

std::optional<std::string> Real::piMultiple() const
{
    const Symbolic& symbolic = knowledge_->symbolic;
    if (symbolic.kind != Kind::Terms || symbolic.terms.size() != 1)
        return std::nullopt;
    const auto& [power, surd] = *symbolic.terms.begin();
    if ((power != 1 && power != 2) || surd.b != 0)
        return std::nullopt;
    const std::string pi = power == 1 ? "\u03c0" : "\u03c0\u00b2";
    // A coefficient whose digits end is written in them, any other as a
    // fraction: 2.25π, 4π ÷ 3.
    if (const std::optional<Decimal> decimal = decimalOf(surd.a)) {
        if (decimal->digits == "1" && decimal->exponent == 0)
            return (decimal->negative ? "-" : "") + pi;
        return decimalText(*decimal) + pi;
    }
    const Integer top = boost::multiprecision::numerator(surd.a);
    const std::string numerator = top == 1 ? "" : top == -1 ? "-" : bounds::decimalDigits(top);
    return numerator + pi + " \u00f7 " + bounds::decimalDigits(boost::multiprecision::denominator(surd.a));
}

std::string decimalText(const Decimal& number)
{
    if (number.isZero())
        return "0";
    const std::string sign = number.negative ? "-" : "";
    const std::int64_t order = number.order();
    const auto size = static_cast<std::int64_t>(number.digits.size());
    if (order < -7 || order >= 21) {
        const std::string mantissa = number.digits.substr(0, 1) + (size > 1 ? "." + number.digits.substr(1) : "");
        const std::string power = std::to_string(order < 0 ? -order : order);
        return sign + mantissa + "e" + (order < 0 ? "-" : "+") + (power.size() < 2 ? "0" : "") + power;
    }
    if (number.exponent >= 0)
        return sign + number.digits + std::string(static_cast<std::size_t>(number.exponent), '0');
    if (order < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-order - 1), '0') + number.digits;
    const auto whole = static_cast<std::size_t>(order + 1);
    return sign + number.digits.substr(0, whole) + "." + number.digits.substr(whole);
}

} // namespace mensora

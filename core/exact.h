#pragma once

#include "core/expression.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mensora {

// A decimal number exactly as written: its significant digits and the power
// of ten of the last one, so that 2.50, 2.5 and 25e-1 are the same Decimal.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    std::int64_t exponent = 0; // the value is digits × 10^exponent

    bool isZero() const { return digits.empty(); }
    // The power of ten of the leading digit: 2 for 250, -1 for 0.5.
    std::int64_t order() const { return exponent + static_cast<std::int64_t>(digits.size()) - 1; }

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// The decimal as the working writes a measure: in plain digits from 1e-7
// up to below 1e21 ("0.5", "1000"), beyond that with an exponent ("1e-08",
// "1.5e+21"); always with the point.
std::string decimalText(const Decimal& number);

// The measures of a formula's entries; unused ones 0.
using Measures = std::array<Decimal, 3>;

// A real number known exactly: the value of a formula for measures given
// as decimals, with the true π. A rational value is held as the fraction it
// is; any other is known by guaranteed bounds, narrowed on demand until what
// is asked of it is certain. A value type; copies share what they know.
class Real {
public:
    Real(const Expression& formula, const Measures& measures);

    // The value times 10^power, known as exactly.
    Real timesPowerOfTen(int power) const;

    bool isRational() const;
    // Its decimal digits, if it is a rational whose digits end.
    std::optional<Decimal> exactDecimal() const;
    // -1, 0 or 1 as the value is below, equal to or above the number.
    int compare(const Decimal& number) const;
    int sign() const;
    bool equals(const Decimal& number) const { return compare(number) == 0; }
    // -1, 0 or 1 as its magnitude is below, equal to or above `bound`, which
    // is not negative.
    int compareMagnitude(const Decimal& bound) const;
    // Whether its magnitude is above the largest finite double, or at least
    // 2^power.
    bool aboveLargestDouble() const;
    bool atLeastPowerOfTwo(int power) const;

    // The magnitude rounded half away from zero to `places` places, in plain
    // digits with the point: "61.50".
    std::string magnitudeRounded(int places) const;

    // The magnitude rounded half away from zero to two significant digits:
    // its digits and the power of ten of the first (6.3 × 10^40: '6', '3', 40).
    struct TwoDigits {
        char first;
        char second;
        std::int64_t exponent;
    };
    TwoDigits twoSignificantDigits() const;

    // The value as a rational multiple of π or π², as the working writes it
    // ("5π", "2.25π²", "4π ÷ 3"); nothing for any other value.
    std::optional<std::string> piMultiple() const;

    struct Knowledge;

private:
    explicit Real(std::shared_ptr<const Knowledge> knowledge) : knowledge_(std::move(knowledge)) {}
    std::shared_ptr<const Knowledge> knowledge_;
};

} // namespace mensora

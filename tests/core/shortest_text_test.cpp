// The shortest text of a double written from printf and strtod alone, for
// libraries without std::to_chars for doubles, against std::to_chars.

#include "core/compat.h"

#include "bit_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace mensora {
namespace {

using compat::Notation;

std::string standardText(double value, Notation notation)
{
    char text[64];
    const auto end = notation == Notation::Plain
                         ? std::to_chars(text, text + sizeof text, value).ptr
                         : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    return std::string(text, end);
}

// Compares both notations of every value the source gives, and names the
// first few that differ.
class ShortestText : public ::testing::Test {
protected:
    void compare(double value)
    {
        ++compared_;
        for (Notation notation : {Notation::Plain, Notation::Scientific}) {
            const std::string expected = standardText(value, notation);
            const std::string written = compat::shortestTextFromPrintf(value, notation);
            if (written != expected && ++mismatches_ <= 20) {
                ADD_FAILURE() << testing::hex(value) << (notation == Notation::Plain ? " plain" : " scientific")
                              << ": expected " << expected << ", written " << written;
            }
        }
    }

    // The value and its neighbours up to `steps` doubles away, with both signs.
    void compareAround(double value, int steps)
    {
        for (double sign : {1.0, -1.0}) {
            double below = sign * value;
            double above = sign * value;
            compare(below);
            for (int step = 0; step < steps; ++step) {
                below = std::nextafter(below, -HUGE_VAL);
                above = std::nextafter(above, HUGE_VAL);
                compare(below);
                compare(above);
            }
        }
    }

    void TearDown() override
    {
        EXPECT_EQ(mismatches_, 0) << "of " << compared_ << " values";
    }

    std::mt19937_64 random_{20261216};

private:
    long compared_ = 0;
    long mismatches_ = 0;
};

TEST_F(ShortestText, EdgeValues)
{
    const double values[] = {
        0.0, 1.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 0.001, 1e-7, 1e-5, 123.456, 1e15, 1e16, 1e17, 1e20, 1e21, 1e22,
        1e23, 9007199254740992.0, 9007199254740993.0, 123456789012345680000.0, 1180591620717411303424.0,
        DBL_MIN, DBL_MAX, DBL_TRUE_MIN, DBL_EPSILON, HUGE_VAL, std::nan(""),
    };
    for (double value : values)
        compareAround(value, 4);
}

// Next to a power of two the doubles below lie twice as close as those
// above, where a printf rounding alone can take one digit too many.
TEST_F(ShortestText, PowersOfTwoAndTheirNeighbours)
{
    for (int exponent = -1074; exponent <= 1023; ++exponent)
        compareAround(std::ldexp(1.0, exponent), 3);
}

TEST_F(ShortestText, PowersOfTenAndTheirNeighbours)
{
    for (int exponent = -323; exponent <= 308; ++exponent)
        compareAround(std::strtod(("1e" + std::to_string(exponent)).c_str(), nullptr), 20);
}

// Whole numbers beyond 2^53, whose fixed text shows every digit of the
// value and not the shortest digits padded with zeros.
TEST_F(ShortestText, LargeWholeNumbers)
{
    for (int exponent = 53; exponent <= 80; ++exponent) {
        std::uniform_real_distribution<double> scale(1.0, 2.0);
        for (int i = 0; i < 10000; ++i)
            compare(std::ldexp(scale(random_), exponent));
    }
}

// Few digits, as entered by hand: the rare case among random bits.
TEST_F(ShortestText, ShortDecimals)
{
    std::uniform_int_distribution<int> digitCount(1, 17);
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 300000; ++i) {
        std::string text;
        for (int d = digitCount(random_); d > 0; --d)
            text += static_cast<char>('0' + digit(random_));
        text += 'e' + std::to_string(exponent(random_));
        compare(std::strtod(text.c_str(), nullptr));
    }
}

TEST_F(ShortestText, RandomBitPatterns)
{
    for (int i = 0; i < 1000000; ++i)
        compare(compat::bitCast<double>(random_()));
}

// Subnormal numbers, and the magnitudes a calculator's answers take.
TEST_F(ShortestText, RandomSubnormalsAndEverydayMagnitudes)
{
    std::uniform_int_distribution<std::uint64_t> subnormalBits(1, (std::uint64_t{1} << 52) - 1);
    std::uniform_real_distribution<double> everyday(0.0, 1e7);
    for (int i = 0; i < 200000; ++i) {
        compare(compat::bitCast<double>(subnormalBits(random_)));
        compare(everyday(random_));
    }
}

} // namespace
} // namespace mensora

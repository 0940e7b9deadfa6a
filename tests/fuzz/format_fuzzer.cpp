// The answer format for any double (every bit pattern) and any decimal
// count in the whole 32-bit range, since a hand-edited settings file can
// hold any. The text must have the form of an answer, carry the sign of the
// value, and stand for the value within the rounding the format allows.

#include "invariants.h"
#include "core/number_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Fixed point: rounded half up to the places shown, from 18 significant
// digits that the extended scaling gets right to within about a unit.
bool closeEnough(long double shown, double value, int decimals)
{
    const long double x = value;
    const long double places = std::min(decimals, 216);
    const long double bound = 0.5L * std::pow(10.0L, -places) + (std::fabs(x) + 1) * 1e-17L;
    return std::fabs(shown - x) <= bound;
}

// Scientific: two significant digits.
bool closeEnoughScientific(long double shown, double value)
{
    const long double x = std::fabs(static_cast<long double>(value));
    return std::fabs(std::fabs(shown) - x) <= 0.06L * x;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto bits = input.ConsumeIntegral<std::uint64_t>();
    const auto decimals = input.ConsumeIntegral<std::int32_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);

    const std::string text = mensora::formatAnswer(value, decimals, mensora::DecimalMark::Point);
    if (std::isnan(value)) {
        if (text != "NAN")
            std::abort();
        return 0;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-INF" : "INF"))
            std::abort();
        return 0;
    }

    using namespace mensora::invariants;
    const bool scientific = isScientificAnswer(text, mensora::DecimalMark::Point);
    // Exactly the magnitudes from 2^120 up, and every negative count, take
    // the scientific form.
    if (scientific != (std::fabs(value) >= std::ldexp(1.0, 120) || decimals < 0))
        std::abort();
    if (!isAnswerText(text, decimals, mensora::DecimalMark::Point))
        std::abort();
    // The comma languages see the same digits.
    if (mensora::formatAnswer(value, decimals, mensora::DecimalMark::Comma) != mensora::withDecimalMark(text, mensora::DecimalMark::Comma))
        std::abort();
    if ((text[text.find_first_not_of(' ')] == '-') != std::signbit(value))
        std::abort();
    const long double shown = std::strtold(text.c_str(), nullptr);
    if (scientific ? !closeEnoughScientific(shown, value) : !closeEnough(shown, value, decimals))
        std::abort();
    return 0;
}

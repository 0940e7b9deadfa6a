// Any bytes, of any length, as the text of an entry, read with either
// decimal mark. The reading must accept exactly the texts of its grammar
// and give the decimal they write: the same significant digits, sign and
// power of ten as a reading of its own (the power cut only where the text's
// exponent is beyond a billion). The decimal written as the working writes
// it reads back the same; the text with the point reads the same as the
// entry's wide text; and the exact value and the answer with enough places
// give the digits back.

#include "core/exact.h"
#include "core/expression.h"
#include "core/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace mensora;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The first byte chooses how the rest is read: byte by byte (what a user
// pastes is mostly ASCII) or as UTF-16 code units; and the decimal mark.
std::u16string entryText(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    if (size == 0)
        return text;
    const bool wide = data[0] & 1;
    ++data;
    --size;
    if (wide) {
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    } else {
        text.assign(data, data + size);
    }
    return text;
}

constexpr std::int64_t exponentLimit = 1'000'000'000;

// The grammar, read again on its own: blanks, a sign, digits with at most
// one mark, an exponent with at least one digit.
struct Reading {
    bool accepted = false;
    bool negative = false;
    std::string digits; // all of them, the fraction's too
    std::int64_t places = 0; // digits after the mark
    std::int64_t exponent = 0; // held at a little beyond the limit
};

Reading read(const std::u16string& text, DecimalMark mark)
{
    Reading r;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digit = [&](std::size_t at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        r.negative = text[i++] == u'-';
    for (; digit(i); ++i)
        r.digits += static_cast<char>(text[i]);
    if (i < n && (text[i] == u'.' || (mark == DecimalMark::Comma && text[i] == u','))) {
        for (++i; digit(i); ++i, ++r.places)
            r.digits += static_cast<char>(text[i]);
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            negativeExponent = text[i++] == u'-';
        if (!digit(i))
            return r;
        for (; digit(i); ++i)
            r.exponent = std::min(r.exponent * 10 + (text[i] - u'0'), 10 * exponentLimit);
        if (negativeExponent)
            r.exponent = -r.exponent;
    }
    r.accepted = i == n;
    return r;
}

bool ascii(const std::u16string& text)
{
    for (const char16_t c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = entryText(data, size);
    const DecimalMark mark = size > 0 && (data[0] & 2) ? DecimalMark::Comma : DecimalMark::Point;
    const std::optional<Decimal> number = readDecimal(text, mark);
    const Reading reading = read(text, mark);
    check(number.has_value() == reading.accepted);
    if (!number)
        return 0;

    // The significant digits: no zero leads or ends them.
    const std::size_t first = reading.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        check(*number == Decimal{});
        return 0;
    }
    const std::size_t last = reading.digits.find_last_not_of('0');
    check(number->digits == reading.digits.substr(first, last - first + 1));
    check(number->negative == reading.negative);
    const auto trailingZeros = static_cast<std::int64_t>(reading.digits.size() - 1 - last);
    if (reading.exponent >= -exponentLimit && reading.exponent <= exponentLimit)
        check(number->exponent == reading.exponent - reading.places + trailingZeros);

    if (mark == DecimalMark::Point && ascii(text))
        check(readDecimal(std::string(text.begin(), text.end())) == number);
    // An exponent cut at the limit would be cut again.
    if (number->order() >= -exponentLimit && number->order() <= exponentLimit)
        check(readDecimal(decimalText(*number)) == number);

    // Building the exact value of a long number costs more than it tells.
    if (number->digits.size() > 200 || number->order() < -300 || number->order() > 300)
        return 0;
    const Real value(terms::x1, {*number});
    check(value.exactDecimal() == number);
    // Below 2^120 the answer with as many places as the decimal has is
    // exact: its digits are the decimal's.
    if (number->order() < 36 && number->exponent >= -216) {
        const int places = static_cast<int>(std::max<std::int64_t>(0, -number->exponent));
        std::string answer = formatAnswer(value, places, DecimalMark::Point);
        answer.erase(0, answer.find_first_not_of(' '));
        check(readDecimal(answer) == number);
    }
    return 0;
}

#include "platform/numeric.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

    bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    bool isDigit(char c) { return c >= '0' && c <= '9'; }

}

double numericValue(std::string_view text)
{
    // Gather the characters that form the number, dropping blanks anywhere inside it ("1 2" reads as 12, so a
    // number typed or stored with a stray blank keeps the value its digits spell), then let strtod do the
    // arithmetic on a clean text.
    std::string number;
    number.reserve(text.size());
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };

    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
        skipBlanks();
    }
    bool anyDigit = false;
    bool seenPoint = false;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else if (!isBlank(c)) {
            break;
        }
        ++i;
    }
    if (!anyDigit)
        return 0.0;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        while (j < text.size() && isBlank(text[j]))
            ++j;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        bool expDigit = false;
        while (j < text.size() && (isDigit(text[j]) || isBlank(text[j]))) {
            if (isDigit(text[j])) {
                // Keep the exponent short enough for strtod; anything this long is out of range anyway.
                if (exponent.size() < 8)
                    exponent += text[j];
                expDigit = true;
            }
            ++j;
        }
        if (expDigit)
            number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

double roundHalfEven(double value)
{
    // From 2^52 up every double is whole. Below it, adding 2^52 with the value's sign leaves no bits for a
    // fraction, so the addition itself rounds, halves to even; taking 2^52 off again is exact.
    constexpr double kWholeFrom = 4503599627370496.0;
    if (!(std::fabs(value) < kWholeFrom))
        return value;
    const double shift = std::copysign(kWholeFrom, value);
    return std::copysign((value + shift) - shift, value);
}

std::int16_t clampToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -32768.0)
        return -32768;
    if (value >= 32767.0)
        return 32767;
    // Halves go to the even neighbour, as everywhere the program turns a value into a whole number, so one
    // stored text gives one number whichever reader takes it.
    return static_cast<std::int16_t>(roundHalfEven(value));
}

}

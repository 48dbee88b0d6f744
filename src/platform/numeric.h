#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The value of the number a text starts with, read the way typed and stored numbers have always been read:
// blanks are skipped, a sign, a decimal point and an exponent are accepted, and reading stops at the first
// character that cannot continue the number. A text without a leading number is 0. Never throws; values too
// large for a double come back as +/- infinity.
double numericValue(std::string_view text);

// The nearest whole number, halves to the even neighbour: how values were always rounded on assignment to a
// whole number. The same as std::nearbyint in the default rounding mode, done here so that the settings read at
// the start do not bind the maths library for it. NaN and infinities come back as they are.
double roundHalfEven(double value);

// Callers that keep 16-bit integers clamp rather than wrap.
std::int16_t clampToInt16(double value);

}

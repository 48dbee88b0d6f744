#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The value of the number a text starts with, the one reading of every typed and stored number, so that a box,
// a settings value and a tracker file agree on what a text is worth: blanks are skipped, a sign, a decimal point and an
// exponent are accepted, and reading stops at the first character that cannot continue the number. A text without a
// leading number is 0. Never throws; values too large for a double come back as +/- infinity.
double numericValue(std::string_view text);

// The nearest whole number, halves to the even neighbour, so that halves do not all drift one way when values
// are kept as whole numbers. The same as std::nearbyint in the default rounding mode, done here so that the settings
// read at the start do not bind the maths library for it. NaN and infinities come back as they are.
double roundHalfEven(double value);

// Callers that keep 16-bit integers clamp rather than wrap.
std::int16_t clampToInt16(double value);

}

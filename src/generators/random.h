#pragma once

#include <string>

// Every computer pick of the generators comes from these two. Each reseeds the random source before its one
// draw: with the lucky number while that mode is on, else from the clock.

// A whole number from 0 to n: the uniform draw times n, rounded to the nearest (halves to even), so 0 and n
// come up half as often as each value between them.
int RandomNumber(int n);
// A whole number from lower to upper, the two ends again at half weight; lower when the two are equal.
int RandomInRange(int lower, int upper);

namespace generators {

// The line under a single selection that says what it was based on.
std::string singleBasedText();
// The second of the two "based" lines of a multiple-selection text.
std::string multipleBasedLine();

}

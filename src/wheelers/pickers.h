#pragma once

#include <cstdint>

// The wheelers' pickers: each returns one number of its pool at random. A picker draws a pool position and a
// value from 0 to n and returns the value once the two meet, so the members at the two ends of a rounded
// position draw, and the values 0 and n, come up half as often as the others. The pickers reseed from the
// clock before every try, whatever the lucky-number mode: a wheel is never tied to the lucky number.
// `n` is the top of the value range the callers pass (9 for the digit games, the matrix's top number, 45, 80,
// 99). A picker whose pool holds no number from 0 to n has nothing to return and gives 0 at once.
namespace wheelers {

std::int16_t DrawPick3WheelNumber(std::int16_t n);
std::int16_t DrawPick4WheelNumber(std::int16_t n);
std::int16_t DrawPick5WheelNumber(std::int16_t n);
std::int16_t DrawPick6WheelNumber(std::int16_t n);
std::int16_t DrawPowerWheelNumber(std::int16_t n);
std::int16_t DrawPowerBallWheelNumber(std::int16_t n);
// From boxes 1 to KenoPickerCount, CustomPickerCount and 1 to 3, each position as likely as the next.
std::int16_t DrawKenoWheelNumber(std::int16_t n);
std::int16_t DrawCustomWheelNumber(std::int16_t n);
std::int16_t DrawCustomExtraWheelNumber(std::int16_t n);

}

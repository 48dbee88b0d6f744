#pragma once

#include "core/gametable.h"
#include "wheelers/checks.h"
#include "wheelers/wheel.h"

#include <optional>
#include <string>
#include <vector>

// The Pick 5, Pick 6 and PowerBall wheelers' computing: a pool of 15 or 18 numbers (PowerBall: 15 and three
// balls) wheeled into forty lotto selections of different numbers, sorted, the constants taken from the checked
// boxes in box order. PowerBall adds a ball to each selection, drawn on its own.
namespace wheelers {

inline constexpr int kBallBoxes = 3;
inline constexpr int kMostBallConstants = 1;

// What the window hands over when Compute starts: the matrix served now, the boxes' texts and which of them are
// checked as constants.
struct LottoWheelInput {
    core::Family family = core::Family::Pick6; // Pick5, Pick6 or PowerBall
    std::string label; // "5/39", "6/49", "PowerBall"
    int top = 0; // the highest number of the matrix, or of PowerBall's five and its ball alike
    int positions = 0; // numbers per selection, the ball not counted
    std::vector<std::string> boxes; // 15, 18, 15
    std::vector<bool> constants; // one flag per box
    std::vector<std::string> balls; // PowerBall: the three ball boxes
    std::vector<bool> ballConstants;
};

// The input for the matrix that GameChoice names now (PowerBall: its one game), without boxes. With no matrix of
// the family chosen the top stays 0, so that no number passes the range check.
LottoWheelInput lottoWheelFor(core::Family family);

// Number boxes of the window: 15, 18 or 15.
int lottoBoxes(core::Family family);
// The most constants among the number boxes at a time: 2, 3, 2.
int mostLottoConstants(core::Family family);

// The constants of a run: the checked boxes' numbers in box order, as many as the window allows; PowerBall's
// first checked ball.
std::vector<int> lottoConstants(const LottoWheelInput& input);
std::optional<int> ballConstant(const LottoWheelInput& input);

// The passes in their order (Pick 5 and Pick 6: empty, above, below, duplicates; PowerBall each pass over the
// fifteen and then over the balls), then whether the pool can make forty different selections at all. Group 0 is
// the number boxes, group 1 the balls.
std::optional<CheckFailure> checkLottoWheel(const LottoWheelInput& input);

// Writes the boxes into the window's pool (both PowerBall pools): a box's number, an empty box 0.
void storeLottoPool(const LottoWheelInput& input);
// The boxes as the window shows them from its pool: "07" for 7, an empty box for 0.
std::vector<std::string> restoreLottoBoxes(core::Family family);
std::vector<std::string> restoreBallBoxes();

// The header of the text: the title line, the date, the constants, the pool lines and "40 Selections".
std::string lottoWheelHeader(const LottoWheelInput& input);

// One selection drawn from the stored pool: the constants first, the other positions from the picker, sorted;
// PowerBall then its ball, neither compared with the numbers nor sorted with them.
WheelSelection drawLottoWheelSelection(const LottoWheelInput& input);
// Forty pairwise different selections. Call it once the input has passed its checks and the pool is stored.
std::vector<WheelSelection> drawLottoWheel(const LottoWheelInput& input);

// The forty lines of a run, drawn from the stored pool, each ended by a line feed.
std::string lottoWheelLines(const LottoWheelInput& input);

}

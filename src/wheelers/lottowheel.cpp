/*
 * Turns a LottoWheelInput into the text of a Pick 5, Pick 6 or PowerBall wheel, and moves the
 * boxes between the window and the pools kept in the application state. lottoWheelFor starts an
 * input from the served game, and checkLottoWheel runs the box passes before asking whether the
 * pool can make kSelections different selections. storeLottoPool must write the boxes before any
 * draw, because the pickers read the stored pools, not the input. lottoWheelHeader and
 * lottoWheelLines then build the text: each selection holds the constants plus picker draws, and
 * for PowerBall a ball taken from the constant or from its own pool.
 */
#include "wheelers/lottowheel.h"

#include "core/appstate.h"
#include "wheelers/pickers.h"
#include "wheelers/pools.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <set>
#include <span>

using core::appState;
using core::Family;

namespace wheelers {

namespace {

    // The pool of the number boxes; Pick 6's record keeps one element more than its eighteen boxes.
    std::span<std::int16_t> numberPool(Family family)
    {
        core::AppState& state = appState();
        switch (family) {
        case Family::Pick5:
            return state.Pick5WheelNumbers;
        case Family::Pick6:
            // The span covers only the eighteen boxes, so storing and restoring never touch the
            // record's extra element.
            return std::span<std::int16_t>(state.Pick6WheelNumbers).first(18);
        case Family::PowerBall:
            return state.PowerWheelNumbers;
        case Family::Pick3:
        case Family::Pick4:
        case Family::Keno:
        case Family::Custom:
            break;
        }
        // In builds without assertions the empty span makes storeBoxes write nothing and
        // restoreBoxes return no boxes.
        assert(false && "only Pick 5, Pick 6 and PowerBall have a lotto wheel");
        return {};
    }

    void storeBoxes(std::span<std::int16_t> pool, const std::vector<std::string>& boxes)
    {
        // Every element is written. Boxes past the input's count become 0, and so do empty boxes
        // through boxNumber, so a short box list clears the tail instead of leaving old numbers in
        // it.
        for (std::size_t k = 0; k < pool.size(); ++k)
            pool[k] = static_cast<std::int16_t>(k < boxes.size() ? boxNumber(boxes[k]) : 0);
    }

    std::vector<std::string> restoreBoxes(std::span<const std::int16_t> pool)
    {
        std::vector<std::string> boxes;
        for (const std::int16_t element : pool)
            boxes.push_back(boxText(element));
        return boxes;
    }

    std::vector<int> numbersOf(const std::vector<std::string>& boxes, std::size_t from, std::size_t to)
    {
        std::vector<int> numbers;
        // `to` is clipped to the box count, so a range past the end yields fewer numbers; empty
        // boxes come through as 0.
        for (std::size_t k = from; k < to && k < boxes.size(); ++k)
            numbers.push_back(boxNumber(boxes[k]));
        return numbers;
    }

    Picker pickerOf(const LottoWheelInput& input)
    {
        // Each picker captures only the top. The pool it draws from is read from the application
        // state at every call, which is why storeLottoPool has to run first.
        const auto top = static_cast<std::int16_t>(input.top);
        switch (input.family) {
        case Family::Pick5:
            return [top] { return DrawPick5WheelNumber(top); };
        case Family::Pick6:
            return [top] { return DrawPick6WheelNumber(top); };
        case Family::PowerBall:
            return [top] { return DrawPowerWheelNumber(top); };
        case Family::Pick3:
        case Family::Pick4:
        case Family::Keno:
        case Family::Custom:
            break;
        }
        return {}; // no lotto wheel, so no picker
    }

    // How many different selections the pool can make, counted up to `needed`. Constants that hold the same
    // number twice leave no selection of different numbers at all.
    std::int64_t capacityOf(const LottoWheelInput& input, std::int64_t needed)
    {
        const std::vector<int> constants = lottoConstants(input);
        const std::set<int> constantNumbers(constants.begin(), constants.end());
        // Example: constants 7 and 7 make a set of one against a list of two, so the capacity is 0
        // and the capacity check fails.
        if (constantNumbers.size() < constants.size())
            return 0;
        // lottoCapacity gets the count of different numbers among all boxes, the different and
        // total constant counts, and the selection length, and counts no further than needed.
        const std::int64_t numbers = lottoCapacity(differentNumbers(input.boxes),
            static_cast<int>(constantNumbers.size()), static_cast<int>(constants.size()), input.positions, needed);
        if (input.family != Family::PowerBall)
            return numbers;
        // A ball constant fixes the ball, leaving one choice; otherwise each different ball number
        // multiplies the count. Example: 20 number selections and 3 different balls give 60, which
        // is cut to needed, such as 40.
        const std::int64_t balls = ballConstant(input) ? 1 : differentNumbers(input.balls);
        return std::min(numbers * balls, needed);
    }

}

LottoWheelInput lottoWheelFor(Family family)
{
    LottoWheelInput input;
    input.family = family;
    if (const core::GameRow* game = core::servedGame(family)) {
        input.label = game->label;
        input.top = game->top;
        input.positions = game->picks;
    } else {
        // Without a served game the label stays empty and the top stays 0. Positions fall back to
        // 5 for Pick 5 and to 6 for every other family, PowerBall included.
        input.positions = family == Family::Pick5 ? 5 : 6;
    }
    return input;
}

int lottoBoxes(Family family) { return family == Family::Pick6 ? 18 : 15; }

int mostLottoConstants(Family family) { return family == Family::Pick6 ? 3 : 2; }

std::vector<int> lottoConstants(const LottoWheelInput& input)
{
    std::vector<int> constants;
    const auto most = static_cast<std::size_t>(mostLottoConstants(input.family));
    // The scan stops at the shorter of the flag and box lists, or once the family's limit is
    // reached. Example: Pick 6 with boxes 1, 4, 9 and 12 checked yields only the numbers of the
    // first three.
    for (std::size_t k = 0; k < input.constants.size() && k < input.boxes.size() && constants.size() < most; ++k) {
        if (input.constants[k])
            constants.push_back(boxNumber(input.boxes[k]));
    }
    return constants;
}

std::optional<int> ballConstant(const LottoWheelInput& input)
{
    if (input.family != Family::PowerBall)
        return std::nullopt;
    // Only the first checked ball counts; any later checked ball is ignored.
    for (std::size_t k = 0; k < input.ballConstants.size() && k < input.balls.size(); ++k) {
        if (input.ballConstants[k])
            return boxNumber(input.balls[k]);
    }
    return std::nullopt;
}

std::optional<CheckFailure> checkLottoWheel(const LottoWheelInput& input)
{
    // Both groups are checked against the same top, since the five numbers and the ball share one
    // range here.
    std::vector<BoxGroup> groups { { input.boxes, input.top } };
    std::vector<PassStep> passes;
    if (input.family == Family::PowerBall) {
        groups.push_back({ input.balls, input.top });
        // Each pass over the fifteen, then over the balls; a ball may equal one of the fifteen.
        for (const Pass pass : { Pass::Empty, Pass::AboveRange, Pass::BelowRange, Pass::Duplicates }) {
            passes.push_back({ pass, 0 });
            passes.push_back({ pass, 1 });
        }
    } else {
        passes = { { Pass::Empty, 0 }, { Pass::AboveRange, 0 }, { Pass::BelowRange, 0 }, { Pass::Duplicates, 0 } };
    }
    // The first failing pass is returned. The capacity check runs only once every pass has
    // succeeded.
    if (auto failed = runChecks(groups, passes))
        return failed;
    return capacityCheck(capacityOf(input, kSelections), kSelections, groups);
}

void storeLottoPool(const LottoWheelInput& input)
{
    storeBoxes(numberPool(input.family), input.boxes);
    // The three balls go to their own pool, which is the one DrawPowerBallWheelNumber reads.
    if (input.family == Family::PowerBall)
        storeBoxes(appState().PowerBallWheelNumbers, input.balls);
}

std::vector<std::string> restoreLottoBoxes(Family family) { return restoreBoxes(numberPool(family)); }

std::vector<std::string> restoreBallBoxes() { return restoreBoxes(appState().PowerBallWheelNumbers); }

std::string lottoWheelHeader(const LottoWheelInput& input)
{
    WheelHeader header;
    header.title = input.label + " Wheeler";
    // Either a number constant or a ball constant switches the constants part of the header on.
    header.constantsOn = !lottoConstants(input).empty() || ballConstant(input).has_value();
    // Two lines of boxes: 8 and 7 of the fifteen, 9 and 9 of Pick 6's eighteen.
    const std::size_t firstLine = input.family == Family::Pick6 ? 9 : 8;
    header.poolLines.push_back(poolLine(numbersOf(input.boxes, 0, firstLine), "0#", " "));
    // The second line runs from firstLine to the end, so every box appears whatever the box count.
    header.poolLines.push_back(poolLine(numbersOf(input.boxes, firstLine, input.boxes.size()), "0#", " "));
    if (input.family == Family::PowerBall)
        header.poolLines.push_back(poolLine(numbersOf(input.balls, 0, input.balls.size()), "(0#)", "    "));
    header.selections = kSelections;
    return wheelHeader(header);
}

WheelSelection drawLottoWheelSelection(const LottoWheelInput& input)
{
    const std::vector<int> constants = lottoConstants(input);
    // drawLottoSelection gets the constants, the selection length and the family's picker; any
    // other family hands it an empty picker.
    WheelSelection selection = drawLottoSelection(constants, input.positions, pickerOf(input));
    if (input.family == Family::PowerBall) {
        const std::optional<int> ball = ballConstant(input);
        // The ball is the checked constant when there is one; otherwise it is drawn from the ball
        // pool with the same top.
        selection.extra = ball ? *ball : DrawPowerBallWheelNumber(static_cast<std::int16_t>(input.top));
    }
    return selection;
}

std::vector<WheelSelection> drawLottoWheel(const LottoWheelInput& input)
{
    // drawDifferent is given the count, a draw of one fresh selection and numberKey, which tells
    // selections apart; the ball is left out of that comparison.
    return drawDifferent(
        kSelections, [&input] { return drawLottoWheelSelection(input); }, numberKey);
}

std::string lottoWheelLines(const LottoWheelInput& input)
{
    // Each call draws a new wheel rather than reusing an earlier one.
    return selectionLines(drawLottoWheel(input), LineStyle::Joined);
}

}

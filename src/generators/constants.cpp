/*
 * Reads, checks and stores the constants of a generator game's constants dialog. storeConstants
 * picks the check for the game's family and writes into the application state, through
 * digitConstants or numberConstants, only when the check leaves the outcome at Stored.
 * constantsBoxes goes the other way and yields one string per dialog box, in the same box order
 * that storeConstants reads. The checks split each constants text into two-character fields with
 * constantField and compare numeric values. clearConstants empties what storeConstants writes.
 */
#include "generators/constants.h"

#include "generators/selections.h"

#include "platform/numeric.h"

#include <algorithm>

using core::appState;
using core::Family;
using core::GameRow;
using core::isDigitGame;

namespace generators {

namespace {

    using Kind = ConstantsOutcome::Kind;

    constexpr int kMainBox = 0;
    constexpr int kBallBox = 1;

    // The focus defaults to the main box, so only the PowerBall check sends the focus elsewhere.
    ConstantsOutcome rejected(std::string message, int focusBox = kMainBox)
    {
        return { Kind::Rejected, std::move(message), focusBox };
    }

    ConstantsOutcome nothingEntered() { return { Kind::NothingEntered, kNothingEntered, kMainBox }; }

    double valueOf(const std::string& field) { return platform::numericValue(field); }

    // An empty field is never out of range, so unfilled places pass. Example with top 9: "12" has
    // value 12, above 9, so it is out of range.
    bool outOfRange(const std::string& field, int top)
    {
        const double value = valueOf(field);
        return !field.empty() && (value < 1 || value > top);
    }

    std::string rangeMessage(int top)
    {
        return "You've entered a number outside the number range of this game. It must be between 1 and "
            + std::to_string(top) + ".";
    }

    // Fields past the end of the text come back empty from constantField and so pass.
    bool anyOutOfRange(const std::string& digits, int fields, int top)
    {
        for (int k = 1; k <= fields; ++k) {
            if (outOfRange(constantField(digits, k), top))
                return true;
        }
        return false;
    }

    // Numbers, not texts, are compared: a one-digit field "5" left by an unfilled place is the same number as
    // "05", and letting both through would put that number twice into every selection.
    bool anyRepeated(const std::string& digits, int fields)
    {
        // Each nonempty field is compared with every later nonempty field. Example: "070307"
        // splits into "07", "03", "07", and fields 1 and 3 are equal, so it is a repeat.
        for (int i = 1; i <= fields; ++i) {
            const std::string first = constantField(digits, i);
            if (first.empty())
                continue;
            for (int j = i + 1; j <= fields; ++j) {
                const std::string second = constantField(digits, j);
                if (!second.empty() && valueOf(second) == valueOf(first))
                    return true;
            }
        }
        return false;
    }

    const char* const kRepeated = "A number has been entered more than once. No duplicate numbers are allowed.";

    ConstantsOutcome checkDigits(const std::vector<std::string>& boxes)
    {
        // The digit boxes are only rejected when every one of them is empty; no range or repeat
        // check is made on them here.
        if (std::all_of(boxes.begin(), boxes.end(), [](const std::string& box) { return box.empty(); }))
            return nothingEntered();
        return {};
    }

    // Pick 5 and Pick 6 report a repeat before a number out of range; Keno and PowerBall the other way round.
    ConstantsOutcome checkMatrix(const GameRow& game, const std::string& digits)
    {
        // The order of these checks decides which message a text with both faults gets. An empty
        // text has no fields, so neither earlier check can fire on it, and it reaches the empty
        // check.
        if (anyRepeated(digits, game.picks))
            return rejected(kRepeated);
        if (anyOutOfRange(digits, game.picks, game.top))
            return rejected(rangeMessage(game.top));
        if (digits.empty())
            return nothingEntered();
        return {};
    }

    ConstantsOutcome checkKeno(const GameRow& game, const std::string& digits)
    {
        if (anyOutOfRange(digits, game.picks, game.top))
            return rejected(rangeMessage(game.top));
        if (anyRepeated(digits, game.picks))
            return rejected(kRepeated);
        if (digits.empty())
            return nothingEntered();
        return {};
    }

    ConstantsOutcome checkPower(const GameRow& game, const std::string& main, const std::string& ball)
    {
        // The PowerBall text is checked as one whole value, not as fields. When it is out of
        // range, the focus goes to box 1, the PowerBall box.
        if (outOfRange(ball, game.top))
            return rejected("The PowerBall number you've entered is outside the number range of this game. It must be "
                            "between 1 and "
                    + std::to_string(game.top) + ".",
                kBallBox);
        if (anyOutOfRange(main, game.picks, game.top))
            return rejected(rangeMessage(game.top));
        if (anyRepeated(main, game.picks))
            return rejected("A number has been entered more than once. No duplicate numbers are allowed (the PowerBall "
                            "however can repeat one of the first five).");
        // A PowerBall alone, with no main numbers, is enough to store.
        if (main.empty() && ball.empty())
            return nothingEntered();
        return {};
    }

    // A box that the dialog did not hand over reads as empty instead of indexing past the end.
    std::string box(const std::vector<std::string>& boxes, std::size_t k) { return k < boxes.size() ? boxes[k] : ""; }

}

// Digit games yield one box per stored position, PowerBall yields its main text then its ball, and
// every other game yields a single text. This order must match what storeConstants reads back.
std::vector<std::string> constantsBoxes(const GameRow& game)
{
    if (isDigitGame(game.family)) {
        const auto constants = digitConstants(game);
        return { constants.begin(), constants.end() };
    }
    if (game.family == Family::PowerBall)
        return { appState().PowerConstants, appState().PowerBallConstant };
    return { numberConstants(game) };
}

ConstantsOutcome storeConstants(const GameRow& game, const std::vector<std::string>& boxes)
{
    // Position k takes box k, or empty when fewer boxes were handed over, so positions without a
    // box are cleared on store.
    if (isDigitGame(game.family)) {
        ConstantsOutcome outcome = checkDigits(boxes);
        if (outcome.kind == Kind::Stored) {
            const auto constants = digitConstants(game);
            for (std::size_t k = 0; k < constants.size(); ++k)
                constants[k] = box(boxes, k);
        }
        return outcome;
    }
    const std::string main = box(boxes, 0);
    if (game.family == Family::PowerBall) {
        const std::string ball = box(boxes, 1);
        ConstantsOutcome outcome = checkPower(game, main, ball);
        if (outcome.kind == Kind::Stored) {
            appState().PowerConstants = main;
            appState().PowerBallConstant = ball;
        }
        return outcome;
    }
    // Every family that is neither a digit game nor PowerBall goes through the matrix check, so
    // Pick 5 and Pick 6 report repeats before range.
    ConstantsOutcome outcome = game.family == Family::Keno ? checkKeno(game, main) : checkMatrix(game, main);
    if (outcome.kind == Kind::Stored)
        numberConstants(game) = main;
    return outcome;
}

void clearConstants(const GameRow& game)
{
    if (isDigitGame(game.family)) {
        for (std::string& constant : digitConstants(game))
            constant.clear();
        return;
    }
    // PowerBall's ball is cleared here, and its five main numbers are cleared through
    // numberConstants on the next line.
    if (game.family == Family::PowerBall)
        appState().PowerBallConstant.clear();
    numberConstants(game).clear();
}

std::string constantsOnCaption(const GameRow& game) { return gameTitle(game) + " Constants are on"; }

std::string constantsStillOnCaption(const GameRow& game)
{
    // Pick 3's caption alone leads with a blank; a caption is shown exactly as written, blanks and all.
    const std::string caption = gameTitle(game) + " Constants are still on";
    return game.family == Family::Pick3 ? ' ' + caption : caption;
}

}

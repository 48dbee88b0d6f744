/*
 * Draws the generators' selections and turns them into text. drawSelection reads the game's
 * constants from the application state on each call and fills each unfixed place with a
 * RandomNumber draw. selectionsText calls it once per selection and joins the formatted lines
 * under multipleHeader. constantField is the shared splitter of constants texts into two-character
 * fields, and the constants checks use it too.
 */
#include "generators/selections.h"

#include "generators/random.h"

#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/services.h"

#include <algorithm>
#include <cassert>

using core::appState;
using core::Family;
using core::GameRow;
using core::hasMatrices;
using core::isDigitGame;
using core::matrixConstants;

namespace generators {

namespace {

    // The cast truncates the numeric value toward zero.
    int fieldValue(const std::string& field) { return static_cast<int>(platform::numericValue(field)); }

    // A number from 1 to top that is not yet taken; 0 and taken numbers are drawn again.
    int drawFree(int top, const std::vector<int>& taken = {})
    {
        // RandomNumber(top) can give 0 to top, so redrawing 0 and taken values leaves a result
        // from 1 to top.
        int value = RandomNumber(top);
        while (value == 0 || std::find(taken.begin(), taken.end(), value) != taken.end())
            value = RandomNumber(top);
        return value;
    }

    // Constants take the first positions as they stand (the dialog has checked them); every other position is
    // drawn free of the numbers before it.
    std::vector<int> drawDistinct(const std::string& constants, int count, int top)
    {
        std::vector<int> numbers;
        numbers.reserve(static_cast<std::size_t>(count));
        for (int k = 1; k <= count; ++k) {
            const std::string field = constantField(constants, k);
            // Each empty field is drawn free of every number pushed so far, constants in earlier
            // fields included.
            numbers.push_back(field.empty() ? drawFree(top, numbers) : fieldValue(field));
        }
        // Sorting means a constant does not keep the position of its field in the shown selection.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    std::string selectionLine(const GameRow& game, const Selection& selection)
    {
        std::string line;
        // Keno writes each number followed by two blanks, the last one included. For the other
        // games, numbers are joined with " - ", and PowerBall adds its ball in parentheses after
        // five blanks.
        if (game.family == Family::Keno) {
            for (int number : selection.numbers)
                line += platform::formatNumber(number, "0#") + "  ";
            return line;
        }
        const char* pattern = isDigitGame(game.family) ? "0" : "0#";
        for (std::size_t i = 0; i < selection.numbers.size(); ++i) {
            if (i > 0)
                line += " - ";
            line += platform::formatNumber(selection.numbers[i], pattern);
        }
        if (game.family == Family::PowerBall)
            line += "     (" + platform::formatNumber(selection.ball, "0#") + ")";
        return line;
    }

}

std::string gameTitle(const GameRow& game) { return hasMatrices(game.family) ? game.label : game.name; }

std::span<std::string> digitConstants(const GameRow& game)
{
    auto& state = appState();
    // Every family other than Pick 3 gets the Pick 4 array, so callers keep this to the digit
    // games.
    if (game.family == Family::Pick3)
        return state.Pick3Constants;
    return state.Pick4Constants;
}

std::string& numberConstants(const GameRow& game)
{
    auto& state = appState();
    switch (game.family) {
    case Family::PowerBall:
        return state.PowerConstants;
    case Family::Keno:
        return state.KenoConstants;
    case Family::Pick5:
    case Family::Pick6:
        // Pick 5 and Pick 6 share this branch, and the text comes from the game's own matrix.
        return matrixConstants(game);
    case Family::Pick3:
    case Family::Pick4:
    case Family::Custom:
        break;
    }
    // Reached for Pick 3, Pick 4 and Custom. Where assertions are compiled out, it returns
    // PowerConstants instead.
    assert(false && "the digit games keep a text per position, and Custom its own");
    return state.PowerConstants;
}

std::string constantField(const std::string& constants, int k)
{
    // Example with "0512347": k 3 starts at 4 and gives "34", k 4 starts at 6 and gives "7", and k
    // 5 starts at 8, past the length of 7, so it gives empty. k below 1 is caught by the test
    // before start is used.
    const std::size_t start = static_cast<std::size_t>(2 * (k - 1));
    if (k < 1 || start >= constants.size())
        return {};
    return constants.substr(start, 2);
}

bool hasConstants(const GameRow& game)
{
    if (isDigitGame(game.family)) {
        const auto constants = digitConstants(game);
        return std::any_of(constants.begin(), constants.end(), [](const std::string& c) { return !c.empty(); });
    }
    // A stored PowerBall alone counts as constants being on.
    if (game.family == Family::PowerBall && !appState().PowerBallConstant.empty())
        return true;
    return !numberConstants(game).empty();
}

Selection drawSelection(const GameRow& game, int spots)
{
    Selection selection;
    if (isDigitGame(game.family)) {
        for (const std::string& constant : digitConstants(game))
            selection.numbers.push_back(constant.empty() ? RandomNumber(9) : fieldValue(constant));
        return selection;
    }
    // Keno draws as many numbers as spots asks for; every other game draws its picks.
    const int count = game.family == Family::Keno ? spots : game.picks;
    selection.numbers = drawDistinct(numberConstants(game), count, game.top);
    if (game.family == Family::PowerBall) {
        const std::string& ball = appState().PowerBallConstant;
        // The ball is drawn with no taken list, so it may equal one of the five main numbers.
        selection.ball = ball.empty() ? drawFree(game.top) : fieldValue(ball);
    }
    return selection;
}

std::string multipleHeader(bool constantsOn, const std::string& countLine, const std::string& title)
{
    // The time is read once, so the date and the time shown come from the same moment.
    const QDateTime when = platform::now();
    std::string text = "Tarvix Plenar!\n";
    text += platform::shortDate(when) + "     " + platform::timeText(when) + '\n';
    text += constantsOn ? "Constants: On\n" : "Constants: Off\n";
    text += countLine + '\n';
    text += '\n';
    text += title + '\n';
    text += '\n';
    text += "All of the below are based\n";
    text += multipleBasedLine() + '\n';
    return text;
}

std::string selectionsText(const GameRow& game, int count, int spots)
{
    const bool keno = game.family == Family::Keno;
    std::string countLine = std::to_string(count) + " selections";
    if (keno)
        countLine += " (" + std::to_string(spots) + " spots)";
    // The constants line reflects the state at the moment the text is built.
    std::string text = multipleHeader(hasConstants(game), countLine, gameTitle(game));
    // Keno starts each selection on a line of its own and so ends without a line feed; the others end each one.
    if (!keno)
        text += '\n';
    for (int i = 0; i < count; ++i) {
        // Each line is a fresh draw, not a repeat of the single selection shown in the window.
        const std::string line = selectionLine(game, drawSelection(game, spots));
        text += keno ? '\n' + line : line + '\n';
    }
    return text;
}

}

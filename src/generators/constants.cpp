#include "constants.h"

#include "selections.h"

#include <algorithm>

namespace generators {

std::vector<std::string> constantsBoxes(const GameRow& game)
{
    const auto constants = digitConstants(game);
    return { constants.begin(), constants.end() };
}

ConstantsOutcome storeConstants(const GameRow& game, const std::vector<std::string>& boxes)
{
    ConstantsOutcome outcome;
    if (std::all_of(boxes.begin(), boxes.end(), [](const std::string& box) { return box.empty(); })) {
        outcome.kind = ConstantsOutcome::Kind::NothingEntered;
        outcome.message = kNothingEntered;
        return outcome;
    }
    const auto constants = digitConstants(game);
    for (std::size_t k = 0; k < constants.size(); ++k)
        constants[k] = k < boxes.size() ? boxes[k] : std::string();
    return outcome;
}

void clearConstants(const GameRow& game)
{
    for (std::string& constant : digitConstants(game))
        constant.clear();
}

std::string constantsOnCaption(const GameRow& game) { return gameTitle(game) + " Constants are on"; }

std::string constantsStillOnCaption(const GameRow& game)
{
    // Pick 3's panel has always led with a blank.
    const std::string caption = gameTitle(game) + " Constants are still on";
    return game.family == Family::Pick3 ? ' ' + caption : caption;
}

}

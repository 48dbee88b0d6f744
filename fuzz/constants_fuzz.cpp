// Constants dialogs' boxes from any bytes, for every game with constants: the check never fails on odd text,
// stores exactly what it accepts and nothing else, leaves the other games' constants alone, and what it lets
// through draws valid selections, since the draws take the stored constants as they stand.
//
// Input: byte 0 picks the game, byte 1 the way the boxes are typed (bit 0: as the dialog's masks let them be
// typed, one digit a place, else any text) and the Keno spots (bits 1 to 3), byte 2 seeds the draws. The rest
// are the boxes, one per line: first the boxes of one press of OK, then those of a second one.

#include "generators/constants.h"
#include "generators/selections.h"
#include "platform/numeric.h"
#include "platform/services.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using core::Family;
using core::GameRow;
using core::gameTable;
using core::isDigitGame;
using core::resetAppState;

namespace {

using generators::ConstantsOutcome;
using Kind = ConstantsOutcome::Kind;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool hasDialog(const GameRow& game) { return game.family != Family::Custom; }

// Digit places of each box of the game's dialog.
std::vector<std::size_t> boxPlaces(const GameRow& game)
{
    switch (game.family) {
    case Family::Pick3:
        return { 1, 1, 1 };
    case Family::Pick4:
        return { 1, 1, 1, 1 };
    case Family::PowerBall:
        return { 10, 2 };
    case Family::Pick5:
    case Family::Pick6:
    case Family::Keno:
        return { 2 * static_cast<std::size_t>(game.picks) };
    case Family::Custom:
        break;
    }
    return {}; // Custom's constants have dialogs of their own
}

// Draws from a fixed seed so that a failing input fails again; reseeds change nothing.
class SeededRandom final : public platform::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : m_state(seed * 2654435761u + 1u)
    {
        if (m_state == 0)
            m_state = 1; // the one state that never leaves 0
    }
    float next() override
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state >> 8) / 16777216.0f;
    }
    void reseed(double) override { }
    void reseedFromClock() override { }

private:
    std::uint32_t m_state;
};

// Field k (from 1) of a constants text as a number, or -1 for an empty field.
double fieldValue(const std::string& constants, int k)
{
    const std::string field = generators::constantField(constants, k);
    return field.empty() ? -1 : platform::numericValue(field);
}

// What the check promises of a text it stores: the first `fields` fields each name a number of the game,
// no number twice.
bool fieldsValid(const std::string& constants, int fields, int top)
{
    std::vector<double> seen;
    for (int k = 1; k <= fields; ++k) {
        const double value = fieldValue(constants, k);
        if (value == -1)
            continue;
        if (value < 1 || value > top || std::find(seen.begin(), seen.end(), value) != seen.end())
            return false;
        seen.push_back(value);
    }
    return true;
}

// The PowerBall box is read as one number, whatever its length.
bool ballValid(const std::string& ball, int top)
{
    const double value = platform::numericValue(ball);
    return ball.empty() || (value >= 1 && value <= top);
}

using Snapshot = std::vector<std::vector<std::string>>;

Snapshot everyGamesConstants()
{
    Snapshot all;
    for (const GameRow& game : gameTable())
        all.push_back(hasDialog(game) ? generators::constantsBoxes(game) : std::vector<std::string> {});
    return all;
}

// A selection drawn with the stored constants holds them in their places (digit games) or among its
// numbers, and is a valid selection of the game.
void checkDraw(const GameRow& game, const std::vector<std::string>& stored, int spots)
{
    const generators::Selection selection = generators::drawSelection(game, spots);
    if (isDigitGame(game.family)) {
        require(selection.numbers.size() == static_cast<std::size_t>(game.picks));
        for (std::size_t k = 0; k < selection.numbers.size(); ++k) {
            const int digit = selection.numbers[k];
            require(digit >= 0 && digit <= 9);
            require(stored[k].empty() || digit == stored[k][0] - '0');
        }
        return;
    }
    const int count = game.family == Family::Keno ? spots : game.picks;
    const std::vector<int>& numbers = selection.numbers;
    require(numbers.size() == static_cast<std::size_t>(count));
    require(std::is_sorted(numbers.begin(), numbers.end()));
    require(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end());
    require(numbers.front() >= 1 && numbers.back() <= game.top);
    for (int k = 1; k <= count; ++k) {
        const double value = fieldValue(stored[0], k);
        require(value == -1 || std::find(numbers.begin(), numbers.end(), static_cast<int>(value)) != numbers.end());
    }
    if (game.family == Family::PowerBall) {
        require(selection.ball >= 1 && selection.ball <= game.top);
        require(stored[1].empty() || selection.ball == static_cast<int>(platform::numericValue(stored[1])));
    }
}

void pressOk(const GameRow& game, const std::vector<std::string>& typed, bool asMasked, int spots)
{
    const Snapshot before = everyGamesConstants();
    const ConstantsOutcome outcome = generators::storeConstants(game, typed);
    const std::vector<std::string> stored = generators::constantsBoxes(game);
    const bool nothing = std::all_of(typed.begin(), typed.end(), [](const std::string& box) { return box.empty(); });

    // Only this game's constants (for Pick 5 and Pick 6, this matrix's) may change, and only when stored.
    const Snapshot after = everyGamesConstants();
    for (std::size_t row = 0; row < after.size(); ++row) {
        if (&gameTable()[row] != &game || outcome.kind != Kind::Stored)
            require(after[row] == before[row]);
    }

    switch (outcome.kind) {
    case Kind::Stored:
        require(outcome.message.empty() && outcome.focusBox == 0);
        require(stored == typed);
        require(generators::hasConstants(game) == !nothing);
        break;
    case Kind::Rejected:
        require(!outcome.message.empty());
        require(outcome.focusBox == 0 || (game.family == Family::PowerBall && outcome.focusBox == 1));
        break;
    case Kind::NothingEntered:
        require(outcome.message == generators::kNothingEntered && outcome.focusBox == 0);
        break;
    }
    require((outcome.kind == Kind::NothingEntered) == nothing);

    if (!isDigitGame(game.family)) {
        const std::string& main = typed[0];
        const bool valid = fieldsValid(main, game.picks, game.top)
            && (game.family != Family::PowerBall || ballValid(typed[1], game.top));
        if (outcome.kind == Kind::Stored)
            require(valid);
        // Typed digits are judged by their numbers alone: everything valid is stored.
        if (asMasked && !nothing)
            require((outcome.kind == Kind::Stored) == valid);
    }
    if (asMasked && generators::hasConstants(game)) {
        checkDraw(game, generators::constantsBoxes(game), spots);
        const std::string caption = generators::constantsOnCaption(game);
        require(caption.find(generators::gameTitle(game)) != std::string::npos);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto games = gameTable();
    const GameRow& game = games[data[0] % games.size()];
    if (!hasDialog(game))
        return 0;
    const bool asMasked = (data[1] & 1) != 0;
    const int spots = 4 + (data[1] >> 1) % 7; // the Keno window's 4 to 10
    resetAppState();
    platform::services().random = std::make_unique<SeededRandom>(data[2]);

    const std::vector<std::size_t> places = boxPlaces(game);
    std::vector<std::string> boxes(1);
    for (std::size_t i = 3; i < size; ++i) {
        if (data[i] == '\n')
            boxes.emplace_back();
        else
            boxes.back() += asMasked ? static_cast<char>('0' + data[i] % 10) : static_cast<char>(data[i]);
    }
    boxes.resize(2 * places.size());
    for (std::size_t press = 0; press < 2; ++press) {
        std::vector<std::string> typed(boxes.begin() + static_cast<std::ptrdiff_t>(press * places.size()),
            boxes.begin() + static_cast<std::ptrdiff_t>((press + 1) * places.size()));
        if (asMasked) {
            for (std::size_t k = 0; k < typed.size(); ++k)
                typed[k].resize(std::min(typed[k].size(), places[k]));
        }
        pressOk(game, typed, asMasked, spots);
    }

    // Off/Cancel leaves this game (or matrix) without constants and the others as they were.
    Snapshot before = everyGamesConstants();
    generators::clearConstants(game);
    require(!generators::hasConstants(game));
    const Snapshot after = everyGamesConstants();
    for (std::size_t row = 0; row < after.size(); ++row) {
        if (&games[row] != &game)
            require(after[row] == before[row]);
    }
    resetAppState();
    return 0;
}

// Any text as a typed winner, checked for every game: the check never fails on odd bytes, and it lets an entry
// through exactly when the tracker can store it (the family's count of digits, distinct numbers in range),
// since the reports and the saved file read the entry as it was let through.

#include "tracker/entrycheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using core::Family;
using core::GameRow;
using core::gameTable;
using core::hasTracker;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Characters of a typed entry, as stored; the tracker's own files never change them.
int expectedLength(Family family)
{
    switch (family) {
    case Family::Pick3:
        return 3;
    case Family::Pick4:
        return 4;
    case Family::Pick5:
        return 10;
    case Family::Pick6:
    case Family::PowerBall: // five numbers and the ball
        return 12;
    case Family::Keno:
    case Family::Custom:
        break;
    }
    return 0; // no tracker, so nothing is ever typed as a winner
}

// Whether a tracked game may store the text as a winner.
bool storable(const GameRow& game, const std::string& text)
{
    if (text.size() != static_cast<std::size_t>(expectedLength(game.family))
        || !std::all_of(text.begin(), text.end(), isDigit))
        return false;
    if (game.family == Family::Pick3 || game.family == Family::Pick4)
        return true;
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size(); i += 2)
        numbers.push_back((text[i] - '0') * 10 + (text[i + 1] - '0'));
    int ball = 0;
    int top = game.top;
    if (game.family == Family::PowerBall) {
        ball = numbers.back();
        numbers.pop_back();
        top = 45;
        if (ball < 1 || ball > top)
            return false;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers.front() >= 1 && numbers.back() <= top
        && std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool allDigits = std::all_of(text.begin(), text.end(), isDigit);
    const bool ascii
        = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });

    for (const GameRow& game : gameTable()) {
        const auto problem = tracker::checkWinnerEntry(game, text);
        // Keno and Custom keep no winners; for them the check only has to hold up.
        if (!hasTracker(game))
            continue;
        require(tracker::entryLength(game.family) == expectedLength(game.family));
        require(problem.has_value() != storable(game, text));
        if (!problem)
            continue;

        require(!problem->message.empty());
        require(problem->title == (text.empty() ? "Uh-Oh" : "Entry Error"));
        // Only a text of the right length with something other than digits in it empties the box.
        if (problem->clearsBox)
            require(!text.empty() && !allDigits);
        if (ascii)
            require(problem->clearsBox
                == (text.size() == static_cast<std::size_t>(expectedLength(game.family)) && !allDigits));
    }
    return 0;
}

/*
 * Checks a typed winner for a tracker before it is stored, and builds the message box text for the
 * first check that fails. checkWinnerEntry runs the checks in a fixed order: empty, length, digits
 * only, then duplicates and range for the number games. lengthMessage and digitsExample supply the
 * per-family wording. The digit games stop after the digit check; the other families are first
 * split into two-digit numbers.
 */
#include "tracker/entrycheck.h"

#include "core/families.h"

#include <algorithm>
#include <vector>

using core::Family;
using core::familyWindows;
using core::GameRow;
using core::isDigitGame;

namespace tracker {

namespace {

    // The totals in these texts match entryLength for each family. For example, PowerBall needs 12
    // characters: six two-digit numbers, the PowerBall last.
    std::string lengthMessage(Family family)
    {
        switch (family) {
        case Family::Pick3:
            return "You haven't entered enough digits (there must be a total of 3).";
        case Family::Pick4:
            return "You haven't entered enough digits (there must be a total of 4).";
        case Family::Pick5:
            return "You haven't entered enough digits (there must be a total of 10 which includes a \"0\" in front of "
                   "single digits).";
        case Family::Pick6:
            return "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front of "
                   "single digits).";
        case Family::PowerBall:
            return "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front of "
                   "single digits). The PowerBall must be the LAST two entered.";
        case Family::Keno:
        case Family::Custom:
            break;
        }
        return {}; // Keno and Custom have no tracker, so none of their winners is ever checked
    }

    // Each example starts with a blank because it is appended straight after the digits-only
    // sentence. An empty return leaves that sentence on its own.
    std::string digitsExample(Family family)
    {
        switch (family) {
        case Family::Pick3:
            return " For example, enter 1-2-3 simply as 123.";
        case Family::Pick4:
            return " For example, enter 1-2-3-4 simply as 1234.";
        case Family::Pick5:
            return " For example, enter 01-09-12-19-24 simply as 0109121924.";
        case Family::Pick6:
            return " For example, enter 01-09-12-19-24-30 simply as 010912192430.";
        case Family::PowerBall:
            return " For example, enter 01-09-12-24-30 (22) simply as 010912243022. Make sure the PowerBall is the "
                   "LAST two digits entered.";
        case Family::Keno:
        case Family::Custom:
            break;
        }
        return {}; // no tracker, as above
    }

    // The two-digit groups of an all-digit text.
    std::vector<int> numbersOf(const std::string& text)
    {
        std::vector<int> numbers;
        // The text is paired from the front, so "0109" gives 1 and 9. A trailing odd character is
        // ignored.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2)
            numbers.push_back((text[i] - '0') * 10 + (text[i + 1] - '0'));
        return numbers;
    }

    // Takes its own copy to sort, so the caller's vector keeps its order. After sorting, equal
    // numbers sit side by side, so one adjacent_find finds any repeat: {9, 1, 9} sorts to {1, 9,
    // 9}.
    bool hasDuplicate(std::vector<int> numbers)
    {
        std::sort(numbers.begin(), numbers.end());
        return std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end();
    }

    bool outOfRange(const std::vector<int>& numbers, int top)
    {
        // 0 counts as out of range, so an entry holding "00" fails here along with numbers above
        // top.
        return std::any_of(numbers.begin(), numbers.end(), [top](int n) { return n < 1 || n > top; });
    }

    // Characters as typed, not bytes: a typed letter outside ASCII is one character of the box.
    int characterCount(const std::string& text)
    {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). A typed "é" is two
        // bytes but counts once, so the length check matches what the user sees in the box.
        return static_cast<int>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    EntryProblem entryError(std::string message, bool clearsBox = false)
    {
        return { "Entry Error", std::move(message), clearsBox };
    }

}

int entryLength(Family family) { return familyWindows(family).entryLength; }

std::optional<EntryProblem> checkWinnerEntry(const GameRow& game, const std::string& text)
{
    const Family family = game.family;
    // This is checked before the length, so an empty box gets its own title and message instead of
    // the length text.
    if (text.empty())
        return EntryProblem { "Uh-Oh", "You gotta enter some numbers for this to work", false };
    // Length comes before the digit test, so "12a" for Pick 3 passes here and fails at the next
    // check, which also clears the box.
    if (characterCount(text) != entryLength(family))
        return entryError(lengthMessage(family));
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return entryError(
            "Enter only numbers; no spaces, hyphens or other characters allowed." + digitsExample(family), true);
    // Digit games end here: every character is a digit, and repeats and zeros are allowed.
    if (isDigitGame(family))
        return std::nullopt;

    std::vector<int> numbers = numbersOf(text);
    // The PowerBall is the last pair and is taken out before the duplicate check, because it may
    // equal one of the first five. For example, 010912243009 keeps {1, 9, 12, 24, 30} plus
    // PowerBall 9, and it passes.
    if (family == Family::PowerBall) {
        const int powerBall = numbers.back();
        numbers.pop_back();
        if (hasDuplicate(numbers))
            return entryError("One of the first five numbers has been entered twice. No duplicates are allowed "
                              "(however, the PowerBall can duplicate one of the first five).");
        if (outOfRange(numbers, game.top))
            return entryError(
                "One of the first five numbers you've entered exceeds the number range. It must be between 1 and 45.");
        if (powerBall < 1 || powerBall > game.top)
            return entryError("The PowerBall number exceeds the number range (it must be between 1 and 45). Change "
                              "the last two digits to correct this.");
        return std::nullopt;
    }
    // Pick 5 and Pick 6 are checked for duplicates first, then against the game's own top, which
    // the range message names.
    if (hasDuplicate(numbers))
        return entryError("One of the numbers has been entered twice. No duplicates are allowed.");
    if (outOfRange(numbers, game.top))
        return entryError(
            "One of the numbers you've entered exceeds the number range for this game. It must be between 1 and "
            + std::to_string(game.top) + ".");
    return std::nullopt;
}

}

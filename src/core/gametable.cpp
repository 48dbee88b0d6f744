#include "core/gametable.h"

#include <array>
#include <cassert>

namespace core {

namespace {

    using S = AppState;
    namespace G = Game;

    constexpr std::array<GameRow, 32> kGames { {
        { G::Pick625, Family::Pick6, "6/25", "Pick 6/25", 6, 25, "Pick625.tvx", &S::Pick625Entries, 0, "optChoice625",
            4050 },
        { G::Pick630, Family::Pick6, "6/30", "Pick 6/30", 6, 30, "Pick630.tvx", &S::Pick630Entries, 1, "optChoice630",
            4450 },
        { G::Pick633, Family::Pick6, "6/33", "Pick 6/33", 6, 33, "Pick633.tvx", &S::Pick633Entries, 2, "optChoice633",
            4850 },
        { G::Pick636, Family::Pick6, "6/36", "Pick 6/36", 6, 36, "Pick636.tvx", &S::Pick636Entries, 3, "optChoice636",
            5050 },
        { G::Pick639, Family::Pick6, "6/39", "Pick 6/39", 6, 39, "Pick639.tvx", &S::Pick639Entries, 4, "optChoice639",
            5400 },
        { G::Pick640, Family::Pick6, "6/40", "Pick 6/40", 6, 40, "Pick640.tvx", &S::Pick640Entries, 5, "optChoice640",
            5400 },
        { G::Pick642, Family::Pick6, "6/42", "Pick 6/42", 6, 42, "Pick642.tvx", &S::Pick642Entries, 6, "optChoice642",
            5600 },
        { G::Pick644, Family::Pick6, "6/44", "Pick 6/44", 6, 44, "Pick644.tvx", &S::Pick644Entries, 7, "optChoice644",
            5800 },
        { G::Pick645, Family::Pick6, "6/45", "Pick 6/45", 6, 45, "Pick645.tvx", &S::Pick645Entries, 8, "optChoice645",
            6000 },
        { G::Pick646, Family::Pick6, "6/46", "Pick 6/46", 6, 46, "Pick646.tvx", &S::Pick646Entries, 9, "optChoice646",
            6000 },
        { G::Pick647, Family::Pick6, "6/47", "Pick 6/47", 6, 47, "Pick647.tvx", &S::Pick647Entries, 10, "optChoice647",
            6200 },
        { G::Pick648, Family::Pick6, "6/48", "Pick 6/48", 6, 48, "Pick648.tvx", &S::Pick648Entries, 11, "optChoice648",
            6200 },
        { G::Pick649, Family::Pick6, "6/49", "Pick 6/49", 6, 49, "Pick649.tvx", &S::Pick649Entries, 12, "optChoice649",
            6400 },
        { G::Pick650, Family::Pick6, "6/50", "Pick 6/50", 6, 50, "Pick650.tvx", &S::Pick650Entries, 13, "optChoice650",
            6400 },
        { G::Pick651, Family::Pick6, "6/51", "Pick 6/51", 6, 51, "Pick651.tvx", &S::Pick651Entries, 14, "optChoice651",
            6600 },
        { G::Pick654, Family::Pick6, "6/54", "Pick 6/54", 6, 54, "Pick654.tvx", &S::Pick654Entries, 15, "optChoice654",
            6795 },
        { G::Pick526, Family::Pick5, "5/26", "Pick 5/26", 5, 26, "Pick526.tvx", &S::Pick526Entries, 0, "optChoice526",
            4050 },
        { G::Pick532, Family::Pick5, "5/32", "Pick 5/32", 5, 32, "Pick532.tvx", &S::Pick532Entries, 2, "optChoice532",
            4650 },
        { G::Pick534, Family::Pick5, "5/34", "Pick 5/34", 5, 34, "Pick534.tvx", &S::Pick534Entries, 3, "optChoice534",
            4850 },
        { G::Pick535, Family::Pick5, "5/35", "Pick 5/35", 5, 35, "Pick535.tvx", &S::Pick535Entries, 4, "optChoice535",
            5050 },
        { G::Pick536, Family::Pick5, "5/36", "Pick 5/36", 5, 36, "Pick536.tvx", &S::Pick536Entries, 5, "optChoice536",
            5050 },
        { G::Pick537, Family::Pick5, "5/37", "Pick 5/37", 5, 37, "Pick537.tvx", &S::Pick537Entries, 6, "optChoice537",
            5200 },
        { G::Pick538, Family::Pick5, "5/38", "Pick 5/38", 5, 38, "Pick538.tvx", &S::Pick538Entries, 7, "optChoice538",
            5200 },
        { G::Pick539, Family::Pick5, "5/39", "Pick 5/39", 5, 39, "Pick539.tvx", &S::Pick539Entries, 8, "optChoice539",
            5400 },
        { G::Pick540, Family::Pick5, "5/40", "Pick 5/40", 5, 40, "Pick540.tvx", &S::Pick540Entries, 9, "optChoice540",
            5400 },
        { G::Pick542, Family::Pick5, "5/42", "Pick 5/42", 5, 42, "Pick542.tvx", &S::Pick542Entries, 10, "optChoice542",
            5600 },
        { G::Pick3, Family::Pick3, "Pick 3", "Pick 3", 3, 9, "Pick3.tvx", &S::Pick3Entries, -1, "optChoicePick3", 0 },
        { G::Pick4, Family::Pick4, "Pick 4", "Pick 4", 4, 9, "Pick4.tvx", &S::Pick4Entries, -1, "optChoicePick4", 0 },
        { G::PowerBall, Family::PowerBall, "PowerBall", "PowerBall", 5, 45, "Power.tvx", &S::PowerEntries, -1,
            "optChoicePower", 0 },
        { G::Keno, Family::Keno, "Keno (10/20/80)", "Keno", 10, 80, nullptr, nullptr, -1, "optChoiceKeno", 0 },
        { G::Custom, Family::Custom, "Custom", "Custom", 0, 0, nullptr, nullptr, -1, "optChoiceCustom", 0 },
        { G::Pick530, Family::Pick5, "5/30", "Pick 5/30", 5, 30, "Pick530.tvx", &S::Pick530Entries, 1, "optChoice530",
            4450 },
    } };

    // gameByCode finds a row by its place, so each row stands at the place of its code.
    constexpr bool rowsInCodeOrder()
    {
        for (std::size_t k = 0; k < kGames.size(); ++k) {
            if (kGames[k].code != static_cast<int>(k) + 1)
                return false;
        }
        return true;
    }
    static_assert(rowsInCodeOrder(), "the game table's rows stand in the order of their codes");

}

std::span<const GameRow> gameTable() { return kGames; }

const GameRow* gameByCode(int code)
{
    if (code < 1 || code > static_cast<int>(kGames.size()))
        return nullptr;
    return &kGames[static_cast<std::size_t>(code - 1)];
}

const GameRow* currentGame(Family family)
{
    const GameRow* row = gameByCode(appState().GameChoice);
    return row && row->family == family ? row : nullptr;
}

bool isDigitGame(Family family) { return family == Family::Pick3 || family == Family::Pick4; }

bool hasMatrices(Family family) { return family == Family::Pick5 || family == Family::Pick6; }

const GameRow* servedGame(Family family)
{
    if (hasMatrices(family))
        return currentGame(family);
    for (const GameRow& row : kGames) {
        if (row.family == family)
            return &row;
    }
    return nullptr;
}

bool hasTracker(const GameRow& row) { return row.entries != nullptr; }

std::optional<EntryList>& entryList(const GameRow& row)
{
    assert(row.entries);
    return appState().*row.entries;
}

std::string& matrixConstants(const GameRow& row)
{
    assert(row.constantsSlot >= 0);
    auto& state = appState();
    return row.family == Family::Pick5 ? state.Pick5Constants[static_cast<std::size_t>(row.constantsSlot)]
                                       : state.Pick6Constants[static_cast<std::size_t>(row.constantsSlot)];
}

}

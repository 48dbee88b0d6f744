/*
 * Maps game codes to rows of a constant table and ties each row to fields of the shared AppState.
 * kGames holds 32 rows placed so that index k carries code k+1, which is checked at compile time
 * and lets gameByCode index the array directly. currentGame and servedGame combine the table with
 * GameChoice from appState() to pick the row that a family's windows act on. entryList and
 * matrixConstants follow a row's member pointer or slot into appState() and return references, so
 * callers edit the shared state in place. Keno and Custom have null file and entries, so entryList
 * must not be called with their rows.
 */
#include "core/gametable.h"

#include <array>
#include <cassert>

namespace core {

namespace {

    using S = AppState;
    namespace G = Game;

    // clang-format off
    constexpr std::array<GameRow, 32> kGames { {
        { .code = G::Pick625, .family = Family::Pick6, .label = "6/25", .name = "Pick 6/25", .picks = 6, .top = 25,
            .file = "Pick625.tvx", .entries = &S::Pick625Entries, .constantsSlot = 0, .option = "optChoice625",
            .statsBoxHeight = 4050 },
        { .code = G::Pick630, .family = Family::Pick6, .label = "6/30", .name = "Pick 6/30", .picks = 6, .top = 30,
            .file = "Pick630.tvx", .entries = &S::Pick630Entries, .constantsSlot = 1, .option = "optChoice630",
            .statsBoxHeight = 4450 },
        { .code = G::Pick633, .family = Family::Pick6, .label = "6/33", .name = "Pick 6/33", .picks = 6, .top = 33,
            .file = "Pick633.tvx", .entries = &S::Pick633Entries, .constantsSlot = 2, .option = "optChoice633",
            .statsBoxHeight = 4850 },
        { .code = G::Pick636, .family = Family::Pick6, .label = "6/36", .name = "Pick 6/36", .picks = 6, .top = 36,
            .file = "Pick636.tvx", .entries = &S::Pick636Entries, .constantsSlot = 3, .option = "optChoice636",
            .statsBoxHeight = 5050 },
        { .code = G::Pick639, .family = Family::Pick6, .label = "6/39", .name = "Pick 6/39", .picks = 6, .top = 39,
            .file = "Pick639.tvx", .entries = &S::Pick639Entries, .constantsSlot = 4, .option = "optChoice639",
            .statsBoxHeight = 5400 },
        { .code = G::Pick640, .family = Family::Pick6, .label = "6/40", .name = "Pick 6/40", .picks = 6, .top = 40,
            .file = "Pick640.tvx", .entries = &S::Pick640Entries, .constantsSlot = 5, .option = "optChoice640",
            .statsBoxHeight = 5400 },
        { .code = G::Pick642, .family = Family::Pick6, .label = "6/42", .name = "Pick 6/42", .picks = 6, .top = 42,
            .file = "Pick642.tvx", .entries = &S::Pick642Entries, .constantsSlot = 6, .option = "optChoice642",
            .statsBoxHeight = 5600 },
        { .code = G::Pick644, .family = Family::Pick6, .label = "6/44", .name = "Pick 6/44", .picks = 6, .top = 44,
            .file = "Pick644.tvx", .entries = &S::Pick644Entries, .constantsSlot = 7, .option = "optChoice644",
            .statsBoxHeight = 5800 },
        { .code = G::Pick645, .family = Family::Pick6, .label = "6/45", .name = "Pick 6/45", .picks = 6, .top = 45,
            .file = "Pick645.tvx", .entries = &S::Pick645Entries, .constantsSlot = 8, .option = "optChoice645",
            .statsBoxHeight = 6000 },
        { .code = G::Pick646, .family = Family::Pick6, .label = "6/46", .name = "Pick 6/46", .picks = 6, .top = 46,
            .file = "Pick646.tvx", .entries = &S::Pick646Entries, .constantsSlot = 9, .option = "optChoice646",
            .statsBoxHeight = 6000 },
        { .code = G::Pick647, .family = Family::Pick6, .label = "6/47", .name = "Pick 6/47", .picks = 6, .top = 47,
            .file = "Pick647.tvx", .entries = &S::Pick647Entries, .constantsSlot = 10, .option = "optChoice647",
            .statsBoxHeight = 6200 },
        { .code = G::Pick648, .family = Family::Pick6, .label = "6/48", .name = "Pick 6/48", .picks = 6, .top = 48,
            .file = "Pick648.tvx", .entries = &S::Pick648Entries, .constantsSlot = 11, .option = "optChoice648",
            .statsBoxHeight = 6200 },
        { .code = G::Pick649, .family = Family::Pick6, .label = "6/49", .name = "Pick 6/49", .picks = 6, .top = 49,
            .file = "Pick649.tvx", .entries = &S::Pick649Entries, .constantsSlot = 12, .option = "optChoice649",
            .statsBoxHeight = 6400 },
        { .code = G::Pick650, .family = Family::Pick6, .label = "6/50", .name = "Pick 6/50", .picks = 6, .top = 50,
            .file = "Pick650.tvx", .entries = &S::Pick650Entries, .constantsSlot = 13, .option = "optChoice650",
            .statsBoxHeight = 6400 },
        { .code = G::Pick651, .family = Family::Pick6, .label = "6/51", .name = "Pick 6/51", .picks = 6, .top = 51,
            .file = "Pick651.tvx", .entries = &S::Pick651Entries, .constantsSlot = 14, .option = "optChoice651",
            .statsBoxHeight = 6600 },
        { .code = G::Pick654, .family = Family::Pick6, .label = "6/54", .name = "Pick 6/54", .picks = 6, .top = 54,
            .file = "Pick654.tvx", .entries = &S::Pick654Entries, .constantsSlot = 15, .option = "optChoice654",
            .statsBoxHeight = 6795 },
        { .code = G::Pick526, .family = Family::Pick5, .label = "5/26", .name = "Pick 5/26", .picks = 5, .top = 26,
            .file = "Pick526.tvx", .entries = &S::Pick526Entries, .constantsSlot = 0, .option = "optChoice526",
            .statsBoxHeight = 4050 },
        { .code = G::Pick532, .family = Family::Pick5, .label = "5/32", .name = "Pick 5/32", .picks = 5, .top = 32,
            .file = "Pick532.tvx", .entries = &S::Pick532Entries, .constantsSlot = 2, .option = "optChoice532",
            .statsBoxHeight = 4650 },
        { .code = G::Pick534, .family = Family::Pick5, .label = "5/34", .name = "Pick 5/34", .picks = 5, .top = 34,
            .file = "Pick534.tvx", .entries = &S::Pick534Entries, .constantsSlot = 3, .option = "optChoice534",
            .statsBoxHeight = 4850 },
        { .code = G::Pick535, .family = Family::Pick5, .label = "5/35", .name = "Pick 5/35", .picks = 5, .top = 35,
            .file = "Pick535.tvx", .entries = &S::Pick535Entries, .constantsSlot = 4, .option = "optChoice535",
            .statsBoxHeight = 5050 },
        { .code = G::Pick536, .family = Family::Pick5, .label = "5/36", .name = "Pick 5/36", .picks = 5, .top = 36,
            .file = "Pick536.tvx", .entries = &S::Pick536Entries, .constantsSlot = 5, .option = "optChoice536",
            .statsBoxHeight = 5050 },
        { .code = G::Pick537, .family = Family::Pick5, .label = "5/37", .name = "Pick 5/37", .picks = 5, .top = 37,
            .file = "Pick537.tvx", .entries = &S::Pick537Entries, .constantsSlot = 6, .option = "optChoice537",
            .statsBoxHeight = 5200 },
        { .code = G::Pick538, .family = Family::Pick5, .label = "5/38", .name = "Pick 5/38", .picks = 5, .top = 38,
            .file = "Pick538.tvx", .entries = &S::Pick538Entries, .constantsSlot = 7, .option = "optChoice538",
            .statsBoxHeight = 5200 },
        { .code = G::Pick539, .family = Family::Pick5, .label = "5/39", .name = "Pick 5/39", .picks = 5, .top = 39,
            .file = "Pick539.tvx", .entries = &S::Pick539Entries, .constantsSlot = 8, .option = "optChoice539",
            .statsBoxHeight = 5400 },
        { .code = G::Pick540, .family = Family::Pick5, .label = "5/40", .name = "Pick 5/40", .picks = 5, .top = 40,
            .file = "Pick540.tvx", .entries = &S::Pick540Entries, .constantsSlot = 9, .option = "optChoice540",
            .statsBoxHeight = 5400 },
        { .code = G::Pick542, .family = Family::Pick5, .label = "5/42", .name = "Pick 5/42", .picks = 5, .top = 42,
            .file = "Pick542.tvx", .entries = &S::Pick542Entries, .constantsSlot = 10, .option = "optChoice542",
            .statsBoxHeight = 5600 },
        { .code = G::Pick3, .family = Family::Pick3, .label = "Pick 3", .name = "Pick 3", .picks = 3, .top = 9,
            .file = "Pick3.tvx", .entries = &S::Pick3Entries, .constantsSlot = -1, .option = "optChoicePick3",
            .statsBoxHeight = 0 },
        { .code = G::Pick4, .family = Family::Pick4, .label = "Pick 4", .name = "Pick 4", .picks = 4, .top = 9,
            .file = "Pick4.tvx", .entries = &S::Pick4Entries, .constantsSlot = -1, .option = "optChoicePick4",
            .statsBoxHeight = 0 },
        { .code = G::PowerBall, .family = Family::PowerBall, .label = "PowerBall", .name = "PowerBall", .picks = 5,
            .top = 45, .file = "Power.tvx", .entries = &S::PowerEntries, .constantsSlot = -1,
            .option = "optChoicePower", .statsBoxHeight = 0 },
        { .code = G::Keno, .family = Family::Keno, .label = "Keno (10/20/80)", .name = "Keno", .picks = 10, .top = 80,
            .file = nullptr, .entries = nullptr, .constantsSlot = -1, .option = "optChoiceKeno", .statsBoxHeight = 0 },
        { .code = G::Custom, .family = Family::Custom, .label = "Custom", .name = "Custom", .picks = 0, .top = 0,
            .file = nullptr, .entries = nullptr, .constantsSlot = -1, .option = "optChoiceCustom", .statsBoxHeight = 0 },
        { .code = G::Pick530, .family = Family::Pick5, .label = "5/30", .name = "Pick 5/30", .picks = 5, .top = 30,
            .file = "Pick530.tvx", .entries = &S::Pick530Entries, .constantsSlot = 1, .option = "optChoice530",
            .statsBoxHeight = 4450 },
    } };
    // clang-format on

    // gameByCode finds a row by its place, so each row stands at the place of its code.
    constexpr bool rowsInCodeOrder()
    {
        // Index k must carry code k+1. For example, the Pick530 row sits last, at index 31 with
        // code 32, which is why it is written after Custom rather than beside the other Pick 5
        // matrices.
        for (std::size_t k = 0; k < kGames.size(); ++k) {
            // Codes start at 1, so index 0 pairs with code 1, the Pick625 row.
            if (kGames[k].code != static_cast<int>(k) + 1)
                return false;
        }
        return true;
    }
    // This is evaluated as the code builds. A row that is moved or inserted out of place stops the
    // build instead of making gameByCode return the wrong game.
    static_assert(rowsInCodeOrder(), "the game table's rows stand in the order of their codes");

}

// The span views the static array itself, so it stays valid for the whole run and lists rows in
// code order.
std::span<const GameRow> gameTable() { return kGames; }

const GameRow* gameByCode(int code)
{
    // Codes outside 1 to 32 give null. This covers GameChoice's starting value of 0, before the
    // games menu has sent the user anywhere.
    if (code < 1 || code > static_cast<int>(kGames.size()))
        return nullptr;
    // Code 29 gives index 28, which is the PowerBall row.
    return &kGames[static_cast<std::size_t>(code - 1)];
}

// Returns null both when GameChoice is 0 or unknown and when it names another family's game. For
// example, GameChoice 13 (Pick 6/49) asked for Family::Pick5 gives null.
const GameRow* currentGame(Family family)
{
    // GameChoice is read on each call, so the result follows the latest menu choice.
    const GameRow* row = gameByCode(appState().GameChoice);
    return row && row->family == family ? row : nullptr;
}

bool isDigitGame(Family family) { return family == Family::Pick3 || family == Family::Pick4; }

// Only these two families have several rows in the table, one per matrix: 11 for Pick 5 and 16 for
// Pick 6.
bool hasMatrices(Family family) { return family == Family::Pick5 || family == Family::Pick6; }

// For Pick 5 and Pick 6 the answer depends on GameChoice and may be null. Every other family has a
// single row, found by scanning, so its answer does not depend on GameChoice.
const GameRow* servedGame(Family family)
{
    if (hasMatrices(family))
        return currentGame(family);
    // Returns the first row of the family in table order, which for the single-row families is
    // their only row.
    for (const GameRow& row : kGames) {
        if (row.family == family)
            return &row;
    }
    return nullptr;
}

// A tracker is judged by the entries member pointer alone. In the table, Keno and Custom are the
// rows where it is null, matching their null file.
bool hasTracker(const GameRow& row) { return row.entries != nullptr; }

// Precondition: hasTracker(row) is true, which the assert checks only in debug builds. The
// reference points at the optional inside the shared state, which is empty in a freshly built or
// reset AppState.
std::optional<EntryList>& entryList(const GameRow& row)
{
    assert(row.entries);
    // The .* operator applies the row's member pointer to the one AppState. For example, the 6/49
    // row yields appState().Pick649Entries.
    return appState().*row.entries;
}

// Precondition: the row is a Pick 5 or Pick 6 matrix with a constantsSlot of 0 or more. Every
// other row holds -1, which the assert rejects in debug builds.
std::string& matrixConstants(const GameRow& row)
{
    assert(row.constantsSlot >= 0);
    auto& state = appState();
    // The slot indexes the family's own array, so Pick 5 slots run 0 to 10 and Pick 6 slots run 0
    // to 15. For example, the 5/30 row with code 32 uses slot 1, Pick5Constants[1], so the array
    // keeps label order even though that code comes last.
    return row.family == Family::Pick5 ? state.Pick5Constants[static_cast<std::size_t>(row.constantsSlot)]
                                       : state.Pick6Constants[static_cast<std::size_t>(row.constantsSlot)];
}

}

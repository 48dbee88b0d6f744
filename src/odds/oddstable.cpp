/*
 * Holds the fixed odds sheets in two tables, one keyed by game code and one by Keno spot count.
 * Each table is built once, on its first use, as a function-local static and is only read after
 * that. The two public lookups search their own table with a shared linear search. They hand back
 * a pointer into that table, so the pointer stays valid until the program ends and the caller does
 * not own it. Game captions are made from the game table's labels; Keno captions are written out
 * whole.
 */
#include "odds/oddstable.h"

#include "core/gametable.h"

#include <algorithm>
#include <utility>

namespace odds {

namespace {

    namespace Game = core::Game;

    // A game's sheet is captioned with the game's label.
    OddsSheet gameSheet(int game, int width, int height, std::vector<std::string> lines)
    {
        // The label is read from core::gameByCode when the table is first built, and the result is
        // dereferenced without a check, so every code listed below must resolve in the game table
        // by then. The caption is the label followed by " Odds", e.g. a label "Pick 3" gives "Pick
        // 3 Odds". The lines are moved into the sheet because the braced list has already made a
        // temporary vector for this call.
        return { game, std::string(core::gameByCode(game)->label) + " Odds", width, height, std::move(lines) };
    }

    // Each line as it is shown, blanks and all; the windows write them unchanged.
    const std::vector<OddsSheet>& gameSheets()
    {
        // Built on the first call only; C++ runs the initialization of a function-local static
        // once, even when two threads reach it together, and the vector is never changed
        // afterwards. The order of the sheets does not matter to the lookup, except that a second
        // sheet with the same code could never be found, since find stops at the first match.
        // Width and height are set for each sheet to fit its lines. The Pick 5 and Pick 6 sheets
        // have six lines each and share 3480 by 1215, while PowerBall has twelve lines and gets
        // the largest box, 3765 by 2400.
        static const std::vector<OddsSheet> sheets {
            gameSheet(Game::Pick3, 3495, 1395,
                {
                    "",
                    " Match 3 numbers in the same order  1000 to 1",
                    " Match 3 numbers in any order       166 to 1",
                    " Match 2 out of 3 identical numbers  333 to 1",
                    "",
                    "      Ways to win vary from state to state ",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick4, 3495, 1410,
                {
                    "",
                    " Match 4 numbers in the same order 10,000 to 1",
                    " Match 4 numbers in any order      416 to 1",
                    " Match 3 out of 4 in same order     2500 to 1",
                    "",
                    "       Ways to win vary from state to state ",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::PowerBall, 3765, 2400,
                {
                    "",
                    " Match 5 out of 5 + PowerBall     54,979,155 to 1",
                    " Match 5 out of 5                 1,249,525 to 1",
                    " Match 4 out of 5 + PowerBall     274,895 to 1",
                    " Match 4 out of 5                 6,250 to 1",
                    " Match 3 out of 5 + PowerBall     7,050 to 1",
                    " Match 3 out of 5                 160 to 1",
                    " Match 2 out of 5 + PowerBall     556 to 1",
                    " Match 1 out of 5 + PowerBall     120 to 1",
                    " Match 0 out of 5 + PowerBall     84 to 1",
                    "",
                    "    (Odds are rounded off and based on 1 game)",
                }),
            // Pick 5
            gameSheet(Game::Pick526, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       65,780 to 1",
                    "    Match 4 out of 5       626 to 1",
                    "    Match 3 out of 5       31 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick530, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       142,506 to 1",
                    "    Match 4 out of 5       1,140 to 1",
                    "    Match 3 out of 5       48 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick532, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       201,376 to 1",
                    "    Match 4 out of 5       1,491 to 1",
                    "    Match 3 out of 5       57 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick534, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       278,256 to 1",
                    "    Match 4 out of 5       1,919 to 1",
                    "    Match 3 out of 5       68 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick535, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       324,632 to 1",
                    "    Match 4 out of 5       2,164 to 1",
                    "    Match 3 out of 5       74 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick536, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       376,992 to 1",
                    "    Match 4 out of 5       2,432 to 1",
                    "    Match 3 out of 5       81 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick537, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       435,897 to 1",
                    "    Match 4 out of 5       2,724 to 1",
                    "    Match 3 out of 5       88 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick538, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       501,942 to 1",
                    "    Match 4 out of 5       3,042 to 1",
                    "    Match 3 out of 5       95 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick539, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       575,757 to 1",
                    "    Match 4 out of 5       3,387 to 1",
                    "    Match 3 out of 5       102 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick540, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       658,008 to 1",
                    "    Match 4 out of 5       3,760 to 1",
                    "    Match 3 out of 5       110 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick542, 3480, 1215,
                {
                    "",
                    "    Match 5 out of 5       850,668 to 1",
                    "    Match 4 out of 5       4,598 to 1",
                    "    Match 3 out of 5       127 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            // Pick 6
            gameSheet(Game::Pick625, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       177,100 to 1",
                    "    Match 5 out of 6       1,553 to 1",
                    "    Match 4 out of 6       69 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick630, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       593,775 to 1",
                    "    Match 5 out of 6       4,123 to 1",
                    "    Match 4 out of 6       143 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick633, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       1,107,568 to 1",
                    "    Match 5 out of 6       6,836 to 1",
                    "    Match 4 out of 6       210 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick636, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       1,947,792 to 1",
                    "    Match 5 out of 6       10,821 to 1",
                    "    Match 4 out of 6       298 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick639, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       3,262,623 to 1",
                    "    Match 5 out of 6       16,477 to 1",
                    "    Match 4 out of 6       411 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick640, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       3,838,380 to 1",
                    "    Match 5 out of 6       18,815 to 1",
                    "    Match 4 out of 6       456 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick642, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       5,245,786 to 1",
                    "    Match 5 out of 6       24,286 to 1",
                    "    Match 4 out of 6       555 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick644, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       7,059,052 to 1",
                    "    Match 5 out of 6       30,960 to 1",
                    "    Match 4 out of 6       669 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick645, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       8,145,060 to 1",
                    "    Match 5 out of 6       34,807 to 1",
                    "    Match 4 out of 6       732 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick646, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       9,366,819 to 1",
                    "    Match 5 out of 6       39,028 to 1",
                    "    Match 4 out of 6       800 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick647, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       10,737,573 to 1",
                    "    Match 5 out of 6       43,648 to 1",
                    "    Match 4 out of 6       872 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick648, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       12,271,512 to 1",
                    "    Match 5 out of 6       48,696 to 1",
                    "    Match 4 out of 6       950 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick649, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       13,983,816 to 1",
                    "    Match 5 out of 6       54,200 to 1",
                    "    Match 4 out of 6       1,032 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick650, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       15,890,700 to 1",
                    "    Match 5 out of 6       60,192 to 1",
                    "    Match 4 out of 6       1,120 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick651, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       18,009,460 to 1",
                    "    Match 5 out of 6       66,701 to 1",
                    "    Match 4 out of 6       1,212 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
            gameSheet(Game::Pick654, 3480, 1215,
                {
                    "",
                    "    Match 6 out of 6       25,827,165 to 1",
                    "    Match 5 out of 6       89,677 to 1",
                    "    Match 4 out of 6       1,526 to 1",
                    "",
                    "  (Odds are rounded off and based on 1 game)",
                }),
        };
        // Returned by reference to the static, so no lookup copies the table, and the sheets'
        // addresses stay fixed for the rest of the program.
        return sheets;
    }

    // Keno by its number of spots: the lines run from all spots matched down to none, and the window is 200 twips
    // taller for each spot.
    const std::vector<OddsSheet>& kenoSheets()
    {
        // Keys run from kFewestKenoSpots to kMostKenoSpots with one sheet each; changing those
        // bounds without adding or removing sheets here makes kenoOdds return null for the missing
        // counts. Each sheet has a blank first line, then one line per matched count from all
        // spots down to zero, so n spots give n + 2 lines: 10 spots give the blank plus 11 lines,
        // 12 in all. The height follows 1000 + 200 × (spots − 1): 10 spots give 1000 + 1800 =
        // 2800. Widths lie between 2200 and 2745, the largest equal to kKenoOpeningWidth.
        static const std::vector<OddsSheet> sheets {
            { 1, "Odds for 1 Spot", 2200, 1000,
                {
                    "",
                    " 1 out of 1          4 to 1",
                    " 0 out of 1          1.3 to 1",
                } },
            { 2, "Odds for 2 Spots", 2300, 1200,
                {
                    "",
                    " 2 out of 2          16.5 to 1",
                    " 1 out of 2          2.6 to 1",
                    " 0 out of 2          1.8 to 1",
                } },
            { 3, "Odds for 3 Spots", 2200, 1400,
                {
                    "",
                    " 3 out of 3          72 to 1",
                    " 2 out of 3          7.2 to 1",
                    " 1 out of 3          2.3 to 1",
                    " 0 out of 3          2.5 to 1",
                } },
            { 4, "Odds for 4 Spots", 2250, 1600,
                {
                    "",
                    " 4 out of 4          326 to 1",
                    " 3 out of 4          23 to 1",
                    " 2 out of 4          4.7 to 1",
                    " 1 out of 4          2.3 to 1",
                    " 0 out of 4          3.3 to 1",
                } },
            { 5, "Odds for 5 Spots", 2400, 1800,
                {
                    "",
                    " 5 out of 5          1,551 to 1",
                    " 4 out of 5          83 to 1",
                    " 3 out of 5          12 to 1",
                    " 2 out of 5          3.7 to 1",
                    " 1 out of 5          2.5 to 1",
                    " 0 out of 5          4.4 to 1",
                } },
            { 6, "Odds for 6 Spots", 2400, 2000,
                {
                    "",
                    " 6 out of 6          7,753 to 1",
                    " 5 out of 6          323 to 1",
                    " 4 out of 6          35 to 1",
                    " 3 out of 6          7.7 to 1",
                    " 2 out of 6          3.2 to 1",
                    " 1 out of 6          2.8 to 1",
                    " 0 out of 6          6 to 1",
                } },
            { 7, "Odds for 7 Spots", 2475, 2200,
                {
                    "",
                    " 7 out of 7          40,980 to 1",
                    " 6 out of 7          1,366 to 1",
                    " 5 out of 7          116 to 1",
                    " 4 out of 7          19.2 to 1",
                    " 3 out of 7          5.7 to 1",
                    " 2 out of 7          3.1 to 1",
                    " 1 out of 7          3.2 to 1",
                    " 0 out of 7          8.2 to 1",
                } },
            { 8, "Odds for 8 Spots", 2550, 2400,
                {
                    "",
                    " 8 out of 8          230,115 to 1",
                    " 7 out of 8          6,232 to 1",
                    " 6 out of 8          423 to 1",
                    " 5 out of 8          55 to 1",
                    " 4 out of 8          12.3 to 1",
                    " 3 out of 8          4.7 to 1",
                    " 2 out of 8          3.1 to 1",
                    " 1 out of 8          3.8 to 1",
                    " 0 out of 8          11.3 to 1",
                } },
            { 9, "Odds for 9 Spots", 2700, 2600,
                {
                    "",
                    " 9 out of 9          1,380,690 to 1",
                    " 8 out of 9          30,682 to 1",
                    " 7 out of 9          1,690 to 1",
                    " 6 out of 9          175 to 1",
                    " 5 out of 9          31 to 1",
                    " 4 out of 9          8.8 to 1",
                    " 3 out of 9          4.1 to 1",
                    " 2 out of 9          3.2 to 1",
                    " 1 out of 9          4.5 to 1",
                    " 0 out of 9          15.7 to 1",
                } },
            { 10, "Odds for 10 Spots", 2745, 2800,
                {
                    "",
                    " 10 out of 10         8,911,711 to 1",
                    " 9 out of 10          163,381 to 1",
                    " 8 out of 10          7,384 to 1",
                    " 7 out of 10          621 to 1",
                    " 6 out of 10          87 to 1",
                    " 5 out of 10          19.4 to 1",
                    " 4 out of 10          6.8 to 1",
                    " 3 out of 10          3.7 to 1",
                    " 2 out of 10          3.4 to 1",
                    " 1 out of 10          5.6 to 1",
                    " 0 out of 10          22 to 1",
                } },
        };
        // These pointers, like those into the game table, stay valid until the program exits.
        return sheets;
    }

    // A linear scan that needs no sorted order. It returns the first sheet whose key matches. On
    // an empty table or when no key matches, it gives null rather than an end iterator, so callers
    // only test the pointer.
    const OddsSheet* find(const std::vector<OddsSheet>& sheets, int key)
    {
        const auto it = std::find_if(sheets.begin(), sheets.end(), [key](const OddsSheet& s) { return s.key == key; });
        // &*it is the element's own address inside the static vector, not a copy.
        return it == sheets.end() ? nullptr : &*it;
    }

}

// Searches only the game table, so a Keno spot count that happens to equal some game code is never
// taken for it; a code with no sheet here comes back null.
const OddsSheet* oddsOfGame(int code) { return find(gameSheets(), code); }

// e.g. kenoOdds(4) returns the sheet captioned "Odds for 4 Spots" with height 1600, while
// kenoOdds(0) and kenoOdds(11) find no key and return null.
const OddsSheet* kenoOdds(int spots) { return find(kenoSheets(), spots); }

}

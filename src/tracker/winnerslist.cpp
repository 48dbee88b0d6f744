/*
 * Builds the tracker's past-winners text from one layout row per family: a title indent, the
 * blanks before each of the five headers and the blanks before each cell column. winnersListText
 * writes the title and header, then walks fifteen rows and five columns. It reads slot r + 15c, so
 * column c holds slots 15c to 15c + 14 and the list is read at indexes 0 to 74. winnerCell puts
 * each slot through the family's digit pattern.
 */
#include "tracker/winnerslist.h"

#include "tracker/trackerfamilies.h"

#include "platform/format.h"

#include <array>

using core::EntryList;
using core::Family;
using core::GameRow;

namespace tracker {

namespace {

    struct ListLayout {
        Family family;
        const char* pattern;
        int titleIndent;
        std::array<int, 5> headerBlanks;
        std::array<int, 5> cellBlanks;
    };

    // Blank counts per family, in header and column order; the patterns set how formatDigits lays
    // out each cell's digits.
    constexpr std::array<ListLayout, 5> kLayouts { {
        { Family::Pick3, "0-0-0", 28, { 21, 9, 8, 8, 8 }, { 22, 13, 13, 13, 13 } },
        { Family::Pick4, "0-0-0-0", 31, { 20, 10, 10, 10, 10 }, { 20, 11, 12, 12, 12 } },
        { Family::Pick5, "00-00-00-00-00", 28, { 7, 17, 16, 16, 16 }, { 1, 5, 5, 5, 5 } },
        { Family::Pick6, "00-00-00-00-00-00", 40, { 10, 22, 21, 21, 21 }, { 1, 5, 5, 5, 5 } },
        { Family::PowerBall, "00-00-00-00-00 (00)", 46, { 10, 25, 23, 23, 23 }, { 1, 5, 5, 5, 5 } },
    } };

    const ListLayout& layoutOf(Family family) { return tracker::familyRow(kLayouts, family); }

    constexpr std::array<const char*, 5> kHeaders { "1 to 15", "16 to 30", "31 to 45", "46 to 60", "61 to 75" };
    constexpr int kRows = 15;

}

std::string winnerCell(Family family, const std::string& entry)
{
    // An empty slot skips the formatting, but the caller still appends the column's blanks, so
    // later cells keep their blank counts.
    if (entry.empty())
        return {};
    // A hand-edited file may hold a line end inside a quoted entry: the entry keeps it, its cell shows it as a
    // blank, so the list keeps its nineteen lines and every cell its column.
    return platform::onOneLine(platform::formatDigits(entry, layoutOf(family).pattern));
}

std::string winnersListText(const GameRow& game, const EntryList& list, const QDateTime& today)
{
    const ListLayout& layout = layoutOf(game.family);
    std::string text;
    // Reserving only avoids regrowth; a longer text still fits.
    text.reserve(2600);
    text.append(static_cast<std::size_t>(layout.titleIndent), ' ');
    text += "These are the past ";
    text += game.name;
    text += " Winners as of ";
    text += platform::shortDate(today);
    text += "\n\n";
    for (std::size_t c = 0; c < kHeaders.size(); ++c) {
        text.append(static_cast<std::size_t>(layout.headerBlanks[c]), ' ');
        text += kHeaders[c];
    }
    text += "\n\n";
    for (int r = 0; r < kRows; ++r) {
        for (std::size_t c = 0; c < layout.cellBlanks.size(); ++c) {
            text.append(static_cast<std::size_t>(layout.cellBlanks[c]), ' ');
            // Row 2, column 3 reads slot 2 + 3 × 15 = 47.
            text += winnerCell(game.family, list[static_cast<std::size_t>(r) + c * kRows]);
        }
        // No line feed after row 15, so the text ends on its last row.
        if (r < kRows - 1)
            text += '\n';
    }
    return text;
}

}

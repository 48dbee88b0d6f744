// Entry lists made of any bytes, every tracked game, every "Sort By" order: the statistics report keeps its
// shape. Hand-edited tracker files reach the reports unchecked, so nothing in an entry may bend the layout,
// lose a number or rank it out of order.
//
// Input: byte 0 picks the game row, bit 0 of byte 1 turns every byte but the line feed into a digit (so most
// entries hold real numbers and the rankings get exercised), the rest are the entries one per line, slot 0
// first; an empty line leaves a gap and lines past slot 75 are dropped.

#include "stats/reports.h"

#include <QDateTime>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using core::EntryList;
using core::Family;
using core::GameRow;
using core::gameTable;
using core::hasTracker;
using core::kMaxEntries;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// How a family lays out its report.
struct Layout {
    int lowest, highest; // the values counted
    int groupsPerRow; // 1: one value a row; 2: places run down the left column, then the right one
    std::size_t tokensPerGroup; // label and its figures
    int trailingLines; // lines after the rows
    // Per "Sort By" option from 1 on, the figure (token index in a group) it ranks by.
    std::vector<std::size_t> sortToken;
    // A value scores 0 exactly when it never occurs, and an entry adds at most perEntry occurrences.
    struct Counted {
        std::size_t occurrences, score;
        int perEntry;
    };
    std::vector<Counted> counted;
    std::size_t shareToken;
};

Layout layoutOf(const GameRow& game)
{
    switch (game.family) {
    case Family::Pick3:
    case Family::Pick4: {
        // label, a count per position, total, share of all drawn digits, score
        const auto p = static_cast<std::size_t>(game.picks);
        std::vector<std::size_t> sort;
        for (std::size_t position = 1; position <= p; ++position)
            sort.push_back(position);
        sort.push_back(p + 1);
        sort.push_back(p + 3);
        return { 0, 9, 1, p + 4, 0, sort, { { p + 1, p + 3, game.picks } }, p + 2 };
    }
    case Family::PowerBall:
        // label, occurrences, (ball), share, (ball), score, (ball); then an empty line and the footnote
        return { 1, game.top, 2, 7, 2, { 1, 2, 5, 6 }, { { 1, 5, 5 }, { 2, 6, 1 } }, 3 };
    case Family::Pick5:
    case Family::Pick6:
        // label, occurrences, share, score
        return { 1, game.top, 2, 4, 0, { 1, 3 }, { { 1, 3, game.picks } }, 2 };
    case Family::Keno:
    case Family::Custom:
        break;
    }
    return {}; // no tracker, so no report
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(text.substr(start, lf - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> tokensOf(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while ((start = line.find_first_not_of(' ', start)) != std::string::npos) {
        const std::size_t end = line.find(' ', start);
        tokens.push_back(line.substr(start, end - start));
        start = end;
    }
    return tokens;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A figure as a number: "07", "(03)", "033.3%", "(004.5)". Every figure is digits with at most one point.
double figure(std::string_view text)
{
    std::string digits;
    for (char c : text) {
        if (c == '(' || c == ')' || c == '%')
            continue;
        require((c >= '0' && c <= '9') || c == '.');
        digits += c;
    }
    require(!digits.empty());
    return std::strtod(digits.c_str(), nullptr);
}

// "7's" or "07's" as 7.
int labelValue(const std::string& label)
{
    require(endsWith(label, "'s") && label.size() >= 3);
    int value = 0;
    for (std::size_t i = 0; i + 2 < label.size(); ++i) {
        require(label[i] >= '0' && label[i] <= '9');
        value = value * 10 + (label[i] - '0');
    }
    return value;
}

using Group = std::vector<std::string>;

// The groups of one report in place order, after checking the lines around them.
std::vector<Group> checkedGroups(
    const GameRow& game, const Layout& layout, const std::string& report, int entries, int option)
{
    require(!report.empty() && report.back() != '\n');

    const int values = layout.highest - layout.lowest + 1;
    const int rows = (values + layout.groupsPerRow - 1) / layout.groupsPerRow;
    const std::vector<std::string> lines = linesOf(report);
    require(lines.size() == static_cast<std::size_t>(7 + rows + layout.trailingLines));

    require(lines[0] == " Tarvix Plenar!");
    require(lines[1] == std::string(" ") + game.label + " Statistics");
    const std::string count = " Number of entries: " + std::to_string(entries) + "  (Sorted by ";
    require(lines[3].starts_with(count) && lines[3].back() == ')');
    require(option != 0 || lines[3] == count + "Number)");
    require(lines[4].empty() && !lines[5].empty() && lines[6].empty());
    if (layout.trailingLines == 2)
        require(lines[static_cast<std::size_t>(7 + rows)].empty()
            && lines[static_cast<std::size_t>(8 + rows)]
                == std::string(55, ' ') + "( ) represents PowerBall number occurrences");

    // Row r holds place r and, beside it, place r + rows.
    std::vector<Group> left, right;
    for (int row = 0; row < rows; ++row) {
        const std::vector<std::string> tokens = tokensOf(lines[static_cast<std::size_t>(7 + row)]);
        const std::size_t groups = tokens.size() / layout.tokensPerGroup;
        require(tokens.size() % layout.tokensPerGroup == 0 && groups >= 1
            && groups <= static_cast<std::size_t>(layout.groupsPerRow));
        // Only the last row of an odd count stands alone.
        require(groups == static_cast<std::size_t>(layout.groupsPerRow) || (row == rows - 1 && values % 2 == 1));
        for (std::size_t g = 0; g < groups; ++g) {
            Group group(tokens.begin() + static_cast<std::ptrdiff_t>(g * layout.tokensPerGroup),
                tokens.begin() + static_cast<std::ptrdiff_t>((g + 1) * layout.tokensPerGroup));
            (g == 0 ? left : right).push_back(std::move(group));
        }
    }
    left.insert(left.end(), right.begin(), right.end());
    require(left.size() == static_cast<std::size_t>(values));
    return left;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto games = gameTable();
    const GameRow& game = games[data[0] % games.size()];
    if (!hasTracker(game))
        return 0;
    const bool digitsOnly = (data[1] & 1) != 0;

    EntryList entries {};
    std::size_t slot = 0;
    for (std::size_t i = 2; i < size && slot < entries.size(); ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n')
            ++slot;
        else
            entries[slot] += digitsOnly ? static_cast<char>('0' + data[i] % 10) : c;
    }
    // Slot 75 is never part of the list, whatever it holds.
    int count = 0;
    for (int k = 0; k < kMaxEntries; ++k)
        count += entries[static_cast<std::size_t>(k)].empty() ? 0 : 1;

    const QDateTime now(QDate(1996, 6, 14), QTime(13, 5, 9));
    const Layout layout = layoutOf(game);
    const int options = 1 + static_cast<int>(layout.sortToken.size());
    require(stats::statisticsReport(game, entries, -1, now).empty());
    require(stats::statisticsReport(game, entries, options, now).empty());

    // The "Number" order: every value once, ascending; its figures are what every other order shows.
    const std::vector<Group> byNumber
        = checkedGroups(game, layout, stats::statisticsReport(game, entries, 0, now), count, 0);
    std::map<int, const Group*> figuresOf;
    for (std::size_t place = 0; place < byNumber.size(); ++place) {
        require(labelValue(byNumber[place][0]) == layout.lowest + static_cast<int>(place));
        figuresOf[layout.lowest + static_cast<int>(place)] = &byNumber[place];
    }

    for (const Layout::Counted& counted : layout.counted) {
        double all = 0;
        for (const Group& group : byNumber) {
            const double occurrences = figure(group[counted.occurrences]);
            require((occurrences == 0) == (figure(group[counted.score]) == 0));
            all += occurrences;
        }
        require(all <= static_cast<double>(count) * counted.perEntry);
    }
    for (const Group& group : byNumber) {
        if (count == 0)
            require(figure(group[layout.shareToken]) == 0);
        // The digit games' total is the sum of their counts by position.
        if (layout.groupsPerRow == 1) {
            double positions = 0;
            for (int p = 1; p <= game.picks; ++p)
                positions += figure(group[static_cast<std::size_t>(p)]);
            require(positions == figure(group[static_cast<std::size_t>(game.picks + 1)]));
        }
    }

    // Every ranked order: the same figures per value, highest first, the higher value first on equal texts.
    for (int option = 1; option < options; ++option) {
        const std::vector<Group> ranked
            = checkedGroups(game, layout, stats::statisticsReport(game, entries, option, now), count, option);
        const std::size_t token = layout.sortToken[static_cast<std::size_t>(option - 1)];
        for (std::size_t place = 0; place < ranked.size(); ++place) {
            const int value = labelValue(ranked[place][0]);
            const auto it = figuresOf.find(value);
            require(it != figuresOf.end() && *it->second == ranked[place]);
            figuresOf.erase(it); // so no value shows twice
            if (place == 0)
                continue;
            const Group& before = ranked[place - 1];
            const double higher = figure(before[token]);
            const double lower = figure(ranked[place][token]);
            require(higher > lower || (higher == lower && labelValue(before[0]) > value));
        }
        require(figuresOf.empty());
        for (std::size_t place = 0; place < byNumber.size(); ++place)
            figuresOf[layout.lowest + static_cast<int>(place)] = &byNumber[place];
    }
    return 0;
}

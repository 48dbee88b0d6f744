/*
 * Builds the Pick 3 and Pick 4 statistics text. One Tally over the entries gives each digit from 0
 * to 9 its count in every position, its total, share and score, and digitTexts formats these into
 * one row of texts per digit. digitReport then orders the rows, by digit or through rankBy on a
 * single text column, and lays them out under a shared header with fixed runs of blanks. The sort
 * option for a position doubles as that position's column index, which is why both the option
 * helpers and the column helpers are offsets from the position count.
 */
#include "stats/digitreports.h"

#include "platform/format.h"
#include "stats/statistics.h"

#include <array>
#include <numeric>

using core::EntryList;

namespace stats {

namespace {

    using platform::formatNumber;

    constexpr std::array<const char*, 4> kPositions { "1st", "2nd", "3rd", "4th" };

    // Sort options after "Number": one per position, then these two.
    int totalOption(int positions) { return positions + 1; }
    // For 4 positions the options are 0 for Number, 1 to 4 for the positions, 5 for Total and 6
    // for Score.
    int scoreOption(int positions) { return positions + 2; }

    // Columns of a digit's texts after the label: the counts by position, then these three.
    int totalColumn(int positions) { return positions + 1; }
    // For 3 positions the columns are 0 for the label, 1 to 3 for the counts, 4 for the total, 5
    // for the share and 6 for the score. Column p therefore holds position p's count, matching
    // sort option p.
    int shareColumn(int positions) { return positions + 2; }
    int scoreColumn(int positions) { return positions + 3; }

    std::vector<ValueTexts> digitTexts(const EntryList& entries, int positions)
    {
        // One single-character field per position. Tally also receives the position count as
        // perEntry, so a share divides by every digit drawn: 20 Pick 3 entries give a divisor of
        // 60.
        const std::vector<Field> fields = consecutiveFields(positions, 1);
        // The totals and each position's counts from one pass over the entries.
        const Tally all(entries, kDigits, fields, positions);

        std::vector<ValueTexts> texts(10);
        for (int digit = 0; digit <= 9; ++digit) {
            ValueTexts& t = texts[static_cast<std::size_t>(digit)];
            // The row holds the label, one count per position, then total, share and score, which
            // is scoreColumn + 1 texts in all.
            t.reserve(static_cast<std::size_t>(scoreColumn(positions) + 1));
            t.push_back(valueLabel(digit, kDigits));
            for (std::size_t position = 0; position < fields.size(); ++position)
                t.push_back(formatNumber(all.occurrencesIn(position, digit), kCountPattern));
            t.push_back(formatNumber(all.occurrences(digit), kCountPattern));
            t.push_back(formatNumber(all.percentage(digit), kDigitSharePattern));
            t.push_back(formatNumber(all.score(digit), kScorePattern));
        }
        return texts;
    }

    std::string columnHeader(int positions)
    {
        std::string header = " Number       ";
        // Position headings after the first are separated by five blanks.
        for (int p = 0; p < positions; ++p) {
            if (p > 0)
                header += "     ";
            header += kPositions[static_cast<std::size_t>(p)];
            header += " #";
        }
        header += "       Total Occurrences        Score";
        return header;
    }

    std::string sortWords(int sortOption, int positions)
    {
        if (sortOption == 0)
            return "(Sorted by Number)";
        if (sortOption == totalOption(positions))
            return "(Sorted by Total Occurrences)";
        if (sortOption == scoreOption(positions))
            return "(Sorted by Score)";
        // Only options 1 to positions reach this line, because digitReport rejects the others
        // first. For example, option 1 gives "(Sorted by 1st Number)".
        return std::string("(Sorted by ") + kPositions[static_cast<std::size_t>(sortOption - 1)] + " Number)";
    }

    void appendRow(std::string& report, const ValueTexts& t, int positions)
    {
        report.append(5, ' ');
        report += t[kLabelColumn];
        for (int p = 1; p <= positions; ++p) {
            // Twelve blanks come before the first position's count and ten before each later one.
            report.append(p == 1 ? 12 : 10, ' ');
            report += t[static_cast<std::size_t>(p)];
        }
        report.append(15, ' ');
        report += t[static_cast<std::size_t>(totalColumn(positions))];
        report.append(5, ' ');
        report += t[static_cast<std::size_t>(shareColumn(positions))];
        report.append(13, ' ');
        report += t[static_cast<std::size_t>(scoreColumn(positions))];
    }

    std::string digitReport(const EntryList& entries, int positions, int sortOption, const QDateTime& now)
    {
        // A negative option, or one past Score, returns an empty string before any counting.
        if (sortOption < 0 || sortOption > scoreOption(positions))
            return {};

        const std::vector<ValueTexts> texts = digitTexts(entries, positions);

        std::vector<std::size_t> order(texts.size());
        if (sortOption == 0) {
            std::iota(order.begin(), order.end(), std::size_t { 0 });
        } else {
            // A position option is its own column: option 2 sorts on column 2, the counts for the
            // 2nd position.
            const int sortColumn = sortOption == totalOption(positions) ? totalColumn(positions)
                : sortOption == scoreOption(positions)                  ? scoreColumn(positions)
                                                                        : sortOption;
            // rankBy puts the highest text first. On equal texts the larger label wins, so with
            // equal totals 7's comes before 3's.
            order = rankBy(texts, static_cast<std::size_t>(sortColumn));
        }

        std::string report = reportHeader(std::string("Pick ") + std::to_string(positions) + " Statistics",
            entryCount(entries), sortWords(sortOption, positions), columnHeader(positions), now);
        // Reserves about 120 characters per row; this only sets capacity.
        report.reserve(report.size() + order.size() * 120);
        for (std::size_t place = 0; place < order.size(); ++place) {
            // Line feeds go only between rows, so the text ends without one.
            if (place > 0)
                report += '\n';
            appendRow(report, texts[order[place]], positions);
        }
        return report;
    }

}

std::string Pick3Report(const EntryList& entries, int sortOption, const QDateTime& now)
{
    return digitReport(entries, 3, sortOption, now);
}

std::string Pick4Report(const EntryList& entries, int sortOption, const QDateTime& now)
{
    if (sortOption == scoreOption(4))
        return Pick4ScoreReport(entries, now);
    return digitReport(entries, 4, sortOption, now);
}

std::string Pick4ScoreReport(const EntryList& entries, const QDateTime& now)
{
    return digitReport(entries, 4, scoreOption(4), now);
}

}

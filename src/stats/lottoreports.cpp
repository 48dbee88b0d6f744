/*
 * Builds the statistics report for a Pick 5 or Pick 6 matrix from its row in the game table. A
 * Tally over two-character fields gives each number from 1 to the row's top its occurrences, share
 * and score, and these are formatted into one set of texts per number. lottoReport orders the rows
 * by number, occurrences or score and prints two groups per line, the left column holding the
 * first half of the order. LottoReport maps the window's option number to that order and returns
 * an empty string for any other value.
 */
#include "stats/lottoreports.h"

#include "platform/format.h"
#include "stats/statistics.h"

#include <numeric>
#include <vector>

using core::EntryList;
using core::GameRow;

namespace stats {

namespace {

    using platform::formatNumber;

    // The values equal the window's option numbers, so LottoReport can cast a checked int
    // directly.
    enum SortOption { kNumberOption, kOccurrencesOption, kScoreOption };

    // Columns of a number's texts.
    enum Column { kLabel, kOccurrences, kShare, kScore };
    // rankBy appends the text at kLabelColumn to each key, so the label must sit in that same
    // column here.
    static_assert(kLabel == kLabelColumn);

    constexpr const char* kColumnHeader = " Number       Occurrences      Score               Number       Occurrences"
                                          "      Score";

    // Index n - 1 holds the texts of number n.
    std::vector<ValueTexts> numberTexts(const GameRow& matrix, const EntryList& entries)
    {
        const ValueRange range = numbersUpTo(matrix.top);
        // matrix.picks fields, each two characters wide, placed side by side; each is read as a
        // number of the range.
        const std::vector<Field> fields = consecutiveFields(matrix.picks, 2);
        const Tally tally(entries, range, fields);

        std::vector<ValueTexts> texts;
        texts.reserve(static_cast<std::size_t>(matrix.top));
        for (int number = 1; number <= matrix.top; ++number) {
            texts.push_back({ valueLabel(number, range), formatNumber(tally.occurrences(number), kCountPattern),
                formatNumber(tally.percentage(number), kSharePattern),
                formatNumber(tally.score(number), kScorePattern) });
        }
        return texts;
    }

    void appendGroup(std::string& report, const ValueTexts& t)
    {
        report += t[kLabel];
        report.append(10, ' ');
        report += t[kOccurrences];
        report.append(4, ' ');
        report += t[kShare];
        report.append(7, ' ');
        report += t[kScore];
    }

    std::string lottoReport(
        const GameRow& matrix, const EntryList& entries, SortOption sortOption, const QDateTime& now)
    {
        const std::vector<ValueTexts> texts = numberTexts(matrix, entries);

        // The share follows the occurrences it is made of, so it never decides the occurrences order.
        std::vector<std::size_t> order(texts.size());
        if (sortOption == kNumberOption)
            std::iota(order.begin(), order.end(), std::size_t { 0 });
        else
            order = rankBy(texts, sortOption == kOccurrencesOption ? kOccurrences : kScore);

        // These words appear in the header after the number of entries.
        const char* sortWords = sortOption == kNumberOption ? "(Sorted by Number)"
            : sortOption == kOccurrencesOption              ? "(Sorted by Occurrences)"
                                                            : "(Sorted by Score)";
        std::string report = reportHeader(
            std::string(matrix.label) + " Statistics", entryCount(entries), sortWords, kColumnHeader, now);

        // Places (or numbers) 1 to R run down the left column and the rest down the right one; for an odd
        // count the last row holds its left group alone.
        const std::size_t rows = (order.size() + 1) / 2;
        // Example: 49 numbers give 25 rows. Rows 0 to 23 pair places 1–24 with places 26–49, and
        // row 24 holds place 25 alone.
        report.reserve(report.size() + rows * 104);
        for (std::size_t row = 0; row < rows; ++row) {
            if (row > 0)
                report += '\n';
            // Four blanks indent every line, and 18 more separate the left group from the right
            // one.
            report.append(4, ' ');
            appendGroup(report, texts[order[row]]);
            // Only the right-hand group can be missing, and only on the last row when the count is
            // odd.
            if (row + rows < order.size()) {
                report.append(18, ' ');
                appendGroup(report, texts[order[row + rows]]);
            }
        }
        return report;
    }

}

std::string LottoReport(const GameRow& matrix, const EntryList& entries, int sortOption, const QDateTime& now)
{
    switch (sortOption) {
    case kNumberOption:
    case kOccurrencesOption:
        // Only values matched by the case labels reach this cast.
        return lottoReport(matrix, entries, static_cast<SortOption>(sortOption), now);
    case kScoreOption:
        // Score goes through LottoScoreReport, which calls lottoReport with kScoreOption.
        return LottoScoreReport(matrix, entries, now);
    default:
        // Negative options and options above 2 give an empty string.
        return {};
    }
}

std::string LottoScoreReport(const GameRow& matrix, const EntryList& entries, const QDateTime& now)
{
    return lottoReport(matrix, entries, kScoreOption, now);
}

}

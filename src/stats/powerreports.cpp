/*
 * Builds the PowerBall statistics report. Two Tallies run over the same number range: one across
 * the five main two-character fields and one across the PowerBall field, which starts at character
 * 2 * 5 = 10. Together they give each number two sets of occurrences, shares and scores.
 * numberTexts formats these into seven texts per number, with the ball figures in brackets, and
 * powerReport orders the rows and prints two groups per line, ending with a footnote. PowerReport
 * chooses one of five fixed sort orders from the window's option number.
 */
#include "stats/powerreports.h"

#include "core/gametable.h"
#include "platform/format.h"
#include "stats/statistics.h"

#include <array>
#include <numeric>

using core::EntryList;
using core::gameByCode;

namespace stats {

namespace {

    using platform::formatNumber;

    constexpr int kMainNumbers = 5;
    constexpr Field kBallField { 2 * kMainNumbers, 2 };

    // The PowerBall figures stand in brackets beside the same number's figures among the five.
    constexpr std::string_view kBallCountPattern = "(0#)";
    constexpr std::string_view kBallSharePattern = "(00#.0%)";
    constexpr std::string_view kBallScorePattern = "(00#.0)";

    // The texts of a number in the order its group shows them.
    enum Column { kLabel, kOccurrences, kBallOccurrences, kShare, kBallShare, kScore, kBallScore, kColumns };
    // rankBy appends the text at kLabelColumn to each key, so the label must be column 0 here too.
    static_assert(kLabel == kLabelColumn);

    // Blanks in front of each column of a group after the label.
    constexpr std::array<std::size_t, kColumns> kGapBefore { 0, 7, 2, 4, 2, 4, 2 };

    // One of the five orders: the column rankBy sorts on, and the words that name the order in the
    // header.
    struct SortOrder {
        Column sortColumn; // kLabel: by number, no ranking
        const char* words;
    };

    // By the window's "Sort By" options, in their order.
    constexpr std::array<SortOrder, 5> kOrders { {
        { kLabel, "(Sorted by Number)" },
        { kOccurrences, "(Sorted by Number Occurrences)" },
        { kBallOccurrences, "(Sorted by PowerBall Occurrences)" },
        { kScore, "(Sorted by Number Score)" },
        { kBallScore, "(Sorted by PowerBall Score)" },
    } };
    // Each constant indexes kOrders and equals the window's option number.
    constexpr int kNumberOption = 0;
    constexpr int kNumberOccurOption = 1;
    constexpr int kBallOccurOption = 2;
    constexpr int kNumberScoreOption = 3;
    constexpr int kBallScoreOption = 4;

    std::string columnHeader()
    {
        // The same run of label and occurrences heading starts both halves. The blanks between the
        // parts are fixed lengths, separate from the gaps in kGapBefore.
        const std::string half = std::string("Number") + std::string(16, ' ') + "Occurrences";
        return " " + half + std::string(21, ' ') + "Score" + std::string(14, ' ') + half + std::string(20, ' ')
            + "Score";
    }

    std::vector<ValueTexts> numberTexts(const EntryList& entries)
    {
        const std::vector<Field> fields = consecutiveFields(kMainNumbers, 2);
        // The five numbers and the PowerBall come from the same range.
        const ValueRange range = numbersUpTo(gameByCode(core::Game::PowerBall)->top);
        const Tally numbers(entries, range, fields);
        // A one-element span over kBallField, so these counts come only from the PowerBall field
        // and do not depend on the counts for the five numbers.
        const Tally balls(entries, range, std::span(&kBallField, 1));

        std::vector<ValueTexts> texts;
        texts.reserve(static_cast<std::size_t>(range.highest));
        // Index n - range.lowest holds the texts for number n, which is the index the rows are
        // ranked by.
        for (int n = range.lowest; n <= range.highest; ++n) {
            texts.push_back({
                valueLabel(n, range),
                formatNumber(numbers.occurrences(n), kCountPattern),
                formatNumber(balls.occurrences(n), kBallCountPattern),
                formatNumber(numbers.percentage(n), kSharePattern),
                formatNumber(balls.percentage(n), kBallSharePattern),
                formatNumber(numbers.score(n), kScorePattern),
                formatNumber(balls.score(n), kBallScorePattern),
            });
        }
        return texts;
    }

    void appendGroup(std::string& report, const ValueTexts& t)
    {
        // Each text is preceded by its gap: none before the label, 7 before the occurrences, 2
        // before each bracketed ball figure, and 4 before the next plain figure.
        for (std::size_t column = kLabel; column < kColumns; ++column) {
            report.append(kGapBefore[column], ' ');
            report += t[column];
        }
    }

    std::string powerReport(const EntryList& entries, const SortOrder& order, const QDateTime& now)
    {
        const std::vector<ValueTexts> texts = numberTexts(entries);

        std::vector<std::size_t> places(texts.size());
        // kLabel keeps the numbers in ascending order; any other column goes through rankBy,
        // highest text first.
        if (order.sortColumn == kLabel)
            std::iota(places.begin(), places.end(), std::size_t { 0 });
        else
            places = rankBy(texts, order.sortColumn);

        std::string report
            = reportHeader("PowerBall Statistics", entryCount(entries), order.words, columnHeader(), now);
        // The order runs down the left column and on down the right one, which is one group shorter.
        const std::size_t rows = (places.size() + 1) / 2;
        // If the range holds 45 numbers there are 23 rows. Rows 0 to 21 pair places 1–22 with
        // places 24–45, and row 22 holds place 23 alone.
        report.reserve(report.size() + rows * 150 + 100);
        for (std::size_t row = 0; row < rows; ++row) {
            report.append(4, ' ');
            appendGroup(report, texts[places[row]]);
            if (row + rows < places.size()) {
                report.append(10, ' ');
                appendGroup(report, texts[places[row + rows]]);
            }
            // Here every row ends with a line feed, so the extra one that follows leaves a blank
            // line before the footnote.
            report += '\n';
        }
        report += '\n';
        report.append(55, ' ');
        // The footnote is indented 55 blanks and closes the text without a line feed.
        report += "( ) represents PowerBall number occurrences";
        return report;
    }

}

std::string PowerReport(const EntryList& entries, int sortOption, const QDateTime& now)
{
    switch (sortOption) {
    case kNumberOption:
        // Only Number is built directly. Each other option goes through its named builder, which
        // passes the matching entry of kOrders.
        return powerReport(entries, kOrders[kNumberOption], now);
    case kNumberOccurOption:
        return PowerNumberOccurReport(entries, now);
    case kBallOccurOption:
        return PowerBallOccurReport(entries, now);
    case kNumberScoreOption:
        return PowerNumberScoreReport(entries, now);
    case kBallScoreOption:
        return PowerBallScoreReport(entries, now);
    default:
        // Negative options and options above 4 give an empty string.
        return {};
    }
}

std::string PowerNumberOccurReport(const EntryList& entries, const QDateTime& now)
{
    return powerReport(entries, kOrders[kNumberOccurOption], now);
}

std::string PowerBallOccurReport(const EntryList& entries, const QDateTime& now)
{
    return powerReport(entries, kOrders[kBallOccurOption], now);
}

std::string PowerNumberScoreReport(const EntryList& entries, const QDateTime& now)
{
    return powerReport(entries, kOrders[kNumberScoreOption], now);
}

std::string PowerBallScoreReport(const EntryList& entries, const QDateTime& now)
{
    return powerReport(entries, kOrders[kBallScoreOption], now);
}

}

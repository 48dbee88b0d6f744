#pragma once

#include "core/appstate.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every statistics report counts and how it writes and ranks its figures. The family builders (digit
// games, lotto matrices, PowerBall) only choose the fields, the values, the columns and the row layout.

namespace stats {

// 1 + 2 + ... + n, and 0 for n below 1: the part of a score that grows with the occurrences. Kept wide so a
// value drawn 256 times or more (a hand-edited list, or a Pick 4 list of nearly one digit) still scores
// exactly; up to n = 255 it is the 16-bit sum that a score is defined by.
std::int32_t SumTo(std::int32_t n);

// The entries the reports read: slots 0 to 74, oldest first. Every non-empty slot counts, also one after a
// gap; the entry in slot k has the position k + 1.
inline constexpr int kReportSlots = 75;
int entryCount(const core::EntryList& entries);

// Where one value sits in an entry: the characters [start, start + width), counted from 0.
struct Field {
    int start;
    int width;
};

// The values a report counts, written in entries with `width` digits and leading zeros: the digits 0 to 9
// (width 1) or the numbers 1 to N (width 2, "01" to "N").
struct ValueRange {
    int lowest;
    int highest;
    int width;
};
inline constexpr ValueRange kDigits { 0, 9, 1 };
inline constexpr ValueRange numbersUpTo(int top) { return { 1, top, 2 }; }

// Evenly spaced fields of one width from the first character on: the digits of a Pick entry, the numbers
// of a lotto or PowerBall entry.
std::vector<Field> consecutiveFields(int count, int width, int firstStart = 0);

// The figures of every value over one set of fields of one entry list. A field whose text is not the text
// of a value (an empty slot, a short entry, "00", a number above the top, a letter) is skipped, while its
// entry still counts among the entries.
class Tally {
public:
    // The percentage of a value is its occurrences / (entries x perEntry): perEntry 1 gives the share of
    // drawings that hold it, the field count gives its share of all drawn values.
    Tally(const core::EntryList& entries, ValueRange range, std::span<const Field> fields, int perEntry = 1);

    int entries() const { return m_entries; }
    int occurrences(int value) const { return m_occurrences[index(value)]; }
    // How often the value stands in one of the fields alone (a Pick 3 digit as the 1st number), counted in the
    // same pass over the entries.
    int occurrencesIn(std::size_t field, int value) const
    {
        return m_fieldOccurrences[field * m_occurrences.size() + index(value)];
    }
    // The average position of the entries holding the value plus SumTo(occurrences): it grows fast with the
    // occurrences and, at equal occurrences, rewards recent ones. 0 for a value that never occurs.
    float score(int value) const { return m_scores[index(value)]; }
    // A fraction: 0.25 for 25 %. 0 while there are no entries.
    float percentage(int value) const { return m_percentages[index(value)]; }

private:
    std::size_t index(int value) const { return static_cast<std::size_t>(value - m_range.lowest); }

    ValueRange m_range;
    int m_entries = 0;
    std::vector<int> m_occurrences;
    std::vector<int> m_fieldOccurrences; // field by field, each as long as m_occurrences
    std::vector<float> m_scores;
    std::vector<float> m_percentages;
};

// Number patterns shared by the reports.
inline constexpr std::string_view kCountPattern = "0#"; // occurrences and column counts: 07
inline constexpr std::string_view kScorePattern = "00#.0"; // 006.5
inline constexpr std::string_view kSharePattern = "00#.0%"; // share of drawings: 040.0%
inline constexpr std::string_view kDigitSharePattern = "0#.0%"; // share of drawn digits: 33.3%

// A value's name in a row: the digit as "0" or the number as "0#", followed by "'s" (7's, 07's).
std::string valueLabel(int value, ValueRange range);

// The lines above the rows, each with its line feed: the program, the report's label line, the date and
// time, the entry count with the sort words, an empty line, the column header, an empty line.
std::string reportHeader(std::string_view labelLine, int entries, std::string_view sortWords,
    std::string_view columnHeader, const QDateTime& now);

// The texts of one value, one per column of its family, exactly as its row shows them; the label first.
using ValueTexts = std::vector<std::string>;
inline constexpr std::size_t kLabelColumn = 0;

// The values ranked for a sorted view, highest first, as indices into `values`: by the texts of the sort
// column compared as plain text, then by the label, so the higher value takes the better place (also when two
// scores show the same tenth). Every label differs, so the columns after it in a sort key could never decide
// and are left out. A row then shows its value's own texts, as cutting them back out of its key would give.
//
// A column whose texts outgrow the usual width (a score of 1000.0, a share of 100.0%) has its narrower texts
// padded in front with blanks inside the keys, so a wider figure ranks by its value instead of by its leading
// digits; while every text has the usual width the keys are the plain joined texts.
std::vector<std::size_t> rankBy(std::span<const ValueTexts> values, std::size_t sortColumn);

}

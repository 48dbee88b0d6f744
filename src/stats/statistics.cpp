#include "stats/statistics.h"

#include "platform/format.h"

#include <algorithm>
#include <cassert>
#include <numeric>

using core::EntryList;

namespace stats {

std::int32_t SumTo(std::int32_t n)
{
    std::int32_t sum = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        sum += i;
    return sum;
}

int entryCount(const EntryList& entries)
{
    return static_cast<int>(std::count_if(
        entries.begin(), entries.begin() + kReportSlots, [](const std::string& e) { return !e.empty(); }));
}

std::vector<Field> consecutiveFields(int count, int width, int firstStart)
{
    std::vector<Field> fields;
    fields.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        fields.push_back({ firstStart + i * width, width });
    return fields;
}

namespace {

    // The value a field's text stands for, or -1 when it is no value of the range.
    int valueAt(const std::string& entry, Field field, ValueRange range)
    {
        if (field.width != range.width || field.start < 0
            || entry.size() < static_cast<std::size_t>(field.start + field.width))
            return -1;
        int value = 0;
        for (int i = 0; i < field.width; ++i) {
            const char c = entry[static_cast<std::size_t>(field.start + i)];
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value >= range.lowest && value <= range.highest ? value : -1;
    }

}

Tally::Tally(const EntryList& entries, ValueRange range, std::span<const Field> fields, int perEntry)
    : m_range(range)
    , m_entries(entryCount(entries))
{
    assert(range.highest >= range.lowest);
    const auto size = static_cast<std::size_t>(range.highest - range.lowest + 1);
    m_occurrences.assign(size, 0);
    m_scores.assign(size, 0.0f);
    m_percentages.assign(size, 0.0f);

    // Field by field, so that counting one field never waits on the count just made in another. The position
    // sums are whole numbers, as the single-precision sums they stand for are exact: far below 2^24 even for a
    // full list.
    m_fieldOccurrences.assign(size * fields.size(), 0);
    std::vector<int> positionSums(size * fields.size(), 0);

    // One pass over the entries, every field of an entry read while it is at hand.
    for (int k = 0; k < kReportSlots; ++k) {
        const std::string& entry = entries[static_cast<std::size_t>(k)];
        if (entry.empty())
            continue;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const int value = valueAt(entry, fields[f], range);
            if (value < 0)
                continue;
            ++m_fieldOccurrences[f * size + index(value)];
            positionSums[f * size + index(value)] += k + 1;
        }
    }
    for (std::size_t f = 1; f < fields.size(); ++f) {
        for (std::size_t i = 0; i < size; ++i)
            positionSums[i] += positionSums[f * size + i];
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
        for (std::size_t i = 0; i < size; ++i)
            m_occurrences[i] += m_fieldOccurrences[f * size + i];
    }

    const int divisor = m_entries * perEntry;
    for (std::size_t i = 0; i < size; ++i) {
        const int occurrences = m_occurrences[i];
        if (occurrences != 0) {
            // Single precision throughout: the reports print a score to one decimal, and one halfway between two
            // tenths, such as 43 / 20, can round the other way in double precision.
            m_scores[i] = static_cast<float>(positionSums[i]) / static_cast<float>(occurrences)
                + static_cast<float>(SumTo(occurrences));
        }
        if (divisor != 0)
            m_percentages[i] = static_cast<float>(occurrences) / static_cast<float>(divisor);
    }
}

std::string valueLabel(int value, ValueRange range)
{
    return platform::formatNumber(value, range.width == 1 ? "0" : "0#") + "'s";
}

std::string reportHeader(std::string_view labelLine, int entries, std::string_view sortWords,
    std::string_view columnHeader, const QDateTime& now)
{
    std::string text;
    text.reserve(160 + columnHeader.size());
    text += " Tarvix Plenar!\n ";
    text += labelLine;
    text += "\n ";
    text += platform::shortDate(now);
    text += "     ";
    text += platform::timeText(now);
    text += "\n Number of entries: ";
    text += std::to_string(entries);
    text += "  ";
    text += sortWords;
    text += "\n\n";
    text += columnHeader;
    text += "\n\n";
    return text;
}

std::vector<std::size_t> rankBy(std::span<const ValueTexts> values, std::size_t sortColumn)
{
    std::size_t sortWidth = 0;
    for (const ValueTexts& texts : values)
        sortWidth = std::max(sortWidth, texts[sortColumn].size());

    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const ValueTexts& texts : values) {
        std::string key(sortWidth - texts[sortColumn].size(), ' ');
        key += texts[sortColumn];
        key += texts[kLabelColumn]; // one width in every report: 7's, 07's
        keys.push_back(std::move(key));
    }

    // No two keys are equal, so any sort gives the one descending order.
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
    return order;
}

}

/*
 * Draws Custom selections and writes them out as the results text. drawSelection fills positions 1
 * to the number of picks from the constants and the random range, then sorts and adds the extra
 * number. selectionsText heads the text with the settings and calls drawSelection once per
 * selection, formatting each one through selectionLine.
 */
#include "custom/customselections.h"

#include "custom/customconstants.h"
#include "custom/customsettings.h"

#include "generators/random.h"
#include "platform/format.h"
#include "platform/services.h"

#include <algorithm>

using core::AppState;
using core::CustomSettings;

namespace custom {

namespace {

    int draw(const CustomSettings& settings) { return RandomInRange(settings.LowerNumber, settings.UpperNumber); }

    // The numbers of a selection carry as many digits as the upper limit has.
    const char* numberPattern(const CustomSettings& settings)
    {
        if (settings.UpperNumber < 10)
            return "0";
        if (settings.UpperNumber < 100)
            return "0#";
        return "00#";
    }

    // Each number is followed by two spaces, and the extra number goes in brackets after five more
    // spaces, which sets it apart at the end of the line.
    std::string selectionLine(const CustomSettings& settings, const Selection& selection)
    {
        const char* pattern = numberPattern(settings);
        std::string line;
        for (int number : selection.numbers)
            line += platform::formatNumber(number, pattern) + "  ";
        if (selection.extra)
            line += "     (" + platform::formatNumber(*selection.extra, pattern) + ")";
        return line;
    }

}

Selection drawSelection(const AppState& state)
{
    const CustomSettings& settings = state.Custom;
    const int size = rangeSize(settings);
    // Picks are clamped to 0 to kMostPicks, so at most ten positions are looked up, and a count of
    // zero or less draws no numbers.
    const int picks = std::clamp(static_cast<int>(settings.CustomPicks), 0, kMostPicks);
    Selection selection;
    selection.numbers.reserve(static_cast<std::size_t>(picks));
    for (int p = 1; p <= picks; ++p) {
        if (const auto constant = positionConstant(state, p)) {
            selection.numbers.push_back(*constant);
            continue;
        }
        int value = draw(settings);
        if (settings.Repeat == 0) {
            // With at least p numbers in the range one of them is always free of the p - 1 before, so this ends.
            const auto taken = [&] {
                return std::find(selection.numbers.begin(), selection.numbers.end(), value) != selection.numbers.end();
            };
            // When the range is smaller than p, the draw is kept even if it repeats: with limits 1
            // to 3 and four picks, the fourth position may equal an earlier one.
            while (size >= p && taken())
                value = draw(settings);
        }
        selection.numbers.push_back(value);
    }
    // Sorting comes after the constants are placed, so a constant can end up at another position;
    // only an InOrder of exactly 1 sorts.
    if (settings.InOrder == 1)
        std::sort(selection.numbers.begin(), selection.numbers.end());
    if (settings.Extra == 1) {
        const auto constant = extraConstant(state);
        selection.extra = constant ? *constant : draw(settings);
    }
    return selection;
}

ResultsWidths resultsWidths(const CustomSettings& settings)
{
    const bool extra = settings.Extra == 1;
    double window = 0;
    if (settings.UpperNumber < 10)
        window = extra ? 2800 : 2500;
    else if (settings.UpperNumber < 100)
        window = extra ? 3800 : 3200;
    else
        window = extra ? 4800 : 4100;
    // The text box is 200 twips narrower than the window; for example, limits up to 99 with an
    // extra number give 3800 and 3600.
    return { window, window - 200 };
}

std::string selectionsText(const AppState& state, int count, const QLocale& locale)
{
    const CustomSettings& settings = state.Custom;
    const bool repeat = settings.Repeat == 1;
    const bool extra = settings.Extra == 1;
    const QDateTime when = platform::now();
    std::string text = "Tarvix Plenar!\n";
    // The system's own short date here, unlike the other games' texts with their fixed month/day/year.
    text += platform::systemDate(when, locale) + "     " + platform::timeText(when, locale) + '\n';
    text += anyConstant(state) ? "Constants: On\n" : "Constants: Off\n";
    text += "Number of selections: " + std::to_string(count) + '\n';
    text += '\n';
    text += "Number range: " + std::to_string(settings.LowerNumber) + " - " + std::to_string(settings.UpperNumber)
        + '\n';
    text += "Number of picks: " + std::to_string(settings.CustomPicks) + '\n';
    text += repeat ? "Numbers repeat: Yes\n" : "Numbers repeat: No\n";
    text += extra ? "Extra number: Yes\n" : "Extra number: No\n";
    text += settings.InOrder == 1 ? "Display: Numerical Order\n" : "Display: Random Order\n";
    text += '\n';
    text += "All of the below are based\n";
    text += generators::multipleBasedLine() + '\n';
    // Repeats without an extra number start each selection on a line of its own, so that text alone ends
    // without a line feed.
    const bool feedBefore = repeat && !extra;
    // The header ends the same way in both cases, and only the end of the text differs: with two
    // selections it ends "L1\nL2" when feedBefore holds and "L1\nL2\n" otherwise.
    if (!feedBefore)
        text += '\n';
    for (int i = 0; i < count; ++i) {
        const std::string line = selectionLine(settings, drawSelection(state));
        text += feedBefore ? '\n' + line : line + '\n';
    }
    return text;
}

}

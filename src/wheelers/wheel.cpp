/*
 * Draws wheeled selections from a picker and keys them so equal selections can be found. It
 * redraws until all keys differ, then formats the header and the selection text. drawDifferent
 * accepts any draw and key function, so digit and lotto games share one duplicate rule. Its
 * optional callback lets the caller yield or stop between comparisons. The formatting functions
 * only build strings; the header takes its date and time from the platform clock.
 */
#include "wheelers/wheel.h"

#include "platform/format.h"
#include "platform/services.h"

#include <algorithm>

namespace wheelers {

WheelSelection drawDigitSelection(std::span<const std::optional<int>> constants, const Picker& pick)
{
    WheelSelection selection;
    // One number per entry of constants, so the selection is exactly as long as the span.
    for (const std::optional<int>& constant : constants)
        selection.numbers.push_back(constant ? *constant : pick());
    return selection;
}

WheelSelection drawLottoSelection(std::span<const int> constants, int positions, const Picker& pick)
{
    WheelSelection selection;
    auto& numbers = selection.numbers;
    for (int k = 0; k < positions; ++k) {
        // Constants beyond positions are ignored; when there are fewer than positions, the
        // remaining places go to the picker.
        if (static_cast<std::size_t>(k) < constants.size()) {
            numbers.push_back(constants[static_cast<std::size_t>(k)]);
            continue;
        }
        int number = pick();
        // Only picked numbers are tested against earlier ones, constants included. The loop ends
        // only once the picker returns a number not yet present.
        while (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
            number = pick();
        numbers.push_back(number);
    }
    // Because sorting comes after placement, a constant does not keep the position it was entered
    // in.
    std::sort(numbers.begin(), numbers.end());
    return selection;
}

namespace {

    std::string keyOf(const WheelSelection& selection, std::string_view pattern)
    {
        std::string key;
        for (const int number : selection.numbers)
            key += platform::formatNumber(number, pattern);
        // Example: numbers 3 and 10 with extra 7 under "0#" give "031007".
        if (selection.extra)
            key += platform::formatNumber(*selection.extra, "0#");
        return key;
    }

}

std::string digitKey(const WheelSelection& selection) { return keyOf(selection, "0"); }

std::string numberKey(const WheelSelection& selection) { return keyOf(selection, "0#"); }

std::string sortedDigitKey(const WheelSelection& selection)
{
    std::string key = digitKey(selection);
    // Example: digits 3, 0, 9 give "309", sorted "039"; 9, 0, 3 give the same key.
    std::sort(key.begin(), key.end());
    return key;
}

std::vector<WheelSelection> drawDifferent(int count, const std::function<WheelSelection()>& draw,
    const std::function<std::string(const WheelSelection&)>& keyOf, const std::function<bool()>& beforeComparison)
{
    std::vector<WheelSelection> selections;
    std::vector<std::string> keys;
    // All selections are drawn before any comparison, so the first draws may contain duplicates.
    for (int k = 0; k < count; ++k) {
        selections.push_back(draw());
        keys.push_back(keyOf(selections.back()));
    }
    const std::size_t n = selections.size();
    bool restart = true;
    while (restart) {
        restart = false;
        // Both loops stop as soon as restart is set, so the next pass begins again at pair (0, 1).
        for (std::size_t i = 0; i < n && !restart; ++i) {
            for (std::size_t j = i + 1; j < n && !restart; ++j) {
                // An empty vector tells the caller that the scan was stopped.
                if (beforeComparison && !beforeComparison())
                    return {};
                if (keys[j] != keys[i])
                    continue;
                // The new j is checked only against i here; any clash with another selection is
                // found on the restarted pass.
                do {
                    selections[j] = draw();
                    keys[j] = keyOf(selections[j]);
                } while (keys[j] == keys[i]);
                restart = true;
            }
        }
    }
    return selections;
}

std::string wheelHeader(const WheelHeader& header)
{
    const QDateTime when = platform::now();
    std::string text = "Tarvix Plenar!\n";
    text += header.title + '\n';
    text += platform::shortDate(when) + "     " + platform::timeText(when) + '\n';
    // Only a non-empty count line gets a blank line before it.
    if (!header.countLine.empty())
        text += '\n' + header.countLine + '\n';
    text += header.constantsOn ? "Constants: On\n" : "Constants: Off\n";
    text += "\nNumbers Wheeled:\n";
    for (const std::string& line : header.poolLines)
        text += line + '\n';
    text += '\n' + std::to_string(header.selections) + " Selections\n\n";
    return text;
}

std::string poolLine(std::span<const int> numbers, std::string_view pattern, std::string_view after)
{
    std::string line;
    for (const int number : numbers) {
        line += platform::formatNumber(number, pattern);
        line += after;
    }
    return line;
}

std::string selectionLine(const WheelSelection& selection, LineStyle style)
{
    std::string line;
    for (std::size_t k = 0; k < selection.numbers.size(); ++k) {
        const int number = selection.numbers[k];
        switch (style) {
        case LineStyle::Digits:
            // Example: 3, 0, 9 under Digits give "3 - 0 - 9"; Joined pads each number to two
            // digits, as in "03 - 10".
            line += (k ? " - " : "") + platform::formatNumber(number, "0");
            break;
        case LineStyle::Joined:
            line += (k ? " - " : "") + platform::formatNumber(number, "0#");
            break;
        case LineStyle::Spaced:
            // Spaced leaves two blanks after the last number too, before any extra.
            line += platform::formatNumber(number, "0#") + "  ";
            break;
        }
    }
    if (selection.extra)
        line += "     (" + platform::formatNumber(*selection.extra, "0#") + ")";
    return line;
}

std::string selectionLines(std::span<const WheelSelection> selections, LineStyle style)
{
    std::string text;
    for (const WheelSelection& selection : selections)
        text += selectionLine(selection, style) + '\n';
    return text;
}

}

// Any settings file, any stored settings text, and any number written as text: reading never fails, the main
// window's two settings stay within what their readers promise, and what the program writes reads back
// unchanged, leaving the other settings of the file as they were. The settings file can hold anything a user or
// another program left there, and the start must get past it.
//
// Input: the whole input is read as a settings file and as a stored text (as UTF-8 and as UTF-16), and its
// first bytes also give a double, a 16-bit number and a colour to write as text, with blanks put into that text
// where later bytes say.

#include "platform/numeric.h"
#include "platform/settingsfile.h"
#include "shell/shellsettings.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

template <typename T> T take(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    T value {};
    if (at < size)
        std::memcpy(&value, data + at, std::min(sizeof value, size - at));
    return value;
}

void checkStored(const QString& stored)
{
    const double value = platform::numericValue(stored.toStdString());
    require(!std::isnan(value));
    (void)shell::readStatusBar(stored); // any 16-bit value is a setting the bar can read
    require(shell::readColour(stored) <= 0xffffffu);
    if (stored.isEmpty())
        require(shell::readStatusBar(stored) == 1); // a missing setting shows the bar
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // A text without an ASCII digit holds no number; only a minus sign can make one negative.
    const double raw = platform::numericValue(bytes);
    require(!std::isnan(raw));
    if (bytes.find_first_of("0123456789") == std::string_view::npos)
        require(raw == 0);
    if (raw < 0)
        require(bytes.find('-') != std::string_view::npos);

    checkStored(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(size)));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    checkStored(QString::fromStdU16String(units)); // unpaired surrogates included

    // The input as the settings file: its "Color" reads as some text, and a change of it reads back while the
    // other setting keeps its value, or is refused where the file's last value would take the new line in.
    const QString section = QStringLiteral("Settings");
    const auto colourStored = platform::iniValue(bytes, section, shell::kColorKey);
    if (colourStored)
        checkStored(*colourStored);
    const auto barStored = platform::iniValue(bytes, section, shell::kStatusBarKey);
    const QString colourWritten = shell::colourText(take<std::uint32_t>(data, size, 0) & 0xffffff);
    if (const auto changed = platform::withIniValue(bytes, section, shell::kColorKey, colourWritten)) {
        require(platform::iniValue(*changed, section, shell::kColorKey) == colourWritten);
        require(platform::iniValue(*changed, section, shell::kStatusBarKey) == barStored);
        // A second change of the same key replaces the first, in place.
        const auto again = platform::withIniValue(*changed, section, shell::kColorKey, colourWritten);
        require(again && *again == *changed);
    }

    // Whole numbers are clamped to 16 bits and otherwise rounded to the nearest.
    const double any = take<double>(data, size, 0);
    const std::int16_t clamped = platform::clampToInt16(any);
    if (std::isnan(any))
        require(clamped == 0);
    else if (any <= -32768.0)
        require(clamped == -32768);
    else if (any >= 32767.0)
        require(clamped == 32767);
    else
        require(std::fabs(clamped - any) <= 0.5);

    // Any finite double written in full reads back exactly, with blanks anywhere in it and anything that cannot
    // continue a number after it.
    if (std::isfinite(any)) {
        char written[40];
        std::snprintf(written, sizeof written, "%.17g", any);
        std::string text = written;
        for (std::size_t at = 8; at < std::min<std::size_t>(size, 16); ++at) {
            static constexpr char kBlanks[] = { ' ', '\t', '\n', '\r' };
            text.insert(data[at] % (text.size() + 1), 1, kBlanks[data[at] % 4]);
        }
        static constexpr const char* kTails[] = { "", "x", ",5", "$", "; 7" };
        text += kTails[take<std::uint8_t>(data, size, 16) % 5];
        require(platform::numericValue(text) == any);
    }

    // The two settings as the program writes them read back as written.
    const auto bar = take<std::int16_t>(data, size, 0);
    require(shell::readStatusBar(QString::number(bar)) == bar);
    require(shell::readColour(shell::kDefaultColourText) == shell::kDefaultColour);
    const auto colour = take<std::uint32_t>(data, size, 0);
    const std::uint32_t stored = shell::readColour(shell::colourText(colour));
    require(stored == (colour <= 0xffffffu ? colour : shell::kDefaultColour));
    const int red = colour & 0xff, green = (colour >> 8) & 0xff, blue = (colour >> 16) & 0xff;
    const std::uint32_t mixed = shell::colourValue(red, green, blue);
    require(shell::redOf(mixed) == red && shell::greenOf(mixed) == green && shell::blueOf(mixed) == blue);
    return 0;
}

/*
 * Turns the stored text of the two main-window settings into numbers and back, packing a colour as
 * red | green << 8 | blue << 16.
 */
#include "shell/shellsettings.h"

#include "platform/numeric.h"

namespace shell {

std::int16_t readStatusBar(const QString& stored)
{
    if (stored.isEmpty())
        return 1;
    return platform::clampToInt16(platform::numericValue(stored.toStdString()));
}

std::uint32_t readColour(const QString& stored)
{
    const double value = platform::roundHalfEven(platform::numericValue(stored.toStdString()));
    // The range test is written negated so that a NaN value, which fails both comparisons, also
    // falls back to mid grey.
    if (!(value >= 0.0 && value <= 16777215.0))
        return kDefaultColour;
    return static_cast<std::uint32_t>(value);
}

std::uint32_t colourValue(int red, int green, int blue)
{
    // Each part is masked to one byte, so 300 counts as 44. For example, (128, 128, 128) packs to
    // 0x808080, which is 8421504, the default text.
    return static_cast<std::uint32_t>(red & 0xff) | static_cast<std::uint32_t>(green & 0xff) << 8
        | static_cast<std::uint32_t>(blue & 0xff) << 16;
}

QString colourText(std::uint32_t value) { return QString::number(value); }

}

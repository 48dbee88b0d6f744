#pragma once

#include <QString>

#include <cstdint>

// The two settings of the main window, read so that nothing a user or another program left in the store can
// stop the start: any text reads as some number, and a number of no use gives a sensible default.
namespace shell {

inline const QString kStatusBarKey = QStringLiteral("StatusBar");
inline const QString kColorKey = QStringLiteral("Color");

// Mid grey, as the "Color" setting stores it (red in the low byte).
inline constexpr std::uint32_t kDefaultColour = 0x808080;
inline const QString kDefaultColourText = QStringLiteral("8421504");

// The stored "StatusBar" as a whole number: 1 when missing, else its leading number rounded and kept within
// 16 bits. The bar shows only for 1.
std::int16_t readStatusBar(const QString& stored);
// The stored "Color": its leading number rounded, or mid grey when that is no 24-bit colour.
std::uint32_t readColour(const QString& stored);

// A colour as the setting stores it, red in the low byte, and back.
std::uint32_t colourValue(int red, int green, int blue);
inline int redOf(std::uint32_t value) { return static_cast<int>(value & 0xff); }
inline int greenOf(std::uint32_t value) { return static_cast<int>((value >> 8) & 0xff); }
inline int blueOf(std::uint32_t value) { return static_cast<int>((value >> 16) & 0xff); }
QString colourText(std::uint32_t value);

}

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Every size and position of the program's windows is given in twips; at 96 dpi a pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect rectFromTwips(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QSize sizeFromTwips(double width, double height) { return QSize(toPixels(width), toPixels(height)); }

// The primary screen in pixels; without one (no display), the smallest screen the windows are laid out for.
QRect screenGeometry();
// The primary screen in twips.
QSize screenSizeTwips();

}

#pragma once

#include <QColor>

// The colours the program's style and several windows paint with, one scheme for every window whatever the
// desktop's, since the windows' bevels and captions were designed in them.
namespace platform {

// The face of buttons, panels and dialog backgrounds.
inline constexpr QColor kButtonFace(0xc0, 0xc0, 0xc0);
// The lit outer and inner edges of a raised control.
inline constexpr QColor kButtonHighlight(0xff, 0xff, 0xff);
inline constexpr QColor kButtonLight(0xdf, 0xdf, 0xdf);
// The shadow under raised controls, and the dark outer line below it.
inline constexpr QColor kButtonShadow(0x80, 0x80, 0x80);
inline constexpr QColor kButtonDarkShadow(0x00, 0x00, 0x00);
// Inside text boxes and lists.
inline constexpr QColor kWindowBackground(0xff, 0xff, 0xff);
// Selected text and menu items.
inline constexpr QColor kHighlight(0x00, 0x00, 0x80);
inline constexpr QColor kHighlightText(0xff, 0xff, 0xff);
// Title bars: the active window's, and every other one's.
inline constexpr QColor kActiveCaption(0x00, 0x00, 0x80);
inline constexpr QColor kActiveCaptionText(0xff, 0xff, 0xff);
inline constexpr QColor kInactiveCaption(0x80, 0x80, 0x80);
inline constexpr QColor kInactiveCaptionText(0xc0, 0xc0, 0xc0);

}

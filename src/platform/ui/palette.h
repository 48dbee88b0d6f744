#pragma once

#include <QColor>

// The desktop's greys that several windows paint with, as the era's default colour scheme has them.
namespace platform {

// The face of buttons, panels and dialog backgrounds.
inline constexpr QColor kButtonFace(0xc0, 0xc0, 0xc0);
// The shadow under raised controls.
inline constexpr QColor kButtonShadow(0x80, 0x80, 0x80);

}

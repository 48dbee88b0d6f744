#pragma once

#include <QStyle>

#include <array>

namespace platform {

// The platform style's pictures that every main window or child window asks for as it is made, and shows only
// when a bar runs out of room or a child window's system menu opens: the bars' extension arrows and the
// title-bar buttons of that menu. Each is a set of picture files to read and decode, so the program's style
// hands them out as pictures made the first time they are drawn or measured.
inline constexpr std::array kPicturesMadeWhenShown {
    QStyle::SP_ToolBarHorizontalExtensionButton,
    QStyle::SP_ToolBarVerticalExtensionButton,
    QStyle::SP_TitleBarMenuButton,
    QStyle::SP_TitleBarMinButton,
    QStyle::SP_TitleBarMaxButton,
    QStyle::SP_TitleBarCloseButton,
    QStyle::SP_TitleBarNormalButton,
    QStyle::SP_TitleBarShadeButton,
    QStyle::SP_TitleBarUnshadeButton,
    QStyle::SP_TitleBarContextHelpButton,
};

// Makes the program's look the application's: on top of the platform's own style, the few things the era's
// controls did differently.
void installProgramStyle();

}

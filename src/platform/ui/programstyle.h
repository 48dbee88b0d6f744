#pragma once

#include <QStyle>

#include <array>

class QWidget;

namespace platform {

// The base style's pictures that every main window or child window asks for as it is made, and shows only
// when a bar runs out of room or a child window's system menu opens: the bars' extension arrows and the
// title-bar buttons of that menu. Each is a picture to read and decode, so the program's style hands them out
// as pictures made the first time they are drawn or measured.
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

// Title bar heights at 96 dots per inch, of the windows inside the main window and of those that draw their own:
// a full caption, and a tool window's narrow one.
inline constexpr int kTitleHeight = 18;
inline constexpr int kToolTitleHeight = 15;

// Tells the style that a child window's frame (its sub-window) wears a tool window's narrow title bar.
void markToolTitleBar(QWidget* frame);

// Makes the program's look the application's, one look whatever the desktop's: the classic style's 3-D
// controls in the era's colours, with the few things the era's controls did differently on top.
void installProgramStyle();

}

/*
 * Defines the please-wait child window, a captionless grey panel carrying one line of text, and
 * the two calls that open and close it by its registered name.
 */
#include "shell/ui/pleasewaitwindow.h"

#include "core/families.h"

#include "shell/ui/windowparts.h"
#include "shell/ui/windowregistry.h"

#include "platform/ui/controls.h"
#include "platform/ui/palette.h"
#include "platform/ui/twips.h"

using platform::windowFont;

namespace shell {

PleaseWaitWindow::PleaseWaitWindow()
    : ChildWindow(QString::fromLatin1(core::windows::Calculate), Border::DialogNoCaption)
{
    // The panel has the window's own size in twips, so it fills the window completely.
    setSizeTwips(3375, 435);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, platform::kButtonFace);
    setPalette(grey);
    setAutoFillBackground(true);
    panel(this, QStringLiteral("SSPanel1"), QStringLiteral("Processing Selections...please wait"), 0, 0, 3375, 435,
        windowFont(8.25));
}

void PleaseWaitWindow::loaded()
{
    const QSize screen = platform::screenSizeTwips();
    // Centred across and 200 twips down: on a screen 15360 twips wide, an outer width of 3375
    // gives x = (15360 − 3375) / 2 = 5992.
    moveTwips((screen.width() - outerWidthTwips()) / 2, 200);
}

void showCalculate() { showWindow(QString::fromLatin1(core::windows::Calculate)); }

void closeCalculate()
{
    // Closing when the window is not open does nothing.
    if (platform::ChildWindow* window = findWindow(QString::fromLatin1(core::windows::Calculate)))
        window->closeWindow();
}

}

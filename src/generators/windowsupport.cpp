/*
 * Measures the main window in twips, from the MDI area's top-level frame or else the whole screen,
 * and centres a child window within it.
 */
#include "windowsupport.h"

#include "platform/childwindow.h"
#include "platform/twips.h"

#include <QMdiArea>

namespace generators {

QSizeF mainWindowSizeTwips()
{
    if (QMdiArea* area = platform::ChildWindow::mdiArea()) {
        const QSize outer = area->window()->frameGeometry().size();
        return QSizeF(platform::toTwips(outer.width()), platform::toTwips(outer.height()));
    }
    return platform::screenSizeTwips();
}

void centreInMainWindow(platform::ChildWindow* window)
{
    const QSizeF main = mainWindowSizeTwips();
    // e.g. a 12000-twip-wide main window and a 4000-twip-wide child give a left edge of 4000.
    window->moveTwips((main.width() - window->widthTwips()) / 2, (main.height() - window->heightTwips()) / 2);
}

}

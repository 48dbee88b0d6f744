/*
 * Centres the tracker's child windows and dialogs on the main window, which is found as the
 * top-level window of the MDI area. Without one, the screen is used instead.
 */
#include "placement.h"

#include "platform/childwindow.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace tracker {

namespace {

    QWidget* mainWindow()
    {
        QMdiArea* area = platform::ChildWindow::mdiArea();
        return area ? area->window() : nullptr;
    }

}

QSize mainWindowTwips()
{
    if (const QWidget* main = mainWindow()) {
        // frameGeometry includes the frame and title bar, so this is an outer size, as outerTwips
        // measures.
        const QSize size = main->frameGeometry().size();
        return QSize(platform::toTwips(size.width()), platform::toTwips(size.height()));
    }
    return platform::screenSizeTwips();
}

QSize outerTwips(const platform::ChildWindow* window)
{
    // Inside the MDI area, the sub-window is the outer frame. A window without one measures
    // itself.
    const QWidget* frame = window->subWindow() ? static_cast<const QWidget*>(window->subWindow()) : window;
    return QSize(platform::toTwips(frame->width()), platform::toTwips(frame->height()));
}

void centreOnMainWindow(platform::ChildWindow* window)
{
    const QSize main = mainWindowTwips();
    const QSize own = outerTwips(window);
    // Example: a main window 12000 twips wide and a child 8000 twips wide give a left offset of
    // 2000.
    window->moveTwips((main.width() - own.width()) / 2.0, (main.height() - own.height()) / 2.0);
}

void centreDialogOnMainWindow(QWidget* dialog)
{
    const QWidget* main = mainWindow();
    QRect reference = main ? main->frameGeometry() : QRect();
    if (!main) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // This works in pixels rather than twips, because a dialog is placed by screen position.
        // 1024×768 is assumed when no primary screen is reported.
        reference = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    }
    const QSize own = dialog->frameGeometry().size();
    dialog->move(reference.x() + (reference.width() - own.width()) / 2,
        reference.y() + (reference.height() - own.height()) / 2);
}

}

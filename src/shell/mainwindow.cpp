/*
 * Builds the main window around an MDI area with a mid-grey background, hands that area to
 * platform::ChildWindow for this window's lifetime, and sizes the window to the primary screen.
 */
#include "mainwindow.h"

#include "platform/childwindow.h"
#include "platform/services.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

MDIVaravoreziv::MDIVaravoreziv(QWidget* parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIVaravoreziv"));
    setWindowTitle(platform::kProgramTitle);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdiArea);
    platform::ChildWindow::setMdiArea(m_mdiArea);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

// Clears the area held by ChildWindow, since that area is a child of this window and is destroyed
// along with it.
MDIVaravoreziv::~MDIVaravoreziv() { platform::ChildWindow::setMdiArea(nullptr); }

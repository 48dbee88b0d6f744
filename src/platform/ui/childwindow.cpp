#include "platform/ui/childwindow.h"

#include "platform/ui/controls.h"
#include "platform/ui/modality.h"
#include "platform/ui/palette.h"
#include "platform/ui/programstyle.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

    // The raised edge of a fixed dialog border.
    constexpr int kEdge = 2;

    QPointer<QMdiArea>& area()
    {
        static QPointer<QMdiArea> a;
        return a;
    }

    std::vector<ChildWindow*>& registry()
    {
        static std::vector<ChildWindow*> windows;
        return windows;
    }

    // The thin raised edge of a fixed dialog border, drawn by the window itself where its frame has no title bar.
    class DialogEdge : public QFrame {
    public:
        explicit DialogEdge(QWidget* window)
            : QFrame(window)
        {
            setFrameStyle(QFrame::WinPanel | QFrame::Raised);
            // The window's background keeps its mouse moves (they clear the status line).
            setAttribute(Qt::WA_TransparentForMouseEvents);
            window->installEventFilter(this);
            follow();
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == parent() && event->type() == QEvent::Resize)
                follow();
            return QFrame::eventFilter(watched, event);
        }

    private:
        void follow()
        {
            setGeometry(parentWidget()->rect());
            lower();
        }
    };

    // The title bar of a window of its own whose design has a caption but no button on it. Window managers draw
    // a close button on every title bar they make (openbox whatever the window asks of it), so such a window
    // has no frame from the window manager and carries this bar instead: its caption, the era's caption
    // colours, and a drag that moves the window.
    class CaptionBar : public QLabel {
    public:
        CaptionBar(QWidget* window, int height)
            : QLabel(window)
        {
            setObjectName(QStringLiteral("caption"));
            setFont(windowFont(8.25, true));
            setIndent(3);
            setAutoFillBackground(true);
            setText(window->windowTitle());
            setFixedHeight(height);
            window->installEventFilter(this);
            follow();
            colour();
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == parent()) {
                switch (event->type()) {
                case QEvent::WindowTitleChange:
                    setText(parentWidget()->windowTitle());
                    fitCaption(this);
                    break;
                case QEvent::ActivationChange:
                    colour();
                    break;
                case QEvent::Resize:
                    follow();
                    break;
                default:
                    break;
                }
            }
            return QLabel::eventFilter(watched, event);
        }

        void mousePressEvent(QMouseEvent* event) override
        {
            if (event->button() != Qt::LeftButton)
                return;
            // The bar moves the window itself rather than handing the drag to the window manager: a drag the
            // manager starts after the button is already up (a quick flick) goes on without it, holding the
            // keyboard and carrying the window with the mouse until the next click. The bar keeps the mouse
            // from the press to the release whatever the pace.
            m_grab = mapTo(window(), event->position().toPoint());
            m_dragging = true;
            window()->activateWindow();
        }

        void mouseMoveEvent(QMouseEvent* event) override
        {
            if (!m_dragging || !(event->buttons() & Qt::LeftButton))
                return;
            // Taken from the mouse alone (where it is on the screen, where it held the window), never from where
            // the window is believed to be, and kept whole on the screen under the mouse.
            const QPoint mouse = event->globalPosition().toPoint();
            QWidget* dialog = window();
            QPoint place = mouse - m_grab;
            const QScreen* screen = QGuiApplication::screenAt(mouse);
            if (!screen)
                screen = dialog->screen();
            if (screen) {
                const QRect room = screen->availableGeometry();
                const QSize size = dialog->frameGeometry().size();
                place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - size.width())));
                place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - size.height())));
            }
            dialog->move(place);
        }

        void mouseReleaseEvent(QMouseEvent*) override { m_dragging = false; }

    private:
        void follow()
        {
            setGeometry(kEdge, kEdge, parentWidget()->width() - 2 * kEdge, height());
            fitCaption(this);
        }

        void colour()
        {
            // Active: white on navy; inactive: light grey on dark grey, the colours of the child windows' title bars,
            // so that every caption on the screen tells alike which window has the keyboard.
            const bool active = parentWidget()->isActiveWindow();
            QPalette colours = palette();
            colours.setColor(QPalette::Window, active ? kActiveCaption : kInactiveCaption);
            colours.setColor(QPalette::WindowText, active ? kActiveCaptionText : kInactiveCaptionText);
            setPalette(colours);
        }

        QPoint m_grab;
        bool m_dragging = false;
    };

    // The window menu of a window inside the main window holds the era's entries alone. Qt adds "Stay on Top",
    // which a window inside another has no use for, and gives Close the platform's close keys, Ctrl+W among
    // them: the main window's menus have that key for the word processor, and a key claimed twice does nothing.
    // Close keeps Ctrl+F4 alone, a key no menu of the main window takes.
    void keepEraEntries(QMdiSubWindow* window)
    {
        QMenu* menu = window->systemMenu();
        if (!menu)
            return;
        const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
        for (QAction* entry : menu->actions()) {
            if (entry->isCheckable()) {
                // Taken out of the menu and out of the window's keys; Qt still holds the entry and updates it.
                menu->removeAction(entry);
                window->removeAction(entry);
            } else if (!entry->shortcuts().isEmpty() && entry->shortcuts() == closeKeys) {
                entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
            }
        }
    }

    bool drawsOwnCaption(WindowBorder border)
    {
        return border == WindowBorder::FixedNoControlBox || border == WindowBorder::ToolWindow;
    }

    // The controls were placed by their twips from the window's top left corner, and the twips count from the
    // inside of the frame: the frame a window draws itself lies around that inside, so the controls move in by
    // the frame's width (and under the window's own title bar) before the window is first seen.
    void moveInsideFrame(QWidget* window)
    {
        const QPoint origin = window->contentsRect().topLeft();
        if (origin.isNull())
            return;
        for (QObject* child : window->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && !control->isWindow() && !dynamic_cast<DialogEdge*>(control)
                && !dynamic_cast<CaptionBar*>(control))
                control->move(control->pos() + origin);
        }
    }

}

QWidget* firstInTabOrder(QWidget* window)
{
    if (!window)
        return nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
            return w;
    }
    return nullptr;
}

ChildWindow::ChildWindow(const QString& name, Border border)
    : m_border(border)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    if (border == Border::DialogNoCaption) {
        // The sub-window has no frame of its own here: the window draws its edge around its inside.
        new DialogEdge(this);
        setContentsMargins(kEdge, kEdge, kEdge, kEdge);
    }
}

ChildWindow::~ChildWindow()
{
    auto& windows = registry();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void ChildWindow::setMdiArea(QMdiArea* mdi) { area() = mdi; }

QMdiArea* ChildWindow::mdiArea() { return area(); }

std::vector<ChildWindow*> ChildWindow::openWindows() { return registry(); }

ChildWindow* ChildWindow::findOpen(const QString& name)
{
    for (ChildWindow* w : registry()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

void ChildWindow::setSizeTwips(double width, double height)
{
    setFixedSize(sizeFromTwips(width, height).grownBy(contentsMargins()));
    if (m_subWindow)
        m_subWindow->adjustSize();
}

double ChildWindow::widthTwips() const { return toTwips(contentsRect().width()); }

double ChildWindow::heightTwips() const { return toTwips(contentsRect().height()); }

void ChildWindow::moveTwips(double left, double top)
{
    m_position = QPoint(toPixels(left), toPixels(top));
    m_positioned = true;
    applyGeometry();
}

double ChildWindow::outerWidthTwips() const { return toTwips(m_subWindow ? m_subWindow->width() : width()); }

double ChildWindow::outerHeightTwips() const { return toTwips(m_subWindow ? m_subWindow->height() : height()); }

QSizeF ChildWindow::mainWindowSizeTwips()
{
    if (area()) {
        const QSize outer = area()->window()->frameGeometry().size();
        return QSizeF(toTwips(outer.width()), toTwips(outer.height()));
    }
    return screenSizeTwips();
}

void ChildWindow::centreInMainWindow()
{
    const QSizeF main = mainWindowSizeTwips();
    moveTwips((main.width() - outerWidthTwips()) / 2, (main.height() - outerHeightTwips()) / 2);
}

double ChildWindow::leftTwips() const { return toTwips(m_subWindow ? m_subWindow->x() : m_position.x()); }

double ChildWindow::topTwips() const { return toTwips(m_subWindow ? m_subWindow->y() : m_position.y()); }

void ChildWindow::applyGeometry()
{
    if (!m_subWindow)
        return;
    m_subWindow->adjustSize();
    if (m_positioned)
        m_subWindow->move(m_position);
}

namespace {

    // The title bar and buttons a border has, on a window inside the main window and on a dialog alike.
    Qt::WindowFlags frameHints(WindowBorder border)
    {
        switch (border) {
        case WindowBorder::FixedDialog:
            return Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        case WindowBorder::FixedNoControlBox:
        case WindowBorder::ToolWindow:
            return Qt::WindowTitleHint;
        case WindowBorder::DialogNoCaption:
        case WindowBorder::None:
            break;
        }
        return Qt::FramelessWindowHint;
    }

}

void ChildWindow::load()
{
    if (!m_controlsInside) {
        moveInsideFrame(this);
        m_controlsInside = true;
    }
    if (m_subWindow || !area())
        return;
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | frameHints(m_border);
    if (m_border == Border::ToolWindow)
        flags |= Qt::Tool;
    // Marked before it holds the window, which sizes it by its title bar's height.
    auto* frame = new QMdiSubWindow(nullptr, flags);
    if (m_border == Border::ToolWindow)
        markToolTitleBar(frame);
    frame->setWidget(this);
    m_subWindow = area()->addSubWindow(frame, flags);
    m_subWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_subWindow->installEventFilter(this);
    if (flags & Qt::FramelessWindowHint) {
        m_subWindow->setWindowFlags(flags);
    }
    keepEraEntries(m_subWindow);
    registry().push_back(this);
    applyGeometry();
    loaded();
}

void ChildWindow::showChild()
{
    load();
    if (!m_subWindow) {
        show();
        return;
    }
    m_subWindow->show();
    m_subWindow->raise();
    if (area())
        area()->setActiveSubWindow(m_subWindow);
    // Keys work at once: Enter or Space presses the focused button without a Tab first.
    QWidget* chosen = focusWidget();
    if (!chosen || chosen == this || !isAncestorOf(chosen))
        chosen = firstInTabOrder(this);
    if (chosen)
        chosen->setFocus(Qt::OtherFocusReason);
    else
        setFocus();
}

bool ChildWindow::focusNextPrevChild(bool next)
{
    // Tab goes round the window's own controls, as in a window of its own, instead of wandering off into the
    // other windows and the main window's bars.
    std::vector<QWidget*> stops;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this))
            stops.push_back(w);
    }
    if (stops.empty())
        return false;
    const auto current = std::find(stops.begin(), stops.end(), focusWidget());
    std::size_t target = 0;
    if (current == stops.end())
        target = next ? 0 : stops.size() - 1;
    else {
        const auto at = static_cast<std::size_t>(current - stops.begin());
        target = next ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
    }
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool ChildWindow::closeWindow()
{
    // The program's own request: it knows which windows its modal window still needs.
    const bool before = m_closingByProgram;
    m_closingByProgram = true;
    const QPointer<ChildWindow> self(this);
    const bool closed = m_subWindow ? m_subWindow->close() : close();
    if (self)
        self->m_closingByProgram = before;
    return closed;
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_subWindow
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)) {
        // The caption follows the main window's activation (the style draws it so), and the sub-window repaints
        // it on its own only when it is activated among the other child windows.
        m_subWindow->update(QRect(0, 0, m_subWindow->width(), m_subWindow->contentsRect().top()));
    }
    if (watched == m_subWindow && event->type() == QEvent::Hide) {
        // The workspace reckons its scroll bars again when a window moves or is deleted, and a closed window is
        // deleted only at the next turn of the event loop, which a dialog opened at once holds off: told of a
        // move now, it reckons without the hidden window and leaves no scroll bar for it. The workspace's filter on
        // the whole application is what sees this move: the one it put on the window is gone by the time it hides.
        QMoveEvent moved(m_subWindow->pos(), m_subWindow->pos());
        QCoreApplication::sendEvent(m_subWindow, &moved);
    }
    if (watched == m_subWindow && event->type() == QEvent::Close && !m_unloaded) {
        if (!m_closingByProgram && blockedByModal(this)) {
            event->ignore();
            return true;
        }
        if (!queryUnload()) {
            event->ignore();
            return true;
        }
        m_unloaded = true;
        auto& windows = registry();
        windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
        unload();
        emit closed();
    }
    return QWidget::eventFilter(watched, event);
}

DialogWindow::DialogWindow(const QString& name, Border border, QWidget* parent)
    : QDialog(parent)
    , m_border(border)
{
    setObjectName(name);
    if (drawsOwnCaption(border)) {
        setWindowFlags((border == Border::ToolWindow ? Qt::Tool : Qt::Dialog) | Qt::FramelessWindowHint);
        new DialogEdge(this);
        auto* caption = new CaptionBar(this, border == Border::ToolWindow ? kToolTitleHeight : kTitleHeight);
        setContentsMargins(kEdge, kEdge + caption->height(), kEdge, kEdge);
    } else {
        setWindowFlags(
            (border == Border::ToolWindow ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint | frameHints(border));
        if (border == Border::DialogNoCaption) {
            new DialogEdge(this);
            setContentsMargins(kEdge, kEdge, kEdge, kEdge);
        }
    }
    setModal(true);
}

void DialogWindow::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    if (opening && !m_controlsInside) {
        moveInsideFrame(this);
        m_controlsInside = true;
    }
    QDialog::setVisible(visible);
    if (!opening)
        return;
    if (QWindow* handle = windowHandle(); handle && (windowFlags() & Qt::FramelessWindowHint)) {
        m_placement = geometry().topLeft();
        if (handle->isExposed())
            settlePosition();
        else
            handle->installEventFilter(this);
    }
    QWidget* chosen = focusWidget();
    if (!chosen || chosen == this || !isAncestorOf(chosen)) {
        if (QWidget* first = firstInTabOrder(this))
            first->setFocus(Qt::OtherFocusReason);
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        settlePosition();
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::settlePosition()
{
    // A window manager takes the window into a frame of its own as it maps it, and Qt reads the window's place
    // from the server when it hears of its last move before the mapping. Read while the frame is still on its
    // way, that place is the frame's starting corner (the screen's top left under openbox), and Qt goes on
    // believing it: message boxes centred on the window, a drag by its caption and assistive technology all
    // miss the window. Once the window is on the screen, the place is asked for again where Qt does not see the
    // window where it was put; the window manager answers with the true one.
    const std::optional<QPoint> placement = std::exchange(m_placement, std::nullopt);
    QWindow* handle = windowHandle();
    if (!placement || !handle)
        return;
    if (handle->position() != *placement)
        handle->setPosition(*placement);
    if (geometry().topLeft() != *placement)
        move(*placement);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape is the Cancel button's key; a window that closes only through OK keeps it from closing the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !m_escapeCloses) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::setSizeTwips(double width, double height)
{
    setFixedSize(sizeFromTwips(width, height).grownBy(contentsMargins()));
}

void DialogWindow::centreOnMainWindow()
{
    const QWidget* main = area() ? area()->window() : nullptr;
    if (!main) {
        centreOnScreen();
        return;
    }
    const QRect reference = main->frameGeometry();
    const QSize own = frameGeometry().size();
    move(
        reference.x() + (reference.width() - own.width()) / 2, reference.y() + (reference.height() - own.height()) / 2);
}

void DialogWindow::centreOnScreen()
{
    const QRect area = screenGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

}

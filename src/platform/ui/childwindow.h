#pragma once

#include <QDialog>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace platform {

// How a window is framed; the windows inside the main window and the ones of their own choose alike.
enum class WindowBorder {
    FixedDialog, // title bar and close box, fixed size
    FixedNoControlBox, // title bar without any button, fixed size
    ToolWindow, // a tool window's narrow title bar without any button, fixed size
    DialogNoCaption, // no title bar: a thin raised dialog edge, fixed size
    None, // nothing around the window at all
};

// A window inside the main window. Its size (of the area inside its frame) and its position are given in
// twips, and it closes for good: showing it again means making it anew, with its opening steps run again.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    using Border = WindowBorder;

    explicit ChildWindow(const QString& name, Border border = Border::FixedDialog);
    ~ChildWindow() override;

    Border border() const { return m_border; }

    // The area every child window opens in; set once by the main window.
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();

    // Windows open now, in the order they were opened.
    static std::vector<ChildWindow*> openWindows();
    // The open window of that name, or null.
    static ChildWindow* findOpen(const QString& name);

    // Size inside the frame, so every control placed by its twips stays in view. A window that draws its own
    // edge grows by it, and its controls move inside it as the window loads: its inside is contentsRect().
    void setSizeTwips(double width, double height);
    double widthTwips() const;
    double heightTwips() const;
    // Size with the frame and title bar, in twips; until the window is loaded, without the main window's frame
    // and title bar (a frame the window draws itself is counted from the start).
    double outerWidthTwips() const;
    double outerHeightTwips() const;
    // Position of the frame in the main window's client area.
    void moveTwips(double left, double top);
    // (main window - own outer size) / 2 in each direction.
    void centreInMainWindow();

    // The main window's outer size in twips; the screen's while no main window holds the child windows.
    static QSizeF mainWindowSizeTwips();
    double leftTwips() const;
    double topTwips() const;

    // Shows the window (in the main window on first show), brings it to the front and gives it the focus: to the
    // control the window chose, else to the first control of its tab order.
    void showChild();
    // Creates the window's frame without showing it, so it can be filled and placed first.
    void load();
    // False when the window chose to stay open.
    bool closeWindow();
    QMdiSubWindow* subWindow() const { return m_subWindow; }

signals:
    void closed();

protected:
    // Asked before the window closes; a window that returns false stays open, and so does everything
    // whose closing waits on it. For a window that would otherwise lose what the user typed.
    virtual bool queryUnload() { return true; }
    // Runs as the window closes; the place for a window's own unload steps.
    virtual void unload() { }
    // Runs once the frame exists, before the window is first shown.
    virtual void loaded() { }
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void applyGeometry();

    Border m_border;
    bool m_closingByProgram = false;
    QMdiSubWindow* m_subWindow = nullptr;
    QPoint m_position;
    bool m_positioned = false;
    bool m_unloaded = false;
    bool m_controlsInside = false;
};

// The first control of `window`'s tab order that can take the focus now, or null.
QWidget* firstInTabOrder(QWidget* window);

// A modal window of its own, outside the main window. Escape does nothing unless the window has a Cancel.
class DialogWindow : public QDialog {
    Q_OBJECT
public:
    using Border = WindowBorder;

    explicit DialogWindow(const QString& name, Border border, QWidget* parent = nullptr);

    // For a window with a Cancel (or Close) button: Escape closes it as that button does.
    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }
    void setVisible(bool visible) override;

    // Size inside the frame, in twips. A window that draws its own frame (its edge, and the title bar of a
    // caption without buttons) grows by it, and its controls move inside it as the window first shows: its
    // inside is contentsRect(). The frame of the window manager lies outside the window anyway.
    void setSizeTwips(double width, double height);
    // Centres on the screen.
    void centreOnScreen();
    // Centres on the main window, or on the screen while there is none.
    void centreOnMainWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settlePosition();

    Border m_border;
    bool m_escapeCloses = false;
    bool m_controlsInside = false;
    // Where the window was placed as it opened, until it is first on the screen.
    std::optional<QPoint> m_placement;
};

}

#pragma once

#include <QDialog>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace platform {

// A window inside the main window. Its size (of the area inside its frame) and its position are given in
// twips, and it closes for good: showing it again means making it anew, with its opening steps run again.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    enum class Border {
        FixedDialog, // title bar and close box, fixed size
        FixedNoControlBox, // title bar only, fixed size
        ToolWindow, // narrow title bar, no close box, fixed size
        None, // no title bar at all
    };

    explicit ChildWindow(const QString& name, Border border = Border::FixedDialog);
    ~ChildWindow() override;

    // The area every child window opens in; set once by the main window.
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();

    // Windows open now, in the order they were opened.
    static std::vector<ChildWindow*> openWindows();
    // The open window of that name, or null.
    static ChildWindow* findOpen(const QString& name);

    // Size inside the frame, so every control placed by its twips stays in view.
    void setSizeTwips(double width, double height);
    double widthTwips() const;
    double heightTwips() const;
    // Size with the frame and title bar, in twips; the inside size until the window is loaded.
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

    // Shows the window (in the main window on first show), brings it to the front and gives it the focus.
    void showChild();
    // Creates the window's frame without showing it, so it can be filled and placed first.
    void load();
    bool isLoaded() const { return m_subWindow != nullptr; }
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

private:
    void applyGeometry();

    Border m_border;
    QMdiSubWindow* m_subWindow = nullptr;
    QPoint m_position;
    bool m_positioned = false;
    bool m_unloaded = false;
};

// A modal window of its own, outside the main window.
class DialogWindow : public QDialog {
    Q_OBJECT
public:
    explicit DialogWindow(const QString& name, bool controlBox = false, QWidget* parent = nullptr);

    // Size inside the frame, in twips.
    void setSizeTwips(double width, double height);
    // Centres on the screen.
    void centreOnScreen();
    // Centres on the main window, or on the screen while there is none.
    void centreOnMainWindow();
};

}

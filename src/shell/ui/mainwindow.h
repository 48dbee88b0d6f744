#pragma once

#include "shell/sectiontable.h"
#include "shell/ui/sections.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QMdiArea;
class QToolBar;

namespace shell {

// The program's one main window: every other window of a section opens inside it. It owns the menus, the
// toolbar of section buttons and the status bar that shows the help line of whatever the mouse is over.
class MDIVaravoreziv final : public QMainWindow, public shell::SectionHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MDIVaravoreziv)
public:
    explicit MDIVaravoreziv(QWidget* parent = nullptr);
    ~MDIVaravoreziv() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

    // The start-up: settings applied, the window shown, the welcome window opened.
    void start();

    QColor backColor() const override;
    void setSectionCaption(const QString& caption) override { setWindowTitle(caption); }
    // The line the status bar shows (also while the bar is hidden).
    QString statusLine() const;

    // Toolbar buttons by their index: 4 "Generator", 5 "Tracker", 6 "Wheeler", 7 "Odds", 9 "Games".
    QAction* toolbarButton(int index) const;
    void setToolbarButtons(const shell::ToolbarState& state) override;
    // The six menu items that wait for the games menu.
    void enableGameMenuItems() override;

    // The colour dialog; returns nothing when the user cancels. Tests put their own answer in place.
    using ColourChooser = std::function<std::optional<QColor>(const QColor& current)>;
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

    // The toolbar stays: no menu offers to hide it.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void MDIForm_Load();
    void MDIForm_Unload();
    void mnuFileExit_Click();
    void mnuConfigNormal_Click();
    void mnuConfigNumber_Click();
    void mnuColor_Click();
    void mnuStatusOn_Click();
    void mnuStatusOff_Click();
    void mnuOptionCalc_Click();
    void mnuOptionsClock_Click();
    void mnuOptionsWordPad_Click();
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void mnuHelpDisclaimer_Click();
    void mnuHelpAbout_Click();
    void tlbTarvix_ButtonClick(QAction* button);

private:
    void buildMenus();
    void buildToolbar();
    QAction* menuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut,
        void (MDIVaravoreziv::*handler)());
    // Shows or hides the bar and checks the menu item that says which.
    void showStatusBar(bool shown);
    void setBackColor(const QColor& colour);
    void changeColour();
    void followRandomMode(bool lucky);

    QMdiArea* m_mdiArea;
    QToolBar* m_toolbar;
    QLabel* m_statusLine;
    // Index 1 to 9 as the buttons are numbered; 1, 2, 3 and 8 are separators.
    std::array<QAction*, 10> m_buttons {};
    QAction* m_configNormal = nullptr;
    QAction* m_configNumber = nullptr;
    QAction* m_statusOn = nullptr;
    QAction* m_statusOff = nullptr;
    std::array<QAction*, 6> m_waitForGamesMenu {};
    ColourChooser m_chooseColour;
    bool m_closing = false;
    bool m_closingWindows = false;
};

}

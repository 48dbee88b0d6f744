#pragma once

#include "shell/sectiontable.h"

#include "platform/ui/childwindow.h"

#include <vector>

class QTabBar;

namespace core {
struct GameRow;
}

namespace platform {
class Frame3D;
class Option3D;
class PushButton;
}

namespace shell {

// The tab control of the games menu: a row of tabs over pages that hold their controls at their own places.
class TabControl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabControl)
public:
    explicit TabControl(QWidget* parent);

    // The page's controls are children of the tab control, placed from its top left corner.
    void addPage(const QString& caption, QWidget* page);
    // Also gives the captions on it a colour that reads on it.
    void setBackColor(const QColor& colour);
    static QColor captionColorOn(const QColor& background);

signals:
    void pageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int page);

    QTabBar* m_bar;
    std::vector<QWidget*> m_pages;
};

// The games menu: the user picks a game or matrix, then the section to start in.
class GamesMenu final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GamesMenu)
public:
    GamesMenu();

    // The tab control's colour follows the main window's background.
    void setTabColor(const QColor& colour);

private slots:
    void SSTab1_Click();
    void optChoiceKeno_Click(bool value);
    void optChoiceCustom_Click(bool value);
    void cmdOptChoiceRandom1_Click();
    void cmdOptChoiceTracker1_Click();
    void cmdOptChoiceWheeler1_Click();

protected:
    void loaded() override;
    void unload() override;

private:
    void addPage(int page);
    void openSection(Section section);

    struct Choice {
        platform::Option3D* option;
        const core::GameRow* game;
    };

    TabControl* m_tab;
    // All 32 options in the order a section button looks at them.
    std::vector<Choice> m_choices;
    platform::PushButton* m_random;
    platform::PushButton* m_tracker;
    platform::PushButton* m_wheeler;
};

}

#pragma once

#include "core/helptopic.h"
#include "generators/ui/generatorlayout.h"

#include <QObject>
#include <QString>

#include <functional>

class QScrollBar;

namespace platform {
class Check3D;
class ChildWindow;
class Panel3D;
class PushButton;
}

namespace generators {

// The switch between single and multiple selections that every generator window has, the Custom one included.
// The box "Multiple Selections" is the mode: the main button's caption follows it ("Single Selection" or "Multiple
// Selections"), and its click draws in the box's mode. Ticking the box opens the generator's results window and
// shows the count bar with its panels; clearing it closes them; and the results window's closing, whoever closes
// it, clears the box.
class SelectionModeSwitch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectionModeSwitch)
public:
    struct Places {
        NamedPlace multiple, count, scrollPanel, scrollBar;
    };
    // What the main button does in each mode.
    struct Draws {
        std::function<void()> single, multiple;
    };

    // Makes the box, the count panel and the scroll panel with its bar in `parent`, for 2 to `most` selections,
    // and sets the window in single mode. `numbers` is the window's main button, made before so that it leads
    // the tab order; `results` names the results window.
    SelectionModeSwitch(platform::PushButton* numbers, QWidget* parent, const Places& places, int most,
        core::HelpTopic help, const QString& results, Draws draws);

    // How many selections the bar asks for.
    int count() const;
    // The results window, made if it is not open, captioned "Random Selections" and brought to the front; null
    // when it cannot be made.
    platform::ChildWindow* showResults();

private:
    void setMainButtonCaption(const QString& caption);
    void chkMultiple_Click(bool ticked);
    void hsbMultiple_Change(int value);
    void cmdNumbers_Click();
    void follow(platform::ChildWindow* results);
    void results_Unload();

    platform::PushButton* m_numbers;
    platform::Check3D* m_multiple;
    platform::Panel3D* m_count;
    platform::Panel3D* m_scrollPanel;
    QScrollBar* m_scroll;
    QString m_results;
    Draws m_draws;
};

}

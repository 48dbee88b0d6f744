#pragma once

#include "platform/ui/childwindow.h"

class QScrollBar;

namespace platform {
class Option3D;
class Panel3D;
}

namespace custom {

struct SetUpChoice;

// frmCustomEnter ("Custom Setup"): the modal set-up of the Custom game's six settings, opened each time the
// Custom generator section is entered and by the generator's "Reset". It opens with the stored settings, and
// "OK" is its only way out, taken only when the settings pass its check; OK prepares and shows the generator.
class CustomSetUpDialog final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomSetUpDialog)
public:
    explicit CustomSetUpDialog(QWidget* parent = nullptr);

    // Runs the set-up over the main window and returns once it has closed.
    static void run();

    void done(int result) override;
    // Escape and the window manager's close request do nothing: the set-up has no Cancel.
    void reject() override { }

private:
    void Form_Load();
    void hsbCustomLowerLimit_Change(int value);
    void hsbCustomUpperLimit_Change(int value);
    void hsbCustomNumofPicks_Change(int value);
    void cmdCustomOK_Click();
    SetUpChoice choice() const;

    QScrollBar* m_lower = nullptr;
    QScrollBar* m_upper = nullptr;
    QScrollBar* m_picks = nullptr;
    platform::Panel3D* m_lowerPanel = nullptr;
    platform::Panel3D* m_upperPanel = nullptr;
    platform::Panel3D* m_picksPanel = nullptr;
    platform::Option3D* m_extraYes = nullptr;
    platform::Option3D* m_extraNo = nullptr;
    platform::Option3D* m_repeatYes = nullptr;
    platform::Option3D* m_repeatNo = nullptr;
    platform::Option3D* m_orderYes = nullptr;
    platform::Option3D* m_orderNo = nullptr;
};

}

#pragma once

#include "platform/ui/childwindow.h"

class QTimer;

namespace shell {

// Shows the program's name for a moment after the start, then opens the games menu.
class WelcomeWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WelcomeWindow)
public:
    WelcomeWindow();

public slots:
    void tmrWelcome_Timer();

protected:
    void loaded() override;
    void unload() override;

private:
    QTimer* m_timer;
};

}

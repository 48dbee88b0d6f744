#pragma once

#include "platform/ui/childwindow.h"

namespace shell {

// The disclaimer the Help menu shows: what the program's selections are and are not for.
class DisclaimerWindow final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DisclaimerWindow)
public:
    explicit DisclaimerWindow(QWidget* parent = nullptr);

    void done(int result) override;

private slots:
    void cmd3dOK_Click();
};

}

#pragma once

#include "platform/ui/childwindow.h"

namespace shell {

// Stands in the main window while a wheeler computes.
class PleaseWaitWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PleaseWaitWindow)
public:
    PleaseWaitWindow();

protected:
    void loaded() override;
};

// The please-wait window for the wheelers: shown in front of the results, and closed again.
void showCalculate();
void closeCalculate();

}

#pragma once

#include "platform/ui/childwindow.h"

class QTimer;

namespace shell {

// Says goodbye, shrinks itself away and ends the program. Nothing closes it but its timer.
class FarewellWindow final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FarewellWindow)
public:
    explicit FarewellWindow(QWidget* parent = nullptr);

    void reject() override { }

public slots:
    void tmrThanks_Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTimer* m_timer;
    bool m_ended = false;
};

}

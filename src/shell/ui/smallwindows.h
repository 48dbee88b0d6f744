#pragma once

#include "platform/ui/childwindow.h"

class QTimer;

// The small windows around the program's work: the welcome, the disclaimer, the About window, the farewell and
// the please-wait window of the wheelers.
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

class DisclaimerWindow final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DisclaimerWindow)
public:
    explicit DisclaimerWindow(QWidget* parent = nullptr);

    void done(int result) override;

private slots:
    void cmd3dOK_Click();
};

class AboutWindow final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)
public:
    explicit AboutWindow(QWidget* parent = nullptr);

private slots:
    void cmdAboutOK_Click();
};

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

// Stands in the main window while a wheeler computes.
class PleaseWaitWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PleaseWaitWindow)
public:
    PleaseWaitWindow();

protected:
    void loaded() override;
};

// Makes the welcome, games menu and please-wait windows known by their names.
void registerShellWindows();

// The please-wait window for the wheelers: shown in front of the results, and closed again.
void showCalculate();
void closeCalculate();

}

#pragma once

#include "platform/ui/childwindow.h"

namespace shell {

// The About window: the program's name, picture and what it is for.
class AboutWindow final : public platform::DialogWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)
public:
    explicit AboutWindow(QWidget* parent = nullptr);

private slots:
    void cmdAboutOK_Click();
};

}

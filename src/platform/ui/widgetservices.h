#pragma once

#include "platform/services.h"

namespace platform {

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const QString& prompt, const QString& title, MsgStyle style) override;
};

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

// Message boxes, the beep and the clipboard of the windowing system in place of the silent ones the program
// starts with; called once the application object exists.
void installWidgetServices();

}

#pragma once

#include "platform/ui/childwindow.h"

namespace platform {
class LineEntry;
}

namespace generators {

// frmLucky: the user types or keys in a lucky number; OK puts the generators into lucky-number mode with it,
// Cancel back into random mode.
class LuckyNumberWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LuckyNumberWindow)
public:
    LuckyNumberWindow();

    // The longest entry; the highest number it can hold is also the highest accepted.
    static constexpr int kLongestEntry = 6;

protected:
    void loaded() override;
    void unload() override;

private:
    void cmdLuckyNum_Click(int digit);
    void cmdLuckyDelete_Click();
    void cmdLuckyOK_Click();
    void cmdLuckyCancel_Click();

    platform::LineEntry* m_entry;
    bool m_active = false;
};

}

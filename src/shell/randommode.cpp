/*
 * Keeps the pick mode and a single listener in one lazily made static. Each call to set the mode
 * notifies the listener, even when the value is unchanged, and a newly given listener replaces the
 * old one.
 */
#include "shell/randommode.h"

namespace shell {

namespace {

    struct Mode {
        bool lucky = false;
        std::function<void(bool)> listener;
    };

    Mode& mode()
    {
        static Mode m;
        return m;
    }

}

bool luckyNumberMode() { return mode().lucky; }

void setLuckyNumberMode(bool on)
{
    mode().lucky = on;
    if (mode().listener)
        mode().listener(on);
}

void onRandomModeChanged(std::function<void(bool)> listener) { mode().listener = std::move(listener); }

}

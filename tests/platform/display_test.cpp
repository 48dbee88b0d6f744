/*
 * Checks platform::displayMissing. The function takes the X display, the Wayland display and the
 * Qt platform list, and reports a missing display only when neither display is named (unset or
 * empty) and every platform in the list needs one.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayMissing, OnlyWhenNoDisplayIsNamedAndEveryPlatformNeedsOne)
{
    // Entries split on ';' and options after ':' leave the platform as it is: xcb:no_shm still
    // needs a display, and a list such as ';' names no platform that works without one.
    struct Case {
        const char* display;
        const char* waylandDisplay;
        const char* qpaPlatform;
        bool missing;
    } const cases[] = {
        { nullptr, nullptr, nullptr, true },
        { "", "", "", true }, // set, but to nothing
        { ":1", nullptr, nullptr, false },
        { nullptr, "wayland-0", nullptr, false },
        { ":1", nullptr, "xcb", false },
        { nullptr, nullptr, "xcb", true },
        { nullptr, nullptr, "wayland-egl;xcb", true },
        { nullptr, nullptr, "xcb:no_shm", true },
        { nullptr, nullptr, ";", true },
        { nullptr, nullptr, "offscreen", false },
        { nullptr, nullptr, "minimal:enable_fonts", false },
        { nullptr, nullptr, "xcb;offscreen", false },
        { nullptr, nullptr, "linuxfb", false },
    };
    // On failure the three inputs are printed, with null shown as (unset), since streaming a null
    // char pointer is undefined.
    for (const auto& c : cases)
        EXPECT_EQ(platform::displayMissing(c.display, c.waylandDisplay, c.qpaPlatform), c.missing)
            << (c.display ? c.display : "(unset)") << ' ' << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << ' '
            << (c.qpaPlatform ? c.qpaPlatform : "(unset)");
}

}

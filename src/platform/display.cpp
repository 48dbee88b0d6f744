#include "platform/display.h"

#include <string_view>

namespace platform {

namespace {

    bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

    // "xcb", "wayland", "wayland-egl" and the like, each maybe followed by ":" and its options.
    bool drawsOnDisplay(std::string_view platform)
    {
        const std::string_view name = platform.substr(0, platform.find(':'));
        return name == "xcb" || name.starts_with("wayland");
    }

}

bool displayMissing(const char* display, const char* waylandDisplay, const char* qpaPlatform)
{
    if (isSet(display) || isSet(waylandDisplay))
        return false;
    // Qt tries the platforms of the list in turn, separated by ";".
    std::string_view platforms = isSet(qpaPlatform) ? qpaPlatform : "";
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        const std::string_view platform = platforms.substr(0, end);
        if (!platform.empty() && !drawsOnDisplay(platform))
            return false;
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return true;
}

}

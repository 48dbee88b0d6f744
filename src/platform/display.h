#pragma once

namespace platform {

// Whether the windowing platform Qt is about to load can only fail for want of a display: no X display and no
// Wayland display is named, and every platform QT_QPA_PLATFORM lists (or the default one, when it lists none)
// draws on one. Qt would then abort with a message that points at reinstalling; the program says instead what
// it needs. A platform that draws on none (offscreen, minimal, a framebuffer) anywhere in the list lets Qt go on.
// Each argument is the variable's value, or null when it is not set.
bool displayMissing(const char* display, const char* waylandDisplay, const char* qpaPlatform);

}

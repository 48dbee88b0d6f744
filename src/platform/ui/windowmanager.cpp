#include "platform/ui/windowmanager.h"

#include <QWidget>

#ifdef TARVIX_HAVE_XCB
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace platform {

#ifdef TARVIX_HAVE_XCB

namespace {

    // The Motif window-manager hints every X11 window manager reads: which decorations the frame shows and
    // which functions (and so which buttons) it offers.
    constexpr std::uint32_t kHintFunctions = 1U << 0;
    constexpr std::uint32_t kHintDecorations = 1U << 1;
    constexpr std::uint32_t kFunctionMove = 1U << 2;
    constexpr std::uint32_t kDecorBorder = 1U << 1;
    constexpr std::uint32_t kDecorTitle = 1U << 3;

    xcb_atom_t atom(xcb_connection_t* connection, const char* name)
    {
        const xcb_intern_atom_cookie_t cookie
            = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        if (!reply)
            return XCB_ATOM_NONE;
        const xcb_atom_t found = reply->atom;
        std::free(reply);
        return found;
    }

}

void refuseWindowButtons(QWidget* window)
{
    if (!window || !window->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE)
        return;
    // Only moving is left to the frame: no close, minimise, maximise or resize, hence no buttons.
    const std::array<std::uint32_t, 5> value { kHintFunctions | kHintDecorations, kFunctionMove,
        kDecorBorder | kDecorTitle, 0, 0 };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

#else

void refuseWindowButtons(QWidget*) { }

#endif

}

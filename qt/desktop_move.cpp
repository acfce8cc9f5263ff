#include "qt/desktop_move.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef WINDRAKE_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace windrake::qt {

namespace {

#ifdef WINDRAKE_HAS_XCB

// The directions of the extended window manager hints' move/resize request.
constexpr std::uint32_t kSizeKeyboard = 9;
constexpr std::uint32_t kMoveKeyboard = 10;
constexpr std::uint32_t kSourceApplication = 1;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool RequestKeyboardDrag(QWindow& window, DesktopDrag drag) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
    if (moveResize == XCB_ATOM_NONE) return false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen == nullptr) return false;

    const QPoint pointer = QCursor::pos(window.screen());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(pointer.x());
    message.data.data32[1] = static_cast<std::uint32_t>(pointer.y());
    message.data.data32[2] = drag == DesktopDrag::Move ? kMoveKeyboard : kSizeKeyboard;
    message.data.data32[3] = 0;  // no button: the keyboard drives it
    message.data.data32[4] = kSourceApplication;
    // The window manager needs the pointer and keyboard for itself.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

#endif

}  // namespace

bool StartDesktopDrag(QWindow& window, DesktopDrag drag) {
#ifdef WINDRAKE_HAS_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        RequestKeyboardDrag(window, drag)) {
        return true;
    }
#endif
    return drag == DesktopDrag::Move ? window.startSystemMove()
                                     : window.startSystemResize(Qt::RightEdge | Qt::BottomEdge);
}

}  // namespace windrake::qt

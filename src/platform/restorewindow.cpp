#include "platform/restorewindow.h"

#include <QGuiApplication>

#include "platform/xcbreply.h"

namespace {

constexpr uint32_t kNormalState = 1; // of WM_STATE

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const TXcbReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The request a pager makes: the window manager shows the window again as it sees fit.
void AskForNormalState(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = RootOf(connection, window);
    const xcb_atom_t changeState = XcbAtom(connection, "WM_CHANGE_STATE");
    if (root == XCB_WINDOW_NONE || changeState == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = changeState;
    event.data.data32[0] = kNormalState;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

} // namespace

void RestoreWithoutFocus(QWidget& window) {
    // Only the xcb platform has a connection to ask through; others may still answer as
    // X11 applications.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && QGuiApplication::platformName() == "xcb" && x11->connection())
        AskForNormalState(x11->connection(), xcb_window_t(window.winId()));
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

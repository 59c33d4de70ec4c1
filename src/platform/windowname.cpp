#include "platform/windowname.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include "platform/xcbreply.h"

namespace {

// The two atoms, asked for once per connection: a round trip at the first name only.
struct TNameAtoms {
    xcb_connection_t* Connection = nullptr;
    xcb_atom_t Name = XCB_ATOM_NONE;
    xcb_atom_t Utf8 = XCB_ATOM_NONE;
};

const TNameAtoms& AtomsOf(xcb_connection_t* connection) {
    static TNameAtoms atoms;
    if (atoms.Connection != connection)
        atoms = {connection, XcbAtom(connection, "_NET_WM_NAME"),
                 XcbAtom(connection, "UTF8_STRING")};
    return atoms;
}

// The X connection, when the window is an X11 window already made and the two atoms exist.
xcb_connection_t* ConnectionOf(const QWidget& window) {
    if (QGuiApplication::platformName() != "xcb" || !window.windowHandle() ||
        !window.windowHandle()->handle())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const TNameAtoms& atoms = AtomsOf(connection);
    return atoms.Name != XCB_ATOM_NONE && atoms.Utf8 != XCB_ATOM_NONE ? connection : nullptr;
}

// Flushes the connection when its event comes: posted at the low priority of Qt's repaint
// requests, after the one the same change asked for, whose paint flushes first, so that
// the name and the picture go out together.
class TFlusher : public QObject {
  public:
    using QObject::QObject;
    xcb_connection_t* Connection = nullptr;
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        xcb_flush(Connection);
        return true;
    }
};

void FlushSoon(xcb_connection_t* connection) {
    static QPointer<TFlusher> flusher;
    if (!flusher)
        flusher = new TFlusher(QCoreApplication::instance());
    flusher->Connection = connection;
    QCoreApplication::postEvent(flusher, new QEvent(QEvent::User), Qt::LowEventPriority);
}

} // namespace

bool CanShowWindowName(const QWidget& window) {
    return ConnectionOf(window) != nullptr;
}

void ShowWindowName(QWidget& window, const std::string& name) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection)
        return;
    const TNameAtoms& atoms = AtomsOf(connection);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.internalWinId()),
                        atoms.Name, atoms.Utf8, 8, uint32_t(name.size()), name.data());
    FlushSoon(connection);
}

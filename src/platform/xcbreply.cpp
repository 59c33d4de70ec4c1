/*
 * Waits for the server's answer and copies the atom out before the reply is freed on return.
 */
#include "platform/xcbreply.h"

#include <cstring>

xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name) {
    const TXcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The replies of xcb requests, freed as xcb asks, and the one request the X11-only parts of
// the platform layer all make: an atom by its name.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

struct TXcbFree {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename TReply> using TXcbReply = std::unique_ptr<TReply, TXcbFree>;

// The atom of that name, made if need be; XCB_ATOM_NONE when the server refuses. A round
// trip: ask once per connection.
xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name);

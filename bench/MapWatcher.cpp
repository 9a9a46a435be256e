/*
 * Opens its own X connection, selects SubstructureNotify on the root window and reports the moment
 * a top-level window is mapped. Discard empties the queue before a run. WaitForMap then drains
 * queued events and sleeps in poll() on the connection's socket until a map arrives or the
 * deadline passes. The connection is owned by the watcher and closed in the destructor.
 */
#include "MapWatcher.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>

namespace pegelwart::bench {

// A constructor that throws runs no destructor, so each failing path below disconnects the
// connection itself.
MapWatcher::MapWatcher(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to the X display " + display);
    }
    // The programs under test must not inherit the connection.
    fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that no map can slip in before the selection holds.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot watch the root window of " + display);
    }
}

MapWatcher::~MapWatcher() { xcb_disconnect(connection_); }

void MapWatcher::Discard() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

bool MapWatcher::IsTopLevelMap(const xcb_generic_event_t& event) const {
    // Masking with 0x7f drops the bit that marks an event sent by another client, so such a map
    // counts too.
    if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
    const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
    return map.event == root_ && !map.override_redirect;
}

std::optional<Clock::time_point> MapWatcher::WaitForMap(std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        // Events already read from the socket come first; poll() would not see them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const bool mapped = IsTopLevelMap(*event);
            std::free(event);
            if (mapped) return Clock::now();
        }
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("lost the X display");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd socket{.fd = xcb_get_file_descriptor(connection_), .events = POLLIN, .revents = 0};
        // The cast rounds the remaining time down; the extra millisecond keeps poll from waking
        // just before the deadline and looping once more for nothing.
        poll(&socket, 1, static_cast<int>(left.count()) + 1);
    }
}

}  // namespace pegelwart::bench

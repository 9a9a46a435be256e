#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <xcb/xcb.h>

namespace pegelwart::bench {

using Clock = std::chrono::steady_clock;

// Watches the root window of a display for top-level windows being mapped
// (SubstructureNotify), so the moment a program's window appears is known
// from the server's event, not from polling.
class MapWatcher {
public:
    explicit MapWatcher(const std::string& display);  // throws std::runtime_error
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // Drops the events of earlier runs (their windows' unmaps and destroys).
    void Discard();
    // The time a top-level window other than a popup (override-redirect) was
    // mapped, if one is within `wait`.
    std::optional<Clock::time_point> WaitForMap(std::chrono::milliseconds wait);

private:
    bool IsTopLevelMap(const xcb_generic_event_t& event) const;

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

}  // namespace pegelwart::bench

#pragma once

#include <functional>
#include <string>

#include "platform/HandOver.h"

namespace pegelwart {

// Brings the window forward for a later start that handed over to this
// program, with what the desktop gave that start. `activateWindow` asks Qt
// to activate the window. On Wayland the compositor raises a window only for
// a token of a recent user action: the later start's XDG_ACTIVATION_TOKEN
// stands in this process's environment while `activateWindow` runs, where
// Qt's Wayland plugin takes it. On X11 the launcher shows a busy cursor until
// the started program says it is done: the later start ends without a
// window, so this program sends the "remove" message for its
// DESKTOP_STARTUP_ID.
void ActivateForLaterStart(const StartActivation& activation, const std::function<void()>& activateWindow);

// The "remove" message of the X11 startup notification for `startupId`, sent
// to every screen's root window; nothing without an X11 display.
void EndStartupNotification(const std::string& startupId);

}  // namespace pegelwart

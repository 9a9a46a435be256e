#include "platform/gui/LaterStartActivation.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <memory>

namespace pegelwart {
namespace {

constexpr const char* kTokenVariable = "XDG_ACTIVATION_TOKEN";

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A value of the startup notification's messages: blanks, quotes and
// backslashes escaped with a backslash.
std::string Escaped(const std::string& value) {
    std::string escaped;
    for (char c : value) {
        if (c == ' ' || c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The message in pieces of 20 bytes, its zero byte included: the first of
// type _NET_STARTUP_INFO_BEGIN, the others _NET_STARTUP_INFO, all from one
// window of the sender's own, by which a listener puts them together.
void Broadcast(xcb_connection_t* connection, xcb_window_t root, const std::string& message) {
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) return;
    const xcb_window_t sender = xcb_generate_id(connection);
    const uint32_t overrideRedirect = 1;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    const std::size_t length = message.size() + 1;
    for (std::size_t sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.c_str() + sent, std::min<std::size_t>(20, length - sent));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
}

}  // namespace

void ActivateForLaterStart(const StartActivation& activation, const std::function<void()>& activateWindow) {
    const bool withToken = !activation.xdgActivationToken.empty();
    if (withToken) qputenv(kTokenVariable, QByteArray::fromStdString(activation.xdgActivationToken));
    activateWindow();
    // Where the plugin did not take it (X11, or a compositor without
    // activation), it must not reach a program started from here.
    if (withToken) qunsetenv(kTokenVariable);
    if (!activation.desktopStartupId.empty()) EndStartupNotification(activation.desktopStartupId);
}

void EndStartupNotification(const std::string& startupId) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    const std::string message = "remove: ID=" + Escaped(startupId);
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0; xcb_screen_next(&screen))
        Broadcast(connection, screen.data->root, message);
    xcb_flush(connection);
}

}  // namespace pegelwart

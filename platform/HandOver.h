#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/FileDescriptor.h"

namespace pegelwart {

// How a later start in a working folder talks to the program that holds it:
// over a Unix socket in the user's private runtime folder it sends "OPEN ",
// the document's name (empty: just the window) and a zero byte, which no file
// name holds; the running program answers "OK\n". Before that it may send
// what the desktop gave it for the window it asks for, each as
// "XDG_ACTIVATION_TOKEN=" or "DESKTOP_STARTUP_ID=", the value and a zero byte.
// Either side hangs up on a peer of another user.

// What the desktop gave a start so that the window it asks for may come to
// the front: the Wayland activation token and the X11 startup notification
// id, each empty when it has none.
struct StartActivation {
    std::string xdgActivationToken;
    std::string desktopStartupId;

    bool operator==(const StartActivation&) const = default;
};

// A value the hand-over carries: 1 to 1024 printable ASCII characters without
// blanks, as the desktops write them.
bool IsActivationValue(const std::string& value);

// This process's, from XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID; read it
// before Qt connects to an X11 display, which takes the startup id out of the
// environment. A value that the hand-over cannot carry is left out.
StartActivation StartActivationFromEnvironment();

// The running program's end: a listening socket that never blocks.
class HandOverListener {
public:
    // Listens at `socketPath`, replacing a socket file that a program which
    // died left there, never one a live program listens on. Nothing comes
    // back when the socket cannot be made.
    static std::optional<HandOverListener> Listen(const std::string& socketPath);

    // The socket file goes with the listener.
    ~HandOverListener();
    HandOverListener(HandOverListener&& other) noexcept = default;
    HandOverListener& operator=(HandOverListener&& other) noexcept;

    // Readable when a later start is waiting to be taken.
    int Descriptor() const { return socket_.get(); }
    // The next waiting connection of this user, non-blocking; an invalid
    // descriptor when none is waiting.
    FileDescriptor Accept() const;

private:
    HandOverListener(FileDescriptor socket, std::string socketPath)
        : socket_(std::move(socket)), socketPath_(std::move(socketPath)) {}
    void RemoveSocketFile();

    FileDescriptor socket_;
    std::string socketPath_;
};

// One request on an accepted connection, read as its bytes arrive.
class HandOverRequest {
public:
    explicit HandOverRequest(FileDescriptor connection) : connection_(std::move(connection)) {}

    enum class State { Waiting, Complete, Refused };
    // Reads what has arrived. Complete: Document() and Activation() hold
    // what was sent and the answer has been sent. Refused: not our request,
    // too long or the peer hung up; drop the connection.
    State ReadAvailable();
    int Descriptor() const { return connection_.get(); }
    const std::string& Document() const { return document_; }
    const StartActivation& Activation() const { return activation_; }

private:
    State ParseReceived();

    FileDescriptor connection_;
    std::string received_;
    // Where the next field of received_ begins.
    std::size_t parsed_ = 0;
    std::string document_;
    StartActivation activation_;
};

enum class HandOverResult {
    Answered,
    NobodyListens,  // no socket at the name, or one left by a program that died
    Unreachable     // a program is there but does not answer within the time
};

// Whether `socketPath` is short enough for a socket address.
bool FitsSocketAddress(const std::string& socketPath);

// A later start's end: hands `document` and `activation` to the program
// listening at `socketPath`. A program of an earlier version, which knows no
// activation, hangs up on it; it is then asked again without.
HandOverResult HandOverDocument(const std::string& socketPath, const std::string& document,
                                std::chrono::milliseconds answerTime, const StartActivation& activation = {});

}  // namespace pegelwart

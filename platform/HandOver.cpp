#include "platform/HandOver.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace pegelwart {
namespace {

constexpr std::string_view kOpen = "OPEN ";
constexpr std::string_view kToken = "XDG_ACTIVATION_TOKEN=";
constexpr std::string_view kStartupId = "DESKTOP_STARTUP_ID=";
constexpr std::string_view kAnswer = "OK\n";
// A file name is at most a few KiB; anything longer is no request of ours.
constexpr std::size_t kLongestRequest = 64 * 1024;
constexpr std::size_t kLongestActivationValue = 1024;

// The field that `text` begins, or would once more of it has arrived; empty
// for none of ours.
std::string_view FieldHead(std::string_view text) {
    for (std::string_view head : {kOpen, kToken, kStartupId})
        if (text.substr(0, head.size()) == head.substr(0, text.size())) return head;
    return {};
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && IsActivationValue(value) ? value : std::string();
}

std::string Request(const std::string& document, const StartActivation& activation) {
    std::string request;
    for (const auto& [head, value] :
         {std::pair(kToken, &activation.xdgActivationToken), std::pair(kStartupId, &activation.desktopStartupId)}) {
        if (!IsActivationValue(*value)) continue;
        request += head;
        request += *value;
        request += '\0';
    }
    request += kOpen;
    request += document;
    request += '\0';
    return request;
}

// The address of `socketPath`; nothing when the name does not fit.
std::optional<sockaddr_un> SocketAddress(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    return address;
}

// Only the user's own programs may hand over a document, or take one.
bool PeerIsThisUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// A connection is taken, or would be but for a full queue: a program is
// alive there. A socket file that a program which died left refuses it.
bool SomeoneListens(const sockaddr_un& address) {
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    return socket.valid() &&
           (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
            errno == EAGAIN);
}

timeval AsTimeval(std::chrono::milliseconds time) {
    return timeval{static_cast<time_t>(time.count() / 1000), static_cast<suseconds_t>(time.count() % 1000 * 1000)};
}

struct Attempt {
    HandOverResult result;
    bool hungUpUnanswered = false;  // the peer closed the connection before any answer
};

Attempt SendRequest(const sockaddr_un& address, const std::string& request,
                    std::chrono::steady_clock::time_point deadline) {
    const auto left = [deadline] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    };
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const std::chrono::milliseconds time = left();
    if (!socket.valid() || time.count() <= 0) return {HandOverResult::Unreachable};
    // Bounds a connect to a program that no longer takes connections, and the send.
    const timeval limit = AsTimeval(time);
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {errno == ECONNREFUSED || errno == ENOENT ? HandOverResult::NobodyListens : HandOverResult::Unreachable};
    if (!PeerIsThisUser(socket.get())) return {HandOverResult::Unreachable};
    // A peer that has hung up already fails the send: with EPIPE, or with
    // ECONNRESET when it left part of the request unread.
    if (!SendAll(socket.get(), request)) return {HandOverResult::Unreachable, errno == EPIPE || errno == ECONNRESET};

    std::string answer;
    while (answer.size() < kAnswer.size()) {
        if (left().count() <= 0) return {HandOverResult::Unreachable};
        pollfd readable{socket.get(), POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left().count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {HandOverResult::Unreachable};
        char buffer[8];
        const ssize_t got = ::recv(socket.get(), buffer, kAnswer.size() - answer.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {HandOverResult::Unreachable, answer.empty() && (got == 0 || errno == ECONNRESET)};
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return {answer == kAnswer ? HandOverResult::Answered : HandOverResult::Unreachable};
}

}  // namespace

bool IsActivationValue(const std::string& value) {
    return !value.empty() && value.size() <= kLongestActivationValue &&
           std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

StartActivation StartActivationFromEnvironment() {
    return {EnvironmentValue("XDG_ACTIVATION_TOKEN"), EnvironmentValue("DESKTOP_STARTUP_ID")};
}

bool FitsSocketAddress(const std::string& socketPath) { return SocketAddress(socketPath).has_value(); }

std::optional<HandOverListener> HandOverListener::Listen(const std::string& socketPath) {
    const std::optional<sockaddr_un> address = SocketAddress(socketPath);
    if (!address) return std::nullopt;
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.valid()) return std::nullopt;
    // Only the socket of a program that died is replaced. A live one stays
    // even when this start holds the folder's lock (its lock file was deleted
    // under it), and so does anything else at that name: bind then fails.
    struct stat existing {};
    if (::lstat(socketPath.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode) && !SomeoneListens(*address))
        ::unlink(socketPath.c_str());
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) return std::nullopt;
    ::chmod(socketPath.c_str(), 0600);
    if (::listen(socket.get(), 8) != 0) return std::nullopt;
    return HandOverListener(std::move(socket), socketPath);
}

HandOverListener::~HandOverListener() { RemoveSocketFile(); }

HandOverListener& HandOverListener::operator=(HandOverListener&& other) noexcept {
    if (this != &other) {
        RemoveSocketFile();
        socket_ = std::move(other.socket_);
        socketPath_ = std::move(other.socketPath_);
    }
    return *this;
}

// Only while listening: a listener that was moved from owns no socket file.
void HandOverListener::RemoveSocketFile() {
    if (socket_.valid()) ::unlink(socketPath_.c_str());
}

FileDescriptor HandOverListener::Accept() const {
    for (;;) {
        FileDescriptor connection(::accept4(socket_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!connection.valid()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return connection;
        }
        if (PeerIsThisUser(connection.get())) return connection;
    }
}

HandOverRequest::State HandOverRequest::ReadAvailable() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(connection_.get(), buffer, sizeof buffer, 0);
        if (got == 0) return State::Refused;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno == EAGAIN || errno == EWOULDBLOCK ? State::Waiting : State::Refused;
        }
        received_.append(buffer, static_cast<std::size_t>(got));
        if (const State state = ParseReceived(); state != State::Waiting) return state;
        if (received_.size() > kLongestRequest) return State::Refused;
    }
}

// Takes the fields that have arrived whole; whatever does not begin as one
// of ours is dropped at once.
HandOverRequest::State HandOverRequest::ParseReceived() {
    for (;;) {
        const std::string_view rest = std::string_view(received_).substr(parsed_);
        const std::string_view head = FieldHead(rest);
        if (head.empty()) return State::Refused;
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos) return State::Waiting;
        std::string value(rest.substr(head.size(), end - head.size()));
        parsed_ += end + 1;
        if (head == kOpen) {
            document_ = std::move(value);
            // The later start ends on this answer; should it have gone
            // already, its document is still opened.
            ::send(connection_.get(), kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            return State::Complete;
        }
        if (!IsActivationValue(value)) return State::Refused;
        (head == kToken ? activation_.xdgActivationToken : activation_.desktopStartupId) = std::move(value);
    }
}

HandOverResult HandOverDocument(const std::string& socketPath, const std::string& document,
                                std::chrono::milliseconds answerTime, const StartActivation& activation) {
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    const std::optional<sockaddr_un> address = SocketAddress(socketPath);
    if (!address) return HandOverResult::NobodyListens;
    const std::string request = Request(document, activation);
    const Attempt attempt = SendRequest(*address, request, deadline);
    const std::string plainRequest = Request(document, StartActivation());
    if (attempt.hungUpUnanswered && request != plainRequest)
        return SendRequest(*address, plainRequest, deadline).result;
    return attempt.result;
}

}  // namespace pegelwart

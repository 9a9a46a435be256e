#include "platform/HandOver.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace pegelwart {
namespace {

constexpr std::string_view kOpen = "OPEN ";
constexpr std::string_view kAnswer = "OK\n";
// A file name is at most a few KiB; anything longer is no request of ours.
constexpr std::size_t kLongestRequest = 64 * 1024;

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

}  // namespace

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
        // Whatever does not begin as our request is dropped at once.
        if (received_.compare(0, kOpen.size(), kOpen.substr(0, received_.size())) != 0) return State::Refused;
        const std::size_t end = received_.find('\0');
        if (end != std::string::npos) {
            document_ = received_.substr(kOpen.size(), end - kOpen.size());
            // The later start ends on this answer; should it have gone
            // already, its document is still opened.
            ::send(connection_.get(), kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            return State::Complete;
        }
        if (received_.size() > kLongestRequest) return State::Refused;
    }
}

HandOverResult HandOverDocument(const std::string& socketPath, const std::string& document,
                                std::chrono::milliseconds answerTime) {
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    const std::optional<sockaddr_un> address = SocketAddress(socketPath);
    if (!address) return HandOverResult::NobodyListens;
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.valid()) return HandOverResult::Unreachable;
    // Bounds a connect to a program that no longer takes connections, and the send.
    const timeval limit = AsTimeval(answerTime);
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return errno == ECONNREFUSED || errno == ENOENT ? HandOverResult::NobodyListens : HandOverResult::Unreachable;
    if (!PeerIsThisUser(socket.get())) return HandOverResult::Unreachable;

    std::string request(kOpen);
    request += document;
    request += '\0';
    if (!SendAll(socket.get(), request)) return HandOverResult::Unreachable;

    std::string answer;
    while (answer.size() < kAnswer.size()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return HandOverResult::Unreachable;
        pollfd readable{socket.get(), POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return HandOverResult::Unreachable;
        char buffer[8];
        const ssize_t got = ::recv(socket.get(), buffer, kAnswer.size() - answer.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return HandOverResult::Unreachable;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer == kAnswer ? HandOverResult::Answered : HandOverResult::Unreachable;
}

}  // namespace pegelwart

/*
 * Exercises the hand-over between a later start and a running program over a Unix stream socket.
 * HandOverListener::Listen makes the socket at a path. HandOverDocument connects, sends the
 * document name with any start activation, and waits for an answer. HandOverRequest reads one
 * accepted connection piece by piece until it is Complete or Refused. ServeOne and AnswerOnce play
 * the listening program, using poll with a 5-second limit, while SendRaw and LeaveDeadSocket play
 * malformed peers and killed programs.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ScopedEnv.h"
#include "TempWorkDir.h"
#include "platform/HandOver.h"

namespace pegelwart {

// Read by GoogleTest where two differ.
void PrintTo(const StartActivation& activation, std::ostream* out) {
    *out << "{token \"" << activation.xdgActivationToken << "\", startup id \"" << activation.desktopStartupId << "\"}";
}

namespace {

using namespace std::chrono_literals;
using test::ScopedEnv;
using test::TempWorkDir;

// Waits for the next connection and reads its request to the end, as the
// running program's event loop does.
HandOverRequest::State ServeOne(const HandOverListener& listener, std::string& document,
                                StartActivation* activation = nullptr) {
    // Returns Waiting instead of failing an assertion when nothing connects or the request stalls
    // for five seconds, so the caller's EXPECT reports the mismatch as a wrong state.
    pollfd waiting{listener.Descriptor(), POLLIN, 0};
    if (::poll(&waiting, 1, 5000) != 1) return HandOverRequest::State::Waiting;
    HandOverRequest request(listener.Accept());
    for (;;) {
        pollfd readable{request.Descriptor(), POLLIN, 0};
        if (::poll(&readable, 1, 5000) != 1) return HandOverRequest::State::Waiting;
        const HandOverRequest::State state = request.ReadAvailable();
        // Waiting means only part of the request has arrived, so the loop polls again; document
        // and activation are copied out only once ReadAvailable settles on another state, Refused
        // included.
        if (state == HandOverRequest::State::Waiting) continue;
        document = request.Document();
        if (activation) *activation = request.Activation();
        return state;
    }
}

// A connection of this user that has sent `bytes`, as a foreign or broken peer would.
sockaddr_un Address(const std::string& socketPath) {
    // Zeroing the struct first leaves sun_path terminated behind the copied name.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath.c_str());
    return address;
}

// Connects and sends at once, and returns the descriptor so the peer stays connected until the
// caller closes it or drops it; MSG_NOSIGNAL makes writing to a closed peer an error return
// instead of SIGPIPE.
FileDescriptor SendRaw(const std::string& socketPath, const std::string& bytes) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = Address(socketPath);
    EXPECT_EQ(::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    return socket;
}

// The socket file that a program killed while it listened leaves behind.
void LeaveDeadSocket(const std::string& socketPath) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = Address(socketPath);
    // Binding without listen leaves a socket file that refuses connections; closing the descriptor
    // on return does not remove that file.
    ASSERT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

// Accepts one later start and answers it with `answer` (nothing: hangs up).
void AnswerOnce(const HandOverListener& listener, const std::string& answer) {
    pollfd waiting{listener.Descriptor(), POLLIN, 0};
    ASSERT_EQ(::poll(&waiting, 1, 5000), 1);
    const FileDescriptor connection = listener.Accept();
    ASSERT_TRUE(connection.valid());
    // With an empty answer nothing is sent, and the connection closes when it leaves scope, which
    // the later start sees as a hang-up.
    if (!answer.empty()) ::send(connection.get(), answer.data(), answer.size(), MSG_NOSIGNAL);
}

TEST(HandOver, TheRunningProgramReceivesTheDocumentAndAnswers) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    std::optional<HandOverListener> listener = HandOverListener::Listen(path);
    ASSERT_TRUE(listener);
    // Any bytes a file name may hold, and none at all (only the window is asked for).
    for (const std::string& document :
         {std::string("/home/anna/Geburtstag \xe4\xf6\xfc \xc3\xa4.pgw"), std::string()}) {
        // HandOverDocument blocks until it is answered, so it runs on its own thread while
        // ServeOne plays the listener on this one.
        auto sent = std::async(std::launch::async, [&] { return HandOverDocument(path, document, 5s); });
        // Seeded with a non-empty value so that, for the empty document, equality proves ServeOne
        // really overwrote it.
        std::string received = "untouched";
        EXPECT_EQ(ServeOne(*listener, received), HandOverRequest::State::Complete);
        EXPECT_EQ(received, document);
        EXPECT_EQ(sent.get(), HandOverResult::Answered);
    }
    // Only the user may connect, and the socket goes with the listener.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Destroying the listener must also unlink its socket file; symlink_status looks at the name
    // itself, so even a dangling link left there would count as existing.
    listener.reset();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
}

// What the desktop gave the later start for its window comes along.
TEST(HandOver, TheStartsActivationComesAlong) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    const std::optional<HandOverListener> listener = HandOverListener::Listen(path);
    ASSERT_TRUE(listener);
    struct Row {
        const char* name;
        std::string document;
        StartActivation activation;
    };
    // An empty string stands for an absent value; the 1024-character values are the longest
    // accepted, since OnlyOurRequestIsTaken refuses a 1025-character token.
    const Row rows[] = {
        {"none", "/a.pgw", {}},
        {"waylandToken", "/a.pgw", {"kwin-4711_a3f.9", ""}},
        {"x11StartupId", "", {"", "gnome-shell/pegelwart/2401-0-laptop_TIME52061"}},
        {"both", "/home/anna/b \xe4.pgw", {"c0ffee", "launcher-42_TIME7"}},
        {"longestValues", "/a.pgw", {std::string(1024, 'T'), std::string(1024, '~')}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto sent =
            std::async(std::launch::async, [&] { return HandOverDocument(path, row.document, 5s, row.activation); });
        std::string received = "untouched";
        // Both fields are seeded, so a row with empty values proves they were overwritten.
        StartActivation activation{"untouched", "untouched"};
        EXPECT_EQ(ServeOne(*listener, received, &activation), HandOverRequest::State::Complete);
        EXPECT_EQ(received, row.document);
        EXPECT_EQ(activation, row.activation);
        EXPECT_EQ(sent.get(), HandOverResult::Answered);
    }
}

TEST(HandOver, ARequestArrivingInPiecesIsReadWhole) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    const std::optional<HandOverListener> listener = HandOverListener::Listen(path);
    ASSERT_TRUE(listener);
    // Only the first two bytes of the keyword go out, so the first read must stop at Waiting.
    FileDescriptor peer = SendRaw(path, "OP");
    pollfd waiting{listener->Descriptor(), POLLIN, 0};
    ASSERT_EQ(::poll(&waiting, 1, 5000), 1);
    HandOverRequest request(listener->Accept());
    pollfd readable{request.Descriptor(), POLLIN, 0};
    ASSERT_EQ(::poll(&readable, 1, 5000), 1);
    EXPECT_EQ(request.ReadAvailable(), HandOverRequest::State::Waiting);
    // The 10 bytes include the literal's terminating NUL, which ends the request, so the next read
    // reports Complete.
    ASSERT_EQ(::send(peer.get(), "EN /x.pgw", 10, MSG_NOSIGNAL), 10);
    ASSERT_EQ(::poll(&readable, 1, 5000), 1);
    EXPECT_EQ(request.ReadAvailable(), HandOverRequest::State::Complete);
    EXPECT_EQ(request.Document(), "/x.pgw");
}

TEST(HandOver, AnActivationArrivingInPiecesIsReadWhole) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    const std::optional<HandOverListener> listener = HandOverListener::Listen(path);
    ASSERT_TRUE(listener);
    FileDescriptor peer = SendRaw(path, "XDG_ACTIV");
    pollfd waiting{listener->Descriptor(), POLLIN, 0};
    ASSERT_EQ(::poll(&waiting, 1, 5000), 1);
    HandOverRequest request(listener->Accept());
    pollfd readable{request.Descriptor(), POLLIN, 0};
    // The pieces split the token's name, its value between ab and c, and the OPEN keyword; the
    // explicit lengths keep the embedded NULs that end each field, and every read before the last
    // piece must still be Waiting.
    const std::string pieces[] = {"ATION_TOKEN=ab", std::string("c\0DESKTOP_STARTUP_ID=x_TIME1\0OP", 31),
                                  std::string("EN /x.pgw\0", 10)};
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        ASSERT_EQ(::poll(&readable, 1, 5000), 1);
        EXPECT_EQ(request.ReadAvailable(), HandOverRequest::State::Waiting);
        ASSERT_EQ(::send(peer.get(), piece.data(), piece.size(), MSG_NOSIGNAL), static_cast<ssize_t>(piece.size()));
    }
    ASSERT_EQ(::poll(&readable, 1, 5000), 1);
    EXPECT_EQ(request.ReadAvailable(), HandOverRequest::State::Complete);
    EXPECT_EQ(request.Document(), "/x.pgw");
    EXPECT_EQ(request.Activation(), (StartActivation{"abc", "x_TIME1"}));
}

TEST(HandOver, NobodyListeningOrAnsweringIsUnreachable) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    // With no file at the path, the connect fails at once.
    EXPECT_EQ(HandOverDocument(path, "/a.pgw", 5s), HandOverResult::NobodyListens) << "no socket";

    // The socket of a program that died stays behind; nobody accepts on it.
    LeaveDeadSocket(path);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(HandOverDocument(path, "/a.pgw", 5s), HandOverResult::NobodyListens) << "left-over socket";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "a refused connection needs no waiting";

    // A program that is alive but never gets to answer.
    const std::optional<HandOverListener> listener = HandOverListener::Listen(path);
    // Listen replaces a socket file nobody accepts on; ALiveProgramsSocketIsNeverReplaced shows
    // that a live one is kept.
    ASSERT_TRUE(listener) << "a left-over socket is replaced";
    start = std::chrono::steady_clock::now();
    // This listener never calls Accept, so the connection waits in the backlog and the 200 ms
    // limit alone decides the result.
    EXPECT_EQ(HandOverDocument(path, "/a.pgw", 200ms), HandOverResult::Unreachable) << "no answer";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "the wait ends with its time";

    // A peer that answers otherwise, or hangs up: told at once, not by the time limit.
    const std::string fresh = (dir.Path() / "t").string();
    // A second listener at another path keeps the connection still queued on the first one, from
    // the timeout case, away from AnswerOnce.
    const std::optional<HandOverListener> other = HandOverListener::Listen(fresh);
    ASSERT_TRUE(other);
    for (const std::string answer : {"NO\n", ""}) {
        start = std::chrono::steady_clock::now();
        auto sent = std::async(std::launch::async, [&] { return HandOverDocument(fresh, "/a.pgw", 5s); });
        AnswerOnce(*other, answer);
        EXPECT_EQ(sent.get(), HandOverResult::Unreachable) << "answer '" << answer << "'";
        EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "answer '" << answer << "'";
    }
}

TEST(HandOver, OnlyOurRequestIsTaken) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    const std::optional<HandOverListener> listener = HandOverListener::Listen(path);
    ASSERT_TRUE(listener);
    struct Case {
        const char* what;
        std::string bytes;
        bool hangUp;
    };
    // Each case must end Refused: an unknown keyword, a connection closed early, a name of 70000
    // bytes, a field other than the two activation names, a token with a blank or over 1024
    // characters, and an empty startup id.
    const Case cases[] = {
        {"another request", std::string("GET /a.pgw\0", 11), false},
        {"hung up before the end", "OPEN /a.pgw", true},
        {"longer than any file name", "OPEN /" + std::string(70000, 'a'), false},
        {"another field", std::string("LANG=de\0OPEN /a.pgw\0", 21), false},
        {"a token with a blank", std::string("XDG_ACTIVATION_TOKEN=a b\0OPEN /a.pgw\0", 37), false},
        {"an empty startup id", std::string("DESKTOP_STARTUP_ID=\0OPEN /a.pgw\0", 32), false},
        {"a token longer than a desktop writes",
         "XDG_ACTIVATION_TOKEN=" + std::string(1025, 'a') + std::string("\0OPEN /a.pgw\0", 13), false},
        {"hung up within a token", "XDG_ACTIVATION_TOKEN=abc", true},
    };
    for (const Case& c : cases) {
        FileDescriptor peer = SendRaw(path, c.bytes);
        // Closing before the terminating NUL shows the reader end-of-stream mid-request, which
        // must count as Refused and not as Waiting forever.
        if (c.hangUp) peer.Close();
        std::string received;
        EXPECT_EQ(ServeOne(*listener, received), HandOverRequest::State::Refused) << c.what;
    }
}

// The program of the version before this one took "OPEN " alone and hung
// up on anything else; a later start of this version must still reach it.
TEST(HandOver, AProgramOfAnEarlierVersionIsAskedAgainWithoutTheActivation) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    const std::optional<HandOverListener> listener = HandOverListener::Listen(path);
    ASSERT_TRUE(listener);
    std::vector<std::string> requests;
    // Plays a listener that takes a bare OPEN request only: it reads byte by byte up to a NUL,
    // stops at the first byte that cannot begin "OPEN ", answers OK only to an OPEN request, and
    // serves at most two connections.
    std::thread earlierVersion([&] {
        for (int connections = 0; connections < 2; ++connections) {
            pollfd waiting{listener->Descriptor(), POLLIN, 0};
            if (::poll(&waiting, 1, 5000) != 1) return;
            const FileDescriptor connection = listener->Accept();
            // Accepted for an event loop, without blocking; this reader waits.
            ::fcntl(connection.get(), F_SETFL, ::fcntl(connection.get(), F_GETFL) & ~O_NONBLOCK);
            std::string request;
            char byte = 0;
            while (::recv(connection.get(), &byte, 1, 0) == 1 && byte != '\0') {
                request += byte;
                // A request opening with XDG_ACTIVATION_TOKEN already differs at X, so only "X" is
                // recorded and the connection closes, which makes HandOverDocument try again.
                if (request.size() <= 5 && request != std::string_view("OPEN ").substr(0, request.size())) break;
            }
            requests.push_back(request);
            if (request.starts_with("OPEN ")) {
                ::send(connection.get(), "OK\n", 3, MSG_NOSIGNAL);
                return;
            }
        }
    });
    const HandOverResult result = HandOverDocument(path, "/a.pgw", 5s, {"token", "id_TIME1"});
    earlierVersion.join();
    EXPECT_EQ(result, HandOverResult::Answered);
    // The retry carries no activation fields, only the OPEN request with its terminating NUL.
    EXPECT_EQ(requests, (std::vector<std::string>{"X", "OPEN /a.pgw"}));
}

// Taken before Qt connects to the display; what the hand-over cannot carry stays behind.
TEST(HandOver, TheActivationComesFromTheEnvironment) {
    struct Row {
        const char* name;
        const char* token;
        const char* startupId;
        StartActivation expected;
    };
    const std::string tooLong(1025, 'a');
    // Each variable is judged alone: a blank, a control character or more than 1024 characters
    // drops only that value, and an empty value counts as unset.
    const Row rows[] = {
        {"both", "kwin-12", "xfce4-panel-1-host_TIME99", {"kwin-12", "xfce4-panel-1-host_TIME99"}},
        {"neither", nullptr, nullptr, {}},
        {"empty", "", "", {}},
        {"blank", "a b", "id_TIME1", {"", "id_TIME1"}},
        {"controlCharacter", "tok", "id\n", {"tok", ""}},
        {"tooLong", tooLong.c_str(), "id", {"", "id"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedEnv token("XDG_ACTIVATION_TOKEN", row.token);
        const ScopedEnv startupId("DESKTOP_STARTUP_ID", row.startupId);
        EXPECT_EQ(StartActivationFromEnvironment(), row.expected);
    }
}

TEST(HandOver, NoSocketWhereItCannotBeMade) {
    TempWorkDir dir;
    // Something else than a socket at the name is never removed.
    TempWorkDir::WriteBytes(dir.Path() / "s", "keep");
    // Listen refuses a path that holds a regular file, and the file's content stays as it was.
    EXPECT_FALSE(HandOverListener::Listen((dir.Path() / "s").string()));
    EXPECT_EQ(TempWorkDir::FileState(dir.Path() / "s"), "keep");
    // A name longer than a socket address holds.
    const std::string tooLong = (dir.Path() / std::string(120, 'x')).string();
    EXPECT_FALSE(HandOverListener::Listen(tooLong));
    EXPECT_FALSE(FitsSocketAddress(tooLong));
    EXPECT_EQ(HandOverDocument(tooLong, "/a.pgw", 1s), HandOverResult::NobodyListens);
}

// A start that finds the lock free because the lock file was deleted under
// a running program must not take that program's socket.
TEST(HandOver, ALiveProgramsSocketIsNeverReplaced) {
    TempWorkDir dir;
    const std::string path = (dir.Path() / "s").string();
    const std::optional<HandOverListener> running = HandOverListener::Listen(path);
    ASSERT_TRUE(running);
    // Listen connects to the existing socket to check it; because a listener is alive there, the
    // file stays and this Listen fails.
    EXPECT_FALSE(HandOverListener::Listen(path));
    // The running program still gets what is handed over (the check's own
    // connection, which sent nothing, is dropped on the way).
    auto sent = std::async(std::launch::async, [&] { return HandOverDocument(path, "/b.pgw", 5s); });
    std::string received;
    // Skips the Refused connection left by the failed Listen's check, which sent nothing, until
    // the real request arrives.
    while (ServeOne(*running, received) == HandOverRequest::State::Refused) {
    }
    EXPECT_EQ(received, "/b.pgw");
    EXPECT_EQ(sent.get(), HandOverResult::Answered);
}

}  // namespace
}  // namespace pegelwart

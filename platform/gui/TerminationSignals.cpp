#include "platform/gui/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>

namespace pegelwart {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe that wakes the event loop; set before any
// handler is installed.
volatile std::sig_atomic_t wakeUp = -1;

void WakeEventLoop(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp, &byte, 1);
    errno = savedErrno;
}

// One pipe for the program's life; its read end, or -1.
int WakeUpReadEnd() {
    static const int readEnd = [] {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return -1;
        wakeUp = ends[1];
        return ends[0];
    }();
    return readEnd;
}

}  // namespace

void OnTerminationSignals(QObject& context, std::function<void()> end) {
    const int readEnd = WakeUpReadEnd();
    // Without the pipe the signals keep ending the program on the spot.
    if (readEnd < 0) return;
    auto* arrived = new QSocketNotifier(qintptr(readEnd), QSocketNotifier::Read, &context);
    QObject::connect(arrived, &QSocketNotifier::activated, &context, [end = std::move(end), readEnd] {
        char drained[16];
        while (::read(readEnd, drained, sizeof drained) > 0) {
        }
        end();
    });
    struct sigaction ending {};
    ending.sa_handler = WakeEventLoop;
    sigemptyset(&ending.sa_mask);
    ending.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &ending, nullptr);
    }
}

}  // namespace pegelwart

/*
 * Starts a program with fork and exec in its own process group, with stdin on /dev/null, and ends
 * the whole group when the object goes: SIGTERM, up to 300 checks 10 ms apart, then SIGKILL and a
 * blocking wait. Ended reaps the child without blocking and keeps its status. PeakMiB reads VmHWM
 * from /proc, which exists only while the process does.
 */
#include "StartedProgram.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pegelwart::bench {

StartedProgram::StartedProgram(const std::string& path) : pid_(fork()) {
    if (pid_ < 0) throw std::runtime_error("cannot start " + path);
    if (pid_ == 0) {
        setpgid(0, 0);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // 127 is the exit code left when exec fails.
        _exit(127);
    }
    // Set here too, so that ending the group cannot miss a child that has not run yet.
    setpgid(pid_, pid_);
}

StartedProgram::~StartedProgram() {
    if (Ended()) return;
    kill(-pid_, SIGTERM);
    for (int round = 0; round < 300 && !Ended(); ++round) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!Ended()) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> StartedProgram::Ended() {
    int status = 0;
    // Once stored, the status is returned without asking waitpid again; a death by signal reads as
    // 128 plus the signal, so SIGTERM gives 143.
    if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

std::optional<double> StartedProgram::PeakMiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kibibytes = 0;
            if (status >> kibibytes) return kibibytes / 1024;
            return std::nullopt;
        }
        // Skips the rest of any other line, up to 4096 characters, so the next read is a key.
        status.ignore(1 << 12, '\n');
    }
    return std::nullopt;
}

}  // namespace pegelwart::bench

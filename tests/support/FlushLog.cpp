/*
 * Replaces fsync for the whole test program with a version that, under a mutex, logs each flushed
 * descriptor's path, whether it is a folder, and that folder's entries, then flushes through the
 * raw system call; TakeFlushes returns the log and empties it.
 */
#include "FlushLog.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace pegelwart::test {
namespace {

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

std::vector<Flush>& Log() {
    static std::vector<Flush> log;
    return log;
}

Flush Describe(int fd) {
    Flush flush;
    std::error_code error;
    // Failures only leave fields empty or false, so logging never throws.
    flush.path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
    flush.folder = std::filesystem::is_directory(flush.path, error);
    if (flush.folder)
        for (const auto& entry : std::filesystem::directory_iterator(flush.path, error))
            flush.entries.insert(entry.path().filename().string());
    return flush;
}

}  // namespace

std::vector<Flush> TakeFlushes() {
    const std::lock_guard lock(Guard());
    return std::exchange(Log(), {});
}

}  // namespace pegelwart::test

// Stands in for the C library's fsync in the whole test program.
extern "C" int fsync(int fd) {
    {
        pegelwart::test::Flush flush = pegelwart::test::Describe(fd);
        const std::lock_guard lock(pegelwart::test::Guard());
        pegelwart::test::Log().push_back(std::move(flush));
    }
    // Calling fsync here would call this function again, so the system call is made directly.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace pegelwart::bench {

// A program started in its own process group with the benchmark's
// environment and folder, ended (with anything it started) when the object goes.
class StartedProgram {
public:
    explicit StartedProgram(const std::string& path);  // throws std::runtime_error
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The exit status once the program has ended by itself.
    std::optional<int> Ended();
    // The peak resident memory so far (VmHWM), in MiB.
    std::optional<double> PeakMiB() const;

private:
    pid_t pid_;
    std::optional<int> status_;
};

}  // namespace pegelwart::bench

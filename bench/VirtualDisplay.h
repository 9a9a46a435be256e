#pragma once

#include <string>
#include <sys/types.h>

namespace pegelwart::bench {

// A private Xvfb server for the length of a benchmark. Xvfb picks a free
// display number itself (-displayfd), so benchmarks and tests started at the
// same time never share one. No window manager runs on it.
class VirtualDisplay {
public:
    VirtualDisplay();  // throws std::runtime_error when Xvfb does not come up
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

}  // namespace pegelwart::bench

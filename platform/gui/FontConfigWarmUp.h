#pragma once

#include <thread>

namespace pegelwart {

// Reads the system's font configuration on a thread of its own while Qt
// connects to the display. Qt reads it when the first text is measured, and
// that read (several milliseconds of parsing) would otherwise hold up the
// window on the main thread. Wait before the first widget is built, so that
// only one thread ever reads the configuration.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp() { Wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Wait() {
        if (reader_.joinable()) reader_.join();
    }

private:
    std::thread reader_;
};

}  // namespace pegelwart

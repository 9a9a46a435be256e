/*
 * Records an environment variable's current value, sets or unsets it for the object's lifetime,
 * and restores the recorded value, or the variable's absence, when the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace pegelwart::test {

// Sets (or, for nullptr, unsets) an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name)) previous_ = previous;
        Set(value);
    }
    // A variable that was absent before is restored by unsetting it, not by setting it to an empty
    // string.
    ~ScopedEnv() { Set(previous_ ? previous_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const char* value) {
        if (value)
            setenv(name_.c_str(), value, 1);
        else
            unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace pegelwart::test

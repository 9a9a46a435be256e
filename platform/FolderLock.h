#pragma once

#include <string>

#include "platform/FileDescriptor.h"

namespace pegelwart {

// The lock that makes one program the owner of a working folder. It is a
// kernel lock on a file in the folder, so it ends with the program, however
// the program ends; the file itself stays behind, empty, for the next start.
class FolderLock {
public:
    enum class State {
        Taken,          // this program owns the folder now
        HeldElsewhere,  // another running program owns it
        Unavailable,    // no lock can be made here (a read-only folder, say)
        Blocked         // something else than a plain file stands at the name,
                        // which would let every start run unlocked
    };

    // Tries without waiting. `lockFile` is the file's full name.
    explicit FolderLock(const std::string& lockFile);
    State Result() const { return state_; }

private:
    State TryOnce(const std::string& lockFile);

    FileDescriptor file_;
    State state_ = State::Unavailable;
};

}  // namespace pegelwart

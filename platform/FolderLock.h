#pragma once

#include <sys/stat.h>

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
        Blocked,        // something else than a plain file stands at the name,
                        // which would let every start run unlocked
        OtherUsers      // the file belongs to another user, who could hold
                        // its lock and keep this user out at any time
    };

    // Tries without waiting. `lockFile` is the file's full name; a new one
    // is readable by its owner alone (mode 0600), and an own one that others
    // may read is made so.
    explicit FolderLock(const std::string& lockFile);
    State Result() const { return state_; }
    // For OtherUsers: the owner's user name, or the number when the user has
    // none.
    const std::string& Owner() const { return owner_; }

private:
    State TryOnce(const std::string& lockFile);
    State OwnedByOtherUser(const struct stat& file);

    FileDescriptor file_;
    State state_ = State::Unavailable;
    std::string owner_;
};

}  // namespace pegelwart

#include "platform/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace pegelwart {
namespace {

// Not through a link: whoever may change the link could point it elsewhere.
bool IsPrivateFolder(const std::string& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 0777) == 0700;
}

}  // namespace

std::optional<std::string> PrivateRuntimeFolder(const char* xdgRuntimeDir, const std::string& tempFolder) {
    if (xdgRuntimeDir != nullptr && xdgRuntimeDir[0] == '/' && IsPrivateFolder(xdgRuntimeDir)) return xdgRuntimeDir;
    const std::string own = tempFolder + "/pegelwart-" + std::to_string(::geteuid());
    // An existing one is taken only as it stands.
    ::mkdir(own.c_str(), 0700);
    if (IsPrivateFolder(own)) return own;
    return std::nullopt;
}

std::optional<std::string> PrivateRuntimeFolder() {
    return PrivateRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"), "/tmp");
}

}  // namespace pegelwart

#pragma once

#include <optional>
#include <string>

namespace pegelwart {

// The user's private runtime folder, where a socket may be bound without
// another user listening in its place: `xdgRuntimeDir` ($XDG_RUNTIME_DIR)
// when it names a folder of this user with mode 0700; else such a folder
// "pegelwart-<uid>" in `tempFolder`, made when missing. Nothing when neither
// can be had: a folder of the wrong owner or mode is never used or changed.
std::optional<std::string> PrivateRuntimeFolder(const char* xdgRuntimeDir, const std::string& tempFolder);

// The same for this program's environment, with /tmp as the temporary folder.
std::optional<std::string> PrivateRuntimeFolder();

}  // namespace pegelwart

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pegelwart {

// Reads a whole regular file. Nothing comes back when `name` is missing, is
// no regular file (a folder, a FIFO, a device; a link counts as what it points
// to), holds more than maxBytes or cannot be read. Never blocks on a FIFO.
std::optional<std::string> ReadRegularFile(const std::string& name, std::uintmax_t maxBytes);

// Replaces the file whole: the bytes go into a new file in the same folder,
// which is flushed to disk and renamed over `name`. A link standing at `name`
// is replaced, never followed; an existing file's permissions (and, where the
// user may, its owner) are kept. A write-protected file is refused. Returns
// false when anything fails; the old file then stays as it was and no
// temporary file is left behind.
bool ReplaceFile(const std::string& name, std::string_view bytes);

}  // namespace pegelwart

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

// The first `count` bytes (fewer for a shorter file) of a file that
// ReadRegularFile would read, without reading the rest; nothing where
// ReadRegularFile gives nothing for its kind, size or a failed read.
std::optional<std::string> ReadRegularFileStart(const std::string& name, std::uintmax_t maxBytes, std::size_t count);

// How much of a replacement is sure to survive a power loss.
enum class Durability {
    // Nothing is flushed: after a power loss the file may hold the old
    // content, nothing or damaged content. Only for files emptied at every
    // start.
    None,
    // The new content reaches the disk before it is renamed into place; the
    // rename itself may still be lost, leaving the old file.
    Content,
    // The rename too: the folder is flushed after it. For what the user
    // keeps, where losing the rename loses work.
    ContentAndName,
};

// What becomes of a symbolic link standing at the name.
enum class AtLink {
    // A new file takes the link's place; the link is never followed.
    Replace,
    // The file at the end of the chain of links (which need not exist yet)
    // is replaced, and the links stay, as editors do with documents kept as
    // links into shared folders. As the kernel does with the links it
    // follows, a link in a sticky folder that everyone may write (/tmp) is
    // followed only when it belongs to the user or to the folder's owner.
    // What stands at the end must be a regular file: a FIFO, a socket or a
    // device is refused.
    WriteTarget,
};

// Replaces the file whole: the bytes go into a new file in the same folder
// (".<name>.pegelwart-" and six letters), which is flushed to disk as
// `durability` says and renamed over `name`. An existing file's
// permissions (and, where the user may, its owner) are kept. A
// write-protected file is refused. Returns false when anything fails; the old
// file then stays as it was and no temporary file is left behind. A
// temporary of the same name that an earlier, killed save left behind is
// removed when it belongs to the user and is older than a minute.
bool ReplaceFile(const std::string& name, std::string_view bytes, Durability durability,
                 AtLink atLink = AtLink::Replace);

}  // namespace pegelwart

#pragma once

#include <optional>
#include <string>

namespace pegelwart {

// Why the file at `path` may not be run as part of the program, in German
// and naming what is wrong; nothing when it may. As ssh does with its keys:
// after its links, it must be a regular file, and it and every folder above
// it, from / down, must belong to the user or to root and be writable by
// nobody else. A sticky folder that everyone may write (/tmp) is no hole:
// what belongs to the user or to root in it no one else may rename or
// remove, and the next step down is checked in turn.
std::optional<std::string> UntrustedFileReason(const std::string& path);

// Loads the shared library at the absolute `path`, by that path alone (no
// search of other folders or names), when UntrustedFileReason finds nothing.
// Returns its handle, kept for the rest of the run; else null with `refusal`
// set to why, naming the path.
void* LoadTrustedModule(const std::string& path, std::string& refusal);

}  // namespace pegelwart

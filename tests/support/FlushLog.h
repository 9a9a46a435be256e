#pragma once

#include <set>
#include <string>
#include <vector>

namespace pegelwart::test {

// One flush to disk (fsync) that the code under test made: of a file, or of
// a folder with the names it held at that moment, so that a test sees
// whether a rename came before the flush.
struct Flush {
    std::string path;  // absolute, as the kernel names the open file
    bool folder = false;
    std::set<std::string> entries;  // of a folder only
};

// The flushes since the last call, in their order. Linking this library
// records every fsync of the test program; each still reaches the disk.
std::vector<Flush> TakeFlushes();

}  // namespace pegelwart::test

#pragma once

#include <cstdint>

namespace pegelwart {

// The documents' module value: 0 at start, kept for the whole run.
struct DocumentValues {
    // The drink count of the document opened last (after the bound, see
    // OpenDocument); the default for a document whose count is missing.
    std::int32_t ListeItemsZahl = 0;
};

}  // namespace pegelwart

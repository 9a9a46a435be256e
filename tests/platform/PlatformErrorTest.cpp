/*
 * Checks ErrorDisplayText, which appends a full stop only when the last character sorts after the
 * point. In ASCII, ')', '!' and '-' come before '.', so those messages stay as they are. '/', the
 * character just after the point, letters and 'ü' get the stop, and an empty message stays empty.
 */
#include <gtest/gtest.h>

#include "platform/PlatformError.h"

namespace pegelwart {
namespace {

TEST(ErrorDisplayText, AddsFullStopOnlyAfterCharactersSortingAfterPoint) {
    struct Row {
        const char* message;
        const char* shown;
    };
    const Row rows[] = {
        {"Datei x.txt kann nicht geöffnet werden", "Datei x.txt kann nicht geöffnet werden."},
        {"Der Index der Liste überschreitet das Maximum (3)", "Der Index der Liste überschreitet das Maximum (3)"},
        {"Achtung!", "Achtung!"},
        {"Schluss.", "Schluss."},
        {"Schluss-", "Schluss-"},
        {"a/b", "a/b."},
        {"Menü", "Menü."},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(ErrorDisplayText(row.message), row.shown);
    }
}

}  // namespace
}  // namespace pegelwart

/*
 * Checks that RunCommand catches what its command throws, whether a PlatformError or another
 * std::exception, hands the message to the dialogs and returns normally. FakeUserDialogs records
 * each display as an event, so the rows compare those events and count how many steps of the
 * command ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeUserDialogs.h"
#include "platform/PlatformError.h"
#include "platform/RunCommand.h"

namespace pegelwart {
namespace {

// The error ends the command at once, goes to the error display, and the
// caller goes on.
TEST(RunCommand, ShowsAnErrorAndGoesOn) {
    enum class Throws { Nothing, PlatformError, OtherException };
    struct Row {
        const char* name;
        Throws throws;
        std::vector<std::string> events;
        int stepsDone;
    };
    const Row rows[] = {
        {"noError", Throws::Nothing, {}, 2},
        {"platformError", Throws::PlatformError, {"error: Datei x kann nicht erstellt werden"}, 1},
        {"otherStdException", Throws::OtherException, {"error: Division durch Null"}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::FakeUserDialogs dialogs;
        int stepsDone = 0;
        EXPECT_NO_THROW(RunCommand(dialogs, [&] {
            ++stepsDone;
            // A throw after the first step skips the second, so each error row ends with exactly
            // one step done.
            if (row.throws == Throws::PlatformError) throw PlatformError("Datei x kann nicht erstellt werden");
            if (row.throws == Throws::OtherException) throw std::domain_error("Division durch Null");
            ++stepsDone;
        }));
        EXPECT_EQ(dialogs.events, row.events);
        EXPECT_EQ(stepsDone, row.stepsDone);
    }
}

}  // namespace
}  // namespace pegelwart

#include "platform/RunCommand.h"

#include <exception>

#include "platform/UserDialogs.h"

namespace pegelwart {

void RunCommand(UserDialogs& dialogs, const std::function<void()>& command) {
    // PlatformError is what the commands throw; any other std::exception is a
    // fault, but it must not take the program down either.
    try {
        command();
    } catch (const std::exception& error) {
        dialogs.ShowError(error.what());
    }
}

}  // namespace pegelwart

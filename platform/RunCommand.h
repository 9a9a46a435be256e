#pragma once

#include <functional>

namespace pegelwart {

class UserDialogs;

// Runs one command. An error it does not handle itself ends the command and
// goes to the error display; whatever the command did before stays done and
// the program goes on.
void RunCommand(UserDialogs& dialogs, const std::function<void()>& command);

}  // namespace pegelwart

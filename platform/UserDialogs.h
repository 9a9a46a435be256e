#pragma once

#include <string>

namespace pegelwart {

// The modal dialogs the commands use. The real ones are Qt dialogs; tests
// record the calls and answer from a script.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // Caption as title, the text, one OK button, no icon.
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    // Caption "Bestätigung", question icon, "&Ja" and "&Nein"; true only for Ja.
    virtual bool Confirm(const std::string& text) = 0;
    // The application's error display: application title, error icon, one OK
    // button, ErrorDisplayText(message).
    virtual void ShowError(const std::string& message) = 0;
};

}  // namespace pegelwart

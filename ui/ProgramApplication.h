#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calc/Calculation.h"
#include "platform/UserDialogs.h"
#include "platform/gui/SingleInstance.h"

namespace pegelwart {

// What the main window is started with.
struct MainWindowStart {
    // The start-up command: run once the window is built and before it is
    // shown; an error it throws is shown, and the window comes up anyway.
    std::function<void()> startUp;
    // Where the first open or save dialog starts: the user's documents
    // folder (for a start with --user-folder), and the folder to start in.
    std::string documentsFolder;
    std::string documentFolder;
    // Opened once the window is up, as if the user had chosen it in "Öffnen".
    std::optional<std::string> document;
};

// The program's Qt side, as main sees it: the application object with the
// program's look, the message boxes that every step of the start uses, and
// the main window with its dialogs.
class ProgramApplication {
public:
    // Qt takes its own options (-platform, -style, ...) out of `argv` and
    // lowers `argc`; both must outlive this object. The font configuration
    // is read while Qt connects to the display.
    ProgramApplication(int& argc, char** argv);
    ~ProgramApplication();
    ProgramApplication(const ProgramApplication&) = delete;
    ProgramApplication& operator=(const ProgramApplication&) = delete;

    // The message boxes: over the main window once it is up, before it on
    // the desktop. The application title heads the error display.
    UserDialogs& Dialogs();

    // Builds the main window and the dialogs it uses, starts it up, shows it
    // and runs until it closes. A later start in the folder of `instance`
    // brings the window to the front and has it open its document.
    void RunMainWindow(Calculation& calculation, SingleInstance& instance, const MainWindowStart& start);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pegelwart

#pragma once

#include <QObject>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/FolderLock.h"
#include "platform/HandOver.h"
#include "platform/RuntimeFolder.h"

namespace pegelwart {

// One program per working folder: two would empty and rewrite each other's
// scratch files. The first start holds a lock file in the folder and listens
// on a socket in the user's private runtime folder; a later start hands it
// the document it was given (or just asks it to come to the front) and ends.
// A program that died leaves no lock behind.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,        // this program runs in the folder
        HandedOver,   // the program that runs there took the document
        Unreachable,  // another program holds the folder but does not answer
        NoHandOver,   // another program holds the folder, and no socket can reach it from here
        Blocked,      // the folder cannot be locked: something else stands at the lock file's name
        OtherUsers    // the folder cannot be locked: the lock file belongs to another user
    };

    // `folder`: the absolute working folder, its own bytes (never converted,
    // so that no two folders share a lock or a socket). `runtimeFolder`: the
    // private folder of the socket; without one the program runs with the
    // lock but takes no hand-over. The lock is tried here, once.
    explicit SingleInstance(const std::filesystem::path& folder,
                            const std::optional<std::string>& runtimeFolder = PrivateRuntimeFolder());

    // Listens when the folder is this program's, or hands `document` (an
    // absolute file name, as bytes) and this start's `activation` to the
    // program that holds it.
    Claim ClaimFolder(const std::optional<std::string>& document, const StartActivation& activation = {});

    // The error shown for a claim that ends this start: Unreachable,
    // NoHandOver, Blocked or OtherUsers.
    std::string RefusalMessage(Claim claim) const;

Q_SIGNALS:
    // A later start asked for this; emitted only while no modal dialog is
    // open, so that it never runs inside a command of its own. An empty
    // document only asks for the window; `activation` is what the desktop
    // gave that start for it (see ActivateForLaterStart).
    void Requested(const std::string& document, const StartActivation& activation);

private:
    HandOverResult SendDocument(const std::optional<std::string>& document, const StartActivation& activation) const;
    void Listen();
    void AcceptWaiting();
    void EmitWhenNoModalDialog(const std::string& document, const StartActivation& activation);

    std::string folder_;
    std::optional<std::string> runtimeFolder_;
    FolderLock lock_;
    // Nothing when no socket can be had: no private runtime folder, or its
    // name too long for a socket address.
    std::optional<std::string> socketPath_;
    std::optional<HandOverListener> listener_;
};

}  // namespace pegelwart

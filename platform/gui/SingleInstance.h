#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "platform/FolderLock.h"
#include "platform/HandOver.h"

namespace pegelwart {

// One program per working folder: two would empty and rewrite each other's
// scratch files. The first start holds a lock file in the folder and listens
// on a socket in the user's private runtime folder; a later start hands it
// the document it was given (or just asks it to come to the front) and ends.
// A program that died leaves no lock behind.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim { First, HandedOver, Unreachable };

    // `folder`: the absolute working folder. Its lock is tried here, once.
    explicit SingleInstance(const QString& folder);

    // Listens when the folder is this program's, or hands `document` (an
    // absolute file name, as bytes) to the program that holds it.
    // Unreachable: another program holds the folder but does not answer.
    Claim ClaimFolder(const std::optional<std::string>& document);

Q_SIGNALS:
    // A later start asked for this; emitted only while no modal dialog is
    // open, so that it never runs inside a command of its own. An empty
    // document only asks for the window.
    void Requested(const std::string& document);

private:
    void Listen();
    void AcceptWaiting();
    void EmitWhenNoModalDialog(const std::string& document);

    FolderLock lock_;
    std::string socketPath_;
    std::optional<HandOverListener> listener_;
};

}  // namespace pegelwart

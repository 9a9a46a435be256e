#include "platform/gui/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <memory>

namespace pegelwart {
namespace {

// A later start waits this long for the first one to answer; the first one
// answers from its event loop, which may still be busy starting up.
constexpr std::chrono::milliseconds kAnswerTime{10000};

// In the user's private runtime folder (mode 0700), so that no other user can
// listen in the program's place.
std::string SocketPath(const QString& folder) {
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                             QStringLiteral("/pegelwart-") + QString::fromLatin1(hash))
        .toStdString();
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder)
    : lock_(QFile::encodeName(QDir(folder).filePath(QStringLiteral(".pegelwart.lock"))).toStdString()),
      socketPath_(SocketPath(folder)) {}

SingleInstance::Claim SingleInstance::ClaimFolder(const std::optional<std::string>& document) {
    switch (lock_.Result()) {
        case FolderLock::State::Taken:
            Listen();
            return Claim::First;
        // A folder where no lock can be made at all (not writable) is not
        // held by anyone: start as always and let the files tell.
        case FolderLock::State::Unavailable: return Claim::First;
        case FolderLock::State::HeldElsewhere: break;
    }
    return HandOverDocument(socketPath_, document.value_or(std::string()), kAnswerTime) == HandOverResult::Answered
               ? Claim::HandedOver
               : Claim::Unreachable;
}

// Without a socket the program still runs; later starts then say it does not answer.
void SingleInstance::Listen() {
    listener_ = HandOverListener::Listen(socketPath_);
    if (!listener_) return;
    auto* waiting = new QSocketNotifier(qintptr(listener_->Descriptor()), QSocketNotifier::Read, this);
    connect(waiting, &QSocketNotifier::activated, this, &SingleInstance::AcceptWaiting);
}

// Each later start is read as its bytes arrive, so that a slow one never
// holds up the window.
void SingleInstance::AcceptWaiting() {
    for (FileDescriptor connection = listener_->Accept(); connection.valid(); connection = listener_->Accept()) {
        auto request = std::make_shared<HandOverRequest>(std::move(connection));
        auto* readable = new QSocketNotifier(qintptr(request->Descriptor()), QSocketNotifier::Read, this);
        connect(readable, &QSocketNotifier::activated, this, [this, readable, request] {
            const HandOverRequest::State state = request->ReadAvailable();
            if (state == HandOverRequest::State::Waiting) return;
            // The notifier goes before the connection it watches is closed.
            readable->setEnabled(false);
            readable->deleteLater();
            if (state == HandOverRequest::State::Complete) EmitWhenNoModalDialog(request->Document());
        });
    }
}

void SingleInstance::EmitWhenNoModalDialog(const std::string& document) {
    if (QApplication::activeModalWidget() == nullptr) {
        Q_EMIT Requested(document);
        return;
    }
    QTimer::singleShot(200, this, [this, document] { EmitWhenNoModalDialog(document); });
}

}  // namespace pegelwart

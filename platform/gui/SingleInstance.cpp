#include "platform/gui/SingleInstance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <memory>

#include "platform/MessageExcerpt.h"

namespace pegelwart {
namespace {

// A later start waits this long for the first one to answer; the first one
// answers from its event loop, which may still be busy starting up.
constexpr std::chrono::milliseconds kAnswerTime{10000};

constexpr const char* kPleaseEnd =
    " Bitte beenden Sie das andere Programm oder starten Sie Pegelwart in einem anderen Ordner.";

// Named after a hash of the folder's bytes; nothing when the name is too
// long for a socket address.
std::optional<std::string> SocketPath(const std::string& folder, const std::optional<std::string>& runtimeFolder) {
    if (!runtimeFolder) return std::nullopt;
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha256).toHex().left(32);
    std::string path = *runtimeFolder + "/pegelwart-" + hash.toStdString();
    if (!FitsSocketAddress(path)) return std::nullopt;
    return path;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder, const std::optional<std::string>& runtimeFolder)
    : folder_(folder.native()),
      runtimeFolder_(runtimeFolder),
      lock_((folder / ".pegelwart.lock").native()),
      socketPath_(SocketPath(folder_, runtimeFolder_)) {}

SingleInstance::Claim SingleInstance::ClaimFolder(const std::optional<std::string>& document,
                                                  const StartActivation& activation) {
    switch (lock_.Result()) {
        case FolderLock::State::Taken: break;
        // A folder where no lock can be made at all (not writable) is not
        // held by anyone: start as always and let the files tell.
        case FolderLock::State::Unavailable: return Claim::First;
        case FolderLock::State::Blocked: return Claim::Blocked;
        case FolderLock::State::OtherUsers: return Claim::OtherUsers;
        case FolderLock::State::HeldElsewhere:
            if (!socketPath_) return Claim::NoHandOver;
            return SendDocument(document, activation) == HandOverResult::Answered ? Claim::HandedOver
                                                                                  : Claim::Unreachable;
    }
    // Without a socket the program still runs; later starts then say why
    // they cannot reach it.
    if (!socketPath_) return Claim::First;
    // A live program at the socket although the lock was free: its lock file
    // was deleted or replaced under it. It stays the folder's program.
    switch (SendDocument(document, activation)) {
        case HandOverResult::Answered: return Claim::HandedOver;
        case HandOverResult::Unreachable: return Claim::Unreachable;
        case HandOverResult::NobodyListens: break;
    }
    Listen();
    return Claim::First;
}

HandOverResult SingleInstance::SendDocument(const std::optional<std::string>& document,
                                            const StartActivation& activation) const {
    return HandOverDocument(*socketPath_, document.value_or(std::string()), kAnswerTime, activation);
}

std::string SingleInstance::RefusalMessage(Claim claim) const {
    const std::string folder = MessageExcerpt(folder_);
    switch (claim) {
        case Claim::Unreachable:
            return "Pegelwart läuft bereits im Ordner " + folder + ", antwortet aber nicht." + kPleaseEnd;
        case Claim::NoHandOver:
            return "Pegelwart läuft bereits im Ordner " + folder + ", kann aber nichts übernehmen: " +
                   (runtimeFolder_ ? "der Name des Laufzeitordners " + MessageExcerpt(*runtimeFolder_) +
                                         " ist für die Übergabe zu lang."
                                   : std::string("es gibt keinen privaten Laufzeitordner für die Übergabe.")) +
                   kPleaseEnd;
        case Claim::Blocked:
            return "Pegelwart kann den Ordner " + folder +
                   " nicht für sich sperren: .pegelwart.lock ist dort keine gewöhnliche Datei. Bitte entfernen Sie "
                   ".pegelwart.lock oder starten Sie Pegelwart in einem anderen Ordner.";
        case Claim::OtherUsers:
            return "Pegelwart kann den Ordner " + folder +
                   " nicht für sich sperren: .pegelwart.lock gehört dort dem "
                   "Benutzer „" +
                   MessageExcerpt(lock_.Owner()) +
                   "“. Bitte entfernen Sie .pegelwart.lock oder "
                   "starten Sie Pegelwart in einem anderen Ordner.";
        case Claim::First:
        case Claim::HandedOver: break;
    }
    return std::string();
}

void SingleInstance::Listen() {
    listener_ = HandOverListener::Listen(*socketPath_);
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
            if (state == HandOverRequest::State::Complete)
                EmitWhenNoModalDialog(request->Document(), request->Activation());
        });
    }
}

void SingleInstance::EmitWhenNoModalDialog(const std::string& document, const StartActivation& activation) {
    // Every modal dialog is a modal window.
    if (QGuiApplication::modalWindow() == nullptr) {
        Q_EMIT Requested(document, activation);
        return;
    }
    QTimer::singleShot(200, this, [this, document, activation] { EmitWhenNoModalDialog(document, activation); });
}

}  // namespace pegelwart

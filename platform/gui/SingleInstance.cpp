#include "platform/gui/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace pegelwart {
namespace {

// A later start waits this long for the first one to answer; the first one
// answers from its event loop, which may still be busy starting up.
constexpr int kAnswerMilliseconds = 10000;
constexpr int kConnectMilliseconds = 2000;
// A request is "OPEN " and the file name's bytes, ended by a zero byte (which
// no file name holds); the answer is "OK\n".
constexpr char kOpen[] = "OPEN ";
constexpr char kAnswer[] = "OK\n";

// The user's private runtime folder (mode 0700), so that no other user can
// listen in the program's place.
QString ServerName(const QString& folder) {
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/pegelwart-") +
           QString::fromLatin1(hash);
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder)
    : lock_(QDir(folder).filePath(QStringLiteral(".pegelwart.lock"))), serverName_(ServerName(folder)) {
    // Only a dead owner makes a lock stale, never its age: the program runs for hours.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Receive);
}

SingleInstance::Claim SingleInstance::ClaimFolder(const std::optional<std::string>& document) {
    if (lock_.tryLock(0)) {
        // A socket file left by a program that died would block listening.
        QLocalServer::removeServer(serverName_);
        server_.listen(serverName_);
        return Claim::First;
    }
    // A folder where no lock can be made at all (not writable) is not held by
    // anyone: start as always and let the files tell.
    if (lock_.error() != QLockFile::LockFailedError) return Claim::First;

    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kConnectMilliseconds)) return Claim::Unreachable;
    socket.write(QByteArray(kOpen) + QByteArray::fromStdString(document.value_or(std::string())) + '\0');
    socket.flush();
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kAnswerMilliseconds)) return Claim::Unreachable;
    return socket.readLine() == kAnswer ? Claim::HandedOver : Claim::Unreachable;
}

void SingleInstance::Receive() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray received = socket->peek(socket->bytesAvailable());
            const qsizetype end = received.indexOf('\0');
            if (end < 0) return;
            socket->read(end + 1);
            if (!received.startsWith(kOpen)) {
                socket->disconnectFromServer();
                return;
            }
            socket->write(kAnswer);
            socket->flush();
            EmitWhenNoModalDialog(received.mid(int(sizeof kOpen) - 1, end - qsizetype(sizeof kOpen - 1)).toStdString());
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

/*
 * Drives SingleInstance through its folder claims. A first start claims a working folder by its
 * .pegelwart.lock file and makes one socket in the private runtime folder. A later start either
 * hands its document and activation over or gets a Claim and a refusal message saying why it
 * cannot. StartLater runs each later start on a thread of its own while this thread's event loop
 * lets the first instance answer. init gives every test a fresh work folder and private runtime
 * folder, and cleanup drops them. Entries lists a folder to see where sockets were or were not
 * made, and FolderLock is used directly to probe or hold the lock.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "TempWorkDir.h"
#include "platform/FolderLock.h"
#include "platform/gui/SingleInstance.h"

using pegelwart::FolderLock;
using pegelwart::SingleInstance;
using pegelwart::StartActivation;
using pegelwart::test::TempWorkDir;
using Claim = pegelwart::SingleInstance::Claim;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Makes Claim known to Qt's meta-type system, so it can be carried in a QVariant.
Q_DECLARE_METATYPE(SingleInstance::Claim)

namespace {

// The sentence that ends the NoHandOver and Unreachable messages compared below.
const std::string kPleaseEnd =
    " Bitte beenden Sie das andere Programm oder starten Sie Pegelwart in einem anderen Ordner.";

// What a later start reports: the claim it got and the refusal message that SingleInstance gives
// for that claim.
struct LaterStart {
    Claim claim = Claim::First;
    std::string message;
};

// A later start claims `folder` on a thread of its own, as another process
// would, while this thread's event loop lets the running program answer.
LaterStart StartLater(const fs::path& folder, const std::optional<std::string>& runtime,
                      const std::string& document = std::string(), const StartActivation& activation = {}) {
    // std::launch::async forces a real thread. The lambda captures the arguments by reference,
    // which stays valid because get() below waits for the thread before this function returns.
    auto started = std::async(std::launch::async, [&] {
        SingleInstance later(folder, runtime);
        LaterStart result;
        result.claim = later.ClaimFolder(document, activation);
        result.message = later.RefusalMessage(result.claim);
        return result;
    });
    // Pumps this thread's events, where the first instance lives, so it can accept and answer.
    // After 30 seconds the pumping stops, and get() then simply blocks until the thread ends.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (started.wait_for(0s) != std::future_status::ready && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return started.get();
}

// The names in a folder, to see that no socket was made there.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    // Each name is converted to std::string, so names are compared by their bytes.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// Creates the folder with its parents and leaves only the owner's rights (owner_all), so no other
// user can reach a socket inside it.
fs::path PrivateFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

}  // namespace

// One program per working folder, on the event loop: who runs, who hands
// over, and what a start that may not run says.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aLaterStartHandsItsDocumentOver();
    void aDocumentWaitsWhileAModalDialogIsOpen();
    void aDeletedOrReplacedLockFileLeavesTheRunningProgramInCharge_data();
    void aDeletedOrReplacedLockFileLeavesTheRunningProgramInCharge();
    void foldersAreToldApartByTheirOwnBytes();
    void somethingElseAtTheLockNameRefusesTheStart_data();
    void somethingElseAtTheLockNameRefusesTheStart();
    void anotherUsersLockFileRefusesTheStart();
    void withoutASocketTheLockIsStillTaken_data();
    void withoutASocketTheLockIsStillTaken();
    void anUnansweredStartQuotesTheFolderShort();

private:
    std::optional<TempWorkDir> dir_;
    fs::path folder_;
    std::string runtime_;
};

// Each test function gets a new temporary folder holding an empty "work" folder and a private
// "run" folder. runtime_ is a string because SingleInstance is also given an optional string
// elsewhere.
void SingleInstanceTest::init() {
    dir_.emplace();
    folder_ = dir_->Path() / "work";
    fs::create_directory(folder_);
    runtime_ = PrivateFolder(dir_->Path() / "run").string();
}

// Destroys the TempWorkDir after every test, so the next test starts from a new one.
void SingleInstanceTest::cleanup() { dir_.reset(); }

// With the document comes what the desktop gave the later start for the
// window, which the running program needs to come to the front.
void SingleInstanceTest::aLaterStartHandsItsDocumentOver() {
    SingleInstance first(folder_, runtime_);
    // The first claim carries no document.
    QCOMPARE(first.ClaimFolder(std::nullopt), Claim::First);
    std::vector<std::string> requested;
    std::vector<StartActivation> activations;
    connect(&first, &SingleInstance::Requested, this, [&](const std::string& file, const StartActivation& activation) {
        requested.push_back(file);
        activations.push_back(activation);
    });
    const StartActivation fromMenu{"mutter-7", "gnome-shell/pegelwart/9-0-host_TIME52061"};
    // HandedOver comes back once the first instance took the message. The Requested signals may
    // come later, hence the QTRY_COMPARE below.
    QCOMPARE(StartLater(folder_, runtime_, "/home/anna/a.pgw", fromMenu).claim, Claim::HandedOver);
    // A start with no document hands over an empty string and a default-constructed activation.
    QCOMPARE(StartLater(folder_, runtime_).claim, Claim::HandedOver);
    QTRY_COMPARE(requested, (std::vector<std::string>{"/home/anna/a.pgw", ""}));
    QCOMPARE(activations, (std::vector<StartActivation>{fromMenu, {}}));
}

// Opening a document inside a command's dialog would run a command inside
// another; it waits until the dialog is closed.
void SingleInstanceTest::aDocumentWaitsWhileAModalDialogIsOpen() {
    SingleInstance first(folder_, runtime_);
    QCOMPARE(first.ClaimFolder(std::nullopt), Claim::First);
    std::vector<std::string> requested;
    StartActivation activation;
    connect(&first, &SingleInstance::Requested, this, [&](const std::string& file, const StartActivation& given) {
        requested.push_back(file);
        activation = given;
    });
    QDialog modal;
    Claim claim = Claim::First;
    // Starts with a marker, so the comparison fails if the timer never ran.
    std::vector<std::string> requestedWhileOpen{"<not run>"};
    // The zero timer fires inside modal.exec(). The later start and the 600 ms wait after it
    // therefore both run while the dialog is open, and no request may be emitted during that time.
    QTimer::singleShot(0, this, [&] {
        claim = StartLater(folder_, runtime_, "/b.pgw", {"kwin-3", ""}).claim;
        QTest::qWait(600);
        requestedWhileOpen = requested;
        modal.reject();
    });
    // Returns only once the timer's lambda has rejected the dialog.
    modal.exec();
    QCOMPARE(claim, Claim::HandedOver);
    QCOMPARE(requestedWhileOpen, std::vector<std::string>());
    // The held request arrives only after exec() has returned, with its activation unchanged.
    QTRY_COMPARE(requested, std::vector<std::string>{"/b.pgw"});
    QCOMPARE(activation, (StartActivation{"kwin-3", ""}));
}

void SingleInstanceTest::aDeletedOrReplacedLockFileLeavesTheRunningProgramInCharge_data() {
    QTest::addColumn<bool>("replaced");
    // In both rows the lock file is removed under the running program. In the second row an empty
    // regular file then stands in its place.
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced by an empty file") << true;
}

// The later start takes the new lock file, but finds the running program at
// the socket and hands over to it instead of taking its place.
void SingleInstanceTest::aDeletedOrReplacedLockFileLeavesTheRunningProgramInCharge() {
    QFETCH(bool, replaced);
    SingleInstance first(folder_, runtime_);
    QCOMPARE(first.ClaimFolder(std::nullopt), Claim::First);
    std::vector<std::string> requested;
    connect(&first, &SingleInstance::Requested, this, [&](const std::string& file) { requested.push_back(file); });
    // The first claim made exactly one socket. The later starts must reuse it and not add another.
    const std::vector<std::string> sockets = Entries(runtime_);
    QCOMPARE(sockets.size(), std::size_t{1});
    fs::remove(folder_ / ".pegelwart.lock");
    if (replaced) TempWorkDir::WriteBytes(folder_ / ".pegelwart.lock", "");

    // The later start can take the new lock file, yet it still finds the socket and hands over.
    QCOMPARE(StartLater(folder_, runtime_, "/c.pgw").claim, Claim::HandedOver);
    QTRY_COMPARE(requested, std::vector<std::string>{"/c.pgw"});
    // No second socket was bound, so the later start did not become a second first instance.
    QCOMPARE(Entries(runtime_), sockets);
    // A second later start also hands over, so the first instance stayed in charge after the first
    // handover.
    QCOMPARE(StartLater(folder_, runtime_, "/d.pgw").claim, Claim::HandedOver);
    QTRY_COMPARE(requested, (std::vector<std::string>{"/c.pgw", "/d.pgw"}));
}

// A folder whose name is no UTF-8 and its sibling named with the
// replacement character that a text conversion would make of it.
void SingleInstanceTest::foldersAreToldApartByTheirOwnBytes() {
    // The two names differ only in their last bytes, as the comment above describes, so any
    // conversion of the name to text would make them collide.
    const fs::path raw = dir_->Path() / "ok\xff";
    const fs::path converted = dir_->Path() / "ok\xef\xbf\xbd";
    fs::create_directory(raw);
    fs::create_directory(converted);
    SingleInstance first(raw, runtime_);
    QCOMPARE(first.ClaimFolder(std::nullopt), Claim::First);
    // The claim leaves a regular lock file, and a fresh FolderLock on it finds it held elsewhere.
    QVERIFY(fs::is_regular_file(raw / ".pegelwart.lock"));
    QCOMPARE(FolderLock((raw / ".pegelwart.lock").string()).Result(), FolderLock::State::HeldElsewhere);
    SingleInstance sibling(converted, runtime_);
    // The sibling is a different folder, so it also comes first, even though it claims with a
    // document.
    QCOMPARE(sibling.ClaimFolder(std::string("/e.pgw")), Claim::First);
    // One socket each: the two folders were not mapped to the same socket name.
    QCOMPARE(Entries(runtime_).size(), std::size_t{2});
    // A later start on the raw folder reaches the raw folder's own first instance.
    QCOMPARE(StartLater(raw, runtime_, "/e.pgw").claim, Claim::HandedOver);
}

void SingleInstanceTest::somethingElseAtTheLockNameRefusesTheStart_data() {
    QTest::addColumn<bool>("link");
    QTest::newRow("folder") << false;
    // In the second row a symlink points at a path that does not exist; in the first row a
    // directory takes the lock's name.
    QTest::newRow("link") << true;
}

void SingleInstanceTest::somethingElseAtTheLockNameRefusesTheStart() {
    QFETCH(bool, link);
    if (link)
        fs::create_symlink(dir_->Path() / "elsewhere", folder_ / ".pegelwart.lock");
    else
        fs::create_directory(folder_ / ".pegelwart.lock");
    // Two starts in a row: a refused start leaves the lock name as it found it, so the second
    // start is refused with the same message.
    for (int start = 0; start < 2; ++start) {
        SingleInstance refused(folder_, runtime_);
        const Claim claim = refused.ClaimFolder(std::nullopt);
        QCOMPARE(claim, Claim::Blocked);
        QCOMPARE(refused.RefusalMessage(claim),
                 "Pegelwart kann den Ordner " + folder_.string() +
                     " nicht für sich sperren: .pegelwart.lock ist dort keine gewöhnliche Datei. Bitte entfernen Sie "
                     ".pegelwart.lock oder starten Sie Pegelwart in einem anderen Ordner.");
    }
    // A blocked start binds no socket.
    QCOMPARE(Entries(runtime_), std::vector<std::string>());
    // The dangling link was not followed to create a file at its target.
    QVERIFY(!fs::exists(dir_->Path() / "elsewhere"));
}

// Another user could hold the lock at any time; the start says whose it is
// instead of waiting for an answer that cannot come.
void SingleInstanceTest::anotherUsersLockFileRefusesTheStart() {
    const fs::path lockFile = folder_ / ".pegelwart.lock";
    TempWorkDir::WriteBytes(lockFile, "");
    // Giving a file to another owner needs privilege; without it the test is skipped rather than
    // failed.
    if (::chown(lockFile.c_str(), 65534, 65534) != 0) QSKIP("another user's file needs root to be made");
    const passwd* nobody = ::getpwuid(65534);
    // The message names the owner by user name, or by the numeric id when the account database has
    // no entry for it.
    const std::string owner = nobody ? nobody->pw_name : "65534";
    SingleInstance refused(folder_, runtime_);
    const Claim claim = refused.ClaimFolder(std::nullopt);
    QCOMPARE(claim, Claim::OtherUsers);
    QCOMPARE(refused.RefusalMessage(claim), "Pegelwart kann den Ordner " + folder_.string() +
                                                " nicht für sich sperren: .pegelwart.lock gehört dort dem Benutzer „" +
                                                owner +
                                                "“. Bitte entfernen Sie .pegelwart.lock oder starten Sie Pegelwart in "
                                                "einem anderen Ordner.");
    // A refused start binds no socket.
    QCOMPARE(Entries(runtime_), std::vector<std::string>());
}

void SingleInstanceTest::withoutASocketTheLockIsStillTaken_data() {
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<std::string>("why");
    // The first row passes no runtime folder at all. The second row passes a private folder whose
    // path is too long for a socket address, and that row's reason is built in the test from its
    // path.
    QTest::newRow("no private runtime folder")
        << false << std::string("es gibt keinen privaten Laufzeitordner für die Übergabe.");
    QTest::newRow("runtime folder name too long") << true << std::string();
}

// Nowhere to bind a socket safely: the program runs with the lock, and a
// later start says why it cannot reach it instead of waiting for an answer.
void SingleInstanceTest::withoutASocketTheLockIsStillTaken() {
    QFETCH(bool, runtimeFolder);
    QFETCH(std::string, why);
    std::optional<std::string> runtime;
    if (runtimeFolder) {
        // A 100-character folder name makes the socket path too long. The message quotes only the
        // first 100 characters of the runtime path, followed by an ellipsis.
        runtime = PrivateFolder(dir_->Path() / std::string(100, 'r')).string();
        why = "der Name des Laufzeitordners " + runtime->substr(0, 100) + "… ist für die Übergabe zu lang.";
    }
    // A snapshot of the temporary folder, to see that the claim made nothing outside the work
    // folder, such as a socket somewhere else.
    const std::vector<std::string> before = Entries(dir_->Path());
    SingleInstance first(folder_, runtime);
    QCOMPARE(first.ClaimFolder(std::nullopt), Claim::First);
    // The lock is still held although no socket could be made.
    QCOMPARE(FolderLock((folder_ / ".pegelwart.lock").string()).Result(), FolderLock::State::HeldElsewhere);
    if (runtime) QCOMPARE(Entries(*runtime), std::vector<std::string>());
    QCOMPARE(Entries(dir_->Path()), before);

    const auto start = std::chrono::steady_clock::now();
    // NoHandOver must come within 5 seconds, without waiting for an answer that cannot come.
    const LaterStart later = StartLater(folder_, runtime, "/f.pgw");
    QCOMPARE(later.claim, Claim::NoHandOver);
    QVERIFY(std::chrono::steady_clock::now() - start < 5s);
    // The reason from the data row sits between the fixed start of the message and kPleaseEnd.
    QCOMPARE(later.message, "Pegelwart läuft bereits im Ordner " + folder_.string() +
                                ", kann aber nichts übernehmen: " + why + kPleaseEnd);
}

void SingleInstanceTest::anUnansweredStartQuotesTheFolderShort() {
    // Two levels of 200 characters each make the path far longer than the 100 characters the
    // message quotes.
    const fs::path deep = dir_->Path() / std::string(200, 'a') / std::string(200, 'b');
    fs::create_directories(deep);
    // The lock held, the socket missing: nobody answers.
    const FolderLock held((deep / ".pegelwart.lock").string());
    QCOMPARE(held.Result(), FolderLock::State::Taken);
    const LaterStart later = StartLater(deep, runtime_);
    QCOMPARE(later.claim, Claim::Unreachable);
    // The folder is cut to its first 100 characters and an ellipsis.
    QCOMPARE(later.message, "Pegelwart läuft bereits im Ordner " + deep.string().substr(0, 100) +
                                "…, antwortet aber nicht." + kPleaseEnd);
}

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"

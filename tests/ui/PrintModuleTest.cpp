#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <optional>
#include <sstream>
#include <thread>

#include "verlauf/VerlaufTexts.h"
#include "platform/PlatformError.h"
#include "tests/support/ExampleResults.h"
#include "tests/support/FakeUserDialogs.h"
#include "tests/ui/DialogDriver.h"
#include "ui/PrintWithDialog.h"
#include "ui/VerlaufWindow.h"

using pegelwart::test::FakeUserDialogs;
using pegelwart::test::ModalScript;

namespace {

// Counts what a writer puts into a FIFO while it lives. Its reader stands
// from the start, so that a writer opening the FIFO does not wait.
class FifoReader {
public:
    explicit FifoReader(const QString& fifo)
        : fd_(::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK)), thread_([this] { Read(); }) {}
    ~FifoReader() {
        stop_ = true;
        thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool Open() const { return fd_ >= 0; }
    std::size_t BytesRead() const { return bytes_; }

private:
    void Read() {
        char buffer[4096];
        while (!stop_) {
            pollfd wait{fd_, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0) continue;
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got > 0)
                bytes_ += static_cast<std::size_t>(got);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a writer came and went
        }
    }

    int fd_;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> bytes_{0};
    std::thread thread_;
};

// Chooses the print dialog's file output with `file` and prints.
void PrintInto(QWidget* modal, const QString& file) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (dialog == nullptr || printers == nullptr || fileName == nullptr) {
        modal->close();
        return;
    }
    // The file output is the last entry, after any printers.
    printers->setCurrentIndex(printers->count() - 1);
    fileName->setText(file);
    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

// The print module, loaded at the first print from where no other user could
// have put it, and printing into a file as "Als PDF sichern…" saves.
class PrintModuleTest : public QObject {
    Q_OBJECT

private:
    FakeUserDialogs dialogs_;
    pegelwart::FormatSettings format_{','};

private Q_SLOTS:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init() { dialogs_.events.clear(); }

    void plantedModuleIsRefusedWithOneLine_data();
    void plantedModuleIsRefusedWithOneLine();
    void printingIntoAFileWritesItAsThePdfIsSaved_data();
    void printingIntoAFileWritesItAsThePdfIsSaved();
};

// A copy of the module built here, in a folder that another user may write,
// is refused: the report's error, and one line on standard error naming the
// path and why. The same copy in a folder of the user's own is loaded.
void PrintModuleTest::plantedModuleIsRefusedWithOneLine_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("why");
    QTest::newRow("folder others may write") << 0777 << "%1 ist für andere Benutzer beschreibbar";
    QTest::newRow("folder of the user's own") << 0755 << "";
}

void PrintModuleTest::plantedModuleIsRefusedWithOneLine() {
    QFETCH(int, folderMode);
    QFETCH(QString, why);
    QTemporaryDir planted;
    const QString folder = QDir(planted.path()).filePath(QStringLiteral("lib"));
    const QString module = QDir(folder).filePath(QStringLiteral("pegelwart_print.so"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::copy(QStringLiteral(PEGELWART_BUILT_PRINT_MODULE), module));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(folderMode)), 0);
    std::ostringstream err;
    QString error;
    PegelwartPrintFunction entry = nullptr;
    try {
        entry = pegelwart::PrintModuleEntry(module.toStdString(), err);
    } catch (const pegelwart::PlatformError& refused) {
        error = QString::fromUtf8(refused.what());
    }

    if (why.isEmpty()) {
        QVERIFY(entry != nullptr);
        QCOMPARE(err.str(), std::string());
    } else {
        QVERIFY(entry == nullptr);
        QCOMPARE(error, QString::fromUtf8(pegelwart::kReportNotPrintable));
        QCOMPARE(QString::fromStdString(err.str()),
                 QStringLiteral("pegelwart: Das Druckmodul %1 wird nicht geladen: %2\n")
                     .arg(module, why.arg(QFileInfo(folder).canonicalFilePath())));
    }
}

// "Drucken…" with the dialog's file output: Qt asks before replacing what
// stands there, as its dialog does, but never opens the file; the report is
// made in memory and written whole by the safe writer, which refuses a FIFO
// (nothing is written into it and nothing waits for a reader) as it does
// for "Als PDF sichern…".
void PrintModuleTest::printingIntoAFileWritesItAsThePdfIsSaved_data() {
    QTest::addColumn<QString>("standing");  // what stands at the name before
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("older file") << "file" << true;
    QTest::newRow("fifo") << "fifo" << false;
}

void PrintModuleTest::printingIntoAFileWritesItAsThePdfIsSaved() {
    QFETCH(QString, standing);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("bericht.pdf"));
    if (standing == QStringLiteral("file")) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    std::optional<FifoReader> reader;
    if (standing == QStringLiteral("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        QVERIFY(reader.emplace(file).Open());
    }

    pegelwart::VerlaufWindow window(dialogs_, format_);
    window.ShowResult(pegelwart::test::WorkedExample());
    std::vector<ModalScript::Step> steps{[&file](QWidget* modal) { PrintInto(modal, file); }};
    if (!standing.isEmpty()) steps.push_back(pegelwart::test::Press(QStringLiteral("&Yes")));
    ModalScript script(steps);
    window.PrintButton->click();

    QVERIFY2(script.AllStepsTaken(), qPrintable(script.seen.join(QStringLiteral(" | "))));
    if (!standing.isEmpty())
        QCOMPARE(script.seen.last(),
                 QStringLiteral("Print: %1 already exists.\nDo you want to overwrite it?").arg(file));
    if (reader) QCOMPARE(reader->BytesRead(), std::size_t{0});
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"bericht.pdf"});
    if (written) {
        QCOMPARE(dialogs_.events, std::vector<std::string>{});
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(dialogs_.events,
                 std::vector<std::string>{"error: nach " + file.toStdString() + " kann nicht geschrieben werden"});
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(file).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
}

QTEST_MAIN(PrintModuleTest)
#include "PrintModuleTest.moc"

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/PlatformError.h"
#include "ui/DocumentFileDialog.h"

using pegelwart::DocumentFileDialog;

namespace {

// Runs `answer` on the next modal file dialog once it is open.
void OnNextFileDialog(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) answer(*dialog);
    });
}

// As the dialog's own button does; QFileDialog makes accept() protected.
void Accept(QFileDialog& shown) { static_cast<QDialog&>(shown).accept(); }

QString FileName(const DocumentFileDialog& dialog) { return QString::fromStdString(dialog.FileName()); }

}  // namespace

// OpenDialog1 and SaveDialog1: their settings, and the file they hand back.
class DocumentFileDialogTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString previousFolder_;

private Q_SLOTS:
    void initTestCase() {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder_.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(previousFolder_); }
    // Qt starts a dialog without a folder of its own in the one last shown;
    // each test begins in the working folder.
    void cleanup() { QFileDialog().setDirectory(folder_.path()); }

    void settings_data();
    void settings();
    void confirmedName_data();
    void confirmedName();
    void nextFolder();
    void cancelKeepsTheLastName();
    void existingFile_data();
    void existingFile();
    void unnameableFolderIsNeverTheStartFolder_data();
    void unnameableFolderIsNeverTheStartFolder();
    void unreadableNameIsNeverTaken();
};

void DocumentFileDialogTest::settings_data() {
    QTest::addColumn<DocumentFileDialog::Mode>("mode");
    QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
    QTest::addColumn<QString>("defaultSuffix");
    QTest::newRow("open") << DocumentFileDialog::Mode::Open << QFileDialog::AcceptOpen << "";
    QTest::newRow("save") << DocumentFileDialog::Mode::Save << QFileDialog::AcceptSave << "pgw";
}

void DocumentFileDialogTest::settings() {
    QFETCH(DocumentFileDialog::Mode, mode);
    QFETCH(QFileDialog::AcceptMode, acceptMode);
    QFETCH(QString, defaultSuffix);
    QWidget owner;
    DocumentFileDialog dialog(mode, &owner);
    QFileDialog::AcceptMode shownAcceptMode{};
    QFileDialog::FileMode shownFileMode{};
    QStringList shownFilters;
    QString shownFilter, shownSuffix, shownFolder;
    QFileDialog::Options shownOptions;
    QWidget* shownParent = nullptr;
    bool seen = false;
    OnNextFileDialog([&](QFileDialog& shown) {
        seen = true;
        shownParent = shown.parentWidget();
        shownAcceptMode = shown.acceptMode();
        shownFileMode = shown.fileMode();
        shownFilters = shown.nameFilters();
        shownFilter = shown.selectedNameFilter();
        shownSuffix = shown.defaultSuffix();
        shownOptions = shown.options();
        shownFolder = QDir(shown.directory()).canonicalPath();
        shown.reject();
    });
    QVERIFY(!dialog.Execute());
    QVERIFY(seen);
    QCOMPARE(shownParent, &owner);
    QCOMPARE(shownAcceptMode, acceptMode);
    QCOMPARE(shownFileMode, QFileDialog::AnyFile);
    QCOMPARE(shownFilters, QStringList{"Promille File (*.pgw)"});
    QCOMPARE(shownFilter, QStringLiteral("Promille File (*.pgw)"));
    QCOMPARE(shownSuffix, defaultSuffix);
    QVERIFY(shownOptions.testFlag(QFileDialog::DontConfirmOverwrite));
    QVERIFY(!shownOptions.testFlag(QFileDialog::ReadOnly));
    QCOMPARE(shownFolder, QDir(folder_.path()).canonicalPath());
    QCOMPARE(FileName(dialog), QString());
}

// The open dialog takes a file that does not exist; the save dialog adds ".pgw"
// to a name without extension. The next opening starts on the confirmed file.
void DocumentFileDialogTest::confirmedName_data() {
    QTest::addColumn<DocumentFileDialog::Mode>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("open missing file") << DocumentFileDialog::Mode::Open << "fehlt.pgw"
                                       << "fehlt.pgw";
    QTest::newRow("open without extension") << DocumentFileDialog::Mode::Open << "abend"
                                            << "abend";
    QTest::newRow("save adds extension") << DocumentFileDialog::Mode::Save << "abend"
                                         << "abend.pgw";
    QTest::newRow("save keeps other extension") << DocumentFileDialog::Mode::Save << "abend.txt"
                                                << "abend.txt";
}

void DocumentFileDialogTest::confirmedName() {
    QFETCH(DocumentFileDialog::Mode, mode);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    DocumentFileDialog dialog(mode, nullptr);
    OnNextFileDialog([typed](QFileDialog& shown) {
        shown.selectFile(typed);
        Accept(shown);
    });
    QVERIFY(dialog.Execute());
    const QString chosen = QDir(folder_.path()).filePath(expected);
    QCOMPARE(FileName(dialog), chosen);

    QStringList startsOn;
    OnNextFileDialog([&startsOn](QFileDialog& shown) {
        startsOn = shown.selectedFiles();
        Accept(shown);
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(startsOn, QStringList{chosen});
    QCOMPARE(FileName(dialog), chosen);
}

// The next document folder is taken by the first dialog that opens, and wins
// over the file confirmed in it; after that, Qt starts a dialog where the
// user last was.
void DocumentFileDialogTest::nextFolder() {
    const QDir documents(QDir(folder_.path()).filePath(QStringLiteral("Dokumente")));
    const QDir elsewhere(QDir(folder_.path()).filePath(QStringLiteral("anderswo")));
    QVERIFY(documents.mkpath(QStringLiteral(".")));
    QVERIFY(elsewhere.mkpath(QStringLiteral(".")));
    pegelwart::NextDocumentFolder next;
    DocumentFileDialog open(DocumentFileDialog::Mode::Open, nullptr, pegelwart::kDocumentFileKind, &next);
    DocumentFileDialog save(DocumentFileDialog::Mode::Save, nullptr, pegelwart::kDocumentFileKind, &next);
    QStringList shown;
    const auto look = [&shown](QFileDialog& dialog) {
        shown << QDir(dialog.directory()).canonicalPath();
        return &dialog;
    };

    next.Set(documents.path().toStdString());
    OnNextFileDialog([&](QFileDialog& dialog) {
        look(dialog)->setDirectory(elsewhere);
        dialog.reject();
    });
    QVERIFY(!open.Execute());
    OnNextFileDialog([&](QFileDialog& dialog) {
        look(dialog)->selectFile(QStringLiteral("abend"));
        Accept(dialog);
    });
    QVERIFY(save.Execute());
    next.Set(documents.path().toStdString());
    OnNextFileDialog([&](QFileDialog& dialog) { look(dialog)->reject(); });
    QVERIFY(!save.Execute());

    QCOMPARE(shown, (QStringList{documents.canonicalPath(), elsewhere.canonicalPath(), documents.canonicalPath()}));
    QCOMPARE(FileName(save), elsewhere.filePath(QStringLiteral("abend.pgw")));
}

void DocumentFileDialogTest::cancelKeepsTheLastName() {
    DocumentFileDialog dialog(DocumentFileDialog::Mode::Save, nullptr);
    OnNextFileDialog([](QFileDialog& shown) {
        shown.selectFile(QStringLiteral("erste"));
        Accept(shown);
    });
    QVERIFY(dialog.Execute());
    OnNextFileDialog([](QFileDialog& shown) {
        shown.selectFile(QStringLiteral("zweite"));
        shown.reject();
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(FileName(dialog), QDir(folder_.path()).filePath(QStringLiteral("erste.pgw")));
}

// A document is replaced without a question, as the classic program did;
// the PDF report only after Qt's own question.
void DocumentFileDialogTest::existingFile_data() {
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("answer");  // to the question, if one comes
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("document, no question") << false << false << false << true;
    QTest::newRow("pdf, replacing confirmed") << true << true << true << true;
    QTest::newRow("pdf, replacing refused") << true << false << true << false;
}

void DocumentFileDialogTest::existingFile() {
    QFETCH(bool, pdf);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, confirmed);
    const QString name = pdf ? QStringLiteral("alt.pdf") : QStringLiteral("alt.pgw");
    QFile existing(QDir(folder_.path()).filePath(name));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    DocumentFileDialog dialog(DocumentFileDialog::Mode::Save, nullptr,
                              pdf ? pegelwart::kPdfFileKind : pegelwart::kDocumentFileKind);
    bool seen = false;
    OnNextFileDialog([&seen, answer, name](QFileDialog& shown) {
        // A question opens as a modal box of its own, inside accept().
        QTimer::singleShot(0, [&seen, answer, &shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = true;
                box->button(answer ? QMessageBox::Yes : QMessageBox::No)->click();
                // Refused, the dialog stays open for another name.
                if (!answer) QMetaObject::invokeMethod(&shown, &QDialog::reject, Qt::QueuedConnection);
            }
        });
        shown.selectFile(name);
        Accept(shown);
    });
    const bool result = dialog.Execute();
    QCoreApplication::processEvents();
    QCOMPARE(seen, asked);
    QCOMPARE(result, confirmed);
    QCOMPARE(FileName(dialog), confirmed ? existing.fileName() : QString());
}

// A start folder whose name is not UTF-8 shows as "x�", and a name typed
// there went into the folder of that text, "x\xEF\xBF\xBD", when one existed:
// such a folder gives way to the stand-in (the documents folder), or to the
// root folder without one.
void DocumentFileDialogTest::unnameableFolderIsNeverTheStartFolder_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<QString>("expected");
    QTest::newRow("UTF-8 name") << QByteArray("x\xC3\xBF") << "Dokumente"
                                << "x\u00FF";
    QTest::newRow("not UTF-8") << QByteArray("x\xFF") << "Dokumente"
                               << "Dokumente";
    QTest::newRow("not UTF-8, no documents folder") << QByteArray("x\xFF") << ""
                                                    << "/";
}

void DocumentFileDialogTest::unnameableFolderIsNeverTheStartFolder() {
    QFETCH(QByteArray, folder);
    QFETCH(QString, standIn);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QByteArray base = QFile::encodeName(root.path()) + '/';
    for (const QByteArray& name : {folder, QByteArray("x\xEF\xBF\xBD"), QByteArray("Dokumente")})
        QCOMPARE(::mkdir((base + name).constData(), 0755), 0);
    pegelwart::NextDocumentFolder next;
    if (!standIn.isEmpty()) next.SetStandIn(QDir(root.path()).filePath(standIn).toStdString());
    next.Set((base + folder).toStdString());
    DocumentFileDialog save(DocumentFileDialog::Mode::Save, nullptr, pegelwart::kDocumentFileKind, &next);
    QString shown;
    OnNextFileDialog([&shown](QFileDialog& dialog) {
        shown = dialog.directory().absolutePath();
        dialog.reject();
    });
    QVERIFY(!save.Execute());
    QCOMPARE(shown, expected == QStringLiteral("/") ? expected : QDir(root.path()).filePath(expected));
    // Qt cannot remove what it cannot name.
    QCOMPARE(::rmdir((base + folder).constData()), 0);
}

// Qt shows a name that is not UTF-8 with U+FFFD, and that text names another
// file: a name holding it is refused with a message, whichever folder the
// user went to, and nothing is taken; a document given by name that is not
// UTF-8 is not remembered as the open dialog's file.
void DocumentFileDialogTest::unreadableNameIsNeverTaken() {
    QTemporaryDir root;
    const QString decoy = QDir(root.path()).filePath(QStringLiteral("x\uFFFD"));
    QVERIFY(QDir().mkdir(decoy));
    DocumentFileDialog save(DocumentFileDialog::Mode::Save, nullptr);
    save.Remember(QDir(root.path()).filePath(QStringLiteral("vorher.pgw")).toStdString());
    save.Remember(QFile::encodeName(root.path()).toStdString() + "/x\xFF/doc.pgw");
    QStringList startsOn;
    OnNextFileDialog([&](QFileDialog& dialog) {
        startsOn = dialog.selectedFiles();
        dialog.setDirectory(decoy);
        dialog.selectFile(QStringLiteral("saved"));
        Accept(dialog);
    });
    QString error;
    try {
        save.Execute();
    } catch (const pegelwart::PlatformError& refused) {
        error = QString::fromUtf8(refused.what());
    }
    QCOMPARE(startsOn, QStringList{QDir(root.path()).filePath(QStringLiteral("vorher.pgw"))});
    const QString chosen = QDir(decoy).filePath(QStringLiteral("saved.pgw"));
    QCOMPARE(error,
             QStringLiteral("Der Name %1 kann nicht gewählt werden: er enthält „\uFFFD“ für nicht lesbare Zeichen")
                 .arg(chosen));
    QCOMPARE(FileName(save), QDir(root.path()).filePath(QStringLiteral("vorher.pgw")));
    QVERIFY(QDir(decoy).isEmpty());
}

QTEST_MAIN(DocumentFileDialogTest)
#include "DocumentFileDialogTest.moc"

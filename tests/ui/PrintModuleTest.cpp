#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "calc/VerlaufTexts.h"
#include "platform/PlatformError.h"
#include "ui/PrintWithDialog.h"

// The print module, loaded at the first print from where no other user could
// have put it.
class PrintModuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plantedModuleIsRefusedWithOneLine_data();
    void plantedModuleIsRefusedWithOneLine();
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
        QCOMPARE(error, QString::fromUtf8(pegelwart::kReportNichtDruckbar));
        QCOMPARE(QString::fromStdString(err.str()),
                 QStringLiteral("pegelwart: Das Druckmodul %1 wird nicht geladen: %2\n")
                     .arg(module, why.arg(QFileInfo(folder).canonicalFilePath())));
    }
}

QTEST_MAIN(PrintModuleTest)
#include "PrintModuleTest.moc"

// Median times of the main window with a document whose first list line is
// 4 MiB of one letter (the file stays below the 8 MiB a document may have),
// each until the window has painted again: Open, a click on that line, and
// a resize. Runs the real window on the offscreen platform, in a temporary
// working folder with the shipped catalogues.

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>

#include "BenchTiming.h"
#include "MainWindowFixture.h"

namespace pegelwart {
namespace {

constexpr const char* kDocument = "lange-zeile.pgw";

void WriteDocument() {
    test::TempWorkDir::WriteBytes(kDocument, "[Summe]\r\n0=" + std::string(4 * 1024 * 1024, 'B') +
                                                 "\r\n[ListeItems]\r\nZahl=1\r\n[Getraenke]\r\n0=20\r\n"
                                                 "[Menge]\r\n0=500\r\n");
}

// Until every pending layout and paint is done, as the user would wait for it.
void Settle(QWidget& window) {
    QApplication::processEvents();
    window.grab();
}

}  // namespace
}  // namespace pegelwart

int main(int argc, char** argv) {
    using namespace pegelwart;
    using bench::MedianMilliseconds;
    using bench::Report;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    test::PrepareApplication();
    const auto form = std::make_unique<test::MainWindowUnderTest>();
    TForm1& window = form->window;
    window.show();
    WriteDocument();
    Settle(window);

    Report("Open, 4 MiB list line", MedianMilliseconds([&] {
               window.OpenDocumentFile(kDocument);
               Settle(window);
           }),
           1000);

    QListWidget* list = pegelwart::test::Find<QListWidget>(window, "ListBox1");
    Report("Click on the 4 MiB line",
           MedianMilliseconds(
               [&] {
                   QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                     list->visualItemRect(list->item(0)).center());
                   Settle(window);
               },
               [&] {
                   list->clearSelection();
                   Settle(window);
               }),
           50);

    const QSize sizes[] = {window.size(), window.size() + QSize(40, 30)};
    int resizes = 0;
    Report("Resize with the 4 MiB line", MedianMilliseconds([&] {
               window.resize(sizes[++resizes % 2]);
               Settle(window);
           }),
           50);
    return 0;
}

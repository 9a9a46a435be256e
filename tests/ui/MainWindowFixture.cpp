#include "MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "ui/ApplicationLook.h"

namespace pegelwart::test {

PreparedWorkFolder::PreparedWorkFolder() {
    for (const char* name : {"getraenke.txt", "menge.txt"})
        std::filesystem::copy_file(std::filesystem::path(PEGELWART_DATA_DIR) / name, Path() / name);
    WriteBytes(Path() / "getrunken.txt", "");
    WriteBytes(Path() / "mengegesamt.txt", "");
}

void PrepareApplication() {
    pegelwart::PrepareApplication(*qApp);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return {};
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget())) return combo->objectName();
    return focus->objectName();
}

}  // namespace pegelwart::test

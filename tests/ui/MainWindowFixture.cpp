/*
 * Sets up what the main window tests share. It builds a work folder holding copies of the shipped
 * catalogues next to empty scratch files, types the worked example into the real widgets, and
 * prepares the application once per program. It also shows a window and waits until it is active,
 * and gives the name of the focused widget.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/ApplicationLook.h"
#include "ui/ChoiceComboBox.h"

namespace pegelwart::test {

PreparedWorkFolder::PreparedWorkFolder() {
    // std::filesystem::copy_file throws by default when the target already exists or the source is
    // missing, so the folder must start empty.
    for (const char* name : {"getraenke.txt", "menge.txt"})
        std::filesystem::copy_file(std::filesystem::path(PEGELWART_DATA_DIR) / name, Path() / name);
    WriteBytes(Path() / "getrunken.txt", "");
    WriteBytes(Path() / "mengegesamt.txt", "");
}

void EnterPersonTimesAndDrinks(TForm1& window) {
    const std::pair<const char*, const char*> fields[] = {{"Edit2", "180"}, {"Edit3", "80"}, {"Edit5", "30"},
                                                          {"Edit6", "20"},  {"Edit7", "0"},  {"Edit8", "23"},
                                                          {"Edit9", "0"}};
    for (const auto& [name, text] : fields) Find<QLineEdit>(window, name)->setText(QString::fromLatin1(text));
    // The fields are set directly and the combo indexes are chosen through SetItemIndex; then
    // Button1 is pressed four times, once for each of the four drinks in the example.
    Find<ChoiceComboBox>(window, "ComboBox1")->SetItemIndex(0);
    Find<ChoiceComboBox>(window, "ComboBox2")->SetItemIndex(8);
    for (int i = 0; i < 4; ++i) Find<QPushButton>(window, "Button1")->click();
}

void PrepareApplication() {
    pegelwart::PrepareApplication(*qApp);
    // Turns off native dialogs so that file dialogs are Qt's own widgets instead of the
    // platform's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // Returns false when the window does not become active within qWaitForWindowActive's default
    // wait.
    return QTest::qWaitForWindowActive(&window);
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return {};
    // An editable combo box's inner line edit has the box as its parent, so the box's name, such
    // as "ComboBox3", is returned.
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget())) return combo->objectName();
    return focus->objectName();
}

}  // namespace pegelwart::test

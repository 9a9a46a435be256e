#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace pegelwart::test {

// What one modal opening of a dialog showed.
struct Opening {
    bool wasModal = false;          // it was the application's modal window
    bool wasActive = false;         // it became the active window
    QWidget* firstFocus = nullptr;  // the control that had the focus when it opened
    bool openAfter = false;         // it was still open when `action` returned
    int result = -1;                // what exec() returned
};

// Opens `dialog` with exec(), runs `action` inside the modal loop and closes
// the dialog through its close box if the action left it open.
inline Opening ExecWith(QDialog& dialog, const std::function<void()>& action) {
    Opening opening;
    QTimer::singleShot(0, &dialog, [&] {
        opening.wasModal = QApplication::activeModalWidget() == &dialog;
        // No window manager under Xvfb: the window is not activated by showing.
        dialog.activateWindow();
        opening.wasActive = QTest::qWaitForWindowActive(&dialog);
        opening.firstFocus = dialog.focusWidget();
        action();
        opening.openAfter = dialog.isVisible();
        if (opening.openAfter)
            dialog.close();
    });
    opening.result = dialog.exec();
    return opening;
}

}  // namespace pegelwart::test

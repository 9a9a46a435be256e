#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

namespace pegelwart::test {

// What one modal opening of a dialog showed.
struct Opening {
    bool wasModal = false;          // it was the application's modal window
    bool wasActive = false;         // it became the active window
    QWidget* firstFocus = nullptr;  // the control that had the focus when it opened
    bool openAfter = false;         // it was still open when `action` returned
    int result = -1;                // what exec() returned
};

// Opens `dialog` modally by `open` (which returns the dialog's result), runs
// `action` inside the modal loop and closes the dialog through its close box
// if the action left it open.
inline Opening OpenWith(QDialog& dialog, const std::function<void()>& action, const std::function<int()>& open) {
    Opening opening;
    QTimer::singleShot(0, &dialog, [&] {
        opening.wasModal = QApplication::activeModalWidget() == &dialog;
        // No window manager under Xvfb: the window is not activated by showing.
        dialog.activateWindow();
        opening.wasActive = QTest::qWaitForWindowActive(&dialog);
        opening.firstFocus = dialog.focusWidget();
        action();
        opening.openAfter = dialog.isVisible();
        if (opening.openAfter) dialog.close();
    });
    opening.result = open();
    return opening;
}

// The same, opened with exec().
inline Opening ExecWith(QDialog& dialog, const std::function<void()>& action) {
    return OpenWith(dialog, action, [&dialog] { return dialog.exec(); });
}

// Answers the modal windows that open one after another while a command
// runs, each by the next step, and records what each showed: a message box
// as "<title>: <text>", another window by its object name. A window that
// finds no step left is recorded and closed, so that the test fails on what
// it saw instead of waiting.
class ModalScript {
public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }

    QStringList seen;
    bool AllStepsTaken() const { return next_ == steps_.size(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) handled_ = nullptr;
        if (modal == nullptr || modal == handled_) return;
        handled_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen << box->windowTitle() + QStringLiteral(": ") + box->text();
        else
            seen << modal->objectName();
        // Queued: a step that opens a nested modal window must not run inside
        // this timer's slot, or the timer would never fire again.
        Step step = next_ < steps_.size() ? steps_[next_++] : [](QWidget* window) { window->close(); };
        QMetaObject::invokeMethod(
            modal, [step, modal] { step(modal); }, Qt::QueuedConnection);
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> handled_;
    QTimer poll_;
};

// A step that clicks the message box's button with this text ("OK", "&Nein").
inline ModalScript::Step Press(const QString& text) {
    return [text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == text) {
                    button->click();
                    return;
                }
            }
        }
        modal->close();
    };
}

}  // namespace pegelwart::test

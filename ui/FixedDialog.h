#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;

namespace pegelwart {

// The one button of the hour dialogs and the About box.
inline constexpr const char* kOkButton = "OK";

// The frame shared by the small windows: a fixed client area, a close box but
// no minimise or maximise box, centred on the desktop at every showing. There
// is no default and no cancel button: Escape does nothing, Enter presses only
// a push button that has the focus; the close box and Alt+F4 still close.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(const QString& title, QSize clientSize, QWidget* parent);

protected:
    // A label at `place`, as wide as its text.
    QLabel* AddLabel(const char* name, const QString& text, QPoint place);
    // A push button that Enter presses only while it has the focus.
    QPushButton* AddButton(const char* name, const QString& text, QRect geometry);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace pegelwart

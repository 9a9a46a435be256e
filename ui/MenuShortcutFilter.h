#pragma once

#include <QObject>

class QWidget;

namespace pegelwart {

// Installed on the application: lets the menu shortcuts of one window win
// over the editing keys of its fields. A line edit or an editable combo box
// claims Ctrl+X (and more) for itself, so the window's Exit on Ctrl+X would
// never fire and the text would be cut instead. Keys that no enabled action
// of the window has, and all keys in other windows, keep their editing use.
class MenuShortcutFilter : public QObject {
    Q_OBJECT
public:
    explicit MenuShortcutFilter(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsWindowShortcut(const QKeySequence& keys) const;

    QWidget* window_;
};

}  // namespace pegelwart

#pragma once

#include <QLineEdit>

namespace pegelwart {

// An edit field whose limits apply to the user's input only. The typed limit
// cuts typed and pasted text to the room left; digits-only refuses typed
// characters other than 0 to 9 but lets pasted text through. Text the
// program writes always stands unchanged (QLineEdit::setMaxLength and a
// validator would both cut or reject it).
class DigitsLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DigitsLineEdit(QWidget* parent);

    // 0 means no limit.
    void SetTypedLimit(int limit) { typedLimit_ = limit; }
    void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Inserts text as a paste does: not filtered, cut to the room left.
    void PasteText(const QString& text);
    // Typed text without the refused characters, cut to the room left.
    QString AcceptedTyping(const QString& typed) const;
    int RoomLeft() const;

    int typedLimit_ = 0;
    bool digitsOnly_ = false;
};

}  // namespace pegelwart

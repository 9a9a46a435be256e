/*
 * Filters only what the user enters into a QLineEdit. Typed keys and input-method commits pass
 * through AcceptedTyping, which applies the digit filter and the room left. Pastes, whether by
 * shortcut, by the context menu or by middle click, pass through PasteText, which applies only the
 * room. When nothing is removed, the original event goes to QLineEdit; otherwise the reduced text
 * is inserted directly. Drops are refused, since they would bypass both filters.
 */
#include "ui/DigitsLineEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

namespace pegelwart {

namespace {

// An empty text, as arrow and modifier keys give, is not printable, so those keys reach QLineEdit
// unchanged.
bool IsPrintable(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Ctrl+V and friends carry a letter as their text; that letter is not typed.
bool IsControlChord(Qt::KeyboardModifiers modifiers) {
    // The keypad flag is masked off so that Ctrl with a keypad key still counts as a chord.
    const Qt::KeyboardModifiers chord = modifiers & ~Qt::KeypadModifier;
    return chord == Qt::ControlModifier || chord == (Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

DigitsLineEdit::DigitsLineEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }

// The room is the limit minus the text that survives replacing the selection: with limit 5 and
// "12345" with "34" selected, 5 - (5 - 2) = 2 characters fit. A longer text set by the program
// gives 0, not a negative value.
int DigitsLineEdit::RoomLeft() const {
    if (typedLimit_ <= 0) return std::numeric_limits<int>::max();
    return std::max(0, typedLimit_ - static_cast<int>(text().size() - selectedText().size()));
}

QString DigitsLineEdit::AcceptedTyping(const QString& typed) const {
    QString accepted = typed;
    // Only ASCII 0 to 9 remain; digits of other scripts are removed as well.
    if (digitsOnly_) accepted.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return accepted.left(RoomLeft());
}

void DigitsLineEdit::PasteText(const QString& text) {
    if (isReadOnly()) return;
    const QString accepted = text.left(RoomLeft());
    // With a selection, inserting an empty text still deletes the selection, as pasting does.
    if (accepted.isEmpty() && !hasSelectedText()) return;
    insert(accepted);
}

void DigitsLineEdit::keyPressEvent(QKeyEvent* event) {
    // The paste shortcut is caught first so that QLineEdit's own paste, which has no limit, never
    // runs.
    if (event->matches(QKeySequence::Paste)) {
        PasteText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (isReadOnly() || !IsPrintable(typed) || IsControlChord(event->modifiers())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString accepted = AcceptedTyping(typed);
    // When the filters left the text unchanged, the untouched event goes to QLineEdit; otherwise
    // an empty result swallows the key.
    if (accepted == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        if (!accepted.isEmpty()) insert(accepted);
        event->accept();
    }
}

void DigitsLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    const QString accepted = AcceptedTyping(committed);
    if (accepted == committed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The preedit text and attributes are kept; only the commit string is replaced by the accepted
    // text.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

void DigitsLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste has no object name; its text begins with the
    // (translated) caption and may end in a tab and the shortcut.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        // Matches the caption alone or the caption followed by a tab and a shortcut.
        if (action->text() != pasteCaption && !action->text().startsWith(pasteCaption + u'\t')) continue;
        // Qt wires it by name; a nullptr slot drops that connection whatever its form.
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { PasteText(QGuiApplication::clipboard()->text()); });
    }
    // popup does not block, so the menu deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void DigitsLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // Deselecting first makes the selection paste insert at the cursor instead of replacing
        // the selected text.
        deselect();
        PasteText(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace pegelwart

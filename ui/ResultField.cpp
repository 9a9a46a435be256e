/*
 * Shows a new text from its first character and, when built with wholeTextTip, answers each
 * tooltip event with the whole current text at the pointer.
 */
#include "ui/ResultField.h"

#include <QHelpEvent>
#include <QToolTip>

namespace pegelwart {

ResultField::ResultField(QWidget* parent, bool wholeTextTip) : QLineEdit(parent), wholeTextTip_(wholeTextTip) {}

void ResultField::ShowText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

bool ResultField::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !wholeTextTip_) return QLineEdit::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    // Returning true ends the event here, so QLineEdit's own tooltip handling never runs.
    return true;
}

}  // namespace pegelwart

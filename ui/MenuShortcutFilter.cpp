/*
 * Catches ShortcutOverride events of widgets in one window and claims those whose key is a
 * shortcut of an enabled action of that window, so that the action fires instead of the field's
 * editing key.
 */
#include "ui/MenuShortcutFilter.h"

#include <QAction>
#include <algorithm>
#include <QKeyEvent>
#include <QWidget>

namespace pegelwart {

MenuShortcutFilter::MenuShortcutFilter(QWidget* window) : QObject(window), window_(window) {}

bool MenuShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Built from one key combination, so only one-key shortcuts can match.
    if (!IsWindowShortcut(QKeySequence(key->keyCombination()))) return false;
    // An ignored override lets the shortcut machinery trigger the action.
    event->ignore();
    return true;
}

bool MenuShortcutFilter::IsWindowShortcut(const QKeySequence& keys) const {
    const auto actions = window_->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&keys](const QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(keys);
    });
}

}  // namespace pegelwart

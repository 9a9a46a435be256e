#include "ui/PairRadioButton.h"

namespace pegelwart {

PairRadioButton::PairRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    UpdateTabStop(false);
    connect(this, &QRadioButton::toggled, this, &PairRadioButton::UpdateTabStop);
}

void PairRadioButton::SetChecked(bool checked) {
    if (checked) {
        setChecked(true);
        return;
    }
    // An exclusive button silently refuses to be unchecked; the partner stays as it is.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

bool PairRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void PairRadioButton::UpdateTabStop(bool checked) { setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); }

}  // namespace pegelwart

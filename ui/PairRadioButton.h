#pragma once

#include <QRadioButton>

namespace pegelwart {

// A radio button of an exclusive pair (its parent panel), as the classic
// desktop has it: the whole rectangle takes clicks, only the checked button
// of the pair is a tab stop, and the program can uncheck it, leaving the
// pair with neither button checked.
class PairRadioButton : public QRadioButton {
    Q_OBJECT
public:
    PairRadioButton(const QString& text, QWidget* parent);

    void SetChecked(bool checked);

protected:
    bool hitButton(const QPoint& pos) const override;

private:
    void UpdateTabStop(bool checked);
};

}  // namespace pegelwart

#pragma once

#include <QLineEdit>

namespace pegelwart {

// A narrow field of the result band. A new text shows from its first
// character (QLineEdit would scroll to its end: "0243" for
// "1,01176387270243"), and, where asked, hovering shows the whole text in a
// tooltip, which screen readers do not read as a description: they read
// the text itself.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    ResultField(QWidget* parent, bool wholeTextTip);

    void ShowText(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    bool wholeTextTip_;
};

}  // namespace pegelwart

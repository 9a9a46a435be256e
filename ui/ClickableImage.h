#pragma once

#include <QLabel>

class QMouseEvent;

namespace pegelwart {

// A picture that reports a click, as the logos do. Sized to its picture; it
// never takes the focus.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    ClickableImage(const QString& resource, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace pegelwart

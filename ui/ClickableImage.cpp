#include "ui/ClickableImage.h"

#include <QMouseEvent>

#include "ui/ResourcePixmap.h"

namespace pegelwart {

ClickableImage::ClickableImage(const QString& resource, QWidget* parent) : QLabel(parent) {
    setPixmap(ResourcePixmap(resource));
    resize(pixmap().size());
    setFocusPolicy(Qt::NoFocus);
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the picture and released elsewhere is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace pegelwart

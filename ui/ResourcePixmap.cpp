/*
 * Loads a resource picture as PNG only and returns a null pixmap when reading fails.
 */
#include "ui/ResourcePixmap.h"

#include <QImageReader>

namespace pegelwart {

QPixmap ResourcePixmap(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace pegelwart

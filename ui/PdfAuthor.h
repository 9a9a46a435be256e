#pragma once

#include <QByteArray>
#include <QString>

namespace pegelwart {

// Qt's PDF writer has a title and a creator but no author. This appends an
// update (the PDF's own way to change a finished file) that gives its
// information dictionary an author as well; a file that is not laid out as
// Qt writes it comes back unchanged.
QByteArray WithAuthor(const QByteArray& pdf, const QString& author);

}  // namespace pegelwart

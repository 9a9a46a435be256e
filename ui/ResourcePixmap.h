#pragma once

#include <QPixmap>
#include <QString>

namespace pegelwart {

// One of the program's own pictures, all PNG files in its resources. Read as
// PNG outright: left to guess, Qt would load every image plugin it has to ask
// each whether it reads the file, which costs the start several milliseconds.
QPixmap ResourcePixmap(const QString& resource);

}  // namespace pegelwart

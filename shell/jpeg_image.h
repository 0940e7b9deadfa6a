#pragma once

#include <QByteArray>
#include <QImage>

namespace mensora {

// Decodes a JPEG file held in memory with libjpeg, so that pictures show
// even where Qt's image-format plugins are not deployed. A null image when
// the data is not a JPEG the library can read.
QImage decodeJpeg(const QByteArray& data);

} // namespace mensora

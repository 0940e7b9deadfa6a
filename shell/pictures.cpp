#include "shell/pictures.h"

#include "shell/jpeg_image.h"

#include <QFile>
#include <QHash>

namespace mensora {
namespace {

QImage decodeResource(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/%1.jpg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(file.readAll());
}

// JPEG blurs a pure white ground a little at the edges of a shape; a
// tolerance keeps a faint seam from showing.
constexpr int groundTolerance = 6;

bool isGround(QRgb pixel)
{
    return qRed(pixel) >= 255 - groundTolerance && qGreen(pixel) >= 255 - groundTolerance
        && qBlue(pixel) >= 255 - groundTolerance;
}

} // namespace

QImage Pictures::get(const QString& name)
{
    static QHash<QString, QImage> decoded;
    auto found = decoded.find(name);
    if (found == decoded.end())
        found = decoded.insert(name, decodeResource(name));
    return *found;
}

QImage Pictures::withClearGround(const QString& name)
{
    QImage image = get(name).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (isGround(row[x]))
                row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace mensora

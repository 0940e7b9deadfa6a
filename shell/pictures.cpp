#include "shell/pictures.h"

#include "shell/jpeg_image.h"

#include <QFile>
#include <QWidget>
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

QImage Pictures::get(const QString& name, qreal pixelRatio)
{
    // Any density above one is served by the double-size picture, scaled
    // down where the screen asks for less.
    const bool dense = pixelRatio > 1.0;
    const QString file = dense ? name + QStringLiteral("@2x") : name;
    static QHash<QString, QImage> decoded;
    auto found = decoded.find(file);
    if (found == decoded.end()) {
        QImage image = decodeResource(file);
        image.setDevicePixelRatio(dense ? 2.0 : 1.0);
        found = decoded.insert(file, image);
    }
    return *found;
}

QImage Pictures::withClearGround(const QString& name, qreal pixelRatio)
{
    QImage image = get(name, pixelRatio).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (isGround(row[x]))
                row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

QIcon Pictures::icon(const QString& name)
{
    QIcon result;
    result.addPixmap(QPixmap::fromImage(withClearGround(name, 1.0)));
    result.addPixmap(QPixmap::fromImage(withClearGround(name, 2.0)));
    return result;
}

QPixmap Pictures::labelPixmap(const QString& name, const QWidget* widget)
{
    return QPixmap::fromImage(withClearGround(name, widget->devicePixelRatioF()));
}

} // namespace mensora

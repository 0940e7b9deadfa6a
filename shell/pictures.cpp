#include "shell/pictures.h"

#include "shell/jpeg_image.h"

#include <QFile>
#include <QWidget>
#include <QHash>

namespace mensora {
namespace {

// The pictures with a transparent ground are PNG files; all others JPEG.
QImage decodeResource(const QString& name)
{
    QImage clear(QStringLiteral(":/pictures/%1.png").arg(name));
    if (!clear.isNull())
        return clear;
    QFile file(QStringLiteral(":/pictures/%1.jpg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(file.readAll());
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

QIcon Pictures::icon(const QString& name)
{
    QIcon result;
    result.addPixmap(QPixmap::fromImage(get(name, 1.0)));
    result.addPixmap(QPixmap::fromImage(get(name, 2.0)));
    return result;
}

QPixmap Pictures::labelPixmap(const QString& name, const QWidget* widget)
{
    return QPixmap::fromImage(get(name, widget->devicePixelRatioF()));
}

} // namespace mensora

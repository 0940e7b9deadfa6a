#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

class QWidget;

namespace mensora {

// The program's pictures, compiled in as JPEG files (PNG files for those
// with a transparent ground) and decoded once, on first use. Each comes at
// its own size and at twice that size for screens of high pixel density;
// both are drawn at the same logical size.
class Pictures {
public:
    // The picture of that name for a screen of `pixelRatio` device pixels
    // per logical pixel, or a null image when there is none.
    static QImage get(const QString& name, qreal pixelRatio = 1.0);

    // A picture at both sizes, for Qt to choose from as each screen needs:
    // window and tray icons, button glyphs.
    static QIcon icon(const QString& name);

    // A picture for a label on `widget`'s screen.
    static QPixmap labelPixmap(const QString& name, const QWidget* widget);
};

} // namespace mensora

#pragma once

#include <QImage>
#include <QString>

namespace mensora {

// The program's pictures, compiled in as JPEG files and decoded once, on
// first use.
class Pictures {
public:
    // The picture of that name, or a null image when there is none.
    static QImage get(const QString& name);

    // The same picture with its pure-white ground made transparent, for the
    // icons and the flag, which JPEG cannot store with a transparent ground.
    static QImage withClearGround(const QString& name);
};

} // namespace mensora

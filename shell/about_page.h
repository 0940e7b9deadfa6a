#pragma once

#include "shell/identity.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace mensora {

// Where the maker can be reached, in one place.
struct Contact {
    static inline const QString webAddress = QStringLiteral("quillon.example");
    static inline const QString mailAddress = QStringLiteral("help@quillon.example");
    static inline const QString mailSubject = QLatin1String(identity::titleWithVersion);
    // In English; the page shows it in the language installed.
    static inline const QStringList mailBody = {
        QStringLiteral(QT_TRANSLATE_NOOP("mensora::AboutPage", "Please send me free updates of Mensora as they are developed.")),
        QString(),
        QStringLiteral(QT_TRANSLATE_NOOP("mensora::AboutPage", "Where on the planet do you live, and where did you download Mensora from?")),
        QString(),
    };
};

// Fills the About page: the flag, "Made in England", the web link, the
// invitation and the mail link. The page has no behaviour of its own
// beyond its two links.
void buildAboutPage(QWidget* page);

} // namespace mensora

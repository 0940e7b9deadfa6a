#include "widgets/urlopener.h"

#include <QDesktopServices>

#include <utility>

namespace mensora {

UrlOpener::Handler& UrlOpener::current()
{
    static Handler handler = &UrlOpener::openOnDesktop;
    return handler;
}

void UrlOpener::open(const QString& link)
{
    current()(link);
}

void UrlOpener::openOnDesktop(const QString& link)
{
    QDesktopServices::openUrl(desktopUrl(link));
}

QUrl UrlOpener::desktopUrl(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    if (!url.scheme().isEmpty())
        return url;
    return QUrl::fromUserInput(link);
}

UrlOpener::ScopedHandler::ScopedHandler(Handler handler)
    : previous_(std::exchange(current(), std::move(handler)))
{
}

UrlOpener::ScopedHandler::~ScopedHandler()
{
    current() = std::move(previous_);
}

} // namespace mensora

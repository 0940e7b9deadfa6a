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
    // "www.example.org:8080" and "localhost:8080" parse with the host as
    // their scheme; no real scheme has a dot or is called localhost.
    const QString scheme = url.scheme();
    const bool hostWithPort = scheme.contains(u'.') || scheme.compare(u"localhost", Qt::CaseInsensitive) == 0;
    if (!scheme.isEmpty() && !hostWithPort)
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

#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace mensora {

// Hands links to the desktop. Tests put their own handler in place with
// ScopedHandler, so that no browser or mail program starts.
class UrlOpener {
public:
    using Handler = std::function<void(const QString& link)>;

    // Passes the link to the current handler, the desktop unless replaced.
    static void open(const QString& link);

    // The default handler. Whether the desktop managed to open the link is
    // not looked at: there is nothing the user could do about it.
    static void openOnDesktop(const QString& link);

    // A link without a scheme is taken as a web address, as the Windows
    // shell takes "www.example.org/guestbook", and so is a host with a port,
    // "localhost:8080". Percent-encodings in the link, such as the line
    // breaks of a mail body, are kept.
    static QUrl desktopUrl(const QString& link);

    class ScopedHandler {
    public:
        explicit ScopedHandler(Handler handler);
        ~ScopedHandler();
        ScopedHandler(const ScopedHandler&) = delete;
        ScopedHandler& operator=(const ScopedHandler&) = delete;

    private:
        Handler previous_;
    };

private:
    static Handler& current();
};

} // namespace mensora

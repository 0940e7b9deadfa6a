/*
 * Wraps the system tray icon and its menu, both made on the first showing and kept afterwards, so
 * hiding and showing again reuses them. Clicks and menu choices only emit signals; acting on them
 * is left to whoever is connected.
 */
#include "shell/tray.h"

#include "shell/message_boxes.h"
#include "shell/pictures.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace mensora {

Tray::Tray(QObject* parent)
    : QObject(parent)
{
}

// Defined here because deleting the menu through its unique_ptr needs the complete QMenu type.
Tray::~Tray() = default;

bool Tray::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void Tray::createIcon()
{
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* restore = menu_->addAction(tr("Restore"));
    restore->setObjectName(QStringLiteral("Restore1"));
    QAction* close = menu_->addAction(tr("Close"));
    close->setObjectName(QStringLiteral("Close1"));
    connect(restore, &QAction::triggered, this, &Tray::restoreRequested);
    connect(close, &QAction::triggered, this, &Tray::closeRequested);

    icon_ = new QSystemTrayIcon(Pictures::icon(QStringLiteral("icon")), this);
    icon_->setToolTip(QLatin1String(applicationTitle));
    // The icon does not take ownership of the menu, so menu_ must keep it alive.
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Other reasons, such as the right click that opens the menu, must not restore the window.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit restoreRequested();
    });
}

void Tray::showIcon()
{
    if (!icon_)
        createIcon();
    icon_->show();
}

void Tray::hideIcon()
{
    if (icon_)
        icon_->hide();
}

} // namespace mensora

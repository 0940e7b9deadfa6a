#pragma once

#include <QObject>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace mensora {

// The program's icon in the desktop's notification area, shown while the
// window is hidden there. Tests replace it with a fake by overriding the
// three virtual functions.
class Tray : public QObject {
    Q_OBJECT
public:
    explicit Tray(QObject* parent = nullptr);
    ~Tray() override;

    // Whether the desktop has a notification area at all.
    virtual bool isAvailable() const;
    virtual void showIcon();
    virtual void hideIcon();

signals:
    // A left click on the icon, or "Restore" from its menu.
    void restoreRequested();
    // "Close" from its menu.
    void closeRequested();

private:
    void createIcon();

    QSystemTrayIcon* icon_ = nullptr; // made when first shown, a child of this
    std::unique_ptr<QMenu> menu_; // a widget, which cannot take this QObject as its parent
};

} // namespace mensora

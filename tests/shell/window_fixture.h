#pragma once

#include "shell/identity.h"
#include "shell/main_form.h"
#include "shell/settings.h"
#include "shell/tray.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace mensora::testing {

// Settings and the tape in a folder of the test's own, never the user's,
// under the program's own names. Windows keeps the settings in the registry
// and the tape in %APPDATA%, neither of which can be moved: there the test
// writes under an organisation name of its own, removed again at the end.
class SettingsSandbox {
public:
    SettingsSandbox()
    {
        Settings::nameApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.path()));
#ifdef Q_OS_WIN
        QCoreApplication::setOrganizationName(organisation_);
        organisationFolder_ = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).path();
#endif
    }
#ifdef Q_OS_WIN
    // A sandbox that replaces another is made before the other is gone.
    ~SettingsSandbox()
    {
        QDir(organisationFolder_).removeRecursively();
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat).remove(organisation_);
        if (QCoreApplication::organizationName() == organisation_)
            QCoreApplication::setOrganizationName(QLatin1String(identity::organisation));
    }
#endif
    QString path() const { return folder_.path(); }
    // Whether the program has written its settings.
    bool written() const
    {
#ifdef Q_OS_WIN
        return !QSettings().allKeys().isEmpty();
#else
        return QFile::exists(file());
#endif
    }
    QString file() const { return file(folder_.path()); }
    // The settings file that QSettings keeps in `folder`.
    static QString file(const QString& folder)
    {
        return folder + u'/' + QLatin1String(identity::organisation) + u'/' + QLatin1String(identity::application)
            + QStringLiteral(".conf");
    }

private:
    QTemporaryDir folder_;
#ifdef Q_OS_WIN
    const QString organisation_ =
        QLatin1String(identity::organisation) + QStringLiteral(" Test ") + QFileInfo(folder_.path()).fileName();
    QString organisationFolder_;
#endif
};

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Closes every modal box as soon as it opens and records what it said, so
// that a test never hangs on one; the test then checks the record.
class BoxCatcher : public QObject {
public:
    BoxCatcher()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &BoxCatcher::closeOpenBox);
        timer_.start();
    }
    QList<ShownBox> boxes;
    QStringList texts() const
    {
        QStringList result;
        for (const ShownBox& box : boxes)
            result << box.text;
        return result;
    }

private:
    void closeOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes.append({box->windowTitle(), box->text(), box->icon()});
        box->done(QMessageBox::Ok);
    }
    QTimer timer_;
};

// Fails the test, instead of hanging it, when a modal box that no
// BoxCatcher expects stays open.
class UnexpectedBoxGuard : public QObject {
public:
    UnexpectedBoxGuard()
    {
        timer_.setInterval(500);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (box && box == seen_) {
                const QString text = box->property("text").toString();
                QTest::qFail(qPrintable(QStringLiteral("unexpected modal window: ") + text), __FILE__, __LINE__);
                box->close();
            }
            seen_ = box;
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QWidget* seen_ = nullptr;
};

// A main window started with given settings, shown and active; it takes
// `tray` over.
class WindowFixture {
public:
    explicit WindowFixture(const StoredSettings& settings = Settings::read(), Tray* tray = nullptr)
        : window(std::make_unique<MainForm>(settings, std::unique_ptr<Tray>(tray)))
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Controls are found by their object names, given as any string.
    template <typename Widget = QWidget>
    Widget* find(QAnyStringView name) const
    {
        auto* widget = window->findChild<Widget*>(name.toString());
        if (!widget)
            qWarning("no control %s", qPrintable(name.toString()));
        return widget;
    }
    QString text(QAnyStringView name) const
    {
        if (auto* edit = window->findChild<QLineEdit*>(name.toString()))
            return edit->text();
        return window->findChild<QWidget*>(name.toString())->property("text").toString();
    }
    // The control that has the focus in the window; it has the keyboard
    // whenever the window is active (a closed box gives the activation back
    // only where a window manager runs).
    QString focusName() const
    {
        QWidget* focus = window->focusWidget();
        return focus ? focus->objectName() : QString();
    }

    UnexpectedBoxGuard guard;
    std::unique_ptr<MainForm> window;
};

// Settings of the test's own that ask for two decimal places.
struct TwoDecimalSettings {
    TwoDecimalSettings()
    {
        QSettings().setValue(QStringLiteral("Decimal Number"), QStringLiteral("2"));
    }
    SettingsSandbox sandbox;
};

// A window started with two decimal places and a calculator page in front.
// The settings are made before the window and go after it.
class PageWindow : private TwoDecimalSettings, public WindowFixture {
public:
    explicit PageWindow(int page)
        : WindowFixture(Settings::read())
        , page_(page)
    {
        find<QTabWidget>(QStringLiteral("PageControl"))->setCurrentIndex(page);
    }

    bool visible(QAnyStringView name) const { return find(name)->isVisibleTo(window.get()); }
    // The page's pictures on show, in the order the page lists them.
    QStringList shownPictures() const
    {
        QStringList shown;
        for (const PictureDefinition& picture : window->calculator().definition(page_).pictures) {
            const QString name = QString::fromUtf8(picture.name.data(), static_cast<qsizetype>(picture.name.size()));
            if (visible(name))
                shown << name;
        }
        return shown;
    }
    // Alt+U. A closed message box hands the activation back only where a
    // window manager runs, and an accelerator needs an active window.
    void calculate()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_U, Qt::AltModifier);
    }

private:
    int page_;
};

// A test class whose every test function starts with a fresh window on
// `page`, made in init() and gone in cleanup().
class PageWindowTest : public QObject {
    Q_OBJECT

protected:
    explicit PageWindowTest(int page)
        : page_(page)
    {
    }
    std::unique_ptr<PageWindow> ui_;

private slots:
    void init() { ui_ = std::make_unique<PageWindow>(page_); }
    void cleanup() { ui_.reset(); }

private:
    int page_;
};

} // namespace mensora::testing

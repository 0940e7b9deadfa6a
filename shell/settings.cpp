/*
 * Turns the stored values into text for QSettings and back. Reading takes each value separately,
 * so a missing one does not affect the others; writing follows one ordered list and stops at the
 * first failure. The store is found by the application's organisation and name, so nameApplication
 * has to run before read or write.
 */
#include "shell/settings.h"

#include "shell/identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QVariant>

#include <array>
#include <limits>

namespace mensora {
namespace {

// Reading and writing share these keys: if a text changes, read no longer finds what earlier runs
// stored and gives the default.
const QString decimalsKey = QStringLiteral("Decimal Number");
const QString leftKey = QStringLiteral("Left");
const QString topKey = QStringLiteral("Top");
const QString unitKey = QStringLiteral("Unit");

int readValue(const QSettings& store, const QString& key, int fallback)
{
    // A missing key gives an invalid QVariant, which is no QString, so it takes the fallback by
    // the same test as a value of another type.
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString)
        return fallback;
    return Settings::wholeNumber(value.toString()).value_or(fallback);
}

LengthUnit readUnit(const QSettings& store, LengthUnit fallback)
{
    const QVariant value = store.value(unitKey);
    if (value.typeId() != QMetaType::QString)
        return fallback;
    return unitOfSymbol(value.toString().toStdString());
}

QString describe(QSettings::Status status, const QString& file)
{
    if (status == QSettings::FormatError)
        return QCoreApplication::translate("mensora::Settings", "The settings file %1 is not in a format that can be written").arg(file);
    return QCoreApplication::translate("mensora::Settings", "Cannot write the settings to %1").arg(file);
}

} // namespace

void Settings::nameApplication()
{
    // Until named, the application is called after its program file.
    if (!QCoreApplication::organizationName().isEmpty())
        return;
    QCoreApplication::setOrganizationName(QLatin1String(identity::organisation));
    QCoreApplication::setApplicationName(QLatin1String(identity::application));
    QCoreApplication::setApplicationVersion(QLatin1String(identity::version));
    QGuiApplication::setDesktopFileName(QLatin1String(identity::desktopFileName));
}

std::optional<int> Settings::wholeNumber(const QString& text)
{
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    // Empty text and a lone minus sign both end here.
    if (i == text.size())
        return std::nullopt;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Tested after every digit, so the 64-bit sum cannot overflow however long the text. The
        // bound is one above the largest int to let "-2147483648" through; "2147483648" passes
        // here too and is refused below, once the sign is applied.
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    const qint64 value = text.startsWith(u'-') ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

StoredSettings Settings::read(StoredSettings defaults)
{
    const QSettings store;
    return {
        readValue(store, decimalsKey, defaults.decimals),
        readValue(store, leftKey, defaults.left),
        readValue(store, topKey, defaults.top),
        readUnit(store, defaults.unit),
    };
}

std::array<std::pair<QString, QVariant>, 4> Settings::entries(const StoredSettings& values)
{
    return {{
        {decimalsKey, QString::number(values.decimals)},
        {leftKey, QString::number(values.left)},
        {topKey, QString::number(values.top)},
        {unitKey, QString::fromUtf8(unitSymbol(values.unit).data(), qsizetype(unitSymbol(values.unit).size()))},
    }};
}

std::optional<QString> Settings::write(const StoredSettings& values)
{
    QSettings store;
    // Each value is flushed on its own so that a failure stops the ones
    // after it, as the values are written in a fixed order.
    for (const auto& [key, value] : entries(values)) {
        store.setValue(key, value);
        // setValue may hold the value back, so the status tells of this key only after sync. If
        // "Top" fails, "Decimal Number" and "Left" are already stored and "Unit" is not tried.
        store.sync();
        if (store.status() != QSettings::NoError)
            return describe(store.status(), store.fileName());
    }
    return std::nullopt;
}

} // namespace mensora

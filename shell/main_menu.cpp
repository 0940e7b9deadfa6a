#include "shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace mensora {
namespace {

// The English captions as the program has always shown them, blanks and the
// spelling of the last one included.
constexpr std::array<const char*, 11> decimalCaptions = {
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &No Decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &1 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &2 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &3 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &4 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &5 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &6 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &7 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &8 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "  &9 decimal point"),
    QT_TRANSLATE_NOOP("mensora::MainMenu", "1&0 decmial point"),
};

// The item names of the units, in the order of lengthUnits.
constexpr std::array<const char*, 7> unitItemNames = {"UnitNone", "UnitMM", "UnitCM", "UnitM", "UnitKM", "UnitIN", "UnitFT"};
static_assert(unitItemNames.size() == std::size(lengthUnits));

QAction* namedAction(QObject* owner, const char* name, const char* caption)
{
    auto* action = new QAction(QCoreApplication::translate("mensora::MainMenu", caption), owner);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar)
    : QObject(bar)
    , exit_(namedAction(bar, "Exit1", QT_TRANSLATE_NOOP("mensora::MainMenu", "E&xit")))
    , minimise_(namedAction(bar, "Minimise1", QT_TRANSLATE_NOOP("mensora::MainMenu", "Minimise")))
    , working_(namedAction(bar, "Working1", QT_TRANSLATE_NOOP("mensora::MainMenu", "&Working")))
    , help_(namedAction(bar, "Help1", QT_TRANSLATE_NOOP("mensora::MainMenu", "Help")))
    , decimalItems_(new QActionGroup(this))
    , unitItems_(new QActionGroup(this))
{
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->addAction(exit_);
    bar->addAction(minimise_);
    QMenu* decimalMenu = bar->addMenu(tr("&Decimal Point"));
    decimalMenu->setObjectName(QStringLiteral("Defaults1"));
    // Not exclusive: menus draw the items of an exclusive group as radio
    // buttons, and screen readers call them so, where these have always
    // been ticks. checkDecimals keeps one item checked, or none for a
    // stored count outside 0 to 10.
    decimalItems_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (int count = 0; count <= 10; ++count) {
        QAction* item = namedAction(decimalMenu, QStringLiteral("DP%1").arg(count).toLatin1().constData(),
                                    decimalCaptions[count]);
        item->setCheckable(true);
        item->setData(count);
        decimalItems_->addAction(item);
        decimalMenu->addAction(item);
    }
    connect(decimalItems_, &QActionGroup::triggered, this,
            [this](const QAction* item) { emit decimalsChosen(item->data().toInt()); });

    QMenu* unitMenu = bar->addMenu(tr("U&nits"));
    unitMenu->setObjectName(QStringLiteral("Units1"));
    // Ticks, as in the decimal menu; checkUnit keeps one item checked.
    unitItems_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (std::size_t index = 0; index < unitItemNames.size(); ++index) {
        const LengthUnit unit = lengthUnits[index];
        // A symbol is the same in every language; only "no unit" is words.
        QAction* item = unit == LengthUnit::None
            ? namedAction(unitMenu, unitItemNames[index], QT_TRANSLATE_NOOP("mensora::MainMenu", "&No unit"))
            : new QAction(QString::fromUtf8(unitSymbol(unit).data(), qsizetype(unitSymbol(unit).size())), unitMenu);
        item->setObjectName(QLatin1String(unitItemNames[index]));
        item->setCheckable(true);
        item->setData(int(index));
        unitItems_->addAction(item);
        unitMenu->addAction(item);
    }
    connect(unitItems_, &QActionGroup::triggered, this,
            [this](const QAction* item) { emit unitChosen(lengthUnits[item->data().toInt()]); });
    bar->addAction(working_);
    help_->setShortcut(QKeySequence(Qt::Key_F1));
    bar->addAction(help_);
}

void MainMenu::checkDecimals(int decimals)
{
    for (QAction* item : decimalItems_->actions())
        item->setChecked(item->data().toInt() == decimals);
}

void MainMenu::checkUnit(LengthUnit unit)
{
    for (QAction* item : unitItems_->actions())
        item->setChecked(lengthUnits[item->data().toInt()] == unit);
}

} // namespace mensora

#include "shell/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace mensora {
namespace {

// The captions as the program has always shown them, blanks and the
// spelling of the last one included.
constexpr std::array<const char*, 11> decimalCaptions = {
    "  &No Decimal point", "  &1 decimal point", "  &2 decimal point", "  &3 decimal point",
    "  &4 decimal point", "  &5 decimal point", "  &6 decimal point", "  &7 decimal point",
    "  &8 decimal point", "  &9 decimal point", "1&0 decmial point",
};

QAction* namedAction(QObject* owner, const char* name, const char* caption)
{
    auto* action = new QAction(QLatin1String(caption), owner);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar)
    : QObject(bar)
    , exit_(namedAction(bar, "Exit1", "E&xit"))
    , minimise_(namedAction(bar, "Minimise1", "Minimise"))
    , working_(namedAction(bar, "Working1", "&Working"))
    , help_(namedAction(bar, "Help1", "Help"))
    , decimalItems_(new QActionGroup(this))
{
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->addAction(exit_);
    bar->addAction(minimise_);
    QMenu* decimalMenu = bar->addMenu(QStringLiteral("&Decimal Point"));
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
    bar->addAction(working_);
    bar->addAction(help_);
}

void MainMenu::checkDecimals(int decimals)
{
    for (QAction* item : decimalItems_->actions())
        item->setChecked(item->data().toInt() == decimals);
}

} // namespace mensora

#pragma once

#include "core/units.h"

#include <QObject>

class QAction;
class QActionGroup;
class QMenuBar;

namespace mensora {

// The menu bar: "E&xit", "Minimise", "&Decimal Point" with its eleven
// choices, "U&nits" with its seven, "&Working" and "Help".
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar* bar);

    // Checks the item of `decimals`, or none for a count outside 0 to 10.
    void checkDecimals(int decimals);
    void checkUnit(LengthUnit unit);
    QAction* exitAction() const { return exit_; }
    QAction* minimiseAction() const { return minimise_; }
    QAction* workingAction() const { return working_; }
    QAction* helpAction() const { return help_; }

signals:
    // The count of the item chosen; the check mark follows only through
    // checkDecimals.
    void decimalsChosen(int decimals);
    // Likewise for the unit menu.
    void unitChosen(mensora::LengthUnit unit);

private:
    QAction* exit_;
    QAction* minimise_;
    QAction* working_;
    QAction* help_;
    QActionGroup* decimalItems_; // each item's data is its count
    QActionGroup* unitItems_; // each item's data is its unit's place in lengthUnits
};

} // namespace mensora

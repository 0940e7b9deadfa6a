#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenuBar;

namespace mensora {

// The menu bar: "E&xit", "Minimise", "&Decimal Point" with its eleven
// choices, "&Working" and "Help".
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar* bar);

    // Checks the item of `decimals`, or none for a count outside 0 to 10.
    void checkDecimals(int decimals);
    QAction* exitAction() const { return exit_; }
    QAction* minimiseAction() const { return minimise_; }
    QAction* workingAction() const { return working_; }
    QAction* helpAction() const { return help_; }

signals:
    // The count of the item chosen; the check mark follows only through
    // checkDecimals.
    void decimalsChosen(int decimals);

private:
    QAction* exit_;
    QAction* minimise_;
    QAction* working_;
    QAction* help_;
    QActionGroup* decimalItems_; // each item's data is its count
};

} // namespace mensora

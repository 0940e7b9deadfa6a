#pragma once

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenuBar;

namespace mensora {

// The menu bar: "E&xit", "Minimise", "&Decimal Point" with its eleven
// choices, "&Working" and "Help".
class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(QMenuBar* bar, int decimals);

    // Checks the item of `decimals`, or none for a count outside 0 to 10.
    void checkDecimals(int decimals);
    QAction* exitAction() const { return exit_; }
    QAction* minimiseAction() const { return minimise_; }
    QAction* workingAction() const { return working_; }
    QAction* helpAction() const { return help_; }

signals:
    void decimalsChosen(int decimals);

private:
    QAction* exit_;
    QAction* minimise_;
    QAction* working_;
    QAction* help_;
    std::array<QAction*, 11> decimalItems_{};
};

} // namespace mensora

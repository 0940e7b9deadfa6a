// The floor of the start-up benchmark: a bare Qt Widgets window of about
// Mensora's size, built from stock widgets only (no pictures, no added
// typefaces, no settings), so that what Mensora costs beyond it is what
// Mensora itself does.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// Builds a menu bar and a fixed-size page of tabs, labels, fields and buttons, all placed by
// hand-set pixel positions, then shows the window and runs the event loop. Exit is the only item
// connected to an action, so the rest costs just its creation, layout and painting. The window is
// declared after the application object and so is destroyed before it, taking its child widgets
// along.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));

    QMenuBar* bar = window.menuBar();
    bar->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    bar->addAction(QStringLiteral("Minimise"));
    QMenu* decimals = bar->addMenu(QStringLiteral("&Decimal Point"));
    // Both ends count: 0 to 10 gives eleven entries.
    for (int count = 0; count <= 10; ++count)
        decimals->addAction(QStringLiteral("%1 decimal places").arg(count))->setCheckable(true);
    bar->addAction(QStringLiteral("Help"));

    auto* client = new QWidget;
    client->setFixedSize(543, 480);
    auto* title = new QLabel(QStringLiteral("Floor"), client);
    title->setGeometry(10, 3, 273, 56);

    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(8, 72, 527, 401);
    // The doubled ampersand shows as one; a single one would mark a shortcut letter.
    for (const char* caption : {"Circumference && Diameter", "Area", "Surface Area", "Volume", "About"})
        tabs->addTab(new QWidget, QLatin1String(caption));

    QWidget* page = tabs->widget(0);
    auto* group = new QGroupBox(page);
    group->setGeometry(5, 5, 110, 240);
    for (int index = 0; index < 10; ++index) {
        auto* button = new QRadioButton(QStringLiteral("Shape %1").arg(index + 1), group);
        // Rows are 22 pixels apart: the tenth starts at 8 + 9 * 22 = 206 and ends at 223, inside
        // the group's 240.
        button->setGeometry(8, 8 + index * 22, 98, 17);
    }
    for (int index = 0; index < 3; ++index) {
        auto* entry = new QLineEdit(page);
        entry->setGeometry(120 + index * 130, 10, 120, 21);
        auto* caption = new QLabel(QStringLiteral("entry %1").arg(index + 1), page);
        caption->setGeometry(120 + index * 130, 32, 120, 17);
    }
    auto* answerCaption = new QLabel(QStringLiteral("The Answer is :-"), page);
    answerCaption->setGeometry(128, 188, 94, 16);
    auto* answer = new QLineEdit(page);
    answer->setGeometry(230, 186, 266, 16);
    answer->setReadOnly(true);
    auto* calculate = new QPushButton(QStringLiteral("Calculate"), page);
    calculate->setGeometry(120, 220, 60, 25);
    auto* clear = new QPushButton(QStringLiteral("Clear"), page);
    clear->setGeometry(190, 220, 65, 25);

    // The window takes ownership of the parentless client here, before the show, so the first
    // frame holds every control.
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}

// Times two interactions through the real main window, against the budget
// of one frame (16 ms):
//   - a click on a page's tab until the new page is drawn and flushed to
//     the display, the first visit of each page apart (it decodes the
//     page's pictures) from later ones;
//   - a Calculate click until the answer is drawn and flushed;
//   - the Working menu item until the Working window, its tape full (1,000
//     records), is drawn with its records and flushed, against two frames.
// A first visit happens once per process, so the window is started in
// several processes in turn; each is forked before Qt starts and reports
// its times through a pipe.
//
//   ui_bench [--processes N] [--repeats N]
// Runs on the platform Qt picks (the X server named by DISPLAY, else set
// QT_QPA_PLATFORM=offscreen).
#include "core/calculator.h"
#include "core/tape.h"
#include "shell/fonts.h"
#include "shell/main_form.h"
#include "shell/page_controls.h"
#include "shell/settings.h"
#include "shell/tape.h"
#include "shell/tape_file.h"
#include "shell/working_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace mensora;

namespace {

constexpr double frameBudgetMs = 16.0;
constexpr double workingBudgetMs = 2 * frameBudgetMs;

// Notes the first paint of a widget that `watched` picks, which may not
// exist yet when the spy starts.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(std::function<bool(QObject*)> watched)
        : watched_(std::move(watched))
    {
        qApp->installEventFilter(this);
    }
    ~PaintSpy() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched_(object))
            painted = true;
        return false;
    }

private:
    std::function<bool(QObject*)> watched_;
};

// Any message box would stop the run: it is closed and the time dropped.
class BoxCloser : public QObject {
public:
    BoxCloser()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                std::fprintf(stderr, "ui_bench: unexpected box: %s\n", qPrintable(box->property("text").toString()));
                ++boxes;
                box->close();
            }
        });
        timer_.start();
    }
    int boxes = 0;

private:
    QTimer timer_;
};

// Milliseconds from `act` until `watched` has been drawn and the frame
// flushed to the display server; negative when it never was.
double timeUntilShown(const std::function<bool(QObject*)>& watched, const std::function<void()>& act)
{
    QCoreApplication::processEvents();
    PaintSpy spy(watched);
    QElapsedTimer timer;
    timer.start();
    act();
    // Painting and flushing happen together, in one update pass of the
    // window: once the spy has seen its paint, the frame is out.
    while (!spy.painted && timer.elapsed() < 2000)
        QCoreApplication::processEvents();
    // A round trip, so that the display server has taken the frame.
    QGuiApplication::sync();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return spy.painted ? ms : -1;
}

double timeUntilShown(QWidget* watched, const std::function<void()>& act)
{
    return timeUntilShown([watched](QObject* object) { return object == watched; }, act);
}

// A full tape in the tape file, as a pupil who has used the program for a
// while has it.
bool writeFullTape()
{
    const QString path = TapeFile::standardPath();
    QDir().mkpath(QFileInfo(path).path());
    std::vector<TapeRecord> records;
    for (std::size_t i = 0; i < tapeCapacity; ++i) {
        const std::string radius = std::to_string(i + 1);
        records.push_back({"2026-03-14T09:26:53+01:00", "Area", "Sector of a Circle", "a = 45; r = " + radius, 2,
                           "39.27", "r × r × (a ÷ 360 × π) = " + radius + " × " + radius + " × (45 ÷ 360 × 3.1415926536) = 39.27", {}, {}});
    }
    const std::string text = csvText(records);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

class Session {
public:
    Session(MainForm& window, BoxCloser& boxes, FILE* out)
        : window_(window)
        , boxes_(boxes)
        , out_(out)
        , tabs_(window.findChild<QTabWidget*>(QStringLiteral("PageControl")))
    {
    }

    bool ready() const { return tabs_ != nullptr; }
    int pageCount() const { return tabs_->count(); }
    int calculatorPages() const { return window_.calculator().pageCount(); }

    void changePage(int page, const char* kind)
    {
        QTabBar* bar = tabs_->tabBar();
        if (tabs_->currentIndex() == page)
            return;
        const double ms = timeUntilShown(tabs_->widget(page), [&] {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        });
        report(kind, page, ms);
    }

    void calculate(int page, const char* kind)
    {
        goTo(page);
        const PageNames& names = pageLayout(window_.calculator().definition(page)).names;
        QWidget* sheet = tabs_->widget(page);
        // The first shape, every entry it shows filled; the value alternates
        // so that each answer differs from the one before.
        const QList<ShapeButton*> shapes = sheet->findChildren<ShapeButton*>();
        for (ShapeButton* shape : shapes) {
            if (shape->index() == 0 && !shape->isChecked())
                QTest::mouseClick(shape, Qt::LeftButton);
        }
        const QString value = (++calculations_ % 2) ? QStringLiteral("3") : QStringLiteral("5");
        for (auto* entry : sheet->findChildren<NumericEntry*>()) {
            if (entry->isVisibleTo(sheet)) {
                entry->selectAll();
                QTest::keyClicks(entry, value);
            }
        }
        auto* button = sheet->findChild<QAbstractButton*>(QString::fromUtf8(names.calculateButton.data(), qsizetype(names.calculateButton.size())));
        auto* answer = sheet->findChild<QLineEdit*>(QString::fromUtf8(names.answer.data(), qsizetype(names.answer.size())));
        if (!button || !answer) {
            std::fprintf(stderr, "ui_bench: page %d has no Calculate button or answer\n", page);
            return;
        }
        QCoreApplication::processEvents();
        const int boxesBefore = boxes_.boxes;
        const double ms = timeUntilShown(answer, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        if (boxes_.boxes != boxesBefore || answer->text().isEmpty()) {
            std::fprintf(stderr, "ui_bench: page %d gave no answer\n", page);
            return;
        }
        report(kind, page, ms);
    }

    // Opens the Working window from the menu and closes it again.
    void openWorking(const char* kind)
    {
        auto* item = window_.findChild<QAction*>(QStringLiteral("Working1"));
        if (!item) {
            std::fprintf(stderr, "ui_bench: no Working menu item\n");
            return;
        }
        // Shown once the list draws the whole tape; a first paint of an
        // empty list, while the tape file is still being read, is not yet.
        const auto tapeDrawn = [](QObject* object) {
            auto* list = object->parent() ? qobject_cast<QListView*>(object->parent()) : nullptr;
            return list && list->objectName() == QLatin1String("WorkingRecords") && object == list->viewport()
                && list->model()->rowCount() >= int(tapeCapacity) && list->window()->isVisible();
        };
        const double ms = timeUntilShown(tapeDrawn, [&] { item->trigger(); });
        report(kind, 5, ms);
        if (WorkingForm* working = window_.workingForm()) {
            working->close();
            QCoreApplication::processEvents();
        }
    }

private:
    void goTo(int page)
    {
        if (tabs_->currentIndex() != page) {
            tabs_->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
    }

    void report(const char* kind, int page, double ms)
    {
        if (ms >= 0)
            std::fprintf(out_, "%s %d %.4f\n", kind, page, ms);
    }

    MainForm& window_;
    BoxCloser& boxes_;
    FILE* out_;
    QTabWidget* tabs_;
    int calculations_ = 0;
};

int runOne(int argc, char* argv[], int repeats, FILE* out)
{
    QApplication app(argc, argv);
    // A settings and data folder of its own, never the user's.
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    Settings::nameApplication();
    if (!writeFullTape())
        return 1;
    Fonts::install();
    MainForm window(Settings::read());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // What the window makes in its spare time after the first frame, the
    // Working window last, is made before a person's first click.
    if (!QTest::qWaitFor([&] { return window.workingForm() != nullptr; }, 3000))
        std::fprintf(stderr, "ui_bench: the Working window was not made at idle\n");
    QTest::qWait(200);
    BoxCloser boxes;
    Session session(window, boxes, out);
    if (!session.ready())
        return 1;

    for (int page = 1; page < session.pageCount(); ++page)
        session.changePage(page, "page-first");
    session.changePage(0, "page");
    session.openWorking("working-first");
    for (int page = 0; page < session.calculatorPages(); ++page)
        session.calculate(page, "calc-first");
    for (int round = 0; round < repeats; ++round) {
        for (int page = 0; page < session.pageCount(); ++page)
            session.changePage((page + 1) % session.pageCount(), "page");
        for (int page = 0; page < session.calculatorPages(); ++page)
            session.calculate(page, "calc");
        session.openWorking("working");
    }
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

const char* const pageNames[] = {"circle", "area", "surface area", "volume", "about", "Working"};

} // namespace

int main(int argc, char* argv[])
{
    int processes = 7;
    int repeats = 15;
    std::vector<char*> qtArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--processes" && i + 1 < argc)
            processes = std::atoi(argv[++i]);
        else if (arg == "--repeats" && i + 1 < argc)
            repeats = std::atoi(argv[++i]);
        else
            qtArgs.push_back(argv[i]);
    }
    int qtArgc = static_cast<int>(qtArgs.size());
    qtArgs.push_back(nullptr);

    // kind -> page -> times
    std::map<std::string, std::map<int, std::vector<double>>> times;
    for (int process = 0; process < processes; ++process) {
        int ends[2];
        if (pipe(ends) != 0)
            return 2;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            FILE* out = fdopen(ends[1], "w");
            const int status = runOne(qtArgc, qtArgs.data(), repeats, out);
            std::fclose(out);
            _exit(status);
        }
        close(ends[1]);
        FILE* in = fdopen(ends[0], "r");
        char kind[32];
        int page = 0;
        double ms = 0;
        while (std::fscanf(in, "%31s %d %lf", kind, &page, &ms) == 3)
            times[kind][page].push_back(ms);
        std::fclose(in);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "ui_bench: window process %d failed (status %d)\n", process, status);
            return 1;
        }
        if (isatty(STDERR_FILENO))
            std::fprintf(stderr, "\rprocess %d/%d%s", process + 1, processes, process + 1 == processes ? "\n" : "");
    }

    struct Row {
        const char* kind;
        const char* title;
        double budgetMs;
    };
    const Row rows[] = {
        {"page-first", "page change, first visit", frameBudgetMs},
        {"page", "page change, later visits", frameBudgetMs},
        {"calc-first", "Calculate, first on page", frameBudgetMs},
        {"calc", "Calculate, later clicks", frameBudgetMs},
        {"working-first", "Working window, first open", workingBudgetMs},
        {"working", "Working window, later opens", workingBudgetMs},
    };
    std::printf("%d processes, %d rounds each; milliseconds to drawn and flushed (budget: one frame, %.0f ms; the "
                "Working window with %zu records, two)\n",
                processes, repeats, frameBudgetMs, tapeCapacity);
    std::printf("%-27s %-13s %8s %8s %8s %6s\n", "", "page", "median", "p90", "max", "n");
    // Each time against its own budget, as a share of it.
    double worstMedian = 0;
    double worstP90 = 0;
    for (const Row& row : rows) {
        for (const auto& [page, values] : times[row.kind]) {
            const double m = median(values);
            const double p90 = quantile(values, 0.9);
            worstMedian = std::max(worstMedian, m / row.budgetMs);
            worstP90 = std::max(worstP90, p90 / row.budgetMs);
            std::printf("%-27s %-13s %8.2f %8.2f %8.2f %6zu\n", row.title, page < 6 ? pageNames[page] : "?", m, p90,
                        *std::max_element(values.begin(), values.end()), values.size());
        }
    }
    std::printf("worst median %.0f %% of its budget, worst p90 %.0f %%: %s\n", 100 * worstMedian, 100 * worstP90,
                worstMedian <= 1 && worstP90 <= 1 ? "all within budget" : "OVER budget");
    return 0;
}

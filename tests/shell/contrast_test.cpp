// Every text the windows show, measured as drawn: each window is grabbed,
// and the colour of each text's letters is compared with the ground around
// them. On a dark desktop every text must reach 4.5:1; on the light one the
// colours are the program's fixed ones, and their figures are printed.
#include "window_fixture.h"
#include "ui_test_main.h"

#include "shell/help_form.h"
#include "shell/look.h"
#include "shell/page_controls.h"
#include "shell/working_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTextEdit>

#include <algorithm>
#include <map>

using namespace mensora;
using namespace mensora::testing;

namespace {

constexpr double leastContrast = 4.5;

// Fusion with the "darker" colour scheme of the qt6ct platform theme, as a
// dark desktop sets it.
QPalette qt6ctDarker()
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, QRgb rgb) { palette.setColor(role, QColor::fromRgb(rgb)); };
    set(QPalette::WindowText, 0xffffff);
    set(QPalette::Button, 0x424245);
    set(QPalette::Light, 0x979797);
    set(QPalette::Midlight, 0x5e5c5b);
    set(QPalette::Dark, 0x302f2e);
    set(QPalette::Mid, 0x4a4947);
    set(QPalette::Text, 0xffffff);
    set(QPalette::BrightText, 0xffffff);
    set(QPalette::ButtonText, 0xffffff);
    set(QPalette::Base, 0x3d3d3d);
    set(QPalette::Window, 0x222020);
    set(QPalette::Shadow, 0xe7e4e0);
    set(QPalette::Highlight, 0x12608a);
    set(QPalette::HighlightedText, 0xf9f9f9);
    set(QPalette::Link, 0x0986d3);
    set(QPalette::LinkVisited, 0xa70b06);
    set(QPalette::AlternateBase, 0x5c5b5a);
    set(QPalette::ToolTipBase, 0x3f3f36);
    set(QPalette::ToolTipText, 0xffffff);
    set(QPalette::PlaceholderText, 0xa0a0a0);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

// A dark palette of GNOME's Adwaita colours, its shades made by Qt from the
// button and window colours.
QPalette adwaitaDark()
{
    const QColor text(0xee, 0xee, 0xec);
    const QColor button(0x35, 0x35, 0x35);
    return QPalette(text, button, button.lighter(150), button.darker(150), button.darker(120), Qt::white, Qt::white,
                    QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35));
}

// A text as drawn: the colour of its letters and of the ground around them.
struct Measure {
    QRgb ink;
    QRgb ground;
    double ratio() const { return look::contrast(QColor(ink), QColor(ground)); }
};

// The ground is the colour most of the text's box shows; the ink is the
// colour among the rest that stands out most from it, as the smoothed edges
// of the letters lie between the two. A colour seen once is left out, so
// that a stray pixel is not taken for the letters.
std::optional<Measure> measure(const QImage& shot, const QRect& box)
{
    QHash<QRgb, int> counts;
    const QRect inside = box.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    }
    const auto ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                         [](const auto& one, const auto& other) { return one.second < other.second; });
    if (ground == counts.keyValueEnd())
        return std::nullopt;
    std::optional<Measure> found;
    for (const auto& [colour, count] : counts.asKeyValueRange()) {
        const Measure candidate{colour, (*ground).first};
        if (count > 1 && colour != candidate.ground && (!found || candidate.ratio() > found->ratio()))
            found = candidate;
    }
    return found;
}

// The box a widget writes its text in, in `window`'s coordinates, or an
// empty box for a widget that shows no text.
QRect textBox(QWidget* widget, QWidget* window)
{
    QRect box;
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
        box = label->contentsRect();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->text().isEmpty())
        box = edit->rect().adjusted(3, 3, -3, -3); // inside the frame
    else if (auto* rich = qobject_cast<QTextEdit*>(widget); rich && !rich->toPlainText().isEmpty())
        return QRect(rich->viewport()->mapTo(window, QPoint(0, 0)), rich->viewport()->size());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
            : qobject_cast<QCheckBox*>(button)                                  ? QStyle::SE_CheckBoxContents
                                                                                : QStyle::SE_PushButtonContents;
        box = button->style()->subElementRect(contents, &option, button);
    }
    if (box.isEmpty())
        return {};
    return QRect(widget->mapTo(window, box.topLeft()), box.size());
}

// The figures of one palette, one line for each text and colour pair.
class Figures {
public:
    void take(QWidget* window, const QString& where)
    {
        // Without the caret, which is no text.
        if (QWidget* focus = window->focusWidget())
            focus->clearFocus();
        QApplication::processEvents();
        const QImage shot = window->grab().toImage();
        QList<QWidget*> texts = window->findChildren<QWidget*>();
        texts.prepend(window);
        for (QWidget* widget : texts) {
            if (widget->window() != window || !widget->isVisibleTo(window))
                continue;
            if (const QRect box = textBox(widget, window); !box.isEmpty())
                add(where + u' ' + widget->objectName(), measure(shot, box));
        }
        if (auto* list = window->findChild<QListView*>(); list && list->window() == window) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QRect item = list->visualRect(list->model()->index(row, 0));
                if (list->viewport()->rect().contains(item))
                    add(where + QStringLiteral(" record"), measure(shot, QRect(list->viewport()->mapTo(window, item.topLeft()), item.size())));
            }
        }
    }
    // Each measure below the least contrast, as "where: ink on ground ratio".
    QStringList below() const
    {
        QStringList lines;
        for (const auto& [where, seen] : seen_) {
            if (seen.ratio() < leastContrast)
                lines << line(where, seen);
        }
        return lines;
    }
    void print(const char* palette) const
    {
        for (const auto& [where, seen] : seen_)
            qInfo("%s %s", palette, qPrintable(line(where, seen)));
    }
    std::size_t size() const { return seen_.size(); }

private:
    void add(const QString& where, std::optional<Measure> seen)
    {
        if (seen)
            seen_.emplace(where + QStringLiteral(" %1 on %2").arg(QColor(seen->ink).name(), QColor(seen->ground).name()), *seen);
    }
    static QString line(const QString& where, const Measure& seen)
    {
        return where + QStringLiteral(": %1:1").arg(seen.ratio(), 0, 'f', 2);
    }
    std::map<QString, Measure> seen_;
};

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private:
    SettingsSandbox sandbox_;
    std::unique_ptr<WindowFixture> ui_;
    QPalette lightPalette_;

    // A main window, with a tape file that is no tape, so that the Working
    // window shows its notice too.
    void makeWindow()
    {
        ui_.reset();
        const QString tape = sandbox_.path() + u'/' + QLatin1String(identity::organisation) + u'/'
            + QLatin1String(identity::application) + QStringLiteral("/working.csv");
        QVERIFY(QDir().mkpath(QFileInfo(tape).path()));
        QFile::remove(tape + QStringLiteral(".bad"));
        QFile garbage(tape);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a tape");
        garbage.close();
        ui_ = std::make_unique<WindowFixture>();
    }
    // Each text below the least contrast fails the test on a dark palette.
    void check(const Figures& figures, const QPalette& palette)
    {
        QVERIFY(figures.size() > 50);
        figures.print(QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction());
        if (look::isDark(palette))
            QVERIFY2(figures.below().isEmpty(), qPrintable(figures.below().join(u'\n')));
    }

    // Every shape of every page with its measures filled in and worked out,
    // each option ticked, the About page, a message box, the Help window and
    // the Working window.
    Figures everyWindow()
    {
        Figures figures;
        MainForm* window = ui_->window.get();
        auto* pages = ui_->find<QTabWidget>(QStringLiteral("PageControl"));
        auto catcher = std::make_unique<BoxCatcher>();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QWidget* sheet = pages->widget(page);
            const QList<ShapeButton*> shapes = sheet->findChildren<ShapeButton*>();
            if (shapes.isEmpty())
                figures.take(window, sheet->objectName());
            for (ShapeButton* shape : shapes) {
                shape->choose();
                for (NumericEntry* entry : sheet->findChildren<NumericEntry*>()) {
                    if (entry->isVisibleTo(window) && entry->isEnabled())
                        entry->setText(QStringLiteral("2"));
                }
                for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
                    if (button->objectName().startsWith(u"CalcButton"))
                        button->click();
                }
                figures.take(window, sheet->objectName());
                for (QCheckBox* option : sheet->findChildren<QCheckBox*>()) {
                    if (option->isVisibleTo(window)) {
                        option->click();
                        figures.take(window, sheet->objectName());
                        option->click();
                    }
                }
            }
        }

        // A missing measure's message.
        catcher.reset();
        pages->setCurrentIndex(0);
        ui_->find<NumericEntry>(QStringLiteral("CIRCInput1"))->clear();
        bool boxSeen = false;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                figures.take(box, QStringLiteral("message box"));
                boxSeen = true;
                box->done(QMessageBox::Ok);
            }
        });
        ui_->find<QPushButton>(QStringLiteral("CalcButtonCirc"))->click();
        if (!boxSeen)
            QTest::qFail("no message box for a missing measure", __FILE__, __LINE__);

        HelpForm* help = window->helpForm();
        help->show();
        if (QTest::qWaitForWindowExposed(help))
            figures.take(help, QStringLiteral("help"));
        help->hide();

        ui_->find<QAction>(QStringLiteral("Working1"))->trigger();
        WorkingForm* working = window->workingForm();
        if (QTest::qWaitForWindowExposed(working)) {
            // The tape file is read on a thread of its own.
            auto* notice = working->findChild<QLabel*>(QStringLiteral("WorkingNotice"));
            if (!QTest::qWaitFor([notice] { return notice->isVisible(); }))
                QTest::qFail("no notice in the Working window", __FILE__, __LINE__);
            figures.take(working, QStringLiteral("working"));
        }
        working->close();
        return figures;
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        lightPalette_ = QApplication::palette();
        QVERIFY(!look::isDark(lightPalette_));
        makeWindow();
    }
    void cleanupTestCase() { ui_.reset(); }

    // The window is made under the light palette; the dark ones come while
    // it runs, as when the desktop changes its theme, and the light one
    // comes back after them.
    void everyTextReadable_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << lightPalette_;
        QTest::newRow("qt6ct darker") << qt6ctDarker();
        QTest::newRow("Adwaita dark") << adwaitaDark();
        QTest::newRow("light again") << lightPalette_;
    }
    void everyTextReadable()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        check(everyWindow(), palette);
    }

    // Back on the light palette every colour is again the fixed one.
    void lightColoursComeBack()
    {
        QApplication::setPalette(lightPalette_);
        QApplication::processEvents();
        const QImage before = ui_->window->grab().toImage();
        QApplication::setPalette(qt6ctDarker());
        QApplication::processEvents();
        QVERIFY(ui_->window->grab().toImage() != before);
        QApplication::setPalette(lightPalette_);
        QApplication::processEvents();
        QCOMPARE(ui_->window->grab().toImage(), before);
    }

    // A window made on a dark desktop, whose pages and windows are first
    // shown there.
    void readableWhenMadeDark()
    {
        QApplication::setPalette(qt6ctDarker());
        makeWindow();
        check(everyWindow(), qt6ctDarker());
        QApplication::setPalette(lightPalette_);
    }
};

MENSORA_UI_TEST_MAIN(ContrastTest)
#include "contrast_test.moc"

#include "shell/main_form.h"

#include "pages/calculator_pages.h"
#include "shell/about_page.h"
#include "shell/fonts.h"
#include "shell/help_form.h"
#include "shell/identity.h"
#include "shell/language.h"
#include "shell/look.h"
#include "shell/main_menu.h"
#include "shell/page_binding.h"
#include "shell/page_control.h"
#include "shell/pictures.h"
#include "shell/tape.h"
#include "shell/window_place.h"
#include "shell/working_form.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace mensora {
namespace {

// Posted at low priority, so that it comes after the paint of the answer.
const QEvent::Type recordEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

QLabel* creditLine(QWidget* parent, const ControlPlace& place, const QString& text)
{
    auto* label = look::placed(new QLabel(text, parent), place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Fonts::sansSerif(16));
    look::setTextColour(label, Qt::red);
    return label;
}

// The first control of a sheet that the Tab key stops at.
QWidget* firstTabStop(QWidget* sheet)
{
    for (QWidget* widget = sheet->nextInFocusChain(); widget != sheet; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && sheet->isAncestorOf(widget) && widget->isVisibleTo(sheet)
            && widget->isEnabled())
            return widget;
    }
    return nullptr;
}

} // namespace

MainForm::MainForm(const StoredSettings& settings, std::unique_ptr<Tray> tray, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , messages_(this)
    , calculator_({calculatorPages.begin(), calculatorPages.end()}, settings.decimals, decimalMark())
{
    calculator_.chooseUnit(settings.unit);
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QLatin1String(identity::titleWithVersion));
    setWindowIcon(Pictures::icon(QStringLiteral("icon")));
    setFont(Fonts::sansSerif(11));

    auto* client = new QWidget(this);
    client->setObjectName(main_places::clientArea.name);
    client->setFixedSize(main_places::clientArea.place.width, main_places::clientArea.place.height);
    buildTitleBand(client);
    buildPageControl(client);
    setCentralWidget(client);
    menu_ = new MainMenu(menuBar());
    connect(menu_, &MainMenu::decimalsChosen, this, &MainForm::chooseDecimals);
    connect(menu_, &MainMenu::unitChosen, this, &MainForm::chooseUnit);
    connect(menu_->exitAction(), &QAction::triggered, this, &MainForm::exitProgram);
    connect(menu_->minimiseAction(), &QAction::triggered, this, &MainForm::minimiseToTray);
    connect(menu_->helpAction(), &QAction::triggered, this, &MainForm::showHelp);
    connect(menu_->workingAction(), &QAction::triggered, this, &MainForm::showWorking);

    tray_ = tray ? std::move(tray) : std::make_unique<Tray>();
    connect(tray_.get(), &Tray::restoreRequested, this, &MainForm::restoreFromTray);
    connect(tray_.get(), &Tray::closeRequested, this, &MainForm::endRequested);

    // The menu bar lies outside the client area: the window is the client
    // area plus the menu, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The size is final before the window is placed, so that the place
    // keeps it on screen.
    layout()->activate();
    placeWindow(this, {settings.left, settings.top});

    connect(qApp, &QApplication::focusChanged, this, &MainForm::focusChanged);
    helpForm_ = new HelpForm(this);

    // A timer, not a posted call: each step waits its turn behind the
    // keys, clicks and paints that came in meanwhile.
    preparation_.setSingleShot(true);
    preparation_.setInterval(0);
    connect(&preparation_, &QTimer::timeout, this, &MainForm::prepareNext);
}

MainForm::~MainForm()
{
    // Keep: the child widgets are deleted after this object's members, and
    // each deletion may move the focus; focusChanged would then reach the
    // model and page bindings that are already gone.
    disconnect(qApp, &QApplication::focusChanged, this, &MainForm::focusChanged);
    tray_->hideIcon();
}

void MainForm::buildTitleBand(QWidget* parent)
{
    auto* band = look::placed(new QFrame(parent), main_places::titleBand);
    QFrame* titlePanel = look::raisedPanel(band, main_places::titlePanel, 3);
    auto* title = look::placed(new QLabel(QLatin1String(identity::application), titlePanel), main_places::title);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::pixelFont(QStringLiteral("Arial"), 23));
    look::setTextColour(title, Qt::blue);

    QFrame* credits = look::raisedPanel(band, main_places::creditPanel, 3);
    auto* icon = look::placed(new QLabel(credits), main_places::icon);
    icon->setPixmap(Pictures::labelPixmap(QStringLiteral("icon"), icon));
    icon->setAccessibleName(tr("Mensora icon"));
    creditLine(credits, main_places::writtenBy, tr("Written by"));
    creditLine(credits, main_places::organisation, QLatin1String(identity::organisation));
}

void MainForm::buildPageControl(QWidget* parent)
{
    auto* holder = look::placed(new QFrame(parent), main_places::tabHolder);
    pageControl_ = look::placed(new PageControl(holder), main_places::tabs);
    pageControl_->setFont(Fonts::sansSerif(12));

    for (const TabDefinition& tab : tabs) {
        auto* page = new QWidget;
        page->setObjectName(tab.name);
        pageControl_->addTab(page, pageText("Tabs", tab.caption));
    }
    pages_.resize(calculator_.pageCount(), nullptr);
    sheetBuilt_.resize(pageControl_->count(), false);
    buildSheet(pageControl_->currentIndex());
    connect(pageControl_, &QTabWidget::currentChanged, this, &MainForm::pageChanged);
}

// A sheet's controls are made when the sheet is first shown, or in the
// time to spare after the first frame, whichever comes first.
void MainForm::buildSheet(int index)
{
    if (index < 0 || sheetBuilt_[index])
        return;
    sheetBuilt_[index] = true;
    // Controls made inside a sheet already on screen would stay hidden, so
    // they go into a holder that is shown once it is complete.
    QWidget* sheet = pageControl_->widget(index);
    auto* contents = new QWidget(sheet);
    contents->setObjectName(sheet->objectName() + QStringLiteral("Contents"));
    auto* fill = new QVBoxLayout(sheet);
    fill->setContentsMargins({});
    fill->addWidget(contents);
    if (index < calculator_.pageCount())
        pages_[index] = new PageBinding(calculator_, messages_, index, contents, [this] { mirror(); });
    else
        buildAboutPage(contents);
    contents->show();
}

// The first frame needs only the page in front. Once it is out, the other
// calculator pages, the tape and the Working window are made, one each turn
// of the event loop, so that showing them the first time costs about what
// it costs later, and a key pressed meanwhile waits for one step at most.
// The About page, a few labels and pictures, is made when first shown: made
// here it would cost more memory than its first showing costs time.
void MainForm::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (!std::exchange(firstFrameDrawn_, true)) {
        // Only now is the frame that the window manager added known.
        QMetaObject::invokeMethod(this, [this] { placeWindow(this, frameGeometry().topLeft()); }, Qt::QueuedConnection);
        preparation_.start();
    }
}

void MainForm::prepareNext()
{
    const auto calculatorSheetsEnd = sheetBuilt_.begin() + calculator_.pageCount();
    const auto unbuilt = std::find(sheetBuilt_.begin(), calculatorSheetsEnd, false);
    if (unbuilt != calculatorSheetsEnd) {
        const auto index = static_cast<int>(unbuilt - sheetBuilt_.begin());
        buildSheet(index);
        pages_[index]->mirror();
    } else if (!tape_) {
        openTape();
    } else if (!workingForm_) {
        workingForm_ = new WorkingForm(*tape_, this);
    } else {
        return;
    }
    preparation_.start();
}

void MainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    calculator_.formActivate();
    mirror();
}

void MainForm::chooseDecimals(int decimals)
{
    messages_.carryOut(calculator_.chooseDecimals(decimals), calculator_);
    mirror();
}

void MainForm::chooseUnit(LengthUnit unit)
{
    calculator_.chooseUnit(unit);
    mirror();
}

void MainForm::exitProgram()
{
    // The frame's corner, which is what the next start places.
    const QPoint place = frameGeometry().topLeft();
    const StoredSettings values{calculator_.decimals(), place.x(), place.y(), calculator_.unit()};
    if (const auto failure = Settings::write(values)) {
        messages_.error(failure->toStdString());
        return;
    }
    emit endRequested();
}

// Without a notification area a hidden window could not be brought back:
// there the window goes to the taskbar instead.
void MainForm::minimiseToTray()
{
    if (!tray_->isAvailable()) {
        if (!isMinimized())
            showMinimized();
        return;
    }
    tray_->showIcon();
    hide();
}

void MainForm::restoreFromTray()
{
    show();
    raise();
    activateWindow();
    if (isMinimized())
        showNormal();
    tray_->hideIcon();
}

void MainForm::showHelp()
{
    helpForm_->showAt(pos());
}

// The tape file is read, and the Working window made, when first needed or
// after the first frame.
Tape& MainForm::openTape()
{
    if (!tape_) {
        tape_ = std::make_unique<Tape>(TapeFile::standardPath());
        connect(tape_.get(), &Tape::writeFailed, this, [this](const QString& text) { messages_.tell(text); });
    }
    return *tape_;
}

void MainForm::showWorking()
{
    if (!workingForm_)
        workingForm_ = new WorkingForm(openTape(), this);
    workingForm_->showInFront();
}

void MainForm::customEvent(QEvent* event)
{
    if (event->type() == recordEvent)
        recordShownAnswers();
}

void MainForm::recordShownAnswers()
{
    Tape& tape = openTape();
    for (ShownAnswer& shown : std::exchange(unrecorded_, {})) {
        // The record keeps the page, the title and the option's words as the
        // window showed them.
        const PageDefinition& page = calculator_.definition(shown.page);
        const TranslatableText title = shownTitle(*shown.shape, shown.optionTicked);
        const TranslatableText option = recordedOption(page, *shown.shape, shown.optionTicked);
        const QString titleShown = pageText(page.textContext, title.text, title.disambiguation);
        const QString optionShown = pageText(page.textContext, option.text, option.disambiguation);
        const QString capacityShown = pageText("Shapes", capacityWord);
        TapeRecord record = tapeRecord(shown, Tape::timeNow(), pageControl_->tabText(shown.page).toStdString(),
                                       titleShown.toStdString(), optionShown.toStdString(), capacityShown.toStdString());
        // A decimal choice gives the last calculation new places: one record.
        if (lastRecorded_ && recalculates(shown, lastRecorded_->shown))
            tape.replace(lastRecorded_->record, record);
        else
            tape.add(record);
        lastRecorded_ = Recorded{std::move(shown), std::move(record)};
    }
}

void MainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Queued: the minimise that is under way would show the window again.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible())
        QMetaObject::invokeMethod(this, &MainForm::minimiseToTray, Qt::QueuedConnection);
}

void MainForm::pageChanged(int page)
{
    buildSheet(page);
    calculator_.pageControlChange(page);
    mirror();
    // The keys belong to the page in front; the model keeps the calculator
    // pages' focus for when one of them comes back.
    if (!calculator_.isCalculatorPage(page)) {
        if (QWidget* first = firstTabStop(pageControl_->widget(page)))
            first->setFocus(Qt::OtherFocusReason);
    }
}

void MainForm::focusChanged(QWidget*, QWidget* now)
{
    if (mirroring_)
        return;
    for (const PageBinding* page : pages_) {
        if (!page)
            continue;
        if (const auto focus = page->focusOf(now)) {
            calculator_.focusMoved(*focus);
            mirror();
            return;
        }
    }
}

void MainForm::mirror()
{
    mirroring_ = true;
    menu_->checkDecimals(calculator_.decimals());
    menu_->checkUnit(calculator_.unit());
    for (PageBinding* page : pages_) {
        if (page)
            page->mirror();
    }
    // With the About page in front the focus stays on that page.
    const bool calculatorInFront = calculator_.isCalculatorPage(calculator_.activePage());
    for (const PageBinding* page : pages_) {
        QWidget* target = page && calculatorInFront ? page->widgetFor(calculator_.focus()) : nullptr;
        if (!target)
            continue;
        QWidget* current = QApplication::focusWidget();
        if (page->focusOf(current) != calculator_.focus())
            target->setFocus(Qt::OtherFocusReason);
    }
    mirroring_ = false;
    if (auto shown = calculator_.takeShownAnswer()) {
        if (unrecorded_.empty())
            QCoreApplication::postEvent(this, new QEvent(recordEvent), Qt::LowEventPriority);
        unrecorded_.push_back(std::move(*shown));
    }
}

} // namespace mensora

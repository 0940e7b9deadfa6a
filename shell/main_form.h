#pragma once

#include "core/calculator.h"
#include "core/tape.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"
#include "shell/tray.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace mensora {

class PageBinding;
class HelpForm;
class MainMenu;
class PageControl;
class Tape;
class WorkingForm;

// The main window: title band, the page control with the calculator pages
// and the About page, the menus and the tray icon, and the binding of the
// calculator model to them.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    // `tray` replaces the desktop's notification area, for tests.
    explicit MainForm(const StoredSettings& settings, std::unique_ptr<Tray> tray = nullptr, QWidget* parent = nullptr);
    ~MainForm() override;

    const Calculator& calculator() const { return calculator_; }
    HelpForm* helpForm() const { return helpForm_; }
    // Null until the window has had time to spare after its first frame,
    // or until the first answer or opening of the Working window.
    Tape* tape() const { return tape_.get(); }
    WorkingForm* workingForm() const { return workingForm_; }

signals:
    // "Exit" after the settings were written, or "Close" from the tray.
    void endRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void buildTitleBand(QWidget* parent);
    void buildPageControl(QWidget* parent);
    void buildSheet(int index);
    void prepareNext();
    void chooseDecimals(int decimals);
    void chooseUnit(LengthUnit unit);
    void exitProgram();
    void minimiseToTray();
    void restoreFromTray();
    void showHelp();
    void showWorking();
    Tape& openTape();
    void recordShownAnswers();
    void pageChanged(int page);
    void focusChanged(QWidget* old, QWidget* now);
    void mirror();

    MessageBoxes messages_;
    Calculator calculator_;
    PageControl* pageControl_ = nullptr;
    MainMenu* menu_ = nullptr;
    std::unique_ptr<Tray> tray_;
    HelpForm* helpForm_ = nullptr;
    std::unique_ptr<Tape> tape_;
    WorkingForm* workingForm_ = nullptr;
    std::vector<ShownAnswer> unrecorded_; // shown, waiting for the paint to finish
    // The record this window added last, and what it was worked out from:
    // a decimal choice that works it out anew replaces it.
    struct Recorded {
        ShownAnswer shown;
        TapeRecord record;
    };
    std::optional<Recorded> lastRecorded_;
    std::vector<PageBinding*> pages_; // null until the sheet is made
    std::vector<bool> sheetBuilt_;
    bool firstFrameDrawn_ = false;
    QTimer preparation_; // after the first frame, makes what is not yet shown
    bool mirroring_ = false;
};

} // namespace mensora

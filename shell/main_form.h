#pragma once

#include "core/calculator.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"

#include <QMainWindow>

#include <vector>

namespace mensora {

class CalculatorPageWidget;
class MainMenu;
class PageControl;

// The main window: title band, the page control with the calculator pages
// and the About page, and the binding of the calculator model to them.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(const StoredSettings& settings, QWidget* parent = nullptr);
    ~MainForm() override;

    const Calculator& calculator() const { return calculator_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTitleBand(QWidget* parent);
    QWidget* buildPageControl(QWidget* parent);
    void chooseDecimals(int decimals);
    void exitProgram();
    void pageChanged(int page);
    void focusChanged(QWidget* old, QWidget* now);
    void mirror();

    MessageBoxes messages_;
    Calculator calculator_;
    PageControl* pageControl_ = nullptr;
    MainMenu* menu_ = nullptr;
    std::vector<CalculatorPageWidget*> pages_;
    bool mirroring_ = false;
};

} // namespace mensora

#pragma once

#include <QDialog>

class QTextEdit;
class QPushButton;

namespace mensora {

// The help window: a fixed text about the program over the main window,
// shown modally and closed with OK. One instance lives as long as the
// program and is shown again at each "Help".
class HelpForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(QWidget* parent = nullptr);

    // Places the window's top-left corner at `topLeft` and shows it modally.
    void showAt(const QPoint& topLeft);
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildContents();

    QPushButton* okButton_ = nullptr;
    QTextEdit* text_ = nullptr;
};

} // namespace mensora

#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace mensora {

// The tab strip of the page control. The page contents need all of the
// control's height but one row of tabs, so the tabs are sized to their
// captions' words and share out the spare width as padding: every tab is
// always in view, with no scroll arrows hiding a page. The captions keep
// their blanks; only the drawing leaves them out.
class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;

private:
    int captionWidth(int index) const;
};

// The page control: a tab widget with that tab strip.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
};

} // namespace mensora

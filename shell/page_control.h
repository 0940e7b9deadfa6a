#pragma once

#include <QHash>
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
    struct Measure {
        int captionWidth;
        int height; // as Qt sizes the tab
    };
    // Each caption is measured once in the tab font: Qt asks for every
    // tab's size many times over, as each tab is added and at every
    // layout, and each size needs all captions.
    Measure measure(int index) const;

    mutable QFont measuredFont_;
    mutable QHash<QString, Measure> measures_;
};

// The page control: a tab widget with that tab strip.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
};

} // namespace mensora

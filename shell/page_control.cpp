#include "shell/page_control.h"

#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

namespace mensora {

PageTabBar::PageTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setAttribute(Qt::WA_Hover);
}

int PageTabBar::captionWidth(int index) const
{
    return fontMetrics().size(Qt::TextShowMnemonic, tabText(index).trimmed()).width();
}

QSize PageTabBar::tabSizeHint(int index) const
{
    constexpr int narrowestPadding = 8;
    constexpr int widestPadding = 40;
    // Room left for the frame at the strip's ends.
    constexpr int reserve = 4;
    int captions = 0;
    for (int i = 0; i < count(); ++i)
        captions += captionWidth(i);
    const int room = parentWidget() ? parentWidget()->width() - reserve : captions;
    const int padding = std::clamp((room - captions) / std::max(count(), 1), narrowestPadding, widestPadding);
    QSize size = QTabBar::tabSizeHint(index);
    size.setWidth(captionWidth(index) + padding);
    return size;
}

void PageTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const auto drawTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.text = option.text.trimmed();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    };
    // The current tab last, so that it overlaps its neighbours.
    for (int index = 0; index < count(); ++index) {
        if (index != currentIndex())
            drawTab(index);
    }
    if (currentIndex() >= 0)
        drawTab(currentIndex());
}

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new PageTabBar(this));
    setFocusPolicy(Qt::NoFocus);
}

} // namespace mensora

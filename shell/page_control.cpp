#include "shell/page_control.h"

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
    return fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width();
}

QSize PageTabBar::tabSizeHint(int index) const
{
    constexpr int widestPadding = 16;
    // Room left for the frame at the strip's ends.
    constexpr int reserve = 4;
    int captions = 0;
    for (int i = 0; i < count(); ++i)
        captions += captionWidth(i);
    const int room = parentWidget() ? parentWidget()->width() - reserve : captions;
    const int padding = std::clamp((room - captions) / std::max(count(), 1), 0, widestPadding);
    QSize size = QTabBar::tabSizeHint(index);
    size.setWidth(captionWidth(index) + padding);
    return size;
}

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new PageTabBar(this));
    setFocusPolicy(Qt::NoFocus);
}

} // namespace mensora

/*
 * Draws a tab strip whose tabs share the spare width of the parent and whose captions light up
 * under the mouse. Qt asks tabSizeHint for sizes, which adds padding to the widths cached by
 * measure; paintEvent then draws the tabs through the style that the constructor installs.
 */
#include "shell/page_control.h"

#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

namespace mensora {
namespace {

// Draws the caption of the tab under the mouse in the highlight colour, as
// Windows draws a hot-tracked tab; Qt's own styles draw it like the rest.
class HotTrackingStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (element != CE_TabBarTabLabel || !tab || !(tab->state & State_MouseOver)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The option passed in is const, so the colour is changed in a copy.
        QStyleOptionTab hot(*tab);
        hot.palette.setColor(QPalette::WindowText, hot.palette.color(QPalette::Highlight));
        QProxyStyle::drawControl(element, &hot, painter, widget);
    }
};

} // namespace

PageTabBar::PageTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setAttribute(Qt::WA_Hover);
    auto* style = new HotTrackingStyle;
    // setStyle does not take ownership; the parent sees to the deletion.
    style->setParent(this);
    setStyle(style);
}

PageTabBar::Measure PageTabBar::measure(int index) const
{
    // Cached widths hold for one font, so a new font empties the cache.
    if (font() != measuredFont_) {
        measures_.clear();
        measuredFont_ = font();
    }
    const QString caption = tabText(index);
    auto found = measures_.constFind(caption);
    if (found == measures_.cend()) {
        // The base class is named on purpose: this class's own tabSizeHint calls measure and would
        // recurse without end.
        found = measures_.insert(caption, {fontMetrics().size(Qt::TextShowMnemonic, caption.trimmed()).width(),
                                           QTabBar::tabSizeHint(index).height()});
    }
    return *found;
}

QSize PageTabBar::tabSizeHint(int index) const
{
    constexpr int narrowestPadding = 8;
    constexpr int widestPadding = 40;
    // Room left for the frame at the strip's ends.
    constexpr int reserve = 4;
    int captions = 0;
    for (int i = 0; i < count(); ++i)
        captions += measure(i).captionWidth;
    const int room = parentWidget() ? parentWidget()->width() - reserve : captions;
    // With a parent 800 wide, 10 tabs and captions of 600 in all, each tab gets (796 - 600) / 10 =
    // 19. Captions wider than the room give a negative share, raised to 8. The max avoids dividing
    // by zero.
    const int padding = std::clamp((room - captions) / std::max(count(), 1), narrowestPadding, widestPadding);
    const Measure tab = measure(index);
    return {tab.captionWidth + padding, tab.height};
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
    // QTabWidget needs its bar replaced before a page is added.
    setTabBar(new PageTabBar(this));
    setFocusPolicy(Qt::NoFocus);
}

} // namespace mensora

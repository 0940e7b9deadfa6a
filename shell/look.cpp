#include "shell/look.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mensora::look {
namespace {

// The least contrast the guidelines ask of ordinary text.
constexpr double readableContrast = 4.5;

double luminance(const QColor& colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The role painted behind a text role's letters.
QPalette::ColorRole groundOf(QPalette::ColorRole text)
{
    switch (text) {
    case QPalette::Text:
        return QPalette::Base;
    case QPalette::ButtonText:
        return QPalette::Button;
    default:
        return QPalette::Window;
    }
}

bool isTextRole(QPalette::ColorRole role)
{
    return role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
}

// Calls a function when the application's palette changes, for as long as
// its parent lives, and on a dark palette again when the parent is polished
// for its first showing: only then does it stand where it will be shown, on
// the ground it will be read on. One filter on the application serves them
// all, so that other events pass a single check.
class PaletteFollower : public QObject {
public:
    PaletteFollower(QWidget* owner, std::function<void()> apply)
        : QObject(owner)
        , apply_(std::move(apply))
    {
        owner->installEventFilter(this);
        static QPointer<PaletteWatcher> watcher;
        if (!watcher)
            watcher = new PaletteWatcher;
        watcher->followers.push_back(this);
        watcher_ = watcher;
        apply_();
    }
    ~PaletteFollower() override
    {
        if (watcher_)
            std::erase(watcher_->followers, this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Polish && isDark(QApplication::palette()))
            apply_();
        return false;
    }

private:
    class PaletteWatcher : public QObject {
    public:
        PaletteWatcher()
            : QObject(qApp)
        {
            qApp->installEventFilter(this);
        }
        std::vector<PaletteFollower*> followers;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
                for (PaletteFollower* follower : std::vector(followers))
                    follower->apply_();
            }
            return false;
        }
    };

    std::function<void()> apply_;
    QPointer<PaletteWatcher> watcher_;
};

// The colour a tab widget's pages stand on, as its style paints it: Fusion
// paints it lighter than the window.
QColor tabPageGround(const QTabWidget* tabs)
{
    constexpr int size = 16;
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(tabs);
    frame.palette = QApplication::palette(tabs);
    frame.rect = QRect(0, 0, size, size);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(frame.palette.color(QPalette::Window));
    QPainter painter(&image);
    tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, tabs);
    painter.end();
    return image.pixelColor(size / 2, size / 2);
}

QColor readable(const QColor& colour, const QColor& ground)
{
    if (contrast(colour, ground) >= readableContrast)
        return colour;
    // Lightness moves away from the ground's, one step of 1/255 at a time,
    // so that hue and saturation stay as they were.
    const QColor hsl = colour.toHsl();
    // Black and white stand out equally from a ground of luminance 0.18.
    const int step = luminance(ground) < 0.18 ? 1 : -1;
    QColor shade = hsl;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += step) {
        shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (contrast(shade, ground) >= readableContrast)
            break;
    }
    return shade.toRgb();
}

// What is painted behind a widget that paints no ground of its own.
QColor groundBehind(const QWidget* widget)
{
    for (const QWidget* each = widget; each; each = each->parentWidget()) {
        // The desktop's colours, which Qt may not yet have passed down to
        // the widget while the palette changes.
        if (each->autoFillBackground() || each->isWindow())
            return QApplication::palette(each).color(each->backgroundRole());
        const QWidget* stack = each->parentWidget();
        if (auto* tabs = qobject_cast<const QTabWidget*>(stack ? stack->parentWidget() : nullptr); tabs && tabs->indexOf(each) >= 0)
            return tabPageGround(tabs);
    }
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

QFrame* raisedPanel(QWidget* parent, QAnyStringView name, const QRect& place, int bevel)
{
    auto* frame = placed(new QFrame(parent), name, place);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(bevel);
    return frame;
}

QFrame* raisedPanel(QWidget* parent, const ControlPlace& control, int bevel)
{
    const Rect& place = control.place;
    return raisedPanel(parent, control.name, QRect(place.x, place.y, place.width, place.height), bevel);
}

double contrast(const QColor& first, const QColor& second)
{
    const double one = luminance(first);
    const double other = luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

bool isDark(const QPalette& palette)
{
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

QColor readableOn(const QColor& colour, const QWidget* widget)
{
    if (!isDark(QApplication::palette()))
        return colour;
    return readable(colour, groundBehind(widget->parentWidget()));
}

void followPalette(QWidget* owner, std::function<void()> apply)
{
    new PaletteFollower(owner, std::move(apply));
}

void setColours(QWidget* widget, std::initializer_list<Colour> colours)
{
    followPalette(widget, [widget, colours = std::vector<Colour>(colours)] {
        // The desktop's own colours for this kind of widget, fresh even
        // while Qt is still passing a new palette down to the children.
        const QPalette desktop = QApplication::palette(widget);
        QPalette palette = widget->palette();
        QPalette grounds = desktop;
        for (const auto& [role, shade] : colours) {
            if (!isTextRole(role)) {
                palette.setColor(role, shade.in(desktop));
                grounds.setColor(role, shade.in(desktop));
            }
        }
        const bool dark = isDark(QApplication::palette());
        for (const auto& [role, shade] : colours) {
            if (!isTextRole(role))
                continue;
            const QColor colour = shade.in(desktop);
            if (!dark)
                palette.setColor(role, colour);
            else if (role == QPalette::WindowText && !widget->autoFillBackground())
                palette.setColor(role, readableOn(colour, widget));
            else
                palette.setColor(role, readable(colour, grounds.color(groundOf(role))));
        }
        widget->setPalette(palette);
    });
}

} // namespace mensora::look

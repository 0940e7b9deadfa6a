#pragma once

#include "layouts/form_places.h"

#include <QAnyStringView>
#include <QColor>
#include <QPalette>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <utility>

class QFrame;
class QWidget;

// How the window's parts are made to look: named and placed at fixed
// pixel positions, raised panels, and colours set through palettes.
namespace mensora::look {

// Names a new child widget and puts it at `place` in its parent.
template <typename Widget>
Widget* placed(Widget* widget, QAnyStringView name, const QRect& place)
{
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// Names a new child widget and puts it where its table places it.
template <typename Widget>
Widget* placed(Widget* widget, const ControlPlace& control)
{
    const Rect& place = control.place;
    return placed(widget, control.name, QRect(place.x, place.y, place.width, place.height));
}

// A panel standing out of its parent with a raised bevel `bevel` pixels
// wide.
QFrame* raisedPanel(QWidget* parent, QAnyStringView name, const QRect& place, int bevel = 1);
QFrame* raisedPanel(QWidget* parent, const ControlPlace& control, int bevel = 1);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and
// white), as the web's accessibility guidelines measure it.
double contrast(const QColor& first, const QColor& second);

// A dark desktop: its window colour darker than its window text. Qt 6.4
// gives no colour-scheme hint, so the palette is all there is to go by.
bool isDark(const QPalette& palette);

// The colour to write `colour` in on `widget`, which paints no ground of
// its own. A light desktop keeps the colour as chosen for its light grey
// window; on a dark one it is the colour itself where it can be read on what
// is painted behind the widget, else the nearest shade of the same hue,
// lighter on dark grounds and deeper on white ones, that can.
QColor readableOn(const QColor& colour, const QWidget* widget);

// Calls `apply` now and again each time the desktop's palette changes, as
// long as `owner` lives; call it to set colours chosen with readableOn().
void followPalette(QWidget* owner, std::function<void()> apply);

// A fixed colour, or the colour the desktop's palette gives a role.
class Shade {
public:
    Shade(const QColor& colour)
        : colour_(colour)
    {
    }
    Shade(Qt::GlobalColor colour)
        : colour_(colour)
    {
    }
    Shade(QPalette::ColorRole role)
        : role_(role)
    {
    }
    QColor in(const QPalette& desktop) const { return colour_.isValid() ? colour_ : desktop.color(role_); }

private:
    QColor colour_;
    QPalette::ColorRole role_ = QPalette::NoRole;
};

using Colour = std::pair<QPalette::ColorRole, Shade>;

// Sets the given roles of the widget's palette, and sets them again when the
// desktop's palette changes; its children inherit them unless they set
// their own. Text colours are made readable on the ground behind them.
void setColours(QWidget* widget, std::initializer_list<Colour> colours);

// The colour a label or frame writes its text in.
inline void setTextColour(QWidget* widget, const QColor& colour)
{
    setColours(widget, {{QPalette::WindowText, colour}});
}

} // namespace mensora::look

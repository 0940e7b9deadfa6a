#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QPalette>
#include <QRect>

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

// A panel standing out of its parent with a raised bevel `bevel` pixels
// wide.
QFrame* raisedPanel(QWidget* parent, QAnyStringView name, const QRect& place, int bevel = 1);

using Colour = std::pair<QPalette::ColorRole, QColor>;

// Sets the given roles of the widget's palette; its children inherit them
// unless they set their own.
void setColours(QWidget* widget, std::initializer_list<Colour> colours);

// The colour a label or frame writes its text in.
inline void setTextColour(QWidget* widget, const QColor& colour)
{
    setColours(widget, {{QPalette::WindowText, colour}});
}

} // namespace mensora::look

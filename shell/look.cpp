#include "shell/look.h"

#include <QFrame>

namespace mensora::look {

QFrame* raisedPanel(QWidget* parent, QAnyStringView name, const QRect& place, int bevel)
{
    auto* frame = placed(new QFrame(parent), name, place);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(bevel);
    return frame;
}

void setColours(QWidget* widget, std::initializer_list<Colour> colours)
{
    QPalette palette = widget->palette();
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace mensora::look

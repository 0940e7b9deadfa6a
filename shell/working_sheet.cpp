#include "shell/working_sheet.h"

#include "shell/tape_model.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <vector>

namespace mensora {
namespace {

struct SheetLine {
    QString text;
    QFont font;
    QColor colour;
    QRect room; // its height, for the page's width, and its top within the record
};

// A record's lines as the printed sheet writes them, each wrapped to
// `width`, laid out from the record's top.
std::vector<SheetLine> layOut(QPainter& painter, const QModelIndex& record, int width)
{
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    std::vector<SheetLine> lines = {{record.data(TapeModel::HeadingRole).toString(), plain, QColor(0x66, 0x66, 0x66), {}}};
    const QStringList text = record.data(TapeModel::LinesRole).toStringList();
    const int answerLine = record.data(TapeModel::AnswerLineRole).toInt();
    for (qsizetype i = 0; i < text.size(); ++i)
        lines.push_back({text[i], i == 0 || i == answerLine ? bold : plain, Qt::black, {}});
    int top = 0;
    for (SheetLine& line : lines) {
        painter.setFont(line.font);
        line.room = painter.boundingRect(QRect(0, top, width, 0), Qt::TextWordWrap, line.text);
        line.room.setWidth(width);
        top = line.room.bottom() + 1;
    }
    painter.setFont(plain);
    return lines;
}

int heightOf(const std::vector<SheetLine>& lines)
{
    return lines.empty() ? 0 : lines.back().room.bottom() + 1;
}

} // namespace

void printRecords(QPagedPaintDevice& device, const QString& heading, const QModelIndexList& records)
{
    QPainter painter(&device);
    painter.setFont(QFont(QStringLiteral("Liberation Serif"), 11));
    const QRect page(0, 0, device.width(), device.height());
    const int gap = painter.fontMetrics().lineSpacing();

    QFont headingFont = painter.font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    painter.save();
    painter.setFont(headingFont);
    QRect drawn;
    painter.drawText(page, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading, &drawn);
    painter.restore();
    int top = drawn.bottom() + 1 + gap;

    for (const QModelIndex& record : records) {
        const std::vector<SheetLine> lines = layOut(painter, record, page.width());
        const int height = heightOf(lines);
        // A record too tall for any page still starts one of its own.
        if (top > 0 && top + height > page.height()) {
            device.newPage();
            top = 0;
        }
        // Each record is laid out in the plain face, whatever the last
        // line of the record before it was drawn in.
        painter.save();
        for (const SheetLine& line : lines) {
            painter.setFont(line.font);
            painter.setPen(line.colour);
            painter.drawText(line.room.translated(0, top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text);
        }
        painter.restore();
        top += height + gap;
    }
}

} // namespace mensora

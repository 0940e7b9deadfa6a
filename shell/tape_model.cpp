/*
 * Shows the tape to views as a flat list, building the text of each row from the record when asked
 * and storing none. The tape signals after it has changed, so the model keeps the row count its
 * views last heard of and moves it to the new one between Qt's begin and end calls. Those calls
 * must describe the old and new rows exactly, or the views' selections and cached sizes go astray.
 */
#include "shell/tape_model.h"

#include "shell/tape.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace mensora {
namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString recordHeading(const TapeRecord& record)
{
    // A time that is not valid ISO text is shown just as the record holds it, so the heading never
    // loses it.
    const QDateTime time = QDateTime::fromString(fromUtf8(record.time), Qt::ISODate);
    const QString when = time.isValid()
        ? QLocale().toString(time, QCoreApplication::translate("mensora::WorkingForm", "d MMM yyyy, HH:mm"))
        : fromUtf8(record.time);
    return when + QStringLiteral(" \u00b7 ") + fromUtf8(record.page);
}

QStringList recordLinesShown(const TapeRecord& record, DecimalMark mark)
{
    QStringList lines;
    for (const std::string& line : recordLines(record, mark).lines)
        lines << fromUtf8(line);
    return lines;
}

TapeModel::TapeModel(const Tape& tape, DecimalMark mark, QObject* parent)
    : QAbstractListModel(parent)
    , tape_(tape)
    , mark_(mark)
    , rows_(static_cast<int>(tape.records().size()))
{
    connect(&tape_, &Tape::added, this, &TapeModel::takeAdded);
    connect(&tape_, &Tape::changed, this, &TapeModel::takeChanged);
    connect(&tape_, &Tape::reset, this, &TapeModel::takeReset);
}

int TapeModel::rowCount(const QModelIndex& parent) const
{
    // Records have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows_;
}

const TapeRecord& TapeModel::record(const QModelIndex& index) const
{
    return tape_.records().at(static_cast<std::size_t>(index.row()));
}

QVariant TapeModel::data(const QModelIndex& index, int role) const
{
    // The first test checks against the model's own count; the second covers the moment when the
    // tape has already shrunk but its signal has not arrived, when at() would throw.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || std::size_t(index.row()) >= tape_.records().size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return (QStringList{recordHeading(record(index))} + recordLinesShown(record(index), mark_)).join(u'\n');
    case HeadingRole:
        return recordHeading(record(index));
    case LinesRole:
        return recordLinesShown(record(index), mark_);
    case AnswerLineRole:
        return static_cast<int>(recordLines(record(index), mark_).answerLine);
    default:
        return {};
    }
}

// One record came at the end; as many of the oldest as make room for it
// went from the front.
void TapeModel::takeAdded()
{
    const int count = static_cast<int>(tape_.records().size());
    // With 5 rows known and 5 records now, 5 + 1 - 5 = 1 row went: row 0 is removed, then row 4
    // inserted. With 6 records now, none went.
    if (const int gone = rows_ + 1 - count; gone > 0) {
        beginRemoveRows({}, 0, gone - 1);
        rows_ -= gone;
        endRemoveRows();
    }
    beginInsertRows({}, rows_, count - 1);
    rows_ = count;
    endInsertRows();
}

void TapeModel::takeChanged(int row)
{
    emit dataChanged(index(row), index(row));
}

void TapeModel::takeReset()
{
    beginResetModel();
    rows_ = static_cast<int>(tape_.records().size());
    endResetModel();
}

} // namespace mensora

#pragma once

#include "core/number_text.h"
#include "core/tape.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

namespace mensora {

class Tape;

// The line shown above a record: its time, as the language writes it, and
// its page.
QString recordHeading(const TapeRecord& record);
// The record's lines as a pupil writes them, the numbers with `mark`.
QStringList recordLinesShown(const TapeRecord& record, DecimalMark mark);

// The tape's records, newest last, as a list for the Working window: a row
// a record, read from the tape itself whenever a view asks.
class TapeModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        HeadingRole = Qt::UserRole, // QString: the time and the page
        LinesRole, // QStringList: the title, measures, working and answer
        AnswerLineRole, // int: the line of LinesRole that holds the answer
    };

    TapeModel(const Tape& tape, DecimalMark mark, QObject* parent = nullptr);

    // The display role is the whole record, its heading first, as Copy
    // writes it and a screen reader reads it.
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const TapeRecord& record(const QModelIndex& index) const;

private:
    void takeAdded();
    void takeChanged(int row);
    void takeReset();

    const Tape& tape_;
    const DecimalMark mark_;
    // The rows the views know of. The tape tells a change once it is made,
    // so the count before it is kept here to tell the views which rows
    // went and came.
    int rows_ = 0;
};

} // namespace mensora

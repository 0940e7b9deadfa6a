#pragma once

#include <QModelIndexList>
#include <QString>

class QPagedPaintDevice;

namespace mensora {

// Prints the records of a TapeModel, in the order given, under `heading`:
// each as the Working window shows it, the time and page above the title,
// the title and the answer in bold. A record never breaks across two pages:
// one that does not fit on what is left of a page starts the next.
void printRecords(QPagedPaintDevice& device, const QString& heading, const QModelIndexList& records);

} // namespace mensora

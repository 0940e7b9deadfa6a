#pragma once

#include "core/tape.h"

#include <QModelIndexList>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QListView;
class QPrinter;

namespace mensora {

class Tape;
class TapeModel;

// The Working window: the tape's records, newest last, each laid out as a
// pupil writes it, with buttons to copy, save, print and clear them. A
// window of its own above the main window, which stays usable beside it.
class WorkingForm : public QWidget {
    Q_OBJECT
public:
    WorkingForm(Tape& tape, QWidget* mainWindow);

    // Shows the window, brings it to the front and gives it the keyboard.
    void showInFront();

    // Copy, Save and Print take the selected records, or all when none is
    // selected. The text gives each its time and page as the window shows
    // them.
    QString recordsText() const;
    // Writes the records to `fileName`: plain text for a name ending in
    // ".txt", CSV as the tape file holds them, with the point, otherwise.
    // Returns the failure's text, if any.
    std::optional<QString> save(const QString& fileName) const;
    void print(QPrinter& printer) const;

private:
    void showNotice();
    void copy();
    QString chooseSaveFile();
    void chooseFileAndSave();
    void chooseAndPrint();
    void confirmClear();
    void placeBesideMainWindow();
    QModelIndexList chosenRows() const;
    std::vector<TapeRecord> chosenRecords() const;

    Tape& tape_;
    // The records keep the point; the window shows, copies, saves as text
    // and prints the numbers as the installed language writes them.
    const DecimalMark mark_;
    TapeModel* model_;
    QListView* list_;
    QLabel* notice_;
    QLabel* archiveNote_;
    bool placed_ = false;
};

} // namespace mensora

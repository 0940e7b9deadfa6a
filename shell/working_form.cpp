#include "shell/working_form.h"

#include "shell/language.h"
#include "shell/look.h"
#include "shell/tape.h"
#include "shell/window_place.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QScreen>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>

namespace mensora {
namespace {

constexpr int noteRole = Qt::UserRole;
constexpr int recordMargin = 6;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList lines(const TapeRecord& record, DecimalMark mark)
{
    QStringList result;
    for (const std::string& line : recordLines(record, mark))
        result << fromUtf8(line);
    return result;
}

// The time and the page of a record, as a side note to its title.
QString note(const TapeRecord& record)
{
    const QDateTime time = QDateTime::fromString(fromUtf8(record.time), Qt::ISODate);
    const QString when = time.isValid() ? QLocale().toString(time, QCoreApplication::translate("mensora::WorkingForm", "d MMM yyyy, HH:mm")) : fromUtf8(record.time);
    return when + QStringLiteral(" \u00b7 ") + fromUtf8(record.page);
}

QFont titleFont(QFont font)
{
    font.setBold(true);
    return font;
}

// The room a record's note and lines take in `font`. Measured once, as the
// item is made, and kept as its size hint: the list asks for every item's
// size whenever one is added or removed, and measuring the whole tape each
// time would hold up every answer.
QSize recordSize(const QString& note, const QStringList& lines, const QFont& font)
{
    const QFontMetrics bold(titleFont(font));
    const QFontMetrics plain(font);
    int width = plain.horizontalAdvance(note);
    for (const QString& line : lines)
        width = std::max(width, bold.horizontalAdvance(line));
    const auto lineCount = static_cast<int>(lines.size()) + 1;
    return {width + 2 * recordMargin, lineCount * plain.lineSpacing() + 2 * recordMargin};
}

// Draws a record: the time and page in grey on a line of their own, where
// they have their room in every language beside the longest title, then
// the title in bold, the measures and the working, the answer in bold.
class RecordDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorRole ink = selected ? QPalette::HighlightedText : QPalette::Text;
        const QStringList text = index.data().toString().split(u'\n');
        QRect line = option.rect.adjusted(recordMargin, recordMargin, -recordMargin, 0);
        line.setHeight(option.fontMetrics.lineSpacing());
        const QFont bold = titleFont(option.font);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(selected ? ink : QPalette::PlaceholderText));
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, index.data(noteRole).toString());
        painter->setPen(option.palette.color(ink));
        for (qsizetype i = 0; i < text.size(); ++i) {
            line.translate(0, line.height());
            painter->setFont(i == 0 || i + 1 == text.size() ? bold : option.font);
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text[i]);
        }
        painter->restore();
    }
};

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setAutoDefault(false);
    return result;
}

// The records as a printed sheet: a heading, then each record's lines with
// its title and answer in bold.
QString sheetHtml(const std::deque<TapeRecord>& records, DecimalMark mark)
{
    QString html = QCoreApplication::translate("mensora::WorkingForm", "<h2>Working</h2>");
    for (const TapeRecord& record : records) {
        const QStringList text = lines(record, mark);
        html += QStringLiteral("<p style=\"margin-top: 14px;\"><b>%1</b> &nbsp; <span style=\"color: #666666;\">%2</span>")
                    .arg(text.value(0).toHtmlEscaped(), note(record).toHtmlEscaped());
        for (qsizetype i = 1; i < text.size(); ++i) {
            const QString line = text[i].toHtmlEscaped();
            html += QStringLiteral("<br>") + (i + 1 == text.size() ? QStringLiteral("<b>%1</b>").arg(line) : line);
        }
        html += QStringLiteral("</p>");
    }
    return html;
}

} // namespace

// A dialog to the window system, though not modal: one that belongs to the
// main window stays in front of it, and so in the stay-on-top layer that
// the main window is in; a plain window there would go behind it.
WorkingForm::WorkingForm(Tape& tape, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog)
    , tape_(tape)
    , mark_(decimalMark())
{
    setObjectName(QStringLiteral("WorkingForm"));
    setWindowTitle(tr("Working"));
    resize(480, 520);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("WorkingRecords"));
    list_->setAccessibleName(tr("Records of the working"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setItemDelegate(new RecordDelegate(list_));
    list_->setAlternatingRowColors(true);
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("WorkingNotice"));
    notice_->setWordWrap(true);
    look::setTextColour(notice_, QColor(0xa0, 0x00, 0x00));
    archiveNote_ = new QLabel(this);
    archiveNote_->setObjectName(QStringLiteral("WorkingArchiveNote"));
    archiveNote_->setWordWrap(true);
    archiveNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    QPushButton* copyButton = button(this, "CopyWorking", tr("&Copy"));
    QPushButton* saveButton = button(this, "SaveWorking", tr("&Save..."));
    QPushButton* printButton = button(this, "PrintWorking", tr("&Print..."));
    QPushButton* clearButton = button(this, "ClearWorking", tr("C&lear"));
    for (QPushButton* each : {copyButton, saveButton, printButton})
        buttons->addWidget(each);
    buttons->addStretch();
    buttons->addWidget(clearButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(notice_);
    layout->addWidget(archiveNote_);
    layout->addLayout(buttons);

    connect(copyButton, &QPushButton::clicked, this, &WorkingForm::copy);
    connect(saveButton, &QPushButton::clicked, this, &WorkingForm::chooseFileAndSave);
    connect(printButton, &QPushButton::clicked, this, &WorkingForm::chooseAndPrint);
    connect(clearButton, &QPushButton::clicked, this, &WorkingForm::confirmClear);
    connect(&tape_, &Tape::added, this, &WorkingForm::addNewest);
    connect(&tape_, &Tape::reset, this, &WorkingForm::fill);
    connect(&tape_, &Tape::noticeChanged, this, &WorkingForm::showNotice);
    fill();
    showNotice();
}

void WorkingForm::showInFront()
{
    // At first beside the main window, where it covers none of it.
    if (!placed_ && parentWidget()) {
        placed_ = true;
        const QRect main = parentWidget()->frameGeometry();
        const QRect screen = parentWidget()->screen()->availableGeometry();
        QPoint place(main.right() + 8, main.top());
        if (place.x() + width() > screen.right())
            place.setX(std::max(screen.left(), main.left() - width() - 8));
        placeWindow(this, place);
    }
    show();
    raise();
    activateWindow();
}

// Scrolled once, at the end: scrolling after each item would lay out the
// whole list again for every record.
void WorkingForm::fill()
{
    list_->clear();
    for (const TapeRecord& record : tape_.records())
        appendItem(record);
    list_->scrollToBottom();
}

// The records are added in order, so the item to add is the record at the
// list's end; the oldest goes when the tape is full.
void WorkingForm::addNewest()
{
    const auto& records = tape_.records();
    while (list_->count() >= static_cast<int>(records.size()))
        delete list_->takeItem(0);
    appendItem(records[list_->count()]);
    list_->scrollToBottom();
}

void WorkingForm::appendItem(const TapeRecord& record)
{
    const QStringList text = lines(record, mark_);
    const QString recordNote = note(record);
    auto* item = new QListWidgetItem(text.join(u'\n'), list_);
    item->setData(noteRole, recordNote);
    item->setSizeHint(recordSize(recordNote, text, list_->font()));
}

void WorkingForm::showNotice()
{
    notice_->setText(tape_.notice());
    notice_->setVisible(!tape_.notice().isEmpty());
    archiveNote_->setText(tape_.archiveNote());
    archiveNote_->setVisible(!tape_.archiveNote().isEmpty());
}

std::vector<TapeRecord> WorkingForm::chosenRecords() const
{
    const auto& records = tape_.records();
    std::vector<TapeRecord> chosen;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected())
            chosen.push_back(records[row]);
    }
    if (chosen.empty())
        chosen.assign(records.begin(), records.end());
    return chosen;
}

QString WorkingForm::recordsText() const
{
    return fromUtf8(plainText(chosenRecords(), mark_));
}

void WorkingForm::copy()
{
    QApplication::clipboard()->setText(recordsText());
}

std::optional<QString> WorkingForm::save(const QString& fileName) const
{
    const std::vector<TapeRecord> records(tape_.records().begin(), tape_.records().end());
    const bool plain = fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    const std::string text = plain ? plainText(records, mark_) : csvText(records);
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size())
        && file.commit())
        return std::nullopt;
    return tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
}

// Qt's own dialog, not the desktop's: it adds the type's suffix to the name
// before it asks whether to replace a file of that name, where a native
// dialog adds none and so would let a file be replaced unasked.
QString WorkingForm::chooseSaveFile()
{
    struct FileType {
        QString filter;
        QString suffix;
    };
    const std::array<FileType, 2> types = {{
        {tr("CSV files (*.csv)"), QStringLiteral("csv")},
        {tr("Text files (*.txt)"), QStringLiteral("txt")},
    }};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, tr("Save the Working"), folder);
    dialog.setObjectName(QStringLiteral("SaveWorkingDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({types[0].filter, types[1].filter});
    dialog.setDefaultSuffix(types[0].suffix);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &types](const QString& filter) {
        for (const FileType& type : types) {
            if (type.filter == filter)
                dialog.setDefaultSuffix(type.suffix);
        }
    });
    // The name offered has no suffix: the type chosen gives it one.
    dialog.selectFile(folder + tr("/working"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void WorkingForm::chooseFileAndSave()
{
    const QString fileName = chooseSaveFile();
    if (fileName.isEmpty())
        return;
    if (const auto failure = save(fileName))
        QMessageBox::warning(this, tr("Working"), *failure);
}

void WorkingForm::print(QPrinter& printer) const
{
    QTextDocument sheet;
    sheet.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
    sheet.setHtml(sheetHtml(tape_.records(), mark_));
    sheet.print(&printer);
}

// The print dialog also offers a PDF file instead of a printer.
void WorkingForm::chooseAndPrint()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print the Working"));
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

void WorkingForm::confirmClear()
{
    const auto answer = QMessageBox::question(this, tr("Working"),
                                              tr("Clear the tape? Every record of the working is removed."),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        tape_.clear();
}

} // namespace mensora

#include "shell/working_form.h"

#include "shell/language.h"
#include "shell/look.h"
#include "shell/tape.h"
#include "shell/tape_model.h"
#include "shell/window_place.h"
#include "shell/working_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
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
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace mensora {
namespace {

constexpr int recordMargin = 6;
// Between the Working window and the main window beside it.
constexpr int besideGap = 8;

QFont titleFont(QFont font)
{
    font.setBold(true);
    return font;
}

// Draws a record: the time and page in grey on a line of their own, where
// they have their room in every language beside the longest title, then
// the title in bold, the measures and the working, the answer in bold.
//
// Each record's size is measured once and kept: the list asks for every
// row's size whenever one is added or removed, and measuring the whole
// tape each time would hold up every answer. The sizes follow the rows as
// the model moves them.
class RecordDelegate : public QStyledItemDelegate {
public:
    RecordDelegate(const QAbstractItemModel& model, QObject* parent)
        : QStyledItemDelegate(parent)
        , sizes_(model.rowCount())
    {
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { sizes_.insert(first, last - first + 1, QSize()); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { sizes_.remove(first, last - first + 1); });
        connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& top, const QModelIndex& bottom) {
            for (int row = top.row(); row <= bottom.row(); ++row)
                sizes_[row] = QSize();
        });
        connect(&model, &QAbstractItemModel::modelReset, this,
                [this, &model] { sizes_ = QList<QSize>(model.rowCount()); });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize& size = sizes_[index.row()];
        if (!size.isValid())
            size = measure(index, option.font);
        return size;
    }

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
        const QStringList text = index.data(TapeModel::LinesRole).toStringList();
        const int answerLine = index.data(TapeModel::AnswerLineRole).toInt();
        QRect line = option.rect.adjusted(recordMargin, recordMargin, -recordMargin, 0);
        line.setHeight(option.fontMetrics.lineSpacing());
        const QFont bold = titleFont(option.font);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(selected ? ink : QPalette::PlaceholderText));
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, index.data(TapeModel::HeadingRole).toString());
        painter->setPen(option.palette.color(ink));
        for (qsizetype i = 0; i < text.size(); ++i) {
            line.translate(0, line.height());
            painter->setFont(i == 0 || i == answerLine ? bold : option.font);
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text[i]);
        }
        painter->restore();
    }

private:
    // The room a record's heading and lines take in `font`.
    static QSize measure(const QModelIndex& index, const QFont& font)
    {
        const QFontMetrics bold(titleFont(font));
        const QFontMetrics plain(font);
        const QStringList lines = index.data(TapeModel::LinesRole).toStringList();
        int width = plain.horizontalAdvance(index.data(TapeModel::HeadingRole).toString());
        for (const QString& line : lines)
            width = std::max(width, bold.horizontalAdvance(line));
        const auto lineCount = static_cast<int>(lines.size()) + 1;
        return {width + 2 * recordMargin, lineCount * plain.lineSpacing() + 2 * recordMargin};
    }

    mutable QList<QSize> sizes_; // an invalid size: not yet measured
};

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setAutoDefault(false);
    return result;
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

    model_ = new TapeModel(tape_, mark_, this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("WorkingRecords"));
    list_->setAccessibleName(tr("Records of the working"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAlternatingRowColors(true);
    // Made before the list takes the model, so that each record's size is
    // in place before the list asks for it.
    list_->setItemDelegate(new RecordDelegate(*model_, list_));
    list_->setModel(model_);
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
    // The newest record in view, as it comes and as the tape is read.
    connect(model_, &QAbstractItemModel::rowsInserted, list_, &QAbstractItemView::scrollToBottom);
    connect(model_, &QAbstractItemModel::modelReset, list_, &QAbstractItemView::scrollToBottom);
    connect(&tape_, &Tape::noticeChanged, this, &WorkingForm::showNotice);
    list_->scrollToBottom();
    showNotice();
}

void WorkingForm::showInFront()
{
    if (!placed_ && parentWidget()) {
        placed_ = true;
        placeBesideMainWindow();
    }
    show();
    raise();
    activateWindow();
}

// At first beside the main window, on its screen, where it covers as little
// of it as the screen's room allows, and none where there is room.
void WorkingForm::placeBesideMainWindow()
{
    const QWidget* main = parentWidget();
    // The screen the main window stands on, as its place says: a window's
    // own note of its screen may lag behind a move.
    const QScreen* screen = QGuiApplication::screenAt(main->frameGeometry().center());
    const QRect area = (screen ? screen : main->screen())->availableGeometry();
    // Not yet shown, the window has no frame: the window manager will give
    // it the one it gave the main window.
    const QRect mainFrame = main->frameGeometry();
    const QRect mainInside = main->geometry();
    const QMargins frame(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                         mainFrame.right() - mainInside.right(), mainFrame.bottom() - mainInside.bottom());
    const QRect place = placeBeside(mainFrame, size().grownBy(frame), minimumSizeHint().grownBy(frame), area, besideGap);
    resize(place.size().shrunkBy(frame));
    placeWindow(this, place.topLeft());
}

void WorkingForm::showNotice()
{
    // A label wraps only between words, and a long path is one word: a
    // break after each of its separators lets the notice wrap within the
    // window instead of widening it.
    QString notice = tape_.notice();
    notice.replace(u'/', u"/\u200b"_s).replace(u'\\', u"\\\u200b"_s);
    notice_->setText(notice);
    notice_->setVisible(!tape_.notice().isEmpty());
    archiveNote_->setText(tape_.archiveNote());
    archiveNote_->setVisible(!tape_.archiveNote().isEmpty());
}

QModelIndexList WorkingForm::chosenRows() const
{
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        for (int row = 0; row < model_->rowCount(); ++row)
            rows << model_->index(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<TapeRecord> WorkingForm::chosenRecords() const
{
    std::vector<TapeRecord> records;
    for (const QModelIndex& row : chosenRows())
        records.push_back(model_->record(row));
    return records;
}

QString WorkingForm::recordsText() const
{
    const std::string text = plainText(chosenRecords(), mark_, [](const TapeRecord& record) {
        return recordHeading(record).toStdString();
    });
    return QString::fromStdString(text);
}

void WorkingForm::copy()
{
    QApplication::clipboard()->setText(recordsText());
}

std::optional<QString> WorkingForm::save(const QString& fileName) const
{
    const bool plain = fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    const std::string text = plain ? recordsText().toStdString() : csvText(chosenRecords());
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
    printRecords(printer, tr("Working"), chosenRows());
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

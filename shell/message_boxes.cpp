#include "shell/message_boxes.h"

#include <QMessageBox>

namespace mensora {
namespace {

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox") : QStringLiteral("InformationBox"));
    box.exec();
}

} // namespace

void MessageBoxes::information(std::string_view text)
{
    showBox(parent_, QMessageBox::Information, QStringLiteral("Information"),
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void MessageBoxes::error(std::string_view text)
{
    showBox(parent_, QMessageBox::Critical, QString::fromLatin1(applicationTitle),
            QString::fromStdString(withFullStop(text)));
}

} // namespace mensora

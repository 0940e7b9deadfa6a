#include "shell/message_boxes.h"

#include "shell/language.h"

#include <QCoreApplication>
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
    tell(pageText(context_, text));
}

void MessageBoxes::tell(const QString& text)
{
    showBox(parent_, QMessageBox::Information, QCoreApplication::translate("mensora::MessageBoxes", "Information"),
            text);
}

void MessageBoxes::error(std::string_view text)
{
    showBox(parent_, QMessageBox::Critical, QString::fromLatin1(applicationTitle),
            QString::fromStdString(withFullStop(pageText("Messages", text).toStdString())));
}

} // namespace mensora

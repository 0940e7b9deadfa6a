/*
 * Turns the calculator's messages into modal boxes that block until the user closes them. Errors
 * and information both end in showBox: an error gets the program's title and a closing full stop,
 * while information gets a translated caption and keeps its text as it is.
 */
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

void MessageBoxes::show(const Message& message)
{
    const QString text = pageText(message.context, message.text);
    switch (message.kind) {
    case MessageKind::Information:
        tell(text);
        return;
    case MessageKind::Error:
        showBox(parent_, QMessageBox::Critical, QString::fromLatin1(applicationTitle),
                QString::fromStdString(withFullStop(text.toStdString())));
        return;
    }
}

void MessageBoxes::carryOut(const Outcome& outcome, Calculator& calculator)
{
    if (outcome.message)
        show(*outcome.message);
    // The focus moves after the box, which has been closed by now because exec blocks. The two
    // parts are independent: an outcome may carry both, one or neither.
    if (outcome.focus)
        calculator.focusMoved(*outcome.focus);
}

void MessageBoxes::tell(const QString& text)
{
    showBox(parent_, QMessageBox::Information, QCoreApplication::translate("mensora::MessageBoxes", "Information"),
            text);
}

void MessageBoxes::error(std::string_view text)
{
    show({MessageKind::Error, messagesContext, text});
}

} // namespace mensora

#pragma once

#include "core/calculator.h"

class QString;
class QWidget;

namespace mensora {

// The caption of the error boxes and the tray icon's tip, which have named
// the program so since its first version.
inline constexpr const char* applicationTitle = "Mensora v1.0";

// Shows the calculator's messages in real message boxes over `parent`.
class MessageBoxes {
public:
    explicit MessageBoxes(QWidget* parent)
        : parent_(parent)
    {
    }

    // Returns when the user has closed the box.
    void show(const Message& message);
    // What a model operation asked for: its box, then the focus move.
    void carryOut(const Outcome& outcome, Calculator& calculator);
    // An error box for a failure of the window's own, such as the settings.
    void error(std::string_view text);
    // An information box whose text is already in the user's language.
    void tell(const QString& text);

private:
    QWidget* parent_;
};

} // namespace mensora

#pragma once

#include "core/messages.h"

class QString;
class QWidget;

namespace mensora {

// The caption of the error boxes and the tray icon's tip, which have named
// the program so since its first version.
inline constexpr const char* applicationTitle = "Mensora v1.0";

// Shows the calculator's messages in real message boxes over `parent`.
class MessageBoxes : public Messages {
public:
    explicit MessageBoxes(QWidget* parent)
        : parent_(parent)
    {
    }
    // The context of the page in front, whose table holds the messages.
    void setTextContext(std::string_view context) { context_ = context; }

    void information(std::string_view text) override;
    void error(std::string_view text) override;
    // An information box whose text is already in the user's language.
    void tell(const QString& text);

private:
    QWidget* parent_;
    std::string_view context_;
};

} // namespace mensora

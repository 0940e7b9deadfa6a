/*
 * Turns each box into one line of text, its kind in front and an error's full stop added, so a
 * test can compare whole lists in order.
 */
#pragma once

#include "core/messages.h"

#include <functional>
#include <string>
#include <vector>

namespace mensora::testing {

// Records the boxes instead of showing them.
class RecordingMessages : public Messages {
public:
    void information(std::string_view text) override { shown.push_back("information: " + std::string(text)); }
    void error(std::string_view text) override { shown.push_back("error: " + withFullStop(text)); }

    std::vector<std::string> shown;
};

} // namespace mensora::testing

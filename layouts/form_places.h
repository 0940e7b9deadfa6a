#pragma once

#include "layouts/page_layout.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace mensora {

// A control at a fixed place: its object name, the object name of the
// control it stands in, and where it stands there, in pixels.
struct ControlPlace {
    std::string_view name = {};
    std::string_view parent = {};
    Rect place = {};
};

// Whether the places make one tree: the names differ, and every control
// stands in `root` or in one listed before it.
constexpr bool formsOneTree(std::span<const ControlPlace> places, std::string_view root)
{
    for (std::size_t index = 0; index < places.size(); ++index) {
        bool parentFound = places[index].parent == root;
        for (std::size_t other = 0; other < places.size(); ++other) {
            if (other != index && places[other].name == places[index].name)
                return false;
            if (other < index && places[other].name == places[index].parent)
                parentFound = true;
        }
        if (!parentFound)
            return false;
    }
    return !places.empty();
}

// The main window: the client area below the menu bar, the title band
// above the tabs, and the tabs.
namespace main_places {
inline constexpr ControlPlace clientArea = {"ClientArea", "TMainForm", {0, 0, 543, 480}};
inline constexpr ControlPlace titleBand = {"Panel2", "ClientArea", {0, 0, 543, 65}};
inline constexpr ControlPlace titlePanel = {"TitlePanel", "Panel2", {10, 3, 273, 56}};
// The inside of the title panel's bevel.
inline constexpr ControlPlace title = {"TitleCaption", "TitlePanel", {3, 3, 267, 50}};
inline constexpr ControlPlace creditPanel = {"Panel3", "Panel2", {301, 3, 233, 56}};
inline constexpr ControlPlace icon = {"Image4", "Panel3", {25, 12, 32, 32}};
inline constexpr ControlPlace writtenBy = {"Label1", "Panel3", {78, 6, 135, 20}};
inline constexpr ControlPlace organisation = {"Label6", "Panel3", {78, 26, 135, 20}};
inline constexpr ControlPlace tabHolder = {"Panel1", "ClientArea", {8, 72, 529, 401}};
inline constexpr ControlPlace tabs = {"PageControl", "Panel1", {0, 0, 527, 401}};

inline constexpr ControlPlace all[] = {
    clientArea, titleBand, titlePanel, title, creditPanel, icon, writtenBy, organisation, tabHolder, tabs,
};
static_assert(formsOneTree(all, "TMainForm"));
} // namespace main_places

// The About page, within its tab.
namespace about_places {
inline constexpr ControlPlace madeIn = {"Panel4", "TabSheet5Contents", {14, 10, 489, 191}};
inline constexpr ControlPlace flagFrame = {"Panel15", "Panel4", {80, 32, 121, 89}};
inline constexpr ControlPlace flag = {"Image2", "Panel15", {29, 20, 68, 50}};
inline constexpr ControlPlace madeInText = {"Label9", "Panel4", {272, 42, 126, 74}};
inline constexpr ControlPlace visitText = {"Label2", "Panel4", {60, 151, 157, 20}};
inline constexpr ControlPlace webLink = {"OxUrlLabel1", "Panel4", {224, 152, 185, 19}};
inline constexpr ControlPlace invitation = {"Label14", "TabSheet5Contents", {97, 224, 336, 57}};
inline constexpr ControlPlace mailFrame = {"Panel8", "TabSheet5Contents", {143, 292, 242, 63}};
inline constexpr ControlPlace mailPicture = {"Image3", "Panel8", {14, 15, 33, 33}};
inline constexpr ControlPlace mailLink = {"OxUrlLabel2", "Panel8", {62, 20, 167, 19}};

inline constexpr ControlPlace all[] = {
    madeIn, flagFrame, flag, madeInText, visitText, webLink, invitation, mailFrame, mailPicture, mailLink,
};
static_assert(formsOneTree(all, "TabSheet5Contents"));
} // namespace about_places

// The Help window.
namespace help_places {
inline constexpr ControlPlace window = {"HelpForm", "", {0, 0, 542, 499}};
inline constexpr ControlPlace titlePanel = {"Panel1", "HelpForm", {117, 20, 308, 39}};
inline constexpr ControlPlace title = {"Label3", "Panel1", {15, 7, 278, 27}};
inline constexpr ControlPlace text = {"Memo2", "HelpForm", {35, 87, 475, 234}};
inline constexpr ControlPlace creditPanel = {"Panel2", "HelpForm", {33, 346, 475, 46}};
inline constexpr ControlPlace credit = {"Label2", "Panel2", {88, 12, 298, 24}};
inline constexpr ControlPlace leftIcon = {"Image1", "HelpForm", {112, 432, 32, 32}};
inline constexpr ControlPlace okButton = {"OKButton", "HelpForm", {234, 430, 75, 33}};
inline constexpr ControlPlace rightIcon = {"Image2", "HelpForm", {400, 432, 32, 32}};

inline constexpr ControlPlace all[] = {
    window, titlePanel, title, text, creditPanel, credit, leftIcon, okButton, rightIcon,
};
static_assert(formsOneTree(all, ""));
} // namespace help_places

} // namespace mensora

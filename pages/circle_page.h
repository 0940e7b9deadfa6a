/*
 * Describes, as compile-time data, a page that turns one entry into a circle's circumference or
 * its diameter. Each shape names its pictures and gives its caption, check message and formula
 * over x1, and circlePage() returns the page that joins them. The texts are written here under the
 * CirclePage context, not taken from the shared ones.
 */
#pragma once

#include "core/page_definition.h"

namespace mensora {
namespace circle_page {

using namespace terms;

// Radius lies above Circumdiag: where both are shown, Radius is the one seen.
inline constexpr PictureDefinition pictures[] = {
    {.name = "Circumdiag", .text = MENSORA_TRANSLATABLE("CirclePage", "Diagram: a circle with its radius r drawn from the centre to the edge")},
    {.name = "Radius", .text = MENSORA_TRANSLATABLE("CirclePage", "Diagram: a circle with an arrow running round its circumference")},
    {.name = "diameterformula", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("CirclePage", "Formula: 2 pi r")},
    {.name = "circumferenceformula", .kind = PictureKind::Formula, .text = MENSORA_TRANSLATABLE("CirclePage", "Formula: c divided by pi")},
};

// Together they read: pi ≈ 3.1415926536, the constant both formulas use.
inline constexpr std::string_view notes[] = {"\u03c0", "\u2248 3.1415926536"};

// The two formulas start from different measures: x1 is the radius in the first and the
// circumference in the second. A radius of 5 gives 2 * Pi * 5, about 31.42, and entering that
// circumference gives 31.42 / Pi, about 10, twice the radius. Picture names do not follow the
// items: diameterformula shows 2 pi r and so belongs to Circumference.
inline constexpr ShapeDefinition shapes[] = {
    {
        .item = MENSORA_TRANSLATABLE("CirclePage", "Circumference"),
        .code = 1,
        .title = MENSORA_TRANSLATABLE("CirclePage", "Circumference of a Circle"),
        .captions = {MENSORA_TRANSLATABLE("CirclePage", "r = length of radius")},
        .pictures = {"Circumdiag", "diameterformula"},
        .description = MENSORA_TRANSLATABLE("CirclePage", "\rA circle is a shape with all points the same distance from its center."
                       "The distance around a circle is called its circumference."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("CirclePage", "Please input the length of the radius!")}},
        .formula = 2 * Pi * x1,
        .answerLetter = "c",
        .setUpFocusesEntry = false,
    },
    {
        .item = MENSORA_TRANSLATABLE("CirclePage", "Diameter"),
        .code = 2,
        .title = MENSORA_TRANSLATABLE("CirclePage", "Diameter of a Circle"),
        .captions = {MENSORA_TRANSLATABLE("CirclePage", "c = circumference")},
        .pictures = {"Circumdiag", "Radius", "circumferenceformula"},
        .description = MENSORA_TRANSLATABLE("CirclePage", "\rThe diameter is a straight line passing through\r"
                       "the centre of a circle from one side to the other."),
        .checks = {{.entry = 0, .message = MENSORA_TRANSLATABLE("CirclePage", "Please input the length of the circumference!")}},
        .formula = x1 / Pi,
        .answerLetter = "d",
    },
};

// One entry is enough because both checks use entry 0 and both formulas read only x1; a formula
// that read x2 would need a higher entryCount.
inline constexpr PageDefinition page = {
    .textContext = "CirclePage",
    .entryCount = 1,
    .maxLength = 15,
    .pictures = pictures,
    .notes = notes,
    .shapes = shapes,
};

} // namespace circle_page

// The circumference and diameter page: the circumference of a circle from
// its radius, and its diameter from its circumference.
constexpr const PageDefinition& circlePage() { return circle_page::page; }

} // namespace mensora

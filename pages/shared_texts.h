/*
 * Holds constant texts that the page tables name in their captions, checks and descriptions. They
 * are marked with the context Shapes, whichever page shows them, so a changed wording reaches all
 * the shapes that use it. The views are constexpr, so they point at storage that lasts for the
 * whole program.
 */
#pragma once

#include "core/translatable.h"

#include <string_view>

// Captions, messages and descriptions that several pages show word for
// word alike.
namespace mensora::texts {

inline constexpr std::string_view radiusMessage = MENSORA_TRANSLATABLE("Shapes", "Please input the length of the radius!");
// Perpendicular matters: the formulas for the parallelogram and the triangle multiply by this
// height, and a sloping side would give too large an area.
inline constexpr std::string_view heightMessage = MENSORA_TRANSLATABLE("Shapes", "Please input the perpendicular height!");
// The length l of a solid's base.
inline constexpr std::string_view baseMessage = MENSORA_TRANSLATABLE("Shapes", "Please input the length of the base!");
inline constexpr std::string_view breadthMessage = MENSORA_TRANSLATABLE("Shapes", "Please input the breadth of the base!");
inline constexpr std::string_view anySideMessage = MENSORA_TRANSLATABLE("Shapes", "Please input the length of any side!");

// The area page marks its own copy of this wording for the circle and the sector, so an edit here
// does not reach them.
inline constexpr std::string_view radiusCaption = MENSORA_TRANSLATABLE("Shapes", "r = length of radius");
inline constexpr std::string_view heightCaption = MENSORA_TRANSLATABLE("Shapes", "h = perpendicular height");
// Goes with baseMessage, as in the cuboid and the prism; b is the breadth.
inline constexpr std::string_view lengthCaption = MENSORA_TRANSLATABLE("Shapes", "l = length of base");
inline constexpr std::string_view breadthCaption = MENSORA_TRANSLATABLE("Shapes", "b = breadth of base");
inline constexpr std::string_view anySideCaption = MENSORA_TRANSLATABLE("Shapes", "a = length of any side");

// Leading carriage returns move a short text down in its box.
inline constexpr std::string_view cubeDescription =
    MENSORA_TRANSLATABLE("Shapes", "\rA symmetrical block with all side lengths equal\rand made up of six square faces.");
inline constexpr std::string_view cuboidDescription = MENSORA_TRANSLATABLE("Shapes", "\r\rA rectangular-shaped block made up of six rectangular faces.");
inline constexpr std::string_view prismDescription = MENSORA_TRANSLATABLE("Shapes", "\r\rAny geometric shape that has a uniform area of cross-section.");
inline constexpr std::string_view pyramidDescription = MENSORA_TRANSLATABLE("Shapes", "\r\rA solid shape with a flat base and sides meeting at a vertex.");
inline constexpr std::string_view cylinderDescription = MENSORA_TRANSLATABLE("Shapes", "\r\rA shape with uniform area of cross-section and circular ends.");
inline constexpr std::string_view sphereDescription = MENSORA_TRANSLATABLE("Shapes", "\r\rA perfectly rounded 3-D geometric solid.");
// Adjacent literals join with nothing between them, so the carriage return ending a piece is what
// separates its last word from the next.
inline constexpr std::string_view coneDescription =
    MENSORA_TRANSLATABLE("Shapes", "A geometric solid consisting of a plane base bounded by a closed\r"
    "curve, usually a circle or an ellipse, every point of which is joined to a\r"
    "fixed point, the vertex, lying outside the plane of the base. A right\r"
    "circular cone has a vertex perpendicularly above or below the centre\r"
    "of a circular base.");
inline constexpr std::string_view torusDescription = MENSORA_TRANSLATABLE("Shapes", "\r\rThe surface of a three-dimensional figure shaped like a doughnut.");

} // namespace mensora::texts

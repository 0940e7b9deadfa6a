#pragma once

#include <string_view>

// Captions, messages and descriptions that several pages show word for
// word alike.
namespace mensora::texts {

inline constexpr std::string_view radiusMessage = "Please input the length of the radius!";
inline constexpr std::string_view heightMessage = "Please input the perpendicular height!";
inline constexpr std::string_view baseMessage = "Please input the length of the base!";
inline constexpr std::string_view breadthMessage = "Please input the breadth of the base!";
inline constexpr std::string_view anySideMessage = "Please input the length of any side!";

inline constexpr std::string_view radiusCaption = "r = length of radius";
inline constexpr std::string_view heightCaption = "h = perpendicular height";
inline constexpr std::string_view lengthCaption = "l = length of base";
inline constexpr std::string_view breadthCaption = "b = breadth of base";
inline constexpr std::string_view anySideCaption = "a = length of any side";

// Leading carriage returns move a short text down in its box.
inline constexpr std::string_view cubeDescription =
    "\rA symmetrical block with all side lengths equal\rand made up of six square faces.";
inline constexpr std::string_view cuboidDescription = "\r\rA rectangular-shaped block made up of six rectangular faces.";
inline constexpr std::string_view prismDescription = "\r\rAny geometric shape that has a uniform area of cross-section.";
inline constexpr std::string_view pyramidDescription = "\r\rA solid shape with a flat base and sides meeting at a vertex.";
inline constexpr std::string_view cylinderDescription = "\r\rA shape with uniform area of cross-section and circular ends.";
inline constexpr std::string_view sphereDescription = "\r\rA perfectly rounded 3-D geometric solid.";
inline constexpr std::string_view coneDescription =
    "A geometric solid consisting of a plane base bounded by a closed\r"
    "curve, usually a circle or an ellipse, every point of which is joined to a\r"
    "fixed point, the vertex, lying outside the plane of the base. A right\r"
    "circular cone has a vertex perpendicularly above or below the centre\r"
    "of a circular base.";
inline constexpr std::string_view torusDescription = "\r\rThe surface of a three-dimensional figure shaped like a doughnut.";

} // namespace mensora::texts

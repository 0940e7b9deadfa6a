#pragma once

#include <string_view>

namespace mensora {

// The window's sans-serif face, MS Sans Serif, is a bitmap face: Windows
// draws a size it lacks with the next smaller one it has (9 pt as 8 pt,
// 11 pt as 10 pt), and the window's boxes were measured with those. Every
// front end's stand-in face takes the same sizes.
inline constexpr std::string_view bitmapSansSerifFamily = "MS Sans Serif";

constexpr int drawnPixelHeight(std::string_view family, int pixelHeight)
{
    if (family != bitmapSansSerifFamily)
        return pixelHeight;
    for (int size : {32, 24, 19, 16, 13, 11}) {
        if (pixelHeight >= size)
            return size;
    }
    return pixelHeight;
}

} // namespace mensora

// Scatter marks drawn at whole pixels. A mark drawn again on the pixel of an earlier one covers
// that one exactly, so of all the marks on one pixel only the last one drawn needs drawing: a
// dense cloud of points costs one mark per pixel, not one per point.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zelt {

struct PixelPosition {
    int x = 0;
    int y = 0;
};

// The pixels left .. left + width - 1 across and top .. top + height - 1 down.
struct PixelArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The indices into `marks` of the marks to draw, in drawing order: the last mark of each pixel
// of `area`. Marks outside the area are left out.
std::vector<std::size_t> LastMarkPerPixel(std::span<const PixelPosition> marks, PixelArea area);

}  // namespace zelt

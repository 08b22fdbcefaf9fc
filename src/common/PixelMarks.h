// Scatter marks drawn at whole pixels. A mark drawn again on the pixel of an earlier one covers
// that one exactly, so of all the marks on one pixel only the last one drawn needs drawing: a
// dense cloud of points costs one mark per pixel, not one per point.
#pragma once

#include <cstddef>
#include <cstdint>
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

// A picture of `width` x `height` pixels, row after row, each a premultiplied ARGB value
// (0xAARRGGBB, the colour channels already multiplied by the alpha).
struct PixelPicture {
    std::span<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

// The image of a mark: `side` x `side` pixels as in a PixelPicture.
struct MarkImage {
    std::span<const std::uint32_t> pixels;
    int side = 0;
};

// Draws `mark` with its top left corner at each of `corners` in turn, each over what is there
// (source over, rounded as the raster painter rounds it); what falls beyond `target` is left
// out. One copy loop in place of a painter call per mark: a dense cloud has tens of thousands.
void StampMarks(PixelPicture target, MarkImage mark, std::span<const PixelPosition> corners);

}  // namespace zelt

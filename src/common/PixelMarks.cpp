/*
 * Draws premultiplied ARGB marks into a pixel buffer without a painter. LastMarkPerPixel reduces a
 * list of mark positions to the ones still visible. StampMarks then draws one mark image at each
 * kept corner. It cuts the image once into runs of opaque or partly transparent pixels, copies the
 * opaque runs and blends the rest source-over.
 */
#include "common/PixelMarks.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

// Each channel of x times a / 255, rounded as the raster painter rounds it.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    // Red and blue share one 32-bit product, and alpha and green share another, so each
    // multiplication scales two channels. Adding t >> 8 and 0x80 before the shift by 8 divides by
    // 255 with rounding: a channel of 255 times 255 gives 65025, plus 254 plus 128 is 65407, and
    // shifted that is 255.
    std::uint32_t t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    if (source >= kOpaque) return source;
    if (source == 0) return target;
    // Premultiplied source-over: the source plus the target scaled by the share the source's alpha
    // leaves.
    return source + ByteMul(target, 255 - (source >> 24));
}

// A stretch of one row of the mark without transparent pixels: all opaque, which are copied,
// or all partly transparent, which are blended.
struct Run {
    int row = 0;
    int begin = 0;
    int end = 0;
    bool opaque = false;
};

std::vector<Run> RunsOf(MarkImage mark) {
    std::vector<Run> runs;
    for (int row = 0; row < mark.side; ++row) {
        const std::uint32_t* pixels =
            mark.pixels.data() + static_cast<std::size_t>(row) * mark.side;
        for (int column = 0; column < mark.side;) {
            // A zero pixel is fully transparent and splits runs. A run ends where a pixel turns
            // zero or its opacity changes.
            if (pixels[column] == 0) {
                ++column;
                continue;
            }
            const bool opaque = pixels[column] >= kOpaque;
            Run run{row, column, column, opaque};
            while (run.end < mark.side && pixels[run.end] != 0 &&
                   (pixels[run.end] >= kOpaque) == opaque)
                ++run.end;
            runs.push_back(run);
            column = run.end;
        }
    }
    return runs;
}

}  // namespace

std::vector<std::size_t> LastMarkPerPixel(std::span<const PixelPosition> marks, PixelArea area) {
    std::vector<std::size_t> drawn;
    if (area.width <= 0 || area.height <= 0) return drawn;
    const auto width = static_cast<std::size_t>(area.width);
    std::vector<bool> taken(width * static_cast<std::size_t>(area.height));
    // From the last mark back: the first one met on a pixel is the one drawn last.
    for (std::size_t k = marks.size(); k-- > 0;) {
        // Widened so that subtracting the area's origin cannot overflow int.
        const long long column = static_cast<long long>(marks[k].x) - area.left;
        const long long row = static_cast<long long>(marks[k].y) - area.top;
        if (column < 0 || row < 0 || column >= area.width || row >= area.height) continue;
        const std::size_t pixel =
            static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
        if (taken[pixel]) continue;
        taken[pixel] = true;
        drawn.push_back(k);
    }
    // Indices are collected last to first, so they are reversed into drawing order. Marks at
    // (1,1), (2,2), (1,1) give 2 then 1 while walking back, and {1, 2} after the reverse.
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

void StampMarks(PixelPicture target, MarkImage mark, std::span<const PixelPosition> corners) {
    const std::vector<Run> runs = RunsOf(mark);
    for (const PixelPosition corner : corners) {
        for (const Run& run : runs) {
            const long long y = static_cast<long long>(corner.y) + run.row;
            if (y < 0 || y >= target.height) continue;
            // Clips the run to the picture's columns, and the source offset counts from the mark's
            // own left edge. With corner.x -3 and run.begin 1, from is 0 and the copy starts at
            // mark column 3.
            const long long from = std::max(static_cast<long long>(corner.x) + run.begin, 0LL);
            const long long to = std::min(static_cast<long long>(corner.x) + run.end,
                                          static_cast<long long>(target.width));
            if (from >= to) continue;
            std::uint32_t* row = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
            const std::uint32_t* source = mark.pixels.data() +
                                          static_cast<std::size_t>(run.row) * mark.side +
                                          static_cast<std::size_t>(from - corner.x);
            const auto count = static_cast<std::size_t>(to - from);
            if (run.opaque) {
                std::copy(source, source + count, row + from);
            } else {
                for (std::size_t k = 0; k < count; ++k)
                    row[from + k] = Over(source[k], row[from + k]);
            }
        }
    }
}

}  // namespace zelt

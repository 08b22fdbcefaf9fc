#include "common/PixelMarks.h"

#include <algorithm>

namespace zelt {

std::vector<std::size_t> LastMarkPerPixel(std::span<const PixelPosition> marks, PixelArea area) {
    std::vector<std::size_t> drawn;
    if (area.width <= 0 || area.height <= 0) return drawn;
    const auto width = static_cast<std::size_t>(area.width);
    std::vector<bool> taken(width * static_cast<std::size_t>(area.height));
    // From the last mark back: the first one met on a pixel is the one drawn last.
    for (std::size_t k = marks.size(); k-- > 0;) {
        const long long column = static_cast<long long>(marks[k].x) - area.left;
        const long long row = static_cast<long long>(marks[k].y) - area.top;
        if (column < 0 || row < 0 || column >= area.width || row >= area.height) continue;
        const std::size_t pixel =
            static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
        if (taken[pixel]) continue;
        taken[pixel] = true;
        drawn.push_back(k);
    }
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

}  // namespace zelt

// Colours of the display sets: 0x00BBGGRR integers, or with the high bit set the index of a
// system colour, which stands for a role of the application's palette.
#pragma once

#include <QColor>
#include <cstdint>

namespace zelt::platform {

// System colours by index, as display sets store them.
inline constexpr int32_t kSystemColorFlag = INT32_MIN;
inline constexpr int32_t clWindow = kSystemColorFlag | 5;
inline constexpr int32_t clWindowText = kSystemColorFlag | 8;
inline constexpr int32_t clHighlight = kSystemColorFlag | 13;
inline constexpr int32_t clBtnFace = kSystemColorFlag | 15;
inline constexpr int32_t clMenuBar = kSystemColorFlag | 30;

// A system colour comes from the current application palette; an index without a sensible
// role gives a neutral grey.
QColor ColorFromDisplaySet(int32_t value);
// The 0x00BBGGRR value of an opaque colour (alpha is dropped); an invalid colour gives black.
int32_t DisplaySetFromColor(const QColor& color);

}  // namespace zelt::platform

// Sizes and colours of the analysis-window frame, shared by its source files.
#pragma once

#include <cstdint>

namespace zelt::frame_layout {

inline constexpr int kToolbarHeight = 36;
inline constexpr int kToolButtonSize = 32;
inline constexpr int kToolButtonGap = 2;
inline constexpr int kLauncherLeft = 552;         // sbTD; the other launchers follow
inline constexpr int kLauncherButtonWidth = 30;   // width of sbFFT
inline constexpr int kParameterPanelWidth = 108;  // Panel15
inline constexpr int kParameterButtonHeight = 18;
inline constexpr int kPanelMargin = 2;
inline constexpr int kCaptionHeight = 20;  // ZgGr and SpGr

// Display-set colour values (0x00BBGGRR).
inline constexpr int32_t kGraph1ButtonColor = 0xF0CAA6;  // sky blue
inline constexpr int32_t kGraph2ButtonColor = 0xC0DCC0;  // money green
inline constexpr int32_t kMarkedButtonColor = 0x00FFFF;  // yellow
inline constexpr int32_t kGraph1PanelColor = 0xFF0000;   // blue
inline constexpr int32_t kGraph2PanelColor = 0x808000;   // teal

}  // namespace zelt::frame_layout

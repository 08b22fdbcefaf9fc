#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace zelt::platform {

namespace {

struct PaletteEntry {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr auto kActive = QPalette::Active;

// The palette role nearest to each system colour index (25 is unused).
constexpr PaletteEntry kSystemColors[] = {
    {0, kActive, QPalette::Button},                  // scroll bar
    {1, kActive, QPalette::Dark},                    // desktop
    {2, kActive, QPalette::Highlight},               // active caption
    {3, kActive, QPalette::Mid},                     // inactive caption
    {4, kActive, QPalette::Window},                  // menu
    {5, kActive, QPalette::Base},                    // window
    {6, kActive, QPalette::Shadow},                  // window frame
    {7, kActive, QPalette::WindowText},              // menu text
    {8, kActive, QPalette::Text},                    // window text
    {9, kActive, QPalette::HighlightedText},         // caption text
    {10, kActive, QPalette::Button},                 // active border
    {11, kActive, QPalette::Button},                 // inactive border
    {12, kActive, QPalette::Dark},                   // application workspace
    {13, kActive, QPalette::Highlight},              // highlight
    {14, kActive, QPalette::HighlightedText},        // highlight text
    {15, kActive, QPalette::Button},                 // button face
    {16, kActive, QPalette::Dark},                   // button shadow
    {17, QPalette::Disabled, QPalette::Text},        // grey text
    {18, kActive, QPalette::ButtonText},             // button text
    {19, QPalette::Inactive, QPalette::WindowText},  // inactive caption text
    {20, kActive, QPalette::Light},                  // button highlight
    {21, kActive, QPalette::Shadow},                 // 3-D dark shadow
    {22, kActive, QPalette::Midlight},               // 3-D light
    {23, kActive, QPalette::ToolTipText},            // info text
    {24, kActive, QPalette::ToolTipBase},            // info background
    {26, kActive, QPalette::Link},                   // hot-tracked item
    {27, kActive, QPalette::Highlight},              // active caption gradient
    {28, kActive, QPalette::Mid},                    // inactive caption gradient
    {29, kActive, QPalette::Highlight},              // menu highlight
    {30, kActive, QPalette::Window},                 // menu bar
};

const PaletteEntry* SystemColorRole(uint32_t index) {
    for (const PaletteEntry& entry : kSystemColors)
        if (static_cast<uint32_t>(entry.index) == index) return &entry;
    return nullptr;
}

const QColor kNeutral(192, 192, 192);

}  // namespace

QColor ColorFromDisplaySet(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    if (value < 0) {
        const PaletteEntry* entry = SystemColorRole(bits & 0x7FFFFFFFu);
        if (!entry) return kNeutral;
        return QGuiApplication::palette().color(entry->group, entry->role);
    }
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

int32_t DisplaySetFromColor(const QColor& color) {
    if (!color.isValid()) return 0;
    const QColor rgb = color.toRgb();
    return static_cast<int32_t>(static_cast<uint32_t>(rgb.red()) |
                                static_cast<uint32_t>(rgb.green()) << 8 |
                                static_cast<uint32_t>(rgb.blue()) << 16);
}

}  // namespace zelt::platform

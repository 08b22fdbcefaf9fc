// The vocabulary of the chart layer: kinds of series, pointer shapes, fill patterns and the
// panel gradient. The ordinals of GradientDirection and BrushPattern are the list indices the
// display sets store, so a stored integer converts with the *FromIndex functions.
#pragma once

#include <QColor>

namespace zelt::platform {

enum class SeriesKind {
    FastLine,  // a plain line for long series; drawn with adaptive sampling
    Line,      // a line, optionally with a pointer at every point
    Point,     // pointers only
    Area,      // a line filled down to zero with a brush pattern
    Bar,       // bars from zero at numeric x, of a width in x units or a share of the plot
    Volume,    // vertical sticks from zero
    ErrorBar,  // a bar up to the value with a whisker of the error above it
    Error,     // whiskers of the error both ways around the value, no bar
};

enum class PointerStyle {
    None,
    Rectangle,
    Circle,
    Diamond,
    Triangle,
    DownTriangle,
    Cross,
    DiagonalCross,
    Star,
    SmallDot,
};

// How a line joins consecutive points: straight, or as steps that go across first (stairs)
// or up first (inverted stairs).
enum class LineStep { Straight, Stairs, InvertedStairs };

// "Top Bottom", "Bottom Top", "Left Right", "Right Left", "From Center", "From Top Left",
// "From Bottom Left": the start colour sits at the named side, the end colour at the other.
enum class GradientDirection {
    TopBottom,
    BottomTop,
    LeftRight,
    RightLeft,
    FromCenter,
    FromTopLeft,
    FromBottomLeft,
};

// "Solid", "None", "Horizontal", "Vertical", "Diagonal", "Back. Diagonal", "Cross",
// "Diagonal Cross".
enum class BrushPattern {
    Solid,
    None,
    Horizontal,
    Vertical,
    Diagonal,
    BackDiagonal,
    Cross,
    DiagonalCross,
};

// An index outside the list falls back to the first entry.
GradientDirection GradientDirectionFromIndex(int index);
BrushPattern BrushPatternFromIndex(int index);

// The panel gradient: from `start` to the panel colour in `direction`.
struct PanelGradient {
    bool visible = false;
    QColor start = Qt::white;
    GradientDirection direction = GradientDirection::TopBottom;
};

}  // namespace zelt::platform

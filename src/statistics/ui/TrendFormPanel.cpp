// The value panel beside the trend charts: the coefficients of the whole record, of the range
// and of the segment under the mouse, one column per graph.
#include <QFrame>
#include <QLabel>

#include "model/ParameterCatalogue.h"
#include "platform/Colors.h"
#include "platform/QtText.h"
#include "platform/TextFit.h"
#include "statistics/ui/TrendForm.h"

namespace zelt {

namespace {

// Pixel sizes of the panel layout.
constexpr int kPanelWidth = 232;
constexpr int kMargin = 6;
constexpr int kCaptionHeight = 15;
constexpr int kValueHeight = 19;
constexpr int kRowGap = 3;
constexpr int kSectionGap = 12;
constexpr int kColumnGap = 4;

// Caption names and texts of one section, A, B, R (with its raised "2") and SEE.
struct SectionCaptions {
    // Index 2 of each section is the R row, which gets the raised "2" named by squareName.
    std::array<const char*, 4> names;
    std::array<const char*, 4> texts;
    const char* squareName;
};

constexpr SectionCaptions kWholeCaptions = {
    {"LabelAAc", "LabelBBc", "LabelRRc", "LabelSSc"},
    {"Coefficient A", "Coefficient B", "R", "Standard Error of Estimate (SEE)"},
    "LabelRR2c"};
constexpr SectionCaptions kRangeCaptions = {
    {"LabelAZc", "LabelBZc", "LabelRZc", "LabelSZc"},
    {"Coefficient A (zoomed)", "Coefficient B (zoomed)", "R     (zoomed)", "SEE (zoomed)"},
    "LabelRZ2c"};
constexpr SectionCaptions kSegmentCaptions = {
    {"LabelAS", "LabelBS", "LabelRRs", "LabelSEEs"},
    {"Coefficient A", "Coefficient B", "R", "Standard Error of Estimate (SEE)"},
    "LabelRR2s"};

// Value labels start at "0", right-aligned in a sunken tooltip-coloured box with a 3-pixel right
// margin.
QLabel* ValueLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel("0", parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setContentsMargins(0, 0, 3, 0);
    label->setGeometry(geometry);
    return label;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// A column header in the colours of the graph's parameter panel.
QLabel* GraphHeader(QWidget* parent, const char* name, int32_t colour, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, platform::ColorFromDisplaySet(colour));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

// With a width of 232, each column is (232 - 12 - 4) / 2 = 108 pixels, and the right column starts
// at 6 + 108 + 4 = 118. Each row adds 15 + 19 + 3 = 37, so one section takes 4 * 37 + 12 = 160.
// The sections start at y = 37, 197 and, after LabelNear, 379, and the panel ends 539 pixels high.
void TTrendForm::BuildPanel() {
    auto* panel = new QFrame(Client());
    panel->setObjectName("Panel3");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->resize(kPanelWidth, 600);
    Panel3 = panel;

    const int columnWidth = (kPanelWidth - 2 * kMargin - kColumnGap) / 2;
    const int right = kMargin + columnWidth + kColumnGap;
    int y = kMargin;
    GraphHeader(panel, "LabelGraph1", 0xFF0000, {kMargin, y, columnWidth, kValueHeight});
    GraphHeader(panel, "LabelGraph2", 0x808000, {right, y, columnWidth, kValueHeight});
    y += kValueHeight + kSectionGap;

    const int captionWidth = kPanelWidth - 2 * kMargin;
    // values[v] is the graph 1 label of row v and values[v + 4] the graph 2 label. Each
    // TrendLabelNames therefore holds at least eight names.
    auto addSection = [&](const SectionCaptions& captions, const TrendLabelNames& values,
                          std::vector<QWidget*>* group) {
        for (std::size_t v = 0; v < 4; ++v) {
            QLabel* caption = Caption(panel, captions.names[v], captions.texts[v],
                                      {kMargin, y, captionWidth, kCaptionHeight});
            if (group) group->push_back(caption);
            if (v == 2) {
                // The raised "2" of R·R, just after the caption's text.
                const int after = kMargin + caption->fontMetrics().horizontalAdvance(
                                                caption->text().section(' ', 0, 0));
                QLabel* square = Caption(panel, captions.squareName, "2",
                                         {after + 1, y - 3, 10, kCaptionHeight - 2});
                QFont small = square->font();
                small.setPointSizeF(small.pointSizeF() * 0.75);
                square->setFont(small);
                if (group) group->push_back(square);
            }
            y += kCaptionHeight;
            valueLabels_[values[v]] =
                ValueLabel(panel, values[v], {kMargin, y, columnWidth, kValueHeight});
            valueLabels_[values[v + 4]] =
                ValueLabel(panel, values[v + 4], {right, y, columnWidth, kValueHeight});
            y += kValueHeight + kRowGap;
        }
        y += kSectionGap;
    };
    // Only captions are grouped. The whole-record captions are never disabled, the range captions
    // follow the zoom, and the segment captions follow measurement mode.
    addSection(kWholeCaptions, kWholeValueLabels, nullptr);
    addSection(kRangeCaptions, kRangeValueLabels, &rangeCaptions_);
    valueLabels_["LabelNear"] =
        ValueLabel(panel, "LabelNear", {kMargin, y, columnWidth, kValueHeight});
    // LabelNear is a value label, but it sits in segmentCaptions_ so that it is enabled and
    // disabled with the segment captions.
    segmentCaptions_.push_back(valueLabels_["LabelNear"]);
    y += kValueHeight + kRowGap;
    addSection(kSegmentCaptions, kSegmentValueLabels, &segmentCaptions_);
    panel->resize(kPanelWidth, y);
}

void TTrendForm::ShowPanelTexts() {
    // Every name TrendPanelTexts returns must be a label built by BuildPanel, or std::map::at
    // throws.
    for (const auto& [name, text] : TrendPanelTexts(data_))
        valueLabels_.at(name)->setText(platform::ToQ(text));
    const int format = Var.InputFormat;
    // A slot outside the catalogue for the input format gives an empty header.
    auto caption = [format](int slot) {
        return InCatalogue(format, slot) ? QString(ParamCaptions[static_cast<std::size_t>(format)]
                                                                [static_cast<std::size_t>(slot)])
                                         : QString();
    };
    findChild<QLabel*>("LabelGraph1")->setText(caption(data_.Graph(1).slot));
    findChild<QLabel*>("LabelGraph2")->setText(caption(data_.Graph(2).slot));
    FitPanel();
}

void TTrendForm::FitPanel() {
    // The value columns widen for values wider than they are, so every digit shows. Laying the
    // window out restyles both charts' axes, so only a change of the panel's width does it.
    const int width = platform::SpreadPlacedColumns(*Panel3, kPanelWidth);
    if (width == Panel3->width()) return;
    Panel3->resize(width, Panel3->height());
    LayOut();
}

}  // namespace zelt

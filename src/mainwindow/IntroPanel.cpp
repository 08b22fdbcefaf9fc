/*
 * Builds the fixed-size intro panel: an outer raised frame holds Panel9, whose vertical layout
 * stacks a header (name, title and version beside a drawn logo image), a rule, a two-row memory
 * grid, a stretch and a footer with the maker's name and the documentation link. The version and
 * memory labels are left empty here; they are public members, so their text is set from outside.
 * The helpers in the anonymous namespace draw the image from LogoCurve and give labels an object
 * name, a text colour or a sized bold font.
 */
#include "mainwindow/IntroPanel.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "mainwindow/LogoCurve.h"

namespace zelt {
namespace {

const QColor kAccent(0xc0, 0x1e, 0x2e);
const QColor kNavy(0x1f, 0x3a, 0x5f);
// The logo is drawn into a pixmap of this size, leaving a 4-pixel margin left and right and a
// 6-pixel margin top and bottom.
constexpr QSize kImageSize(120, 64);
// The part of the logo curve the image shows: the end of the flat line and the wave.
constexpr int kImageFirstPoint = 470;

// Plots the curve from kImageFirstPoint to its end as one antialiased polyline, scaled to fill the
// pixmap inside the margins; the rest of the pixmap stays transparent.
QPixmap LogoImage() {
    QPixmap pixmap(kImageSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<double>& curve = LogoCurve();
    const auto [low, high] = std::minmax_element(curve.begin(), curve.end());
    // With 591 points the plotted indices run 470..590, so 120 steps share 112 pixels: xScale =
    // 112 / 120 ≈ 0.933, and x runs from 4 to 116.
    const double xScale = (kImageSize.width() - 8.0) / (curve.size() - kImageFirstPoint - 1);
    // Since y grows downwards, the lowest value lands at y = 58 and the highest at y = 6.
    const double yScale = (kImageSize.height() - 12.0) / (*high - *low);
    QPainterPath path;
    for (std::size_t i = kImageFirstPoint; i < curve.size(); ++i) {
        const QPointF point(4 + (i - kImageFirstPoint) * xScale,
                            kImageSize.height() - 6 - (curve[i] - *low) * yScale);
        // The first point starts the path, and each later point extends it.
        if (i == kImageFirstPoint) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    painter.setPen(QPen(kAccent, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return pixmap;
}

// Creates a label owned by parent; a null name leaves the object name unset.
QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    if (name != nullptr) label->setObjectName(name);
    return label;
}

void SetTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QFont SizedFont(const QFont& base, int points, bool bold) {
    QFont font = base;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

QString ProgramReadmePath() {
    return QDir(QApplication::applicationDirPath()).absoluteFilePath("README.md");
}

TIntroPanel::TIntroPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Uvod");
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The panel fills its background with the palette's Base colour instead of the usual window
    // colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);

    Panel9 = new QFrame(this);
    Panel9->setObjectName("Panel9");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(Panel9);

    auto* image = Label(Panel9, "Image1");
    image->setPixmap(LogoImage());
    LabelPrgName = Label(Panel9, "LabelPrgName");
    LabelPrgName->setFont(SizedFont(font(), 26, true));
    SetTextColor(LabelPrgName, kAccent);
    LabelPrg = Label(Panel9, "LabelPrg");
    LabelPrg->setFont(SizedFont(font(), 13, true));
    SetTextColor(LabelPrg, kNavy);
    LabelVer = Label(Panel9, "LabelVer");

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(LabelPrgName);
    names->addWidget(LabelPrg);
    names->addWidget(LabelVer);
    auto* header = new QHBoxLayout;
    header->addLayout(names, 1);
    header->addWidget(image, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* memory = new QGridLayout;
    memory->setHorizontalSpacing(12);
    memory->addWidget(Label(Panel9, "Label1", "Physical memory available: "), 0, 0);
    memory->addWidget(PhysMem = Label(Panel9, "PhysMem"), 0, 1, Qt::AlignRight);
    memory->addWidget(Label(Panel9, "Label2", "Memory in Use:"), 1, 0);
    memory->addWidget(FreeRes = Label(Panel9, "FreeRes"), 1, 1, Qt::AlignRight);
    // The empty third column takes the spare width, so the captions and figures stay packed on the
    // left.
    memory->setColumnStretch(2, 1);

    auto* logo = Label(Panel9, "LabelLogo", "velmora");
    logo->setFont(SizedFont(font(), 16, true));
    SetTextColor(logo, kNavy);
    // The link is a file URL to README.md in the program's folder. With external links enabled, a
    // click hands the URL to the desktop's default handler instead of only emitting a signal.
    LinkLabel = Label(Panel9, "LinkLabel",
                      QString("<a href=\"%1\">Program documentation</a>")
                          .arg(QUrl::fromLocalFile(ProgramReadmePath()).toString()));
    LinkLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    LinkLabel->setOpenExternalLinks(true);
    auto* footer = new QHBoxLayout;
    footer->addWidget(logo);
    footer->addStretch(1);
    footer->addWidget(LinkLabel, 0, Qt::AlignBottom);

    auto* rule = new QFrame(Panel9);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(Panel9);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(rule);
    layout->addLayout(memory);
    // This stretch keeps the footer at the bottom of the panel, whatever space the header and
    // memory rows leave.
    layout->addStretch(1);
    layout->addLayout(footer);
    // The size is fixed, so the layouts only arrange the widgets within 460 x 270 pixels and the
    // panel never grows with the window.
    setFixedSize(460, 270);
}

}  // namespace zelt

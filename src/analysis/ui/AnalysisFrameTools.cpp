// The window's own tool-bar controls: made in the window's constructor, placed after the
// launchers, and wrapped to further rows of the tool bar when the window is too narrow.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "analysis/ui/AnalysisFrame.h"
#include "analysis/ui/AnalysisFrameLayout.h"
#include "analysis/ui/LauncherButtons.h"

namespace zelt {

using namespace frame_layout;

namespace {

// Right of sbHRVres, the last launcher place.
constexpr int kOwnToolsLeft = kLauncherLeft +
                              static_cast<int>(kLauncherButtons.size()) * kLauncherButtonWidth +
                              2 * kToolButtonGap;
// Left edge of each wrapped row; the first row starts at kOwnToolsLeft instead.
constexpr int kToolRowLeft = 4;
// Height given to combos, spin edits, labels and check boxes; tool buttons use kToolButtonSize.
constexpr int kToolControlHeight = 24;

}  // namespace

// Every own tool passes through here. Tools keep the order they were added in, and the whole set
// is placed again after each addition.
QWidget* TAnalysisFrame::AddOwnTool(QWidget* tool, const QString& name, const QString& hint) {
    tool->setObjectName(name);
    if (!hint.isEmpty()) tool->setToolTip(hint);
    ownTools_.push_back(tool);
    PlaceOwnTools();
    return tool;
}

QAbstractButton* TAnalysisFrame::AddToolButton(const QString& name, const QString& hint,
                                               const QIcon& icon) {
    auto* button = new QToolButton(speedBar_);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // a Space meant for the window would run it
    button->resize(kToolButtonSize, kToolButtonSize);
    AddOwnTool(button, name, hint);
    return button;
}

QAbstractButton* TAnalysisFrame::AddToggleButton(const QString& name, const QString& hint,
                                                 const QIcon& icon, const QString& group) {
    QAbstractButton* button = AddToolButton(name, hint, icon);
    button->setCheckable(true);
    if (group.isEmpty()) return button;
    // The reference points into toggleGroups_, so a group made here is stored under its name.
    // Buttons that share a name become mutually exclusive in one QButtonGroup owned by the frame.
    QButtonGroup*& buttons = toggleGroups_[group];
    if (!buttons) {
        buttons = new QButtonGroup(this);
        buttons->setObjectName(group);
        buttons->setExclusive(true);
    }
    buttons->addButton(button);
    return button;
}

QComboBox* TAnalysisFrame::AddToolCombo(const QString& name, const QString& hint,
                                        const QStringList& items, int width) {
    auto* combo = new QComboBox(speedBar_);
    combo->addItems(items);
    combo->resize(width, kToolControlHeight);
    AddOwnTool(combo, name, hint);
    return combo;
}

QSpinBox* TAnalysisFrame::AddToolSpinEdit(const QString& name, const QString& hint, int minimum,
                                          int maximum, int step, int value, bool typing) {
    auto* spin = new QSpinBox(speedBar_);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setValue(value);
    // With typing off, the text cannot be edited, but the arrows still step the value.
    if (QLineEdit* text = spin->findChild<QLineEdit*>()) text->setReadOnly(!typing);
    // The width is taken from the digit count of the maximum: a maximum of 1000 gives the width of
    // "0000" plus 36 pixels for the arrows and frame.
    const int digits = static_cast<int>(QString::number(maximum).size());
    spin->resize(spin->fontMetrics().horizontalAdvance(QString(digits, '0')) + 36,
                 kToolControlHeight);
    AddOwnTool(spin, name, hint);
    return spin;
}

QLabel* TAnalysisFrame::AddToolLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, speedBar_);
    label->resize(label->sizeHint().width(), kToolControlHeight);
    AddOwnTool(label, name, {});
    return label;
}

QCheckBox* TAnalysisFrame::AddToolCheckBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, speedBar_);
    box->resize(box->sizeHint().width(), kToolControlHeight);
    AddOwnTool(box, name, {});
    return box;
}

void TAnalysisFrame::PlaceOwnTools() {
    // Tools may reach up to kToolRowLeft pixels short of the client's right edge.
    const int right = client_->width() - kToolRowLeft;
    int left = kOwnToolsLeft;
    int row = 0;
    for (QWidget* tool : ownTools_) {
        // A tool that does not fit starts the next row, unless it already begins one.
        if (left + tool->width() > right && left != kToolRowLeft) {
            ++row;
            left = kToolRowLeft;
        }
        // Each tool is centred vertically in its row: a 24-pixel control sits (kToolbarHeight −
        // 24) / 2 below the top of its row.
        tool->move(left, row * kToolbarHeight + (kToolbarHeight - tool->height()) / 2);
        left += tool->width() + kToolButtonGap;
    }
    // The count is at least 1 even with no own tools, so the tool bar always keeps one row.
    toolRows_ = row + 1;
}

int TAnalysisFrame::ToolbarBottom() const {
    // Each wrapped row pushes the area below the tool bar down by one bar height.
    return toolRows_ * kToolbarHeight;
}

}  // namespace zelt

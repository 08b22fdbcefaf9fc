// Parts both axis-scale dialogs build alike: raised panels and labels on their grid, the
// frequency row with its "Automatic" box, and the OK / Cancel foot under the grid.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace zelt {
namespace platform {
class NumericEdit;
}

// A raised panel behind a group of the grid, filled with `colour` when one is given.
QFrame* RaisedPanel(QWidget* parent, const char* name, std::optional<QColor> colour = {});

QLabel* DialogLabel(QWidget* parent, const QString& text, const char* name = nullptr);

struct FrequencyRow {
    platform::NumericEdit* minEdit = nullptr;
    platform::NumericEdit* maxEdit = nullptr;
    QCheckBox* automatic = nullptr;  // CheckXauto
};

// The row `row` of the grid: the panel `panelName` over `columns` columns, "FREQUENCY" (moved
// `inset` pixels clear of the panel's frame, as the dialog's other captions) and "[Hz]", minEdit
// and maxEdit (`editWidth` wide) in columns 2 and 3, and CheckXauto in the last column.
struct FrequencyRowLook {
    int columns = 0;
    const char* panelName = "";
    int editWidth = 0;
    int inset = 0;
};
FrequencyRow AddFrequencyRow(QWidget& dialog, QGridLayout& grid, int row,
                             const FrequencyRowLook& look);

struct DialogFoot {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Lays out the grid above the OK and Cancel buttons; OK runs `ok`.
DialogFoot FinishAxisDialog(QDialog& dialog, QGridLayout* grid, std::function<void()> ok);

}  // namespace zelt

// The intro panel that stands in the middle of the main window until a recording is loaded:
// program name, title and version, the machine's memory, the maker's logo and a link to the
// program's own documentation.
#pragma once

#include <QFrame>

class QLabel;

namespace zelt {

class TIntroPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TIntroPanel(QWidget* parent = nullptr);

    QFrame* Panel9 = nullptr;
    QLabel* LabelPrgName = nullptr;
    QLabel* LabelPrg = nullptr;
    QLabel* LabelVer = nullptr;
    QLabel* PhysMem = nullptr;
    QLabel* FreeRes = nullptr;
    QLabel* LinkLabel = nullptr;
};

// The documentation the intro panel's link opens: README.md beside the program.
QString ProgramReadmePath();

}  // namespace zelt

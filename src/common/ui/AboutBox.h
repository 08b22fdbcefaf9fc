// The modal About box: program name, version, title and the machine's memory status.
#pragma once

#include <QDialog>

class QLabel;

namespace zelt {

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

// Creates the About box, shows it modally and frees it when it closes.
void ShowAboutBox(QWidget* parent);

}  // namespace zelt

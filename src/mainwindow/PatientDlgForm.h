// The "Patient Record" dialog: eight labelled fields and the four lines of the note.
#pragma once

#include <QDialog>
#include <array>

#include "model/PatientRecordFile.h"

class QLineEdit;
class QPushButton;

namespace zelt {

class TPatientDlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TPatientDlgForm(QWidget* parent = nullptr);

    // Edit1..Edit12 at their field numbers; entry 0 is unused.
    std::array<QLineEdit*, PatientFieldCount + 1> Edits{};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Edit k := field k (UTF-8 texts).
    void setFields(const PatientFields& fields);
    // Field k := Edit k's text (UTF-8).
    PatientFields fields() const;
};

}  // namespace zelt

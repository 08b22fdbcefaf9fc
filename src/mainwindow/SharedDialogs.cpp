#include "mainwindow/SharedDialogs.h"

#include "mainwindow/TXTFileDlgForm.h"

namespace zelt {

void CreateSharedDialogs(QWidget* owner) {
    if (!TXTFileDlgForm) TXTFileDlgForm = new TTXTFileDlgForm(owner);
}

}  // namespace zelt

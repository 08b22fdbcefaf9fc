// Finds the program's preview window while a preview waits for it to close.
#pragma once

#include <QApplication>

#include "mainwindow/NetScapePreview.h"

namespace zelt::testing {

// The visible preview window, or nullptr.
inline TfrmNetScapePreview* OpenPreview() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TfrmNetScapePreview*>(widget);
            preview && preview->isVisible())
            return preview;
    return nullptr;
}

}  // namespace zelt::testing

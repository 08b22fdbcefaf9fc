#include "platform/DialogButtons.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>

namespace zelt::platform {

namespace {

// Room for the title bar's icon and its buttons beside the caption.
constexpr int kTitleBarControls = 110;

}  // namespace

int TitleBarWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarControls;
}

DialogButtons AddDialogButtons(QDialog& dialog, std::initializer_list<QWidget*> leading,
                               const DialogButtonNames& names) {
    DialogButtons buttons;
    buttons.confirm = new QPushButton(names.confirmCaption, &dialog);
    buttons.confirm->setObjectName(names.confirm);
    buttons.confirm->setDefault(true);
    buttons.cancel = new QPushButton("Cancel", &dialog);
    buttons.cancel->setObjectName(names.cancel);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    buttons.row = new QHBoxLayout;
    for (QWidget* widget : leading) buttons.row->addWidget(widget);
    buttons.row->addStretch(1);
    buttons.row->addWidget(buttons.confirm);
    buttons.row->addWidget(buttons.cancel);
    // A narrow dialog would have its caption cut in the title bar.
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), TitleBarWidth(dialog.windowTitle())));
    return buttons;
}

}  // namespace zelt::platform

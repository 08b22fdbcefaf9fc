#include "platform/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zelt::platform {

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
    return buttons;
}

}  // namespace zelt::platform

/*
 * Builds the modal About dialog. It holds a painted logo, the program name, version and title from
 * Var, the memory figures from ReadMemoryStatus, a link to README.md next to the executable, and
 * an OK button. The dialog's size is then fixed. ShowAboutBox creates the dialog on the stack and
 * runs it through platform::Dialogs().exec, so it is destroyed when exec returns.
 */
#include "common/ui/AboutBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/MemoryStatus.h"
#include "common/NumberText.h"
#include "model/Variable.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

namespace {

// The program's logo: a pressure wave over a heart-period trace.
QPixmap LogoPixmap() {
    // The pixmap is filled transparent, so the corners outside the rounded frame stay see-through.
    QPixmap pixmap(72, 72);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xf4, 0xf7, 0xfb));
    painter.setPen(QPen(QColor(0x1f, 0x3a, 0x5f), 2));
    painter.drawRoundedRect(QRectF(2, 2, 68, 68), 10, 10);
    QPainterPath wave;
    wave.moveTo(8, 44);
    for (int x = 8; x <= 64; ++x) {
        // phase runs from 0 to 2π as x goes from 8 to 64. The clipped sin(2·phase) gives two humps
        // rising up to 14 px above the baseline at y 40, and sin(4·phase) adds a 4 px ripple.
        double phase = (x - 8) / 56.0 * 2 * 3.14159265;
        double y = 40 - 14 * std::max(0.0, std::sin(phase * 2)) - 4 * std::sin(phase * 4);
        wave.lineTo(x, y);
    }
    painter.setPen(QPen(QColor(0xc0, 0x1e, 0x2e), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    painter.setPen(QPen(QColor(0x1f, 0x3a, 0x5f), 2));
    painter.drawLine(10, 58, 62, 58);
    return pixmap;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text) {
    // The label is parented to the dialog, which frees it, and gets an object name so it can be
    // looked up by name.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QString("About %1").arg(QApplication::applicationName()));
    setModal(true);

    auto* image = AddLabel(this, "Image1", QString());
    image->setPixmap(LogoPixmap());

    auto* name = AddLabel(this, "LabelPrgName", platform::ToQ(Var.ShortName));
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet("QLabel { color: #c01e2e; font-weight: bold; font-size: 18pt; }");
    auto* version = AddLabel(this, "LabelVer", platform::ToQ(Var.VersionText));
    version->setAlignment(Qt::AlignCenter);
    auto* title = AddLabel(this, "LabelPrg", platform::ToQ(Var.ProductTitle));
    title->setAlignment(Qt::AlignCenter);

    QString physText, loadText;
    // When no memory status can be read, both value labels stay empty and only their captions
    // show.
    if (auto memory = ReadMemoryStatus()) {
        // The integer division truncates to whole kilobytes before the value is converted to
        // double.
        physText = platform::ToQ(
            FormatFloat("#,###", static_cast<double>(memory->totalBytes / 1024)) + " kB");
        loadText = platform::ToQ(FormatPattern("%d %%", memory->loadPercent));
    }
    auto* memoryGrid = new QGridLayout;
    memoryGrid->addWidget(AddLabel(this, "Label1", "Physical memory available: "), 0, 0);
    memoryGrid->addWidget(AddLabel(this, "PhysMem", physText), 0, 1, Qt::AlignRight);
    memoryGrid->addWidget(AddLabel(this, "Label2", "Memory in Use:"), 1, 0);
    memoryGrid->addWidget(AddLabel(this, "FreeRes", loadText), 1, 1, Qt::AlignRight);

    // The link opens the program's own documentation.
    QString readme = QDir(QApplication::applicationDirPath()).absoluteFilePath("README.md");
    auto* link = AddLabel(this, "LinkLabel",
                          QString("<a href=\"%1\">Program documentation</a>")
                              .arg(QUrl::fromLocalFile(readme).toString()));
    // The interaction flags make the link clickable. openExternalLinks then hands the file URL to
    // the desktop's handler instead of only emitting linkActivated.
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setOpenExternalLinks(true);
    link->setAlignment(Qt::AlignCenter);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    // As the default button, OK is pressed by Enter and closes the dialog through accept.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* header = new QHBoxLayout;
    header->addWidget(image);
    auto* names = new QVBoxLayout;
    names->addWidget(name);
    names->addWidget(version);
    names->addWidget(title);
    // A stretch of 1 lets the name column take all the width left beside the logo.
    header->addLayout(names, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(12);
    layout->addLayout(memoryGrid);
    layout->addSpacing(8);
    layout->addWidget(link);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The dialog is fixed at its preferred height and at its preferred width, but never narrower
    // than 360 px.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void ShowAboutBox(QWidget* parent) {
    TAboutBox box(parent);
    platform::Dialogs().exec(box);
}

}  // namespace zelt

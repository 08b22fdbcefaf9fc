#include "mainwindow/MainForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/Application.h"
#include "common/ui/AboutBox.h"
#include "common/NumberText.h"
#include "model/ParameterCatalogue.h"
#include "mainwindow/SharedDialogs.h"
#include "model/Variable.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace zelt {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainForm");
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("MdiArea");
    setCentralWidget(mdiArea_);
    summary_ = new QLabel(mdiArea_->viewport());
    summary_->setObjectName("RecordingSummary");
    summary_->setMargin(24);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setStyleSheet("QLabel { color: #1f3a5f; font-size: 12pt; }");
    summary_->resize(900, 500);
    BuildMenus();
    resize(1100, 720);
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* open = file->addAction("&Open...", QKeySequence::Open, this, &TMainForm::FileOpen);
    open->setObjectName("FileOpenItem");
    fileSaveAsItem_ = file->addAction("Save &As...", this, &TMainForm::FileSaveAs);
    fileSaveAsItem_->setObjectName("FileSaveAsItem");
    fileSaveAsItem_->setEnabled(false);
    file->addSeparator();
    QAction* exit = file->addAction("E&xit", this, &TMainForm::FileExit);
    exit->setObjectName("FileExitItem");
    QMenu* help = menuBar()->addMenu("&Help");
    QAction* about = help->addAction("&About...", this, &TMainForm::AboutClick);
    about->setObjectName("About1");
}

void TMainForm::ShowRecordingSummary() {
    QString text = QString("<h2>%1</h2>").arg(platform::ToQ(Var.DataFileName).toHtmlEscaped());
    text += QString("<p>%1 beats, %2 samples of %3 s, duration %4 s</p>")
                .arg(Var.BeatCount())
                .arg(Var.ResampledCount)
                .arg(platform::ToQ(FixedText(Var.SampleStep, 1)))
                .arg(platform::ToQ(FixedText(Var.RecordDuration, 1)));
    text += "<table cellspacing=4>";
    for (int slot = 1; slot <= ParamCount; ++slot) {
        if (!Var.SlotPresent(slot)) continue;
        text += QString("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(ParamAbbrevs[Var.InputFormat][slot], platform::ToQ(AxisTitle(Var.InputFormat, slot)));
    }
    text += "</table>";
    summary_->setText(text);
    summary_->adjustSize();
}

void TMainForm::FileExit() {
    if (platform::ShowMessage(this, "Do you wish to exit?", platform::MsgIcon::Information,
                              platform::MsgButtons::YesNo) == platform::MsgResult::Yes)
        close();
}

void TMainForm::AboutClick() { ShowAboutBox(this); }

std::unique_ptr<TMainForm> CreateMainForm(const QStringList& arguments) {
    auto form = std::make_unique<TMainForm>();
    MainForm = form.get();
    form->FormCreate(arguments);
    CreateSharedDialogs(form.get());
    return form;
}

}  // namespace zelt

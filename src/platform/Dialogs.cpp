/*
 * Puts Qt behind the dialog seam: a provider object sits in a function-local static, Dialogs()
 * hands out whichever one is installed, and InstallDialogs swaps it. ShowMessage derives the title
 * from the icon and goes through the provider, and ShowUserError beeps through it first. The Qt
 * provider turns the enums into QMessageBox values and back. It runs open and save dialogs through
 * one shared routine that translates a FileRequest into a QFileDialog and reads the choice back
 * out.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace zelt::platform {

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Error:
            return QMessageBox::Critical;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
    }
    // The switch covers all four icons, so this is reached only for a value outside the enum.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return QMessageBox::Ok;
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Retry:
            return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// Any button not listed, Ok included, comes back as MsgResult::Ok.
MsgResult FromQt(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Retry:
            return MsgResult::Retry;
        default:
            return MsgResult::Ok;
    }
}

class QtDialogs final : public DialogProvider {
  public:
    MsgResult message(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                      MsgButtons buttons) override {
        // The texts keep their CR LF line breaks; the box shows them as plain line breaks.
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The box lives on the stack, and exec() blocks until the user picks a button.
        QMessageBox box(ToQtIcon(icon), title, shown, ToQtButtons(buttons), parent);
        return FromQt(box.exec());
    }

    std::optional<FileChoice> openFile(QWidget* parent, const FileRequest& request) override {
        return run(parent, request, QFileDialog::AcceptOpen);
    }

    std::optional<FileChoice> saveFile(QWidget* parent, const FileRequest& request) override {
        return run(parent, request, QFileDialog::AcceptSave);
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override {
        // QColorDialog returns an invalid colour when the user cancels, so validity is what
        // separates a choice from a cancel.
        const QColor chosen = QColorDialog::getColor(current, parent);
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    }

    std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                        const QString& folder) override {
        // An empty path is how Qt reports a cancelled folder dialog.
        const QString chosen = QFileDialog::getExistingDirectory(parent, caption, folder);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    }

    // The program's own dialogs go through the provider too, so a replacement provider can answer
    // them without showing a window.
    int exec(QDialog& dialog) override { return dialog.exec(); }

    void beep() override { QApplication::beep(); }

  private:
    static std::optional<FileChoice> run(QWidget* parent, const FileRequest& request,
                                         QFileDialog::AcceptMode mode) {
        QFileDialog dialog(parent, request.caption, request.folder);
        dialog.setAcceptMode(mode);
        // Open insists on an existing file, while save accepts any name, new files included.
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        dialog.setNameFilters(request.filters);
        // The request's index is 1-based. For example, filterIndex 2 with three filters selects
        // filters.at(1). An index outside 1..size leaves Qt's initial choice.
        if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
            dialog.selectNameFilter(request.filters.at(request.filterIndex - 1));
        if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        FileChoice choice;
        choice.path = dialog.selectedFiles().first();
        // indexOf gives -1 for a filter not in the request's list, which becomes 0 here and is
        // then raised to 1. The second filter gives index 1 and so filterIndex 2.
        choice.filterIndex =
            static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1;
        if (choice.filterIndex < 1) choice.filterIndex = 1;
        return choice;
    }
};

// Created on first use and kept until the program ends. Dialogs and InstallDialogs both reach the
// same slot, so a swap is seen everywhere at once.
std::unique_ptr<DialogProvider>& Current() {
    static std::unique_ptr<DialogProvider> provider = std::make_unique<QtDialogs>();
    return provider;
}

QString TitleFor(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Error:
            return QStringLiteral("Error");
        case MsgIcon::Warning:
            return QStringLiteral("Warning");
        case MsgIcon::Information:
            return QStringLiteral("Information");
        case MsgIcon::Question:
            return QStringLiteral("Confirm");
    }
    return {};
}

}  // namespace

// The reference points at the provider installed now. After InstallDialogs, that object belongs to
// whoever received it back.
DialogProvider& Dialogs() {
    return *Current();
}

std::unique_ptr<DialogProvider> InstallDialogs(std::unique_ptr<DialogProvider> provider) {
    // After the swap, `provider` holds the previous one, which is returned so the caller can
    // reinstall it later.
    std::swap(Current(), provider);
    return provider;
}

MsgResult ShowMessage(QWidget* parent, const QString& text, MsgIcon icon, MsgButtons buttons) {
    return Dialogs().message(parent, TitleFor(icon), text, icon, buttons);
}

void ShowUserError(QWidget* parent, const QString& text) {
    // The beep comes first because message() blocks until the box is closed.
    Dialogs().beep();
    ShowMessage(parent, text, MsgIcon::Error);
}

}  // namespace zelt::platform

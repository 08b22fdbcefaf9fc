// A stand-in for the dialog seam: answers each call from a script and records it.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Dialogs.h"

namespace zelt::testing {

struct RecordedMessage {
    QString title, text;
    platform::MsgIcon icon;
    platform::MsgButtons buttons;
};

class ScriptedDialogs final : public platform::DialogProvider {
  public:
    std::deque<platform::MsgResult> messageAnswers;  // default: Ok / Yes
    std::deque<std::optional<platform::FileChoice>> openAnswers;
    std::deque<std::optional<platform::FileChoice>> saveAnswers;
    std::deque<std::optional<QColor>> colourAnswers;   // default: cancelled
    std::deque<std::optional<QString>> folderAnswers;  // default: cancelled
    // Each answer may fill the dialog's fields and returns Accepted or Rejected.
    std::deque<std::function<int(QDialog&)>> execAnswers;
    // Runs while a message box is up, before it is answered: what the user sees then.
    std::function<void(const QString& text)> whileAsked;

    std::vector<RecordedMessage> messages;
    std::vector<platform::FileRequest> openRequests, saveRequests;
    std::vector<QColor> colourRequests;    // the colour each colour dialog opened on
    std::vector<QString> folderRequests;   // the folder each folder dialog opened on
    std::vector<QString> executedDialogs;  // objectName of each dialog run
    int beeps = 0;

    platform::MsgResult message(QWidget*, const QString& title, const QString& text,
                                platform::MsgIcon icon, platform::MsgButtons buttons) override {
        messages.push_back({title, text, icon, buttons});
        if (whileAsked) whileAsked(text);
        if (messageAnswers.empty())
            return buttons == platform::MsgButtons::YesNo ||
                           buttons == platform::MsgButtons::YesNoCancel
                       ? platform::MsgResult::Yes
                       : platform::MsgResult::Ok;
        auto answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    std::optional<platform::FileChoice> openFile(QWidget*,
                                                 const platform::FileRequest& r) override {
        openRequests.push_back(r);
        return take(openAnswers);
    }
    std::optional<platform::FileChoice> saveFile(QWidget*,
                                                 const platform::FileRequest& r) override {
        saveRequests.push_back(r);
        return take(saveAnswers);
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor& current) override {
        colourRequests.push_back(current);
        return take(colourAnswers);
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString& folder) override {
        folderRequests.push_back(folder);
        return take(folderAnswers);
    }
    int exec(QDialog& dialog) override {
        executedDialogs.push_back(dialog.objectName());
        if (execAnswers.empty()) return QDialog::Rejected;
        auto answer = execAnswers.front();
        execAnswers.pop_front();
        return answer(dialog);
    }
    void beep() override { ++beeps; }

  private:
    template <typename T>
    static std::optional<T> take(std::deque<std::optional<T>>& q) {
        if (q.empty()) return std::nullopt;
        auto answer = q.front();
        q.pop_front();
        return answer;
    }
};

// Installs a ScriptedDialogs for the lifetime of the guard.
class ScriptedDialogsGuard {
  public:
    ScriptedDialogsGuard() {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs_ = scripted.get();
        previous_ = platform::InstallDialogs(std::move(scripted));
    }
    ~ScriptedDialogsGuard() { platform::InstallDialogs(std::move(previous_)); }
    ScriptedDialogs& operator*() { return *dialogs_; }
    ScriptedDialogs* operator->() { return dialogs_; }

  private:
    ScriptedDialogs* dialogs_;
    std::unique_ptr<platform::DialogProvider> previous_;
};

}  // namespace zelt::testing

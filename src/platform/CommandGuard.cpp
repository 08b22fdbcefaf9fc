#include "platform/CommandGuard.h"

#include <QtGlobal>

#include "platform/ErrorBox.h"

namespace zelt::platform {

namespace {

EscapedErrorHook& Hook() {
    static EscapedErrorHook hook;
    return hook;
}

QString ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void ShowText(const QString& text) noexcept {
    try {
        ShowErrorBox(text);
    } catch (...) {
        // Nothing is left to show it with; the command has ended all the same.
        qCritical("%s", qUtf8Printable(text));
    }
}

}  // namespace

void ShowCommandError(const std::exception_ptr& error) noexcept {
    ShowText(ErrorText(error));
}

void ReportEscapedError(const std::exception_ptr& error) noexcept {
    const QString text = ErrorText(error);
    qCritical("Program fault: an error left its command: %s", qUtf8Printable(text));
    try {
        if (Hook()) Hook()(text);
    } catch (...) {
        // A watcher that fails must not keep the fault from being shown.
    }
    ShowText(text +
             QStringLiteral("\n\nProgram fault: this error left the command that raised it."));
}

EscapedErrorHook SetEscapedErrorHook(EscapedErrorHook hook) {
    std::swap(Hook(), hook);
    return hook;
}

}  // namespace zelt::platform

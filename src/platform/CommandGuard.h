// The one guard every command runs through (menu item, button, dialog step, chart mouse signal,
// event handler): an error the command throws is shown in the error box and goes no further,
// so no exception leaves a slot or an event handler; Qt's event dispatch does not support
// exceptions passing through it. The application object's catch is the last guard behind it
// and reports an error that reaches it as a fault of the program.
#pragma once

#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace zelt::platform {

// Shows the error of a command that failed in the error box; never throws.
void ShowCommandError(const std::exception_ptr& error) noexcept;

// Runs `command`; returns false when it failed, after its error was shown.
template <typename Command>
bool RunGuarded(Command&& command) noexcept {
    try {
        std::invoke(std::forward<Command>(command));
        return true;
    } catch (...) {
        ShowCommandError(std::current_exception());
        return false;
    }
}

// A slot that runs its command through the guard. It takes the arguments the command takes, so
// Qt passes a signal's arguments as it would to the command itself.
template <typename Command>
class GuardedCommand {
  public:
    explicit GuardedCommand(Command command) : command_(std::move(command)) {}

    template <typename... Args>
    requires std::invocable<Command&, Args...>
    void operator()(Args&&... args) {
        RunGuarded([&] { std::invoke(command_, std::forward<Args>(args)...); });
    }

  private:
    Command command_;
};

// A member function of an object, called as a command.
template <typename Object, typename Member>
struct MemberCommand {
    Object* object;
    Member member;

    template <typename... Args>
    requires std::invocable<Member, Object*, Args...>
    void operator()(Args&&... args) const {
        std::invoke(member, object, std::forward<Args>(args)...);
    }
};

// Guarded([this] { ... }) or Guarded(this, &Window::Click), to connect a signal to a command.
template <typename Command>
GuardedCommand<Command> Guarded(Command command) {
    return GuardedCommand<Command>(std::move(command));
}

template <typename Object, typename Member>
GuardedCommand<MemberCommand<Object, Member>> Guarded(Object* object, Member member) {
    return Guarded(MemberCommand<Object, Member>{object, member});
}

// The last guard: an error that reached the application's event dispatch, reported as a fault.
void ReportEscapedError(const std::exception_ptr& error) noexcept;

// Tests watch the last guard through this hook, called with the error's text each time it is
// reached; returns the hook it replaces.
using EscapedErrorHook = std::function<void(const QString& text)>;
EscapedErrorHook SetEscapedErrorHook(EscapedErrorHook hook);

}  // namespace zelt::platform

// The error box of the program: the text of an exception that reached a boundary, titled with
// the program's short name, with one OK button. The command guard shows a failed command's
// error through it; windows that catch inside a command call it too.
#pragma once

#include <QString>
#include <exception>

namespace zelt::platform {

void ShowErrorBox(const std::exception& error);
void ShowErrorBox(const QString& text);

}  // namespace zelt::platform

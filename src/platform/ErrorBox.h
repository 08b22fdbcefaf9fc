// The error box of the program: the text of an exception that reached a boundary, titled with
// the program's short name, with one OK button. The application object shows escaped
// exceptions through it; windows that catch at a boundary call it too.
#pragma once

#include <exception>

namespace zelt::platform {

void ShowErrorBox(const std::exception& error);

}  // namespace zelt::platform

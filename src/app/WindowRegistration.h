// The program's windows put together: every window folder's registration, run once at
// start-up before the main window is created (and by the test programs' main).
#pragma once

namespace zelt {

void RegisterAllWindows();

}  // namespace zelt

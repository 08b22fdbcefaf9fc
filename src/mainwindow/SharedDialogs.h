// The dialogs shared by every window: created once at start-up, alive until the end.
#pragma once

class QWidget;

namespace zelt {

void CreateSharedDialogs(QWidget* owner);

}  // namespace zelt

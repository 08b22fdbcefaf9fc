// The value panel beside the charts: in a scroll area at the right of the window, as wide as
// its values need up to a share of the window, as high as the room below the tool bar.
#include "analysis/ui/AnalysisFrame.h"

#include "platform/PanelScrollArea.h"

namespace zelt {

namespace {

// The value panel's area takes at most this part of the window's width, so the charts keep at
// least three quarters of the width they have beside ordinary values.
constexpr int kValuePanelShare = 4;

}  // namespace

int TAnalysisFrame::ValuePanelContentHeight() const {
    return platform::ContentHeight(*Panel3);
}

int TAnalysisFrame::PlaceValuePanel(int top, int room) {
    if (!valuePanelArea_) {
        valuePanelArea_ = new platform::PanelScrollArea(*Panel3, client_);
        valuePanelArea_->setObjectName("Panel3Area");
        valuePanelArea_->show();
    }
    const QSize content(Panel3->width(), ValuePanelContentHeight());
    const int width = valuePanelArea_->WidthFor(content, room, client_->width() / kValuePanelShare);
    valuePanelArea_->Place({client_->width() - width, top, width, room}, content);
    return width;
}

}  // namespace zelt

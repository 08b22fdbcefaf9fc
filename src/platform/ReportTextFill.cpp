/*
 * Copies each label's caption and each memo's lines from the core's texts into the layout,
 * converting the strings with ToQ.
 */
#include "platform/ReportTextFill.h"

#include "platform/QtText.h"
#include "platform/ReportLayout.h"

namespace zelt::platform {

void ApplyReportTexts(const AnalysisReportTexts& texts, ReportLayout& layout) {
    for (const auto& [name, caption] : texts.labels) layout.label(ToQ(name)).text = ToQ(caption);
    for (const auto& [name, lines] : texts.memos) {
        QStringList& memoLines = layout.memo(ToQ(name)).lines;
        // The memo is cleared first, so it holds only the new lines and none from an earlier fill.
        memoLines.clear();
        for (const std::string& line : lines) memoLines << ToQ(line);
    }
}

}  // namespace zelt::platform

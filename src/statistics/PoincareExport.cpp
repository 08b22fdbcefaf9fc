/*
 * Builds the Poincare text export as one string and writes it to disk. PoincareExportText writes a
 * title and range header unless the layout is the headerless one, then one block per graph, with
 * two blank lines between them. Each block starts with a heading line of the parameter's name in
 * capitals and its unit (left out in the headerless layout) and a blank line. It then holds either
 * one line per index or one line per beat pair. WritePoincareExport hands the finished text to
 * WriteFileAtomic in a single call.
 */
#include "statistics/PoincareExport.h"

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/TextRoutines.h"

namespace zelt {

namespace {

// Blank lines hold two spaces rather than nothing, in every layout.
const std::string kBlankLine = "  ";
constexpr int kPairDecimals = 3;

// One line per caption: the padded export label with the abbreviation put in, the caption, and two
// spaces and the unit only where the index has one.
void AddIndexLines(const PoincareExportGraph& graph, std::string& text) {
    for (std::size_t k = 0; k < graph.texts.captions.size(); ++k) {
        const auto index = static_cast<PoincareIndex>(k);
        text += PoincareExportLabel(index, graph.texts.parameter.abbreviation);
        text += graph.texts.captions[k];
        const std::string unit = PoincareIndexUnit(index, graph.texts.parameter.unit);
        if (!unit.empty()) text += "  " + unit;
        text += '\n';
    }
}

// Every pair of the range, also those the chart leaves out.
void AddPairLines(const PoincareExportGraph& graph, std::string& text) {
    // Written as n + 1 < size so an empty span gives no lines instead of wrapping; 5 beats give 4
    // lines, each x[n] and x[n+1] with three decimals.
    for (std::size_t n = 0; n + 1 < graph.beats.size(); ++n) {
        text += FixedText(graph.beats[n], kPairDecimals);
        text += ' ';
        text += FixedText(graph.beats[n + 1], kPairDecimals);
        text += '\n';
    }
}

void AddLine(const std::string& line, std::string& text) {
    text += line;
    text += '\n';
}

void AddBlock(const PoincareExportGraph& graph, PoincareExportLayout layout, std::string& text) {
    if (layout != PoincareExportLayout::PairsNoHeader)
        AddLine(StrUpperCase(graph.texts.parameter.name) + " (" + graph.texts.parameter.unit + ")",
                text);
    AddLine(kBlankLine, text);
    if (layout == PoincareExportLayout::Indices)
        AddIndexLines(graph, text);
    else
        AddPairLines(graph, text);
}

}  // namespace

std::string PoincareExportText(const PoincareExportData& data, PoincareExportLayout layout) {
    std::string text;
    // Each pair line takes about 16 characters.
    text.reserve(256 + 20 * (data.graphs[0].beats.size() + data.graphs[1].beats.size()));
    if (layout != PoincareExportLayout::PairsNoHeader) {
        AddLine("POINCARE ANALYSIS", text);
        AddLine("of " + StrUpperCase(data.fileName) + " from " + FloatToStr(data.rangeStart) +
                    " to " + FloatToStr(data.rangeEndClamped) + " " + "s",
                text);
        AddLine(kBlankLine, text);
        AddLine(kBlankLine, text);
    }
    // Both graphs are always written, graph 1 first.
    AddBlock(data.graphs[0], layout, text);
    AddLine(kBlankLine, text);
    AddLine(kBlankLine, text);
    AddBlock(data.graphs[1], layout, text);
    return text;
}

void WritePoincareExport(const std::string& path, const PoincareExportData& data,
                         PoincareExportLayout layout) {
    WriteFileAtomic(path, PoincareExportText(data, layout));
}

}  // namespace zelt

/*
 * Describes the display preferences as one constant table of entries, each giving a page number, a
 * control's object name, a display-set slot, a kind and a label. The table also carries page
 * captions and the item lists for gradient-direction and brush-pattern controls. PreferencePage
 * returns one page's entries as a contiguous sub-span, which works only because the table keeps
 * the entries of each page together. Within a page, entries come in table order, not slot order;
 * for example, the FFT page lists slot 77 before 86 and 96. The spans point into static arrays and
 * stay valid for the whole run of the program.
 */
#include "model/PreferencePages.h"

#include <algorithm>

namespace zelt {

namespace {

using enum PreferenceKind;

// Sorted by page. The System page (4) holds no display-set slot and the Data Editor page (10)
// is never shown, so neither has entries.
constexpr PreferenceEntry kPreferenceEntries[] = {
    // Time Diagram
    {1, "Edit1", 0, Colour, "&Plot"},
    {1, "Edit2", 1, Colour, "Pa&nel"},
    {1, "Edit3", 2, Colour, "Plot&Back"},
    {1, "Edit4", 3, Colour, "&Grid"},
    {1, "Edit5", 4, Colour, "&Axis"},
    {1, "Edit7", 6, Colour, "Marker1"},
    {1, "Edit8", 7, Colour, "Marker2"},
    {1, "Edit9", 8, Colour, "&Cursor"},
    {1, "CheckBox1", 9, Check, "No B&ack"},
    {1, "CheckBox2", 10, Check, "Gradient &Visible"},
    {1, "Edit18", 17, Colour, "Segment"},
    {1, "ComboBox1", 45, Direction, "Direction:"},
    {1, "CheckDebelina", 46, Check, "Wider Pen"},
    {1, "Edit48", 47, Colour, "End Color"},
    // Statistics
    {2, "SPanelEdit", 19, Colour, "Panel"},
    {2, "SGridEdit", 20, Colour, "Subtitles Back"},
    {2, "STitleEdit", 21, Colour, "Title"},
    {2, "SResults1Edit", 22, Colour, "Results"},
    // Segmented Statistics
    {3, "CheckSGWP", 38, Check, "Wider Lines"},
    {3, "CheckSGNB", 39, Check, "No B&ack"},
    {3, "CheckSGGV", 40, Check, "Gradient &Visible"},
    {3, "Edit102", 101, Colour, "Plot&Back"},
    {3, "Edit103", 102, Colour, "Pa&nel"},
    {3, "Edit104", 103, Colour, "End Color"},
    {3, "ComboSGGrad", 104, Direction, "Direction:"},
    {3, "Edit106", 105, Colour, "m"},
    {3, "Edit107", 106, Colour, "m + std"},
    {3, "Edit108", 107, Colour, "m +/- std"},
    {3, "Edit109", 108, Colour, "Time D."},
    {3, "Edit110", 109, Colour, "Segment"},
    {3, "Edit111", 110, Colour, "&Cursor"},
    {3, "Edit112", 111, Colour, "&Grid"},
    {3, "Edit113", 112, Colour, "&Axis"},
    {3, "Edit114", 113, Colour, "&Title"},
    {3, "Edit116", 115, Colour, "&std"},
    // Histogram
    {5, "Edit147", 146, Colour, "Plot&Back"},
    {5, "Edit148", 147, Colour, "Pa&nel"},
    {5, "Edit149", 148, Colour, "End Color"},
    {5, "Edit150", 149, Colour, "Bar Plot"},
    {5, "Edit151", 150, Colour, "Line Plot"},
    {5, "Edit152", 151, Colour, "Gauss"},
    {5, "Edit153", 152, Colour, "Stat."},
    {5, "Edit154", 153, Colour, "&Cursor"},
    {5, "Edit155", 154, Colour, "&Grid"},
    {5, "Edit156", 155, Colour, "&Axis"},
    {5, "Edit157", 156, Colour, "&Title"},
    {5, "ComboHGrad", 157, Direction, "Direction:"},
    {5, "CheckHNB", 158, Check, "No B&ack"},
    {5, "CheckHGV", 159, Check, "Gradient &Visible"},
    {5, "CheckHWP", 160, Check, "Wider Plot Line"},
    {5, "CheckRG", 161, Check, "Rect. Gradient"},
    {5, "CheckPV", 162, Check, "Stairs"},
    {5, "CheckHWG", 163, Check, "Wider Gauss Line"},
    {5, "ComboPattern", 164, Pattern, ""},
    // FFT
    {6, "Edit78", 77, Colour, "Line Plot"},
    {6, "Edit87", 86, Colour, "Bar Plot"},
    {6, "Edit97", 96, Colour, "Smooth"},
    {6, "Edit80", 79, Colour, "Plot&Back"},
    {6, "Edit79", 78, Colour, "Pa&nel"},
    {6, "Edit86", 85, Colour, "End Color"},
    {6, "Edit81", 80, Colour, "&Grid"},
    {6, "Edit82", 81, Colour, "&Axis"},
    {6, "Edit83", 82, Colour, "&Title"},
    {6, "Edit92", 91, Colour, "Foot"},
    {6, "Edit84", 83, Colour, "&Cursor"},
    {6, "Edit46", 14, Colour, "ULF"},
    {6, "Edit88", 87, Colour, "VLF"},
    {6, "Edit89", 88, Colour, "LF"},
    {6, "Edit90", 89, Colour, "HF"},
    {6, "Edit47", 15, Colour, "VHF"},
    {6, "CheckFNB", 92, Check, "No B&ack"},
    {6, "CheckFGV", 93, Check, "Gradient &Visible"},
    {6, "CheckFWP", 94, Check, "Wider Plot Line"},
    {6, "CheckFWS", 97, Check, "Wider Smooth Line"},
    {6, "ComboFGrad", 95, Direction, "Direction:"},
    {6, "ComboArea0", 30, Pattern, "ULF"},
    {6, "ComboArea1", 170, Pattern, "VLF"},
    {6, "ComboArea2", 171, Pattern, "LF"},
    {6, "ComboArea3", 172, Pattern, "HF"},
    {6, "ComboArea4", 24, Pattern, "VHF"},
    // Trend
    {7, "Edit117", 116, Colour, "Plot&Back"},
    {7, "Edit118", 117, Colour, "Pa&nel"},
    {7, "Edit119", 118, Colour, "End Color"},
    {7, "Edit120", 119, Colour, "Trend"},
    {7, "Edit121", 120, Colour, "Sg. Trend"},
    {7, "Edit122", 121, Colour, "Time D."},
    {7, "Edit123", 122, Colour, "Segment"},
    {7, "Edit124", 123, Colour, "&Cursor"},
    {7, "Edit125", 124, Colour, "&Grid"},
    {7, "Edit126", 125, Colour, "&Axis"},
    {7, "Edit127", 126, Colour, "&Title"},
    {7, "ComboTGrad", 127, Direction, "Direction:"},
    {7, "CheckTNB", 128, Check, "No B&ack"},
    {7, "CheckTGV", 129, Check, "Gradient &Visible"},
    {7, "CheckTWP", 130, Check, "Wider Plot Line"},
    {7, "Edit140", 139, Colour, "Zoomed"},
    // AR Spectrum
    {8, "Edit10", 197, Colour, "Line Plot"},
    {8, "Edit17", 206, Colour, "Plot&Back"},
    {8, "Edit14", 207, Colour, "Pa&nel"},
    {8, "Edit21", 208, Colour, "End Color"},
    {8, "Edit11", 203, Colour, "&Grid"},
    {8, "Edit12", 204, Colour, "&Axis"},
    {8, "Edit24", 198, Colour, "Foot"},
    {8, "Edit19", 202, Colour, "&Cursor"},
    {8, "Edit16", 16, Colour, "ULF"},
    {8, "Edit20", 199, Colour, "VLF"},
    {8, "Edit22", 200, Colour, "LF"},
    {8, "Edit44", 201, Colour, "HF"},
    {8, "Edit45", 18, Colour, "VHF"},
    {8, "CheckARNB", 209, Check, "No B&ack"},
    {8, "CheckARGV", 210, Check, "Gradient &Visible"},
    {8, "CheckARWP", 211, Check, "Wider Plot Line"},
    {8, "ComboARGrad", 215, Direction, "Direction:"},
    {8, "ComboArea0AR", 41, Pattern, "ULF"},
    {8, "ComboArea1AR", 212, Pattern, "VLF"},
    {8, "ComboArea2AR", 213, Pattern, "LF"},
    {8, "ComboArea3AR", 214, Pattern, "HF"},
    {8, "ComboArea4AR", 29, Pattern, "VHF"},
    // Scatterogram
    {9, "Edit28", 50, Colour, "Plot&Back"},
    {9, "Edit25", 51, Colour, "Pa&nel"},
    {9, "Edit30", 52, Colour, "End Color"},
    {9, "Edit26", 53, Colour, "Points"},
    {9, "Edit6", 54, Colour, "Trend"},
    {9, "Edit29", 55, Colour, "&Cursor"},
    {9, "Edit13", 56, Colour, "&Grid"},
    {9, "Edit15", 57, Colour, "&Axis"},
    {9, "CombosGrad1", 58, Direction, "Direction:"},
    {9, "CheckBox3", 59, Check, "No B&ack"},
    {9, "CheckBox4", 60, Check, "Gradient &Visible"},
    {9, "CheckBox5", 61, Check, "Wider Trend Line"},
    {9, "Edit23", 63, Colour, "P. Border"},
    {9, "Edit31", 64, Colour, "SD1"},
    {9, "Edit32", 65, Colour, "SD2"},
    {9, "CheckBox6", 66, Check, "Wider SD Line"},
    {9, "Edit33", 67, Colour, "Ellipse"},
    {9, "CheckBox7", 68, Check, "Wider Ellipse Line"},
};

// Indexed by page minus 1, so page 1 is "Time Diagram" and page 10 is "Data Editor"; the count
// must stay equal to kPreferencePageCount.
constexpr const char* kPageCaptions[kPreferencePageCount] = {
    "Time Diagram", "Statistics", "Segmented Statistics", "System",       "Histogram",
    "FFT",          "Trend",      "AR Spectrum",          "Scatterogram", "Data Editor",
};

// The items offered by every Direction-kind control, in list order.
constexpr const char* kGradientDirections[] = {
    "Top Bottom",  "Bottom Top",    "Left Right",       "Right Left",
    "From Center", "From Top Left", "From Bottom Left",
};

// The items offered by every Pattern-kind control, in list order.
constexpr const char* kBrushPatterns[] = {
    "Solid",    "None",           "Horizontal", "Vertical",
    "Diagonal", "Back. Diagonal", "Cross",      "Diagonal Cross",
};

}  // namespace

// The whole table, pages in ascending order.
std::span<const PreferenceEntry> PreferenceEntries() {
    return kPreferenceEntries;
}

// Finds the first entry of the page, then the first entry after it that belongs to another page. A
// page without entries, such as 4 or 10, gives first == last == end and so an empty span; page 2
// gives its four Statistics entries.
std::span<const PreferenceEntry> PreferencePage(int page) {
    const std::span<const PreferenceEntry> all = PreferenceEntries();
    const auto first = std::find_if(all.begin(), all.end(),
                                    [page](const PreferenceEntry& e) { return e.page == page; });
    // The search starts at first, so only the first run of the page is returned; an entry for the
    // same page placed elsewhere would be left out.
    const auto last =
        std::find_if(first, all.end(), [page](const PreferenceEntry& e) { return e.page != page; });
    // Builds the sub-span from the two contiguous iterators.
    return {first, last};
}

const char* PreferencePageCaption(int page) {
    // Any page outside 1..kPreferencePageCount, such as 0, gives "" instead of indexing the array.
    return page >= 1 && page <= kPreferencePageCount ? kPageCaptions[page - 1] : "";
}

// A view over the static direction names, never copied.
std::span<const char* const> GradientDirectionItems() {
    return kGradientDirections;
}

// A view over the static pattern names, never copied.
std::span<const char* const> BrushPatternItems() {
    return kBrushPatterns;
}

}  // namespace zelt

/*
 * Checks report layouts and their pagination. ReportLayout gives paper sizes and reads texts and
 * items back by name; Paginate splits the bands into pages of BandSlice entries, each placing the
 * part of a band between its from and to offsets at pageTop on a page. The fixtures build
 * stretching memos under page headers, footers, titles and column headings, and the tests check
 * that each memo line prints once, in order and inside the body of its page, with headers, footers
 * and headings repeated as the flags and the room require.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gui_support/ReportSample.h"
#include "platform/ReportLayout.h"
#include "platform/ReportPages.h"

namespace zelt::platform {
namespace {

using testing::BuildSampleReport;

TEST(ReportLayout, PaperSizesInMillimetres) {
    struct Case {
        PaperSize paper;
        PaperOrientation orientation;
        QSizeF size;
    };
    const std::vector<Case> cases = {
        {PaperSize::A4, PaperOrientation::Portrait, {210.0, 297.0}},
        {PaperSize::A4, PaperOrientation::Landscape, {297.0, 210.0}},
        {PaperSize::Letter, PaperOrientation::Portrait, {215.9, 279.4}},
        {PaperSize::Letter, PaperOrientation::Landscape, {279.4, 215.9}},
    };
    for (const Case& c : cases) {
        // With these margins the band width is the paper width less 35 mm, e.g. 210 − 35 = 175 mm
        // on A4 portrait, so it takes off the 20 and 15 mm margins.
        ReportLayout layout(c.paper, c.orientation);
        layout.margins = {20.0, 15.0, 15.0, 21.5};
        EXPECT_EQ(layout.paperSizeMm(), c.size);
        EXPECT_DOUBLE_EQ(layout.bandWidthMm(), c.size.width() - 35.0);
    }
}

TEST(ReportLayout, TextsReadBackWithoutPainting) {
    auto layout = BuildSampleReport(PaperSize::Letter, PaperOrientation::Portrait);
    // The label and memo are changed before reading, so texts() must return current values: the
    // new memo line appears and "Jane Sample" is expected to be gone.
    layout->label("QRLabel2").text = "RECORD.OUT";
    layout->memo("QRMemo2").lines.clear();
    layout->memo("QRMemo2").lines << "Another Patient";

    EXPECT_EQ(layout->label("QRLabel1").text, "Time Diagrams");
    EXPECT_EQ(layout->label("QRtmax").text, "  1799.500");
    EXPECT_EQ(layout->memo("QRMemo1").lines, testing::kSampleLabelLines);
    const QStringList texts = layout->texts();
    EXPECT_TRUE(texts.contains("RECORD.OUT"));
    EXPECT_TRUE(texts.contains("Another Patient"));
    EXPECT_FALSE(texts.contains("Jane Sample"));
    EXPECT_TRUE(texts.contains("Physitian:"));
    // Texts come band by band in item order.
    EXPECT_LT(texts.indexOf("velmora"), texts.indexOf("Physitian:"));

    // A hidden label's text is left out of texts().
    layout->label("QRLabel1").visible = false;
    EXPECT_FALSE(layout->texts().contains("Time Diagrams"));
}

TEST(ReportLayout, ItemsAreFoundByNameAndKind) {
    auto layout = BuildSampleReport(PaperSize::A4, PaperOrientation::Portrait);
    // find<T> matches both name and kind and returns null on either mismatch, while memo() throws
    // std::logic_error for an unknown name.
    EXPECT_NE(layout->find<ReportChart>("QRChart1"), nullptr);
    EXPECT_NE(layout->find<ReportChart>("QRChart1")->content(), nullptr);
    EXPECT_EQ(layout->find<ReportLabel>("QRChart1"), nullptr);  // a chart, not a label
    EXPECT_EQ(layout->find<ReportMemo>("QRMemo99"), nullptr);
    EXPECT_THROW(layout->memo("QRMemo99"), std::logic_error);
}

TEST(ReportPages, SampleFitsOnePageWithHeaderAndFooter) {
    for (auto paper : {PaperSize::A4, PaperSize::Letter})
        for (auto orientation : {PaperOrientation::Portrait, PaperOrientation::Landscape}) {
            auto layout = BuildSampleReport(paper, orientation);
            const auto pages = Paginate(*layout);
            ASSERT_EQ(pages.size(), 1u);
            // Each of the three slices must start at or below the top margin and end at or above
            // the bottom margin, with 1e-9 mm of slack for rounding in the sums.
            ASSERT_EQ(pages[0].slices.size(), 3u);
            for (const BandSlice& slice : pages[0].slices) {
                EXPECT_GE(slice.pageTop, layout->margins.top - 1e-9);
                EXPECT_LE(slice.pageTop + slice.to - slice.from,
                          layout->paperSizeMm().height() - layout->margins.bottom + 1e-9);
            }
        }
}

class LongMemo : public ::testing::Test {
  protected:
    // A4 portrait with a 20 mm header, a 10 mm footer and a 30 mm detail band whose 20 mm memo
    // holds 200 fixed-font lines, far more than one page can take.
    LongMemo() : layout(PaperSize::A4, PaperOrientation::Portrait) {
        layout.margins = {20, 15, 15, 15};
        header = &layout.addBand(BandKind::PageHeader, 20);
        header->add<ReportLabel>("QRLabel1", {0, 0, 100, 8}).text = "Segmented Statistics";
        footer = &layout.addBand(BandKind::PageFooter, 10);
        footer->add<ReportSysData>("QRSysData1", {0, 2, 60, 4});
        ReportBand& detail = layout.addBand(BandKind::Detail, 30);
        detail.add<ReportLabel>("QRLabel3", {0, 0, 50, 5}).text = "No.";
        memo = &detail.add<ReportMemo>("QRMemo1", {0, 6, 170, 20});
        memo->font = ReportFont::Fixed(10);
        for (int line = 1; line <= 200; ++line) memo->lines << QString("%1").arg(line, 3);
    }

    // Which page prints each memo line, and where on the page it lands.
    std::map<int, int> linePages(const std::vector<ReportPage>& pages) {
        // Each printed memo line whose top falls inside a detail slice is given that slice's page;
        // a line found twice fails, as does a line whose bottom lands past the top of the footer.
        std::map<int, int> result;
        const double lineHeight = LineHeightMm(memo->font);
        const double bodyBottom =
            layout.paperSizeMm().height() - layout.margins.bottom - footer->height;
        for (size_t page = 0; page < pages.size(); ++page)
            for (const BandSlice& slice : pages[page].slices) {
                if (slice.band->kind() != BandKind::Detail) continue;
                for (int line = 0; line < PrintedLineCount(*memo); ++line) {
                    const double top = MemoLineTopMm(*memo, line);
                    if (!slice.holds(top)) continue;
                    EXPECT_FALSE(result.count(line)) << "line " << line << " printed twice";
                    result[line] = static_cast<int>(page);
                    EXPECT_LE(slice.pageTop + top - slice.from + lineHeight, bodyBottom + 1e-6);
                }
            }
        return result;
    }

    ReportLayout layout;
    ReportBand* header = nullptr;
    ReportBand* footer = nullptr;
    ReportMemo* memo = nullptr;
};

TEST_F(LongMemo, StretchingMemoContinuesOnNextPagesBetweenLines) {
    // All 200 lines print once, from the first page to the last, and page numbers never fall from
    // one line to the next.
    const auto pages = Paginate(layout);
    ASSERT_GE(pages.size(), 3u);
    const auto printed = linePages(pages);
    ASSERT_EQ(printed.size(), 200u);
    EXPECT_EQ(printed.at(0), 0);
    EXPECT_EQ(printed.at(199), static_cast<int>(pages.size()) - 1);
    for (int line = 1; line < 200; ++line) EXPECT_GE(printed.at(line), printed.at(line - 1));
    // Header and footer on every page.
    for (const ReportPage& page : pages) {
        int headers = 0, footers = 0;
        for (const BandSlice& slice : page.slices) {
            headers += slice.band == header;
            footers += slice.band == footer;
        }
        EXPECT_EQ(headers, 1);
        EXPECT_EQ(footers, 1);
    }
}

TEST_F(LongMemo, HeaderOnlyAfterFirstPageAndFooterOnlyBeforeLast) {
    // With both flags off the first page loses its header and the last its footer, while the first
    // keeps its footer and the last its header.
    layout.headerOnFirstPage = false;
    layout.footerOnLastPage = false;
    const auto pages = Paginate(layout);
    ASSERT_GE(pages.size(), 2u);
    auto has = [](const ReportPage& page, const ReportBand* band) {
        for (const BandSlice& slice : page.slices)
            if (slice.band == band) return true;
        return false;
    };
    EXPECT_FALSE(has(pages.front(), header));
    EXPECT_TRUE(has(pages.front(), footer));
    EXPECT_TRUE(has(pages.back(), header));
    EXPECT_FALSE(has(pages.back(), footer));
    // The first page's body starts at the top margin when it has no header.
    for (const BandSlice& slice : pages.front().slices)
        if (slice.band->kind() == BandKind::Detail) EXPECT_DOUBLE_EQ(slice.pageTop, 15.0);
    EXPECT_EQ(linePages(pages).size(), 200u);
}

TEST_F(LongMemo, FixedMemoLeavesOutLinesBelowItsRectangle) {
    // Without stretching, only floor(20 / line height) lines fit the 20 mm memo, and the band
    // stays at its 30 mm.
    memo->autoStretch = false;
    const auto pages = Paginate(layout);
    EXPECT_EQ(pages.size(), 1u);
    const int fitting = static_cast<int>(20 / LineHeightMm(memo->font));
    EXPECT_EQ(PrintedLineCount(*memo), fitting);
    EXPECT_DOUBLE_EQ(StretchedHeightMm(*pages[0].slices[0].band), 30.0);
}

// A table on A4 below a 20 mm page header and above a 10 mm footer: a title band of
// `titleHeight` mm, the column headings (8 mm) and a stretching memo of `rowCount` rows.
struct HeadedTable {
    // The 297 mm of A4 less the 15 mm top and bottom margins, the 20 mm header and the 10 mm
    // footer leaves 237 mm.
    static constexpr double kBodyHeight = 297 - 15 - 15 - 20 - 10;  // between header and footer
    static constexpr double kHeadingHeight = 8;

    // The detail band starts at 10 mm with a 10 mm memo that must stretch to hold rowCount
    // numbered lines.
    explicit HeadedTable(double titleHeight, int rowCount = 200)
        : layout(PaperSize::A4, PaperOrientation::Portrait) {
        layout.margins = {20, 15, 15, 15};
        layout.addBand(BandKind::PageHeader, 20);
        layout.addBand(BandKind::PageFooter, 10);
        layout.addBand(BandKind::Title, titleHeight);
        headings = &layout.addBand(BandKind::ColumnHeader, kHeadingHeight);
        headings->add<ReportLabel>("QRColumn1", {0, 2, 30, 5}).text = "Mean";
        ReportBand& rows = layout.addBand(BandKind::Detail, 10);
        memo = &rows.add<ReportMemo>("QRMemo1", {0, 0, 170, 10});
        memo->font = ReportFont::Fixed(10);
        for (int line = 1; line <= rowCount; ++line) memo->lines << QString::number(line);
    }

    // The rows of the table printed on each page, and whether the headings stand right above
    // them there.
    std::vector<int> rowsByPage(const std::vector<ReportPage>& pages) const {
        std::vector<int> counts;
        for (const ReportPage& page : pages) {
            int rows = 0;
            const BandSlice* heads = nullptr;
            for (const BandSlice& slice : page.slices) {
                if (slice.band == headings) heads = &slice;
                if (slice.band->kind() != BandKind::Detail) continue;
                // A detail slice must sit exactly 8 mm below a headings slice earlier on the same
                // page, so rows never appear without the headings right above them.
                EXPECT_TRUE(heads && slice.pageTop == heads->pageTop + kHeadingHeight);
                for (int line = 0; line < memo->lines.size(); ++line)
                    rows += slice.holds(MemoLineTopMm(*memo, line));
            }
            counts.push_back(rows);
        }
        return counts;
    }

    ReportLayout layout;
    ReportBand* headings = nullptr;
    ReportMemo* memo = nullptr;
};

// The headings head every page the table runs over, right below the page header, and the rows
// follow them; headings that would be left alone at the foot of a page move to the next.
TEST(ReportPages, ColumnHeadingsHeadEveryPageOfTheTable) {
    struct Case {
        const char* name;
        double titleHeight;
        bool headingsOnFirstPage;
    };
    const double bodyHeight = HeadedTable::kBodyHeight;
    // The second title leaves 8.5 mm, room for the 8 mm headings but not for a row under them, so
    // both are expected to start on the next page.
    for (const Case& c :
         {Case{"below a short title", 20, true},
          Case{"after a title leaving room for the headings alone", bodyHeight - 8.5, false}}) {
        SCOPED_TRACE(c.name);
        HeadedTable table(c.titleHeight);
        const auto pages = Paginate(table.layout);
        ASSERT_GE(pages.size(), 3u);
        int printedRows = 0;
        for (size_t page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE(page);
            std::vector<const BandSlice*> heads, rows;
            for (const BandSlice& slice : pages[page].slices) {
                if (slice.band == table.headings) heads.push_back(&slice);
                if (slice.band->kind() == BandKind::Detail) rows.push_back(&slice);
            }
            if (page == 0 && !c.headingsOnFirstPage) {
                EXPECT_TRUE(heads.empty());
                EXPECT_TRUE(rows.empty());
                continue;
            }
            ASSERT_EQ(heads.size(), 1u);
            ASSERT_EQ(rows.size(), 1u);
            // On later pages the headings start at 35 mm, the 15 mm top margin plus the 20 mm
            // header.
            if (page > 0) EXPECT_DOUBLE_EQ(heads[0]->pageTop, 15.0 + 20.0);
            EXPECT_DOUBLE_EQ(rows[0]->pageTop, heads[0]->pageTop + 8);
            for (int line = 0; line < 200; ++line)
                printedRows += rows[0]->holds(MemoLineTopMm(*table.memo, line));
        }
        EXPECT_EQ(printedRows, 200);
    }
}

// A table too long for the room under the title moves whole to the next page only when it fits
// there whole, below the page header and the headings repeated there; a table that would not fit
// there either starts under the title at once. So a table just longer than a page never leaves
// the first page with its title alone.
TEST(ReportPages, ATableMovesToTheNextPageOnlyWhenItFitsThereBelowItsHeadings) {
    const double titleHeight = 20;
    const double lineHeight = LineHeightMm(ReportFont::Fixed(10));
    // Rows that fit a given room, rounded down; the 1e-9 keeps a room that is an exact multiple of
    // the line height from losing a row to rounding error.
    const auto rowsIn = [&](double room) { return static_cast<int>(room / lineHeight + 1e-9); };
    // Under the 20 mm title the rows get 237 − 20 − 8 = 209 mm; a later page gives them 237 − 8 =
    // 229 mm.
    const int underTitle =
        rowsIn(HeadedTable::kBodyHeight - titleHeight - HeadedTable::kHeadingHeight);
    const int fullPage = rowsIn(HeadedTable::kBodyHeight - HeadedTable::kHeadingHeight);
    // Rows that would fill a page only if its headings took no room.
    const int withoutHeadings = rowsIn(HeadedTable::kBodyHeight);
    // The sweep must include row counts above fullPage that would fit only if the headings took no
    // room; those must not move.
    ASSERT_GT(withoutHeadings, fullPage + 1);
    for (int rows = fullPage - 2; rows <= withoutHeadings + 2; ++rows) {
        SCOPED_TRACE(rows);
        HeadedTable table(titleHeight, rows);
        // Up to fullPage rows the table leaves the first page with just its title and prints whole
        // on the second; beyond that it fills the room under the title with underTitle rows and
        // puts the rest on the next page.
        const std::vector<int> expected = rows <= fullPage
                                              ? std::vector<int>{0, rows}
                                              : std::vector<int>{underTitle, rows - underTitle};
        EXPECT_EQ(table.rowsByPage(Paginate(table.layout)), expected);
    }
}

}  // namespace
}  // namespace zelt::platform

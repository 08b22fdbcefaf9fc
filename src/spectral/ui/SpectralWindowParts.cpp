/*
 * Builds the parts both spectrum windows share: their frame traits with one printable report,
 * tool-button pictures, value-panel labels and ratio rows, the floating band tables, band-area
 * looks, the dialog retry loop and table dragging. Every function is free and keeps no state; only
 * BandGridDrag remembers something between events, namely the table that was pressed and the last
 * global mouse point. A band table is created hidden by MakeBandGrid, filled and sized by
 * ShowBandGrid, and placed by PlaceBandGrid, which centres it using the size ShowBandGrid gave it,
 * so placing it before filling it uses a stale size.
 */
#include "spectral/ui/SpectralWindowParts.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ParameterCatalogue.h"
#include "platform/Chart.h"
#include "platform/ChartSeries.h"
#include "platform/ChartTypes.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "platform/WrappingLabel.h"

namespace zelt {

// Only the kind, names, settings page, report title and layouts come from the caller. The chart
// count of 2, the report's file-name label and both print commands are fixed here, and `reports`
// holds this single report.
AnalysisWindowTraits SpectralWindowTraits(Launcher kind, const char* formName, const char* caption,
                                          int settingsPage, std::string reportTitle,
                                          const ReportLayoutPair& layouts) {
    AnalysisWindowTraits traits;
    traits.kind = kind;
    traits.formName = formName;
    traits.caption = caption;
    traits.settingsPage = settingsPage;
    traits.chartCount = 2;
    AnalysisReport report;
    report.title = std::move(reportTitle);
    report.fileNameLabel = "QRLabel3";
    report.layouts = layouts;
    report.print = {"sbprintt", "Print", "PrintForm1", "&Print", "Ctrl+P"};
    report.preview = {"sbPreview", "Print Preview", "FilePrintItem", "Print Pre&view", ""};
    traits.reports = {report};
    return traits;
}

void SetChecked(QAction* item, bool checked) {
    if (item) item->setChecked(checked);
}

// The font size depends on the text's length: a text of up to two characters is drawn at 17 point,
// and one of three or more at 11 point, inside the 42-pixel frame inset 3 pixels on the 48-pixel
// picture.
QIcon SpectralToolIcon(const QString& text) {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x60), 3));
    painter.setBrush(QColor(0xF4, 0xF4, 0xFF));
    painter.drawRoundedRect(QRectF(3, 3, 42, 42), 8, 8);
    QFont font("DejaVu Sans", text.size() > 2 ? 11 : 17, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

QLabel* PanelLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* ReadoutLabel(QWidget* parent, const char* name) {
    auto* label = new platform::WrappingLabel(parent);
    label->setObjectName(name);
    return label;
}

// The format is read from Var.InputFormat on every call. InCatalogue guards the lookup, so a
// format and slot pair outside the catalogue never indexes ParamAbbrevs and yields an empty string
// instead.
QString ParameterAbbreviation(int slot) {
    const int format = Var.InputFormat;
    const bool known = InCatalogue(format, slot);
    return known ? ParamAbbrevs[format][slot] : "";
}

void SizeSpectrumValueAxes(std::initializer_list<platform::Chart*> charts) {
    for (platform::Chart* chart : charts) {
        chart->leftAxis().setLabelsSize(40);
        chart->leftAxis().setTitleSize(5);
    }
}

RatioLabels AddRatioLabels(QWidget* panel, QVBoxLayout& layout, int graph,
                           const std::array<const char*, 5>& captions) {
    // `names`, `targets` and `captions` are walked by the same k, so the k-th caption, object name
    // and RatioLabels field belong together; reordering one array without the others mislabels the
    // rows. Any graph other than 1 gets the "Graph2" heading and the "2" suffix, e.g. LabelLFHF2.
    const char* names[5] = {"LabelLFHF", "Labellflfhf", "Labelhflfhf", "LabelCCVLF", "LabelCCVHF"};
    const QString suffix = graph == 1 ? "" : "2";
    layout.addSpacing(8);
    layout.addWidget(PanelLabel(panel, graph == 1 ? "LabelRatios" : "LabelRatios2",
                                graph == 1 ? "Graph1" : "Graph2"));
    RatioLabels labels;
    QLabel** targets[5] = {&labels.lfhf, &labels.lfShare, &labels.hfShare, &labels.ccvLf,
                           &labels.ccvHf};
    for (int k = 0; k < 5; ++k) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(captions[static_cast<std::size_t>(k)], panel));
        *targets[k] = new QLabel(panel);
        (*targets[k])->setObjectName(names[k] + suffix);
        (*targets[k])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(*targets[k]);
        layout.addLayout(row);
    }
    return labels;
}

// All five labels must be non-null, as AddRatioLabels leaves them.
void ShowRatioTexts(const RatioLabels& labels, const BandRatioTexts& texts) {
    labels.lfhf->setText(platform::ToQ(texts.lfhf));
    labels.lfShare->setText(platform::ToQ(texts.lfShare));
    labels.hfShare->setText(platform::ToQ(texts.hfShare));
    labels.ccvLf->setText(platform::ToQ(texts.ccvLf));
    labels.ccvHf->setText(platform::ToQ(texts.ccvHf));
}

// The filter goes on the viewport because that widget receives the table's mouse events, and
// BandGridDrag::handle recognises a table by comparing `watched` with its viewport. The size-all
// cursor is set on both the table and its viewport.
QTableWidget* MakeBandGrid(QWidget* chart, const char* name, QObject* filter) {
    auto* grid = new QTableWidget(0, 6, chart);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setFont(QFont("DejaVu Sans Mono", 8));
    grid->setCursor(Qt::SizeAllCursor);
    grid->viewport()->setCursor(Qt::SizeAllCursor);
    grid->viewport()->installEventFilter(filter);
    grid->hide();
    return grid;
}

void ShowBandGrid(QTableWidget& grid, const std::vector<BandTableRow>& rows) {
    // clearContents deletes the old items before the row count changes. Each row must have at
    // least six entries, since c runs from 0 to 5.
    grid.clearContents();
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(platform::ToQ(rows[static_cast<std::size_t>(r)][c]));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            grid.setItem(r, c, item);
        }
    grid.resizeColumnsToContents();
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    // The width is the six content-fitted columns plus the frame on both sides. The height is the
    // rows at the default row height of 18 plus half a row, e.g. 6 rows give 6·18 + 9 = 117
    // pixels.
    int width = 2 * grid.frameWidth();
    for (int c = 0; c < 6; ++c) width += grid.columnWidth(c);
    grid.resize(width, grid.rowCount() * rowHeight + rowHeight / 2);
}

void PlaceBandGrid(QTableWidget& grid, const QRect& plot) {
    // Example: a plot from (60,20) to (459,319) has its centre at (259,169), so a 200×120 table
    // goes to x = max(259−100, 60) = 159 and y = max(169−90, 20) = 79. The max only keeps the
    // table right of and below the plot's corner; a table larger than the plot still reaches past
    // its right or bottom edge.
    const QPoint centre = plot.center();
    grid.move(std::max(centre.x() - grid.width() / 2, plot.left()),
              std::max(centre.y() - (3 * grid.height()) / 4, plot.top()));
}

void ApplyBandAreaLooks(const std::array<platform::ChartSeries*, BandCount + 1>& areas,
                        const DisplaySet& set, const std::array<int, BandCount + 1>& colourSlots,
                        const std::array<int, BandCount + 1>& brushSlots) {
    // Index 0 of each array is skipped. Bands 1..BandCount need non-null series, and their slots
    // must index into the display set.
    for (std::size_t b = 1; b <= BandCount; ++b) {
        areas[b]->setColor(
            platform::ColorFromDisplaySet(set[static_cast<std::size_t>(colourSlots[b])]));
        areas[b]->setPattern(
            platform::BrushPatternFromIndex(set[static_cast<std::size_t>(brushSlots[b])]));
    }
}

void RunUntilAccepted(QWidget* owner, QDialog& dialog, const std::function<void()>& load,
                      const std::function<std::optional<std::string>()>& store) {
    // `load` runs before every showing, including the one after a refusal. `store` returns nothing
    // to accept or a message to refuse, and a rejected dialog returns at once without calling
    // `store`.
    for (;;) {
        load();
        if (platform::Dialogs().exec(dialog) != QDialog::Accepted) return;
        const auto message = store();
        if (!message) return;
        platform::Dialogs().beep();
        platform::ShowMessage(owner, platform::ToQ(*message), platform::MsgIcon::Error,
                              platform::MsgButtons::Retry);
    }
}

bool BandGridDrag::handle(QObject* watched, QEvent* event, const std::vector<QTableWidget*>& grids,
                          const std::function<void()>& started,
                          const std::function<void(QPoint)>& dropped) {
    // Null entries are skipped, and if several tables share a viewport the last one listed wins.
    // Returning true consumes the event, so the table itself never sees a press, move or release
    // that starts or continues a drag.
    QWidget* grid = nullptr;
    for (QTableWidget* table : grids)
        if (table && watched == table->viewport()) grid = table;
    if (!grid) return false;
    // The viewport sees every kind of event: only a mouse event is one.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    // Global coordinates are used because the table moves under the cursor, so positions local to
    // the viewport would shift with every step.
    const QPoint now = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    switch (type) {
        case QEvent::MouseButtonPress:
            // A press on any listed table starts the drag, and `started` is called before the
            // table moves.
            dragged_ = grid;
            start_ = now;
            started();
            return true;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            // A move or release with no drag under way, or over a table other than the one
            // pressed, passes through unhandled.
            if (dragged_ != grid) return false;
            // The table moves by the distance since the previous event and start_ then advances,
            // e.g. events at x 100, 105 and 112 move it 5 and then 7 pixels.
            grid->move(grid->pos() + now - start_);
            start_ = now;
            // The release applies the last step, ends the drag and reports the table's new
            // position in its parent's coordinates.
            if (event->type() == QEvent::MouseButtonRelease) {
                dragged_ = nullptr;
                dropped(grid->pos());
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zelt

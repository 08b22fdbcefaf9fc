// Building the settings window's pages: each display-set page from its entries of the
// preference table (colour buttons with their swatches, check boxes, the direction list and
// the pattern lists), the System page by hand.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "common/ui/DesktopForm.h"
#include "model/PreferencePages.h"
#include "platform/CommandGuard.h"
#include "platform/NumericEdit.h"

namespace zelt {

namespace {

// A page with more colours than this spreads them over further columns, as BuildDisplaySetPage
// computes.
constexpr int kColoursInOneColumn = 10;
constexpr int kColourButtonWidth = 96;
constexpr int kSwatchWidth = 44;
constexpr int kListWidth = 130;

// The colour button of swatch "SPanelEdit" is "SPanel", that of "Edit1" "Button1".
QString ColourButtonName(const QString& swatch) {
    // Three naming patterns: "Edit1" becomes "Button1", "SPanelEdit" becomes "SPanel", and any
    // other name "X" becomes "XButton".
    if (swatch.startsWith("Edit")) return "Button" + swatch.mid(4);
    if (swatch.endsWith("Edit")) return swatch.chopped(4);
    return swatch + "Button";
}

QComboBox* ListOf(PreferenceKind kind, QWidget* parent) {
    auto* list = new QComboBox(parent);
    // Direction entries get the gradient directions; every other kind gets the brush patterns.
    const auto items =
        kind == PreferenceKind::Direction ? GradientDirectionItems() : BrushPatternItems();
    for (const char* item : items) list->addItem(item);
    list->setFixedWidth(kListWidth);
    return list;
}

QRadioButton* AddRadio(QGroupBox& group, QButtonGroup& buttons, const char* caption) {
    auto* radio = new QRadioButton(caption, &group);
    // Each button's id is its position in the group (0, 1, ...), which SelectRadio and SystemPage
    // rely on.
    buttons.addButton(radio, static_cast<int>(buttons.buttons().size()));
    group.layout()->addWidget(radio);
    return radio;
}

QGroupBox* RadioGroup(QWidget* parent, const char* name, const char* caption,
                      std::initializer_list<const char*> items, QButtonGroup*& buttons) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    // The layout must exist before AddRadio adds to group.layout().
    new QVBoxLayout(group);
    buttons = new QButtonGroup(group);
    for (const char* item : items) AddRadio(*group, *buttons, item);
    return group;
}

}  // namespace

// Sheets are indexed by page number, so TabSheet[0] stays empty. The Data Editor page gets an
// empty sheet so that tab indexes still match page numbers.
void TDesktopForm::BuildPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    for (int page = 1; page <= kPreferencePageCount; ++page) {
        auto* sheet = new QWidget(PageControl1);
        sheet->setObjectName(QString("TabSheet%1").arg(page));
        TabSheet[static_cast<std::size_t>(page)] = sheet;
        PageControl1->addTab(sheet, PreferencePageCaption(page));
        if (page == kSystemPage) {
            BuildSystemPage();
        } else if (page != kDataEditorPage) {
            BuildDisplaySetPage(page);
        }
    }
}

// Colours in columns of button and swatch on the left; check boxes, lists and the page's
// notes on the right.
void TDesktopForm::BuildDisplaySetPage(int page) {
    QWidget* sheet = TabSheet[static_cast<std::size_t>(page)];
    auto* row = new QHBoxLayout(sheet);
    auto* colours = new QGridLayout;
    colours->setHorizontalSpacing(12);
    auto* column = new QVBoxLayout;
    QGroupBox* patterns = nullptr;
    const std::span<const PreferenceEntry> entries = PreferencePage(page);
    const auto colourTotal = static_cast<int>(
        std::count_if(entries.begin(), entries.end(),
                      [](const PreferenceEntry& e) { return e.kind == PreferenceKind::Colour; }));
    // The colours fill columns of at most kColoursInOneColumn. For example, 23 colours give 3
    // columns of 8 rows: colour 0..7 go to column 0, 8..15 to column 1 and 16..22 to column 2.
    const int columns = (colourTotal + kColoursInOneColumn - 1) / kColoursInOneColumn;
    // std::max keeps a page without colours from dividing by zero: columns 0 gives rows 0, and the
    // Colour case never runs.
    const int rows = (colourTotal + columns - 1) / std::max(columns, 1);
    int colourCount = 0;
    for (const PreferenceEntry& entry : entries) {
        switch (entry.kind) {
            case PreferenceKind::Colour:
                // Row colourCount % rows and column colourCount / rows fill each column top to
                // bottom before starting the next.
                colours->addWidget(BuildColourEntry(entry, sheet), colourCount % rows,
                                   colourCount / rows);
                ++colourCount;
                break;
            case PreferenceKind::Check: {
                auto* box = new QCheckBox(entry.caption, sheet);
                // The check box takes the table's control name, so Control() finds it for FillPage
                // and StorePage.
                box->setObjectName(entry.control);
                column->addWidget(box);
                break;
            }
            case PreferenceKind::Direction:
                column->addWidget(BuildListEntry(entry, sheet));
                break;
            case PreferenceKind::Pattern:
                // One group is created lazily for all of a page's pattern lists; its object name
                // is the one CheckRGClick looks up.
                if (!patterns) {
                    // The "Pattern:" label of the page heads its pattern lists.
                    patterns = new QGroupBox("Pattern:", sheet);
                    patterns->setObjectName("PatternLabel");
                    new QVBoxLayout(patterns);
                }
                patterns->layout()->addWidget(BuildListEntry(entry, patterns));
                break;
        }
    }
    if (patterns) column->addWidget(patterns);
    AddPageExtras(page, sheet, *column);
    column->addStretch(1);
    // The stretch below the last colour row keeps the colour grid at the top of the sheet.
    colours->setRowStretch(rows, 1);
    row->addLayout(colours);
    row->addSpacing(16);
    row->addLayout(column);
    row->addStretch(1);
}

QWidget* TDesktopForm::BuildColourEntry(const PreferenceEntry& entry, QWidget* parent) {
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* button = new QPushButton(entry.caption, pair);
    // The button is named from the swatch's name, while the swatch itself takes the table's
    // control name that FillPage and StorePage use.
    button->setObjectName(ColourButtonName(entry.control));
    button->setFixedWidth(kColourButtonWidth);
    auto* swatch = new QLineEdit(pair);
    swatch->setObjectName(entry.control);
    swatch->setReadOnly(true);
    // Framed, so that a white or page-coloured swatch still shows where it is.
    swatch->setFrame(true);
    // Without focus the swatch is changed only through its button.
    swatch->setFocusPolicy(Qt::NoFocus);
    swatch->setFixedWidth(kSwatchWidth);
    // Each swatch starts at code 0 until FillPage shows a set.
    SetSwatchValue(*swatch, 0);
    layout->addWidget(button);
    layout->addWidget(swatch);
    // The page is copied for the lambda, so the click knows whether to restyle the time diagrams.
    const int page = entry.page;
    connect(button, &QPushButton::clicked, this,
            platform::Guarded([this, swatch, page] { ColourButtonClick(*swatch, page); }));
    return pair;
}

QWidget* TDesktopForm::BuildListEntry(const PreferenceEntry& entry, QWidget* parent) {
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    // An entry with an empty caption gets no label, only the list.
    if (*entry.caption != '\0') layout->addWidget(new QLabel(entry.caption, pair));
    layout->addStretch(1);
    QComboBox* list = ListOf(entry.kind, pair);
    list->setObjectName(entry.control);
    layout->addWidget(list);
    return pair;
}

void TDesktopForm::AddPageExtras(int page, QWidget* parent, QVBoxLayout& column) {
    // These two pages get the legend note under their controls.
    if (page == kSegmentedStatisticsPage || page == kTrendPage) {
        auto* note = new QLabel("Note: Legend Back Color is identical with PlotBack", parent);
        note->setWordWrap(true);
        column.addWidget(note);
    }
    if (page == kARSpectrumPage) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel("Resolution (Hz):", parent));
        // The constructor fills this member, which the AR window then fills and reads, and which
        // ButtonOKClick validates.
        resEdit = new platform::NumericEdit(parent);
        resEdit->setObjectName("resEdit");
        // The resolution is kept in the settings file, where it may have a decimal comma.
        resEdit->setDecimalComma(true);
        resEdit->setFixedWidth(kListWidth);
        // An invalid entry shows the range message and takes the focus back to the field.
        connect(resEdit, &platform::NumericEdit::invalidEntry, this,
                platform::Guarded(this, &TDesktopForm::resEditInvalidEntry));
        row->addStretch(1);
        row->addWidget(resEdit);
        column.addLayout(row);
    }
}

void TDesktopForm::BuildSystemPage() {
    QWidget* sheet = TabSheet[kSystemPage];
    auto* layout = new QVBoxLayout(sheet);

    auto* extension = new QHBoxLayout;
    extension->addWidget(new QLabel("Finometer File Extension:", sheet));
    TXTextEdit = new QLineEdit(sheet);
    TXTextEdit->setObjectName("TXTextEdit");
    // The length limit comes from the model, so the field cannot hold a longer extension.
    TXTextEdit->setMaxLength(kFinometerExtensionChars);
    TXTextEdit->setFixedWidth(60);
    extension->addWidget(TXTextEdit);
    extension->addStretch(1);
    layout->addLayout(extension);

    auto* results = new QGroupBox("Results", sheet);
    results->setObjectName("GroupBox1");
    auto* resultsRow = new QGridLayout(results);
    // The label spans both columns above the edit and its Modify button.
    resultsRow->addWidget(new QLabel("Results File Path", results), 0, 0, 1, 2);
    ResultsDirEdit = new QLineEdit(results);
    ResultsDirEdit->setObjectName("ResultsDirEdit");
    ResultsDirEdit->setMinimumWidth(320);
    ResultsDirButton = new QPushButton("Modify", results);
    ResultsDirButton->setObjectName("ResultsDirButton");
    connect(ResultsDirButton, &QPushButton::clicked, this,
            platform::Guarded(this, &TDesktopForm::ResultsDirButton1Click));
    resultsRow->addWidget(ResultsDirEdit, 1, 0);
    resultsRow->addWidget(ResultsDirButton, 1, 1);
    layout->addWidget(results);

    auto* groups = new QHBoxLayout;
    // The ids are Yes 0, No 1 and "Ask me!" 2; for the report format, A4 is 0 and Letter 1.
    RadioGroup3 = RadioGroup(sheet, "RadioGroup3", "Save Settings on Exit",
                             {"Yes", "No", "Ask me!"}, saveSettingsGroup_);
    RadioGroup1 =
        RadioGroup(sheet, "RadioGroup1", "Report Format", {"A4", "Letter"}, reportFormatGroup_);
    groups->addWidget(RadioGroup3);
    groups->addWidget(RadioGroup1);
    groups->addStretch(1);
    layout->addLayout(groups);
    layout->addStretch(1);
}

}  // namespace zelt

/*
 * Exports the edited panel in one of three ways: as a picture in one of the registered export
 * formats, as the native chart stream in binary, text or XML, or as series data in delimited text,
 * XML, HTML or Excel, each to the clipboard or a file. The constructor builds the controls and
 * only then attaches the handlers. FormShow refills the controls from the panel at each showing,
 * with FUpdating muting the size coupling while it does. FFormats owns one instance of each
 * registered format; the selected one's options form is lent to the Options tab. EnableButtons
 * chooses from the page and the choices which buttons act.
 */
#include "chart/export/ExportDialog.h"

#include <algorithm>
#include <cmath>

#include "chart/editors/dialogs/FormatEditor.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/export/ChartDataExport.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/FieldLists.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeePanel.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Writer.h"
#include "platform/db/AtomicFile.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FileFilter.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/UpDown.h"

namespace {

// The largest width or height the size boxes take when typed; a larger chart widens them to its
// own size.
constexpr int LargestTypedSize = 3000;

// Every check box gets the same 150 by 19 size; only the position, caption and starting state
// vary.
TCheckBox* MakeCheck(TWinControl* parent, int left, int top, const char* caption, bool checked) {
    auto* box = MakeControl<TCheckBox>(parent, left, top, 150, 19);
    box->SetCaption(caption);
    box->SetChecked(checked);
    return box;
}

// The extension of the filter at a 1-based position ("*.wmf" gives "wmf"); fallback when the
// position or its pattern gives none.
std::string FilterExtension(const std::string& filter, int position, const std::string& fallback) {
    // The position is 1-based, as the save dialog's FilterIndex is, so it is checked against
    // 1..size and indexes at position - 1.
    const std::vector<TFileFilterItem> items = ParseFileFilter(filter);
    if (position < 1 || position > int(items.size())) return fallback;
    const std::vector<std::string>& patterns = items[size_t(position - 1)].Patterns;
    if (patterns.empty()) return fallback;
    const size_t dot = patterns.front().rfind('.');
    // The last dot is used, and a star after it means the pattern names no single extension (as
    // "*.*" does), so the fallback is returned.
    if (dot == std::string::npos || patterns.front().find('*', dot) != std::string::npos)
        return fallback;
    return patterns.front().substr(dot + 1);
}

// Only the first '&' goes, the accelerator mark of a caption. The list of formats and
// SelectedFormat both compare names stripped this way.
std::string WithoutAmpersand(std::string text) {
    const size_t at = text.find('&');
    if (at != std::string::npos) text.erase(at, 1);
    return text;
}

// The values are item indices: fmt* follow RGText's items in order, native* follow
// CBNativeFormat's.
enum { fmtText, fmtXML, fmtHTML, fmtExcel };
enum { nativeBinary, nativeText, nativeXML };
}  // namespace

// The filters are joined with '|' in a fixed order that DataFilterPosition and BSaveClick rely on.
// Positions 1 to 5 are the delimited texts in CBDelim's order (space, tab, comma, colon, custom),
// then 6 XML, 7 HTML and 8 Excel.
std::string DataFilterText() {
    std::string text;
    for (const std::string* t :
         {&TxtSpaceDelimitedTextFilesTxtTxt, &TxtTabDelimitedTextFilesTxtTxt,
          &TxtCommaDelimitedTextFilesCsvCsv, &TxtColonDelimitedTextFilesTxtTxt,
          &TxtCustomDelimitedTextFilesTxtTxt, &TxtXMLFilesXmlXml, &TxtHTMLFilesHtmHtm,
          &TxtMicrosoftExcelFilesXlsXls}) {
        if (!text.empty()) text += '|';
        text += *t;
    }
    return text;
}

// Each filter takes two '|'-separated fields, a description and a pattern, so the pattern of
// position p follows 2p - 1 bars. For example position 3 skips five bars to reach the third
// pattern. A pattern such as "*.csv" gives "csv"; a position past the end, or a pattern without a
// dot, gives "".
std::string DataFileExtension(int filterPosition) {
    const std::string text = DataFilterText();
    size_t at = 0;
    for (int bars = 0; bars < 2 * filterPosition - 1; ++bars) {
        at = text.find('|', at);
        if (at == std::string::npos) return {};
        ++at;
    }
    const std::string pattern = text.substr(at, text.find('|', at) - at);
    const size_t dot = pattern.find('.');
    return dot == std::string::npos ? std::string() : pattern.substr(dot + 1);
}

// The handlers are connected only after every control is built and given its starting value, so
// none of those setters runs a handler on a half-built form.
TTeeExportForm::TTeeExportForm(TComponent* owner) : TEditorForm(owner) {
    SetCaption("Export Dialog");
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 430, 330);
    // The pages take what the window gives beyond its designed size, and what the chart
    // editor's smaller page takes from it; the buttons keep to the right.
    PageControl1 = MakeControl<TPageControl>(this, 4, 4, 330, 290);
    PageControl1->SetAnchors({akLeft, akTop, akRight, akBottom});
    TabPicture = MakeTabSheet(PageControl1, PageControl1, "Picture");
    TabNative = MakeTabSheet(PageControl1, PageControl1, "Native");
    TabData = MakeTabSheet(PageControl1, PageControl1, "Data");
    BuildPictureTab();
    BuildNativeTab();
    BuildDataTab();
    BuildButtons();
    PageControl1->SetActivePage(TabPicture);
    ConnectHandlers();
    DoCreate();
}

// The size boxes start at "0"; FormShow puts the panel's own size in them at each showing.
void TTeeExportForm::BuildPictureTab() {
    // The formats at a fixed width on the left, the splitter after them, and the options and
    // the size taking the rest.
    GroupFormat = MakeControl<TGroupBox>(TabPicture, 0, 0, 126, 250);
    GroupFormat->SetCaption("&Format");
    GroupFormat->SetAlign(alLeft);
    LBFormat = MakeControl<TListBox>(GroupFormat);
    LBFormat->SetSorted(true);
    LBFormat->SetAlign(alClient);
    SplitterFormat = MakeControl<TSplitter>(TabPicture);
    SplitterFormat->SetLeft(GroupFormat->Width());
    SplitterFormat->SetAlign(alLeft);
    PageOptions = MakeControl<TPageControl>(TabPicture);
    PageOptions->SetAlign(alClient);
    TabOptions = MakeTabSheet(PageOptions, PageOptions, "Options");
    TabSize = MakeTabSheet(PageOptions, PageOptions, "Size");
    // Each size box is a label, an edit and an up-down bound to the edit. The up-down's range
    // 0..LargestTypedSize limits what typing and the arrows give.
    auto sizeBox = [&](TEdit*& edit, TUpDown*& upDown, int top, const char* caption) {
        MakeControl<TLabel>(TabSize, 6, top + 4, 60, 15)->SetCaption(caption);
        edit = MakeControl<TEdit>(TabSize, 66, top, 60, 23);
        edit->SetText("0");
        upDown = MakeControl<TUpDown>(TabSize, 126, top, 16, 23);
        upDown->SetMin(0);
        upDown->SetMax(LargestTypedSize);
        upDown->SetAssociate(edit);
    };
    sizeBox(EWidth, UDWidth, 20, "&Width:");
    sizeBox(EHeight, UDHeight, 50, "&Height:");
    CBAspect = MakeCheck(TabSize, 6, 80, "&Keep aspect ratio", true);
    CBPicSize = MakeCheck(TabSize, 6, 104, "&File size:", false);
    LabelPicSize = MakeControl<TLabel>(TabSize, 26, 126, 120, 15);
    LabelPicSize->SetCaption("?");
}

void TTeeExportForm::BuildNativeTab() {
    // The data check and the data tab are hidden again by PrepareDataTab when the panel is not an
    // axis panel.
    CBNativeData = MakeCheck(TabNative, 6, 8, "&Include Series data", true);
    CBNativeFormat = MakeControl<TRadioGroup>(TabNative, 6, 32, 150, 90);
    CBNativeFormat->SetCaption("Format:");
    for (const char* item : {"&Binary", "&Text", "&XML"}) CBNativeFormat->Items()->Add(item);
    CBNativeFormat->SetItemIndex(nativeBinary);
    CBFileSize = MakeCheck(TabNative, 6, 130, "&File size:", false);
    LabelSize = MakeControl<TLabel>(TabNative, 26, 152, 120, 15);
    LabelSize->SetCaption("?");
    BViewNative = MakeControl<TButton>(TabNative, 170, 36, 80, 25);
    BViewNative->SetCaption("&View...");
    // View stays off until EnableButtons sees the native page with the text or XML form.
    BViewNative->SetEnabled(false);
}

void TTeeExportForm::BuildDataTab() {
    MakeControl<TLabel>(TabData, 6, 8, 50, 15)->SetCaption("Se&ries:");
    CBSeries = MakeControl<TComboBox>(TabData, 60, 4, 250, 23);
    CBSeries->SetStyle(csDropDownList);
    CBSeries->SetAnchors({akLeft, akTop, akRight});
    RGText = MakeControl<TRadioGroup>(TabData, 6, 32, 120, 100);
    RGText->SetCaption("&Format:");
    for (const char* item : {"Text", "XML", "HTML Table", "Excel"}) RGText->Items()->Add(item);
    RGText->SetItemIndex(fmtText);
    CBUseSeriesFormat = MakeCheck(TabData, 136, 32, "Use Series Format", false);
    MakeControl<TLabel>(TabData, 136, 54, 100, 15)->SetCaption("&Value Format:");
    SeriesValueFormat = MakeControl<TComboBox>(TabData, 136, 70, 150, 23);
    SeriesValueFormat->SetAnchors({akLeft, akTop, akRight});
    BFormat = MakeControl<TButton>(TabData, 290, 70, 24, 23);
    BFormat->SetAnchors({akTop, akRight});
    BFormat->SetCaption("...");
    GroupInclude = MakeControl<TGroupBox>(TabData, 136, 98, 166, 100);
    GroupInclude->SetCaption("&Include:");
    CBIndex = MakeCheck(GroupInclude, 8, 16, "Point &Index", false);
    CBLabels = MakeCheck(GroupInclude, 8, 36, "Point &Labels", true);
    CBHeader = MakeCheck(GroupInclude, 8, 56, "&Header", true);
    CBColors = MakeCheck(GroupInclude, 8, 76, "Point &Colors", false);
    // CBDelim is given no starting item here; FormShow selects Tab (index 1) at each showing.
    MakeControl<TLabel>(TabData, 6, 142, 60, 15)->SetCaption("&Delimiter:");
    CBDelim = MakeControl<TComboBox>(TabData, 6, 160, 80, 23);
    CBDelim->SetStyle(csDropDownList);
    for (const char* item : {"Space", "Tab", "Comma", "Colon", "Custom"})
        CBDelim->Items()->Add(item);
    ECustom = MakeControl<TEdit>(TabData, 90, 160, 24, 23);
    // Both boxes take a single character, the custom delimiter and the quote used around texts.
    ECustom->SetMaxLength(1);
    ECustom->SetEnabled(false);
    MakeControl<TLabel>(TabData, 6, 194, 70, 15)->SetCaption("Text &Quotes:");
    EQuotes = MakeControl<TEdit>(TabData, 80, 190, 24, 23);
    EQuotes->SetMaxLength(1);
}

void TTeeExportForm::BuildButtons() {
    BCopy = MakeControl<TButton>(this, 340, 24, 80, 25);
    BCopy->SetCaption("&Copy");
    BSave = MakeControl<TButton>(this, 340, 54, 80, 25);
    BSave->SetCaption("&Save...");
    BSend = MakeControl<TButton>(this, 340, 84, 80, 25);
    BSend->SetCaption("S&end...");
    for (TButton* b : {BCopy, BSave, BSend}) b->SetAnchors({akTop, akRight});
    // Close is both the cancel and the default button with result mrOk, so Enter and Escape both
    // close the dialog.
    BClose = MakeControl<TButton>(this, 340, 270, 80, 25);
    BClose->SetCaption("Close");
    BClose->SetCancel(true);
    BClose->SetDefault(true);
    BClose->SetModalResult(mrOk);
    BClose->SetAnchors({akRight, akBottom});

    SaveDialogPicture = new TSaveDialog(this);
    SaveDialogNative = new TSaveDialog(this);
    SaveDialogNative->SetFilter("Native tee files|*.TEE");
    SaveDialogData = new TSaveDialog(this);
    // "txt" is cleared again before the data dialog runs; the extension then comes from the filter
    // chosen.
    SaveDialogData->SetDefaultExt("txt");
    for (TSaveDialog* d : {SaveDialogPicture, SaveDialogNative, SaveDialogData})
        d->SetOptions(TOpenOptions{ofOverwritePrompt, ofEnableSizing});
}

void TTeeExportForm::ConnectHandlers() {
    PageControl1->OnChange = [this](TObject*) { EnableButtons(); };
    LBFormat->OnClick = [this](TObject*) { LBFormatClick(); };
    PageOptions->OnChange = [this](TObject*) {
        if (PageOptions->ActivePage() == TabSize) RefreshPictureSize();
    };
    EWidth->OnChange = [this](TObject*) { SizeChanged(true); };
    EHeight->OnChange = [this](TObject*) { SizeChanged(false); };
    CBPicSize->OnClick = [this](TObject*) { RefreshPictureSize(); };
    // The size check and the data check both make the native byte count stale, so both recompute
    // it.
    for (TWinControl* c : std::initializer_list<TWinControl*>{CBFileSize, CBNativeData})
        c->OnClick = [this](TObject*) { RefreshNativeSize(); };
    CBNativeFormat->OnClick = [this](TObject*) {
        RefreshNativeSize();
        EnableButtons();
    };
    RGText->OnClick = [this](TObject*) { RGTextClick(); };
    CBDelim->OnChange = [this](TObject*) {
        // Item 4 is Custom: only then does the custom box take input, and it gets focus with its
        // text ready to be replaced.
        ECustom->SetEnabled(CBDelim->ItemIndex() == 4);
        if (ECustom->CanFocus()) FocusToReplaceText(*ECustom);
    };
    CBUseSeriesFormat->OnClick = [this](TObject*) {
        SeriesValueFormat->SetEnabled(!CBUseSeriesFormat->Checked());
        BFormat->SetEnabled(!CBUseSeriesFormat->Checked());
    };
    BFormat->OnClick = [this](TObject*) { BFormatClick(); };
    BViewNative->OnClick = [this](TObject*) { BViewNativeClick(); };
    BCopy->OnClick = [this](TObject*) { BCopyClick(); };
    BSave->OnClick = [this](TObject*) { BSaveClick(); };
    BSend->OnClick = [this](TObject*) { BSendClick(); };
}

// The options forms belong to the formats, not to this form. They are detached from the Options
// tab first, so that they are not left parented to a tab that goes before them.
TTeeExportForm::~TTeeExportForm() {
    for (const auto& f : FFormats)
        if (TForm* options = f->Options(false)) options->SetParent(nullptr);
}

// The controls are filled before the base show runs, so whatever it triggers sees a filled form.
void TTeeExportForm::DoShow() {
    FormShow();
    TForm::DoShow();
}

TCustomTeePanel* TTeeExportForm::ExportPanel() const { return EditedAs<TCustomTeePanel>(); }

// When the edited panel is freed, the formats lose their pointer to it and the series list, whose
// objects are that panel's series, is emptied.
void TTeeExportForm::EditedFreed() {
    for (const auto& f : FFormats) f->Panel = nullptr;
    CBSeries->Items()->Clear();
    TEditorForm::EditedFreed();
}

void TTeeExportForm::ShowingChanged() {
    TEditorForm::ShowingChanged();
    if (Parent()) Parent()->UpdateControlState();
}

// The format is set back to Text at each showing, whatever was chosen last time.
void TTeeExportForm::FormShow() {
    RGText->SetItemIndex(fmtText);
    TCustomTeePanel* panel = ExportPanel();
    // The program's form hook sees the form as it is shown, filled or not.
    if (!panel) {
        ApplyFormHook(this);
        return;
    }
    FUpdating = true;
    // A chart larger than the boxes take (a large screen, a stored size) opens at its own size:
    // put in by SetPosition, one side was cut to the largest and the picture saved stretched. The
    // range starts from the typed one at each showing, so a smaller chart shown after it does not
    // keep the wider range.
    for (TUpDown* box : {UDWidth, UDHeight}) box->SetMax(LargestTypedSize);
    UDWidth->ShowHeldValue(panel->Width());
    UDHeight->ShowHeldValue(panel->Height());
    // A panel of zero height gives an aspect of 0, which turns the size coupling in SizeChanged
    // off.
    FAspect = panel->Height() > 0 ? double(panel->Width()) / panel->Height() : 0;
    // The order matters: the formats are filled before LBFormatClick shows the selected one's
    // options, and EnableButtons runs last, after the series and format controls it reads are
    // filled.
    PrepareDataTab();
    FillFormats();
    CBDelim->SetItemIndex(1);
    SeriesValueFormat->Items()->Clear();
    AddValueFormatPresets(*SeriesValueFormat->Items());
    SeriesValueFormat->SetEnabled(!CBUseSeriesFormat->Checked());
    BFormat->SetEnabled(!CBUseSeriesFormat->Checked());
    LBFormatClick();
    EnableButtons();
    FUpdating = false;
    ApplyFormHook(this);
}

// Data export needs an axis panel: for any other panel the data tab and the native data check are
// hidden and nothing else is filled.
void TTeeExportForm::PrepareDataTab() {
    auto* chart = dynamic_cast<TCustomAxisPanel*>(ExportPanel());
    TabData->SetTabVisible(chart != nullptr);
    CBNativeData->SetVisible(chart != nullptr);
    if (!chart) return;
    CBSeries->Items()->Clear();
    AddSeriesToStrings(*CBSeries->Items(), chart->SeriesList(), true);
    // "All" goes at index 0 with a null object. CreateDataExporter passes that null on as the
    // series for this entry.
    CBSeries->Items()->InsertObject(0, TxtAll, nullptr);
    CBSeries->SetItemIndex(0);
}

void TTeeExportForm::LBFormatClick() {
    // The previously selected format's options form stays a child of the tab, so every control
    // there is hidden before the new one is shown.
    for (int i = 0; i < TabOptions->ControlCount(); ++i) TabOptions->Controls(i)->SetVisible(false);
    TForm* options = nullptr;
    if (TTeeExportFormat* format = SelectedFormat()) options = format->Options(true);
    // A format with no options form, or one with no controls, hides the Options tab and shows the
    // Size tab instead.
    const bool hasOptions = options && options->ControlCount() > 0;
    TabOptions->SetTabVisible(hasOptions);
    if (hasOptions) {
        PageOptions->SetActivePage(TabOptions);
        options->SetParent(TabOptions);
        options->SetBounds(4, 4, options->Width(), options->Height());
        options->Show();
        ApplyFormHook(options);
    } else {
        PageOptions->SetActivePage(TabSize);
    }
    RefreshPictureSize();
}

void TTeeExportForm::FillFormats() {
    // The options forms are the formats' own: they leave the tab before their formats go.
    for (const auto& f : FFormats)
        if (TForm* options = f->Options(false)) options->SetParent(nullptr);
    FFormats.clear();
    LBFormat->Items()->Clear();
    std::string filter;
    // The same counter is handed to each format in turn. The joined filter lists the formats in
    // ExportFormats order, not in the sorted order of the list box.
    int counter = 0;
    for (TExportFormatClass formatClass : ExportFormats()) {
        std::unique_ptr<TTeeExportFormat> format = formatClass();
        format->Panel = ExportPanel();
        format->TakeFilterIndex(counter);
        if (!filter.empty()) filter += '|';
        filter += format->FileFilter();
        LBFormat->Items()->Add(WithoutAmpersand(format->Description()));
        FFormats.push_back(std::move(format));
    }
    SaveDialogPicture->SetFilter(filter);
    // The list box is sorted, so item 0 is the first format by name, not the first registered.
    if (LBFormat->Items()->Count() > 0) LBFormat->SetItemIndex(0);
}

// The list is sorted, so its index does not match the order of FFormats. The format is found again
// by its stripped description, and with two equal descriptions the first in FFormats wins.
TTeeExportFormat* TTeeExportForm::SelectedFormat() const {
    const int index = LBFormat->ItemIndex();
    if (index < 0) return nullptr;
    const std::string name = LBFormat->Items()->Get(index);
    for (const auto& f : FFormats)
        if (WithoutAmpersand(f->Description()) == name) return f.get();
    return nullptr;
}

// Data can be copied only from an axis panel that holds at least one series.
bool TTeeExportForm::CanExportData() const {
    auto* chart = dynamic_cast<TCustomAxisPanel*>(ExportPanel());
    return chart && chart->SeriesCount() > 0;
}

void TTeeExportForm::EnableButtons() {
    const TTabSheet* page = PageControl1->ActivePage();
    // Both text and XML count as text here, since either can go to the clipboard or the viewer.
    const bool nativeText = CBNativeFormat->ItemIndex() != nativeBinary;
    bool copy = page == TabPicture || (page == TabData && CanExportData()) ||
                (page == TabNative && nativeText);
    // Save and Send also act on the native page in the binary form, which has no text to copy. On
    // the data page with no series both stay off.
    const bool save = copy || page == TabNative;
    // The Excel form can be saved but never copied.
    if (page == TabData && RGText->ItemIndex() == fmtExcel) copy = false;
    BCopy->SetEnabled(copy);
    BSave->SetEnabled(save);
    BSend->SetEnabled(save);
    BViewNative->SetEnabled(page == TabNative && nativeText);
}

void TTeeExportForm::RGTextClick() {
    // The delimiter applies only to the Text format, and the custom box only when the delimiter is
    // enabled and set to Custom.
    CBDelim->SetEnabled(RGText->ItemIndex() == fmtText);
    ECustom->SetEnabled(CBDelim->Enabled() && CBDelim->ItemIndex() == 4);
    EnableButtons();
}

void TTeeExportForm::SizeChanged(bool widthChanged) {
    // The sides follow each other only while the form shows, outside FormShow's filling, with the
    // aspect box checked and a known aspect.
    if (!Showing() || FUpdating || !CBAspect->Checked() || FAspect == 0) return;
    // FUpdating stays set while one side is moved, so that move does not re-enter here and move
    // the other side back.
    FUpdating = true;
    // The side that follows stops at the largest size its box takes, and the side typed then
    // follows it back: the picture keeps the chart's shape.
    if (widthChanged) {
        // For example with an aspect of 2 (800 by 400), typing a width of 1000 gives a height of
        // 500. With an aspect of 0.5, a width of 2000 gives a height of 4000, past the limit of
        // 3000, so the width is set back to round(3000 * 0.5) = 1500.
        const int height = int(Round(UDWidth->Position() / FAspect));
        if (height > UDHeight->Max()) UDWidth->SetPosition(int(Round(UDHeight->Max() * FAspect)));
        UDHeight->SetPosition(height);
    } else {
        const int width = int(Round(UDHeight->Position() * FAspect));
        if (width > UDWidth->Max()) UDHeight->SetPosition(int(Round(UDWidth->Max() / FAspect)));
        UDWidth->SetPosition(width);
    }
    FUpdating = false;
    RefreshPictureSize();
}

void TTeeExportForm::RefreshPictureSize() {
    TTeeExportFormat* format = SelectedFormat();
    // Measuring renders the whole picture, so it happens only while the File size box is checked
    // and a format and a panel are there.
    if (!CBPicSize->Checked() || !format || !ExportPanel()) {
        LabelPicSize->SetCaption("?");
        return;
    }
    // The picture is rendered into memory only to read its byte count; nothing is kept.
    TMemoryStream stream;
    format->SaveToStream(stream);
    LabelPicSize->SetCaption(Format(TxtBytes, {stream.Size()}));
}

void TTeeExportForm::RefreshNativeSize() {
    if (!CBFileSize->Checked() || !ExportPanel()) {
        LabelSize->SetCaption("?");
        return;
    }
    // The count is that of the full stream NativeStream builds for the current form and data
    // choice.
    LabelSize->SetCaption(Format(TxtBytes, {NativeStream()->Size()}));
}

std::string TTeeExportForm::NativeExtension() const {
    switch (CBNativeFormat->ItemIndex()) {
        case nativeText:
            return "txt";
        case nativeXML:
            return "xml";
        default:
            // The binary form takes the native chart extension; text and XML take "txt" and "xml".
            return std::string(NativeChartExtension);
    }
}

// The stream is returned positioned at 0 with the whole export in it. Copy and View read its
// memory as text. With no panel it comes back empty.
std::unique_ptr<TMemoryStream> TTeeExportForm::NativeStream() const {
    auto stream = std::make_unique<TMemoryStream>();
    const int form = CBNativeFormat->ItemIndex();
    if (auto* chart = dynamic_cast<TCustomChart*>(ExportPanel())) {
        const bool data = CBNativeData->Checked();
        if (form == nativeXML)
            WriteChartXmlStream(*chart, *stream, data, true);
        else
            WriteChartStream(*chart, *stream, data, form == nativeText);
    } else if (ExportPanel()) {
        // Any other panel as a plain component stream.
        TMemoryStream binary;
        // A panel that is not a chart has no XML writer here: its component stream is written in
        // binary and, for both the text and XML choices, turned into the component text.
        WriteComponentToStream(binary, ExportPanel());
        // The binary copy is rewound so that the copy or the conversion starts at its first byte.
        binary.SetPosition(0);
        if (form == nativeBinary)
            stream->CopyFrom(binary, 0);
        else
            ObjectBinaryToText(binary, *stream);
    }
    stream->SetPosition(0);
    return stream;
}

void TTeeExportForm::SaveNative(const std::string& fileName, bool includeData) const {
    // A chart is written by the chart stream writers, which take the data choice. Any other panel
    // always goes to the file as a binary component stream, written through SaveFileAtomic,
    // whatever form is chosen.
    if (auto* chart = dynamic_cast<TCustomChart*>(ExportPanel())) {
        if (CBNativeFormat->ItemIndex() == nativeXML)
            WriteChartXmlFile(*chart, fileName, includeData, true);
        else
            WriteChartFile(*chart, fileName, includeData,
                           CBNativeFormat->ItemIndex() == nativeText);
        return;
    }
    SaveFileAtomic(fileName,
                   [this](TStream& stream) { WriteComponentToStream(stream, ExportPanel()); });
}

// This maps the choices to a 1-based position in DataFilterText: XML 1 gives 6, HTML 2 gives 7,
// Excel 3 gives 8. Text gives the delimiter's index + 1, for example Comma (2) gives 3.
int TTeeExportForm::DataFilterPosition() const {
    const int format = RGText->ItemIndex();
    return format > fmtText ? format + 5 : CBDelim->ItemIndex() + 1;
}

std::unique_ptr<TSeriesData> TTeeExportForm::CreateDataExporter() const {
    auto* chart = dynamic_cast<TCustomAxisPanel*>(ExportPanel());
    const int index = CBSeries->ItemIndex();
    auto* series =
        index >= 0 ? static_cast<TChartSeries*>(CBSeries->Items()->Objects(index)) : nullptr;
    std::unique_ptr<TSeriesData> result;
    switch (RGText->ItemIndex()) {
        case fmtXML:
            result = std::make_unique<TSeriesDataXML>(chart, series);
            break;
        case fmtHTML:
            result = std::make_unique<TSeriesDataHTML>(chart, series);
            break;
        case fmtExcel:
            result = std::make_unique<TSeriesDataXLS>(chart, series);
            break;
        default: {
            auto text = std::make_unique<TSeriesDataText>(chart, series);
            // The custom delimiter is the box's character, whatever its length in UTF-8.
            const std::string custom = ECustom->Text();
            size_t at = 0;
            const char32_t delimiters[] = {' ', '\t', ',', ':',
                                           custom.empty() ? U' ' : DecodeUtf8(custom, at)};
            const int d = CBDelim->ItemIndex();
            // An index outside the five items falls back to tab.
            text->SetTextDelimiter(d >= 0 && d < 5 ? delimiters[d] : '\t');
            text->SetTextQuotes(EQuotes->Text());
            result = std::move(text);
        }
    }
    result->SetIncludeLabels(CBLabels->Checked());
    result->SetIncludeIndex(CBIndex->Checked());
    result->SetIncludeHeader(CBHeader->Checked());
    result->SetIncludeColors(CBColors->Checked());
    result->SetUseSeriesFormat(CBUseSeriesFormat->Checked());
    // The typed value format is used only when the series' own format is not. Its separators are
    // made invariant first.
    if (!result->UseSeriesFormat())
        result->SetValueFormat(ToInvariantSeparators(SeriesValueFormat->Text()));
    return result;
}

void TTeeExportForm::BCopyClick() {
    const TTabSheet* page = PageControl1->ActivePage();
    if (page == TabPicture) {
        if (TTeeExportFormat* format = SelectedFormat()) {
            // The picture takes its size from the up-downs just before it is copied.
            format->Width = UDWidth->Position();
            format->Height = UDHeight->Position();
            format->CopyToClipboard();
        }
    } else if (page == TabData) {
        const TCursorGuard hourglass;
        CreateDataExporter()->CopyToClipboard();
    } else if (CBNativeFormat->ItemIndex() != nativeBinary) {
        const auto stream = NativeStream();
        // Only the text and XML forms are put on the clipboard: the stream's bytes as they are, as
        // text.
        Clipboard()->SetAsText(
            std::string(static_cast<const char*>(stream->Memory()), size_t(stream->Size())));
    }
}

void TTeeExportForm::BSaveClick() {
    const TTabSheet* page = PageControl1->ActivePage();
    if (page == TabPicture) {
        TTeeExportFormat* selected = SelectedFormat();
        if (!selected) return;
        // The chosen format preselects its filter in the dialog.
        SaveDialogPicture->SetDefaultExt(selected->FileExtension());
        SaveDialogPicture->SetFilterIndex(selected->FilterIndex());
        SaveDialogPicture->SetInitialDir(InitialDir);
        SaveDialogPicture->SetFileName("");
        // The extension of a name typed without one comes from the filter chosen, known only
        // after the dialog.
        SaveDialogPicture->SetDefaultExt("");
        // The panel may have gone while the file dialog showed.
        if (!SaveDialogPicture->Execute() || !ExportPanel()) return;
        const TCursorGuard hourglass;
        std::string file = SaveDialogPicture->FileName();
        // A name typed without an extension takes the extension of the filter chosen in the
        // dialog, or the selected format's own when that filter names none.
        file = ApplyDefaultExt(
            file, FilterExtension(SaveDialogPicture->Filter(), SaveDialogPicture->FilterIndex(),
                                  selected->FileExtension()));
        std::string extension = ExtractFileExt(file);
        if (!extension.empty()) extension.erase(0, 1);
        TTeeExportFormat* format = selected;
        TEMFExportFormat* metafile = nullptr;
        // The extension of the final name decides the format. A format whose own extension matches
        // wins at once. Otherwise "emf" or "wmf" go to the metafile format. Any other extension
        // keeps the format selected in the list.
        for (const auto& f : FFormats) {
            if (SameText(f->FileExtension(), extension)) {
                format = f.get();
                metafile = nullptr;
                break;
            }
            // The metafile format writes either kind; the name says which.
            if (auto* emf = dynamic_cast<TEMFExportFormat*>(f.get());
                emf && (SameText(extension, "emf") || SameText(extension, "wmf"))) {
                format = emf;
                metafile = emf;
            }
        }
        format->Width = UDWidth->Position();
        format->Height = UDHeight->Position();
        if (!metafile) {
            format->SaveToFile(file);
            return;
        }
        // Switched for this save only; the options keep what the user chose.
        const bool enhanced = metafile->Enhanced();
        metafile->SetEnhanced(SameText(extension, "emf"));
        // Enhanced is put back whether or not the save raises, so a failed save leaves the option
        // as the user chose it.
        try {
            metafile->SaveToFile(file);
        } catch (...) {
            metafile->SetEnhanced(enhanced);
            throw;
        }
        metafile->SetEnhanced(enhanced);
    } else if (page == TabNative) {
        const std::string extension = NativeExtension();
        SaveDialogNative->SetInitialDir(InitialDir);
        SaveDialogNative->SetFileName("");
        SaveDialogNative->SetDefaultExt(extension);
        // The filter offers only the one extension of the chosen form.
        SaveDialogNative->SetFilter(TxtDarEzaroFiles + " (*." + extension + ")|*." + extension);
        if (!SaveDialogNative->Execute() || !ExportPanel()) return;
        const TCursorGuard hourglass;
        // The extension is forced to the chosen form's, replacing any typed one: in the text form
        // "report.dat" is saved as "report.txt".
        SaveNative(ChangeFileExt(SaveDialogNative->FileName(), "." + extension),
                   CBNativeData->Checked());
    } else {
        SaveDialogData->SetInitialDir(InitialDir);
        SaveDialogData->SetFileName("");
        SaveDialogData->SetFilter(DataFilterText());
        SaveDialogData->SetFilterIndex(DataFilterPosition());
        // The extension comes from the filter chosen, once it is known.
        SaveDialogData->SetDefaultExt("");
        if (!SaveDialogData->Execute() || !ExportPanel()) return;
        // The filter chosen decides the format and, for the delimited texts, the delimiter: a
        // file saved as comma delimited is comma delimited.
        const int position = std::clamp(SaveDialogData->FilterIndex(), 1, 8);
        // The delimited filters 1 to 5 also set the delimiter, and 6 to 8 set the XML, HTML or
        // Excel format. RGTextClick then brings the other controls into line before the exporter
        // is made from them.
        if (position <= 5) CBDelim->SetItemIndex(position - 1);
        RGText->SetItemIndex(position > 5 ? position - 5 : fmtText);
        RGTextClick();
        const std::string file =
            ApplyDefaultExt(SaveDialogData->FileName(), DataFileExtension(position));
        const TCursorGuard hourglass;
        CreateDataExporter()->SaveToFile(file);
    }
}

void TTeeExportForm::BViewNativeClick() {
    const auto stream = NativeStream();
    // View is enabled only for the text and XML forms, so the stream's bytes are shown as text.
    std::string text(static_cast<const char*>(stream->Memory()), size_t(stream->Size()));
    ShowStringsEditorForText(this, text, true);
}

// The value format is edited in place in its combo box.
void TTeeExportForm::BFormatClick() { TFormatEditor::EditFormatIn(this, SeriesValueFormat, true); }

void TTeeExportForm::BSendClick() {
    // This system has no mail service: the first try disables Send and sends nothing.
    BSend->SetEnabled(false);
}

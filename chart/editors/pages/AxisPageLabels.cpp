// The axis page's Title and Labels tabs.
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/FormatEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/DateTimeSteps.h"
#include "chart/foundation/FieldLists.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

// Builds the Title tab as two nested tabs. Style holds the caption, angle, size and visibility
// controls. Format holds only PageTitleFormat, which stays empty until ShowTitleShape fills it.
// Each handler writes only when Loading() is false, so the values a load puts in the controls are
// not written back to the axis.
void TFormTeeAxis::BuildTitle() {
    using A = TChartAxis;  // the members of the numbers bound below
    PageTitle = MakeControl<TPageControl>(TabTitle);
    PageTitle->SetAlign(alClient);
    TabTitleStyle = AddSheet(PageTitle, "Style");
    TabTitleFormat = AddSheet(PageTitle, "Format");
    PageTitleFormat = MakeControl<TPageControl>(TabTitleFormat);
    PageTitleFormat->SetAlign(alClient);
    // With Style in front, PageTitle's OnChange runs ShowTitleShape only once the user picks
    // Format, so no shape editor is made for a tab never visited.
    PageTitle->SetActivePage(TabTitleStyle);
    TWinControl* tab = TabTitleStyle;
    MakeLabel(tab, 8, 12, "T&itle:");
    ETitle = MakeControl<TEdit>(tab, 60, 8, 190, 23);
    MakeLabel(tab, 8, 44, "&Angle:");
    TUpDownEdit angle = MakeUpDownEdit(tab, 60, 40, 45, 0, 360, 90);
    SETitleAngle = angle.Edit;
    UDTitleAngle = angle.UpDown;
    MakeLabel(tab, 8, 76, "Si&ze:");
    TUpDownEdit size = MakeUpDownEdit(tab, 60, 72, 45, 0, 1000);
    SETitleSize = size.Edit;
    UDTitleSize = size.UpDown;
    CBTitleVisible = MakeCheckBox(tab, 8, 106, 100, "&Visible");

    // Each keystroke writes the whole caption, so the title follows the edit as it is typed.
    ETitle->OnChange = [this](TObject*) {
        if (!Loading()) FAxis->Title()->SetCaption(ETitle->Text());
    };
    // Angles show as the turn drawn (a stored -270 as 90): the up-downs run one turn forwards.
    // What is stored stays until the user changes it.
    BindNumber(
        SETitleAngle, UDTitleAngle, [this] { return double(TurnOf(FAxis->Title()->Angle())); },
        [this](int v) { FAxis->Title()->SetAngle(v); });
    // The size is read and written through the axis's own TitleSize members, not through the title
    // object the other controls use.
    BindAxis(SETitleSize, UDTitleSize, &A::TitleSize, &A::SetTitleSize);
    CBTitleVisible->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->Title()->SetVisible(CBTitleVisible->Checked());
    };
    PageTitle->OnChange = [this](TObject*) {
        if (PageTitle->ActivePage() == TabTitleFormat) ShowTitleShape();
    };
    // Before the shape editor exists, this page control has no pages of its own, so there is
    // nothing to forward.
    PageTitleFormat->OnChange = [this](TObject* sender) {
        if (FTitleShape) FTitleShape->PC1Change(sender);
    };
}

void TFormTeeAxis::ShowTitleShape() {
    // The shape editor's pages move in on the first visit of the Format tab; later loads only
    // point it at the axis's title.
    if (!FTitleShape)
        FTitleShape.reset(EmbedShapeEditorPages(PageTitleFormat, FAxis->Title()));
    else
        FTitleShape->LoadShape(FAxis->Title());
}

// Shows the title in the Title tab's controls. The angle goes through TurnOf, the same rule
// BindNumber's reader uses, so loading and editing show the same number.
void TFormTeeAxis::LoadTitle() {
    const TChartAxisTitle& title = *FAxis->Title();
    ETitle->SetText(title.Caption());
    UDTitleAngle->ShowHeldValue(TurnOf(title.Angle()));
    UDTitleSize->ShowHeldValue(FAxis->TitleSize());
    CBTitleVisible->SetChecked(title.Visible());
    // Once made, the shape editor is reloaded on every load, even with Style in front. On a load
    // with Format in front, it is made if it does not exist yet.
    if (FTitleShape || PageTitle->ActivePage() == TabTitleFormat) ShowTitleShape();
}

// Only makes the controls; their handlers are attached in ConnectLabels. The Text tab stays empty
// until ShowLabelsFont embeds the font editor in it.
void TFormTeeAxis::BuildLabels() {
    PageLabels = MakeControl<TPageControl>(TabLabels);
    PageLabels->SetAlign(alClient);
    TabLabelsStyle = AddSheet(PageLabels, "Style");
    TabLabelsFormat = AddSheet(PageLabels, "Format");
    TabLabelsText = AddSheet(PageLabels, "Text");
    PageLabels->SetActivePage(TabLabelsStyle);

    TWinControl* style = TabLabelsStyle;
    CBLabels = MakeCheckBox(style, 8, 8, 120, "V&isible");
    CBMultiline = MakeCheckBox(style, 8, 30, 120, "Multi-lin&e");
    CBOnAxis = MakeCheckBox(style, 8, 52, 120, "Label on A&xis");
    CBRoundFirst = MakeCheckBox(style, 8, 74, 120, "Ro&und First");
    CBAlternate = MakeCheckBox(style, 8, 96, 120, "&Alternate");
    MakeLabel(style, 8, 128, "&Style:");
    // The item order must match TAxisLabelStyle, because ConnectLabels and LoadLabels cast between
    // the item index and the style.
    CBLabelStyle = MakeComboBox(style, 50, 124, 80, {"Auto", "None", "Value", "Mark", "Text"});
    MakeLabel(style, 140, 12, "Si&ze:");
    TUpDownEdit size = MakeUpDownEdit(style, 200, 8, 40, 0, 1000);
    SELabelsSize = size.Edit;
    UDLabelsSize = size.UpDown;
    MakeLabel(style, 140, 44, "An&gle:");
    TUpDownEdit angle = MakeUpDownEdit(style, 200, 40, 40, 0, 360, 90);
    SELabelsAngle = angle.Edit;
    UDLabelsAngle = angle.UpDown;
    MakeLabel(style, 140, 76, "Min. Se&paration %:");
    TUpDownEdit separation = MakeUpDownEdit(style, 200, 94, 40, 0, 100, 10);
    SESepar = separation.Edit;
    UDSepar = separation.UpDown;

    TWinControl* format = TabLabelsFormat;
    LabelAxisFormat = MakeLabel(format, 8, 8, "Values For&mat:");
    CBFormat = MakeComboBox(format, 8, 26, 200, {}, true);
    Button1 = MakePushButton(format, 212, 25, 30, "...");
    CBExpo = MakeCheckBox(format, 8, 60, 160, "&Exponential");
    CBLabelAlign = MakeCheckBox(format, 8, 82, 160, "&Default Alignment");
}

// The box helper gives a check box a handler that passes its checked state to one bool setter of
// the axis, skipped during Loading(). Six boxes share it.
void TFormTeeAxis::ConnectLabels() {
    using A = TChartAxis;  // the members of the numbers bound below
    auto box = [this](TCheckBox* b, void (TChartAxis::*write)(bool)) {
        b->OnClick = [this, b, write](TObject*) {
            if (!Loading()) (FAxis->*write)(b->Checked());
        };
    };
    box(CBLabels, &TChartAxis::SetLabels);
    box(CBMultiline, &TChartAxis::SetLabelsMultiLine);
    box(CBOnAxis, &TChartAxis::SetLabelsOnAxis);
    box(CBRoundFirst, &TChartAxis::SetRoundFirstLabel);
    box(CBAlternate, &TChartAxis::SetLabelsAlternate);
    box(CBExpo, &TChartAxis::SetLabelsExponent);
    CBLabelStyle->OnChange = [this](TObject*) {
        // An ItemIndex below 0 means no item is chosen, and it is not cast to a style.
        if (!Loading() && CBLabelStyle->ItemIndex() >= 0)
            FAxis->SetLabelStyle(TAxisLabelStyle(CBLabelStyle->ItemIndex()));
    };
    BindAxis(SELabelsSize, UDLabelsSize, &A::LabelsSize, &A::SetLabelsSize);
    BindNumber(
        SELabelsAngle, UDLabelsAngle, [this] { return double(TurnOf(FAxis->LabelsAngle())); },
        [this](int v) { FAxis->SetLabelsAngle(v); });
    // A separation of 0 checks CBShowAll, and any other value unchecks it. FQuiet stays set while
    // the box changes, so a handler that tests FQuiet sees the page's own change.
    BindNumber(
        SESepar, UDSepar, [this] { return double(FAxis->LabelsSeparation()); },
        [this](int v) {
            FAxis->SetLabelsSeparation(v);
            TValueGuard<bool> quiet(FQuiet, true);
            CBShowAll->SetChecked(v == 0);
        });
    // Checked stores alDefault and unchecked stores alOpposite; there is no third state.
    CBLabelAlign->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->SetLabelsAlign(CBLabelAlign->Checked() ? alDefault : alOpposite);
    };
    // Guarded by Loading(), so the text FillFormats puts in the combo during a load is not stored
    // as a format.
    CBFormat->OnChange = [this](TObject*) {
        if (!Loading()) WriteFormat(CBFormat->Text());
    };
    Button1->OnClick = [this](TObject*) {
        // Nothing is written unless another pattern is chosen: the combo may show the format an
        // empty date-time format stands for, and writing it would fix the format for good.
        if (TFormatEditor::EditFormatIn(this, CBFormat, FAxis->IsDateTimeAxis()))
            WriteFormat(CBFormat->Text());
    };
    PageLabels->OnChange = [this](TObject*) {
        if (PageLabels->ActivePage() == TabLabelsText) ShowLabelsFont();
    };
}

TFormTeeAxis::~TFormTeeAxis() {
    // A chart being freed has dropped its listeners already.
    if (TCustomAxisPanel* chart = Chart(); chart && !chart->ComponentState().Contains(csDestroying))
        chart->RemoveListener(this);
    // The font editor is held as a plain pointer, unlike the title's shape editor, so it is freed
    // here. If it was never made, FLabelsFont is still nullptr.
    TObject::Free(FLabelsFont);
}

void TFormTeeAxis::ShowLabelsFont() {
    // Made on the first visit of the Text tab; later loads only point it at the axis's font.
    if (!FLabelsFont) FLabelsFont = EmbedFontEditor(TabLabelsText);
    FLabelsFont->LoadFont(FAxis->LabelsFont());
}

// Fills the Labels tab: the check boxes, the style, the size, the angle through TurnOf, the
// separation, the format caption and list, and the font editor once it exists.
void TFormTeeAxis::LoadLabels() {
    CBLabels->SetChecked(FAxis->Labels());
    CBMultiline->SetChecked(FAxis->LabelsMultiLine());
    CBOnAxis->SetChecked(FAxis->LabelsOnAxis());
    CBRoundFirst->SetChecked(FAxis->RoundFirstLabel());
    CBAlternate->SetChecked(FAxis->LabelsAlternate());
    CBExpo->SetChecked(FAxis->LabelsExponent());
    CBLabelStyle->SetItemIndex(int(FAxis->LabelStyle()));
    UDLabelsSize->ShowHeldValue(FAxis->LabelsSize());
    UDLabelsAngle->ShowHeldValue(TurnOf(FAxis->LabelsAngle()));
    UDSepar->ShowHeldValue(FAxis->LabelsSeparation());
    // The same IsDateTimeAxis test decides which list FillFormats builds, so the caption and the
    // list always agree.
    LabelAxisFormat->SetCaption(FAxis->IsDateTimeAxis() ? "DateTime For&mat:" : "Values For&mat:");
    FillFormats();
    if (FLabelsFont || PageLabels->ActivePage() == TabLabelsText) ShowLabelsFont();
}

// Rebuilds the format list for the axis's kind. Date-time axes list the locale's two formats
// first, then fixed patterns. A range above 1 lists date patterns; a range of 1 or less, for
// example 0.5, lists time patterns. An empty stored date-time format shows as
// DateTimeFormatFor(range). An empty value format shows as "#,##0.###", with local separators.
void TFormTeeAxis::FillFormats() {
    CBFormat->Items()->Clear();
    std::string current;
    if (FAxis->IsDateTimeAxis()) {
        const TFormatSettings& fs = FormatSettings();
        const double range = FAxis->Maximum() - FAxis->Minimum();
        if (range > 1) {
            for (const std::string& f : {fs.ShortDateFormat, fs.LongDateFormat})
                CBFormat->Items()->Add(f);
            for (const char* f :
                 {"yyyy-mm-dd", "mm-dd-yyyy", "dd-mm-yyyy", "ddd", "dddd", "mmm", "mmmm"})
                CBFormat->Items()->Add(f);
        } else {
            for (const std::string& f : {fs.ShortTimeFormat, fs.LongTimeFormat})
                CBFormat->Items()->Add(f);
            for (const char* f : {"hh:nn", "hh:nn:ss", "hh:nn:ss.zzz"}) CBFormat->Items()->Add(f);
        }
        current =
            FAxis->DateTimeFormat().empty() ? DateTimeFormatFor(range) : FAxis->DateTimeFormat();
    } else {
        AddValueFormatPresets(*CBFormat->Items());
        current = ToLocalSeparators(FAxis->AxisValuesFormat().empty() ? "#,##0.###"
                                                                      : FAxis->AxisValuesFormat());
    }
    // The current format is added when it is missing from the list, so the combo can show it even
    // if it is none of the presets.
    if (CBFormat->Items()->IndexOf(current) < 0) CBFormat->Items()->Add(current);
    CBFormat->SetText(current);
}

// Value formats are shown with local separators (see FillFormats) and stored with invariant ones.
// Date-time formats are stored as typed.
void TFormTeeAxis::WriteFormat(const std::string& text) {
    if (FAxis->IsDateTimeAxis())
        FAxis->SetDateTimeFormat(text);
    else
        FAxis->SetAxisValuesFormat(ToInvariantSeparators(text));
}

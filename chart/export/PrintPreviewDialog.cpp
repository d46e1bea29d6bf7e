/*
 * Builds and runs the print preview form: a preview panel fills the client area, with printer
 * choice, setup and print along the top, orientation, margins, detail and reset down the left, and
 * view switches along the bottom. Each showing reloads printers, orientation, the proportional
 * flag, detail and margins from the chart (FormShow, reached through DoShow) and keeps the margins
 * in FOldMargins for Reset. Margin boxes write through MarginChanged, while margins reported by
 * the preview panel come back through ChangeMargins. FUpdating and FChangingProp mark changes the
 * form makes itself, so handlers don't take them as user edits.
 */
#include "chart/export/PrintPreviewDialog.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/export/PrintPreview.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Printer.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

bool PreviewForcesLandscape = true;

namespace {

// True when the printer lists at least one printer; it gates the printer controls, forced
// landscape, proportional margins and orientation changes.
bool HasPrinters() { return !Printer()->Printers().empty(); }
}  // namespace

TChartPreview::TChartPreview(TComponent* owner) : TEditorForm(owner) {
    SetCaption("DarEzaro Print Preview");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 640, 460);
    SetKeyPreview(true);

    // The preview is made first, so that it comes first in the tab order too: focused first,
    // Tab goes on from it to the printer list and the margin boxes. Made last, it sent the first
    // Tab out of the form (out of the chart editor's Print page, past all the page's controls).
    // Its place is its alignment's, whatever the order.
    TeePreviewPanel1 = new TTeePreviewPanel(this);
    TeePreviewPanel1->SetParent(this);
    TeePreviewPanel1->SetAlign(alClient);
    // The paper lies on a gray shadowed ground that darkens from the top-left corner.
    TTeeShadow* shadow = TeePreviewPanel1->Shadow();
    shadow->SetColor(clGray);
    shadow->SetCommonSize(4);
    shadow->SetVisible(true);
    TTeeGradient* gradient = TeePreviewPanel1->Gradient();
    gradient->SetDirection(gdFromTopLeft);
    gradient->SetEndColor(clGray);
    gradient->SetVisible(true);
    // Margins reported by the panel are shown in the four boxes; when disable is true,
    // proportional printing is also switched off.
    TeePreviewPanel1->OnChangeMargins = [this](TObject*, bool disable, const TRect& m) {
        ChangeMargins(disable, m);
    };

    // Laid out to fit the chart editor's page too (about 414 x 313), where the close button is
    // hidden: the printer list takes the width the buttons at the right leave, the view options
    // stand in a row below, and the page settings at the left stand close enough to fit.
    Panel1 = MakeControl<TPanel>(this, 0, 0, 640, 37);
    Panel1->SetAlign(alTop);
    PanelClose = MakeControl<TPanel>(Panel1, 548, 0, 92, 37);
    PanelClose->SetAlign(alRight);
    PanelClose->SetBevelOuter(bvNone);
    auto* buttons = MakeControl<TPanel>(Panel1, 376, 0, 172, 37);
    buttons->SetAlign(alRight);
    buttons->SetBevelOuter(bvNone);
    auto* printer = MakeControl<TPanel>(Panel1, 0, 0, 376, 37);
    printer->SetAlign(alClient);
    printer->SetBevelOuter(bvNone);
    auto* printerLabel = MakeControl<TLabel>(printer, 8, 11, 45, 15);
    printerLabel->SetCaption("P&rinter:");
    CBPrinters = MakeControl<TComboBox>(printer, 56, 7, 310, 23);
    CBPrinters->SetAnchors({akLeft, akTop, akRight});
    printerLabel->SetFocusControl(CBPrinters);
    BSetupPrinter = MakeControl<TButton>(buttons, 6, 6, 80, 25);
    BSetupPrinter->SetCaption("&Setup...");
    BPrint = MakeControl<TButton>(buttons, 92, 6, 80, 25);
    BPrint->SetCaption("&Print");
    BClose = MakeControl<TButton>(PanelClose, 6, 6, 80, 25);
    BClose->SetCaption("Close");
    BClose->SetCancel(true);
    BClose->SetDefault(true);
    BClose->SetModalResult(mrOk);

    auto* viewOptions = MakeControl<TPanel>(this, 0, 435, 640, 25);
    viewOptions->SetAlign(alBottom);
    viewOptions->SetBevelOuter(bvNone);
    Panel2 = MakeControl<TPanel>(this, 0, 37, 150, 398);
    Panel2->SetAlign(alLeft);
    Orientation = MakeControl<TRadioGroup>(Panel2, 6, 2, 138, 50);
    Orientation->SetCaption("Orien&tation:");
    Orientation->Items()->Add("P&ortrait");
    Orientation->Items()->Add("&Landscape");
    GBMargins = MakeControl<TGroupBox>(Panel2, 6, 54, 138, 90);
    GBMargins->SetCaption("Margins (%)");
    // Each margin is an edit tied to an up-down from 0 to 100 in steps of 5; its value is read
    // through Margin, with nothing while no chart is bound, and written through MarginChanged.
    auto margin = [&](TEdit*& edit, TUpDown*& upDown, int left, int top) {
        edit = MakeControl<TEdit>(GBMargins, left, top, 34, 23);
        edit->SetText("0");
        upDown = MakeControl<TUpDown>(GBMargins, left + 34, top, 16, 23);
        upDown->SetMin(0);
        upDown->SetMax(100);
        upDown->SetIncrement(5);
        upDown->SetAssociate(edit);
        TUpDown* ud = upDown;
        WireUpDownEdit(
            {edit, ud},
            [this, ud]() -> std::optional<int> {
                if (!Chart()) return std::nullopt;
                return Margin(ud);
            },
            [this, ud](int value) { MarginChanged(ud, value); }, TTypedNumber::Any,
            [this] { return !Showing(); });
    };
    // The four boxes stand in a diamond: top centred, left and right side by side in the middle
    // row, bottom centred below.
    margin(SETopMa, UDTopMa, 44, 16);
    margin(SELeftMa, UDLeftMa, 8, 40);
    margin(SERightMa, UDRightMa, 80, 40);
    margin(SEBotMa, UDBotMa, 44, 64);
    // The detail's two ends stand beside its bar, which leaves room below for the reset button
    // in the editor's Print page.
    ChangeDetailGroup = MakeControl<TGroupBox>(Panel2, 6, 146, 138, 46);
    ChangeDetailGroup->SetCaption("Detail:");
    MakeControl<TLabel>(ChangeDetailGroup, 4, 22, 28, 15)->SetCaption("More");
    MakeControl<TLabel>(ChangeDetailGroup, 100, 22, 36, 15)->SetCaption("Normal");
    // The bar's 0..100 stands for the chart's print resolution -100..0, offset by 100 both ways: a
    // resolution of -30 shows at 70, and the "More" end (0) is -100.
    Resolution = MakeControl<TTrackBar>(ChangeDetailGroup, 32, 16, 66, 26);
    Resolution->SetMin(0);
    Resolution->SetMax(100);
    Resolution->SetLineSize(2);
    Resolution->SetFrequency(10);
    BReset = MakeControl<TButton>(Panel2, 6, 195, 138, 25);
    BReset->SetCaption("Reset &Margins");
    // Stays disabled until the margins differ from the ones held when the form was shown.
    BReset->SetEnabled(false);
    ShowMargins = MakeControl<TCheckBox>(viewOptions, 8, 3, 110, 19);
    ShowMargins->SetCaption("&View Margins");
    ShowMargins->SetChecked(true);
    CBProp = MakeControl<TCheckBox>(viewOptions, 124, 3, 110, 19);
    CBProp->SetCaption("Proport&ional");
    CBProp->SetChecked(true);
    CBBitmap = MakeControl<TCheckBox>(viewOptions, 240, 3, 90, 19);
    CBBitmap->SetCaption("S&mooth");

    FSetupDialog = new TPrinterSetupDialog(this);

    CBPrinters->OnChange = [this](TObject*) { CBPrintersChange(); };
    BSetupPrinter->OnClick = [this](TObject*) { BSetupPrinterClick(); };
    BPrint->OnClick = [this](TObject*) { BPrintClick(); };
    Orientation->OnClick = [this](TObject*) { OrientationClick(); };
    Resolution->OnChange = [this](TObject*) { ResolutionChange(); };
    BReset->OnClick = [this](TObject*) { BResetClick(); };
    ShowMargins->OnClick = [this](TObject*) {
        TeePreviewPanel1->Margins()->SetVisible(ShowMargins->Checked());
        TeePreviewPanel1->Invalidate();
    };
    CBProp->OnClick = [this](TObject*) { CBPropClick(); };
    CBBitmap->OnClick = [this](TObject*) { TeePreviewPanel1->SetAsBitmap(CBBitmap->Checked()); };
    // Runs after every handler is wired, so anything it triggers reaches them.
    DoCreate();
}

TChartPreview::~TChartPreview() = default;

// May be null when nothing is bound; each handler that touches the chart checks it first.
TCustomTeePanel* TChartPreview::Chart() const { return TeePreviewPanel1->Panel(); }

void TChartPreview::HideCloseButton() { PanelClose->SetVisible(false); }

void TChartPreview::DoShow() {
    // Loads the controls before the base class's show handling runs.
    FormShow();
    TForm::DoShow();
    // The preview has the keys first, before the printer list and the margin boxes: as the
    // window comes on the screen, not after it (a click given meanwhile keeps its control).
    FocusOnShow(*TeePreviewPanel1);
}

void TChartPreview::FillPrinters() {
    CBPrinters->Items()->Clear();
    for (const std::string& name : Printer()->Printers()) CBPrinters->Items()->Add(name);
    CBPrinters->SetItemIndex(Printer()->PrinterIndex());
}

void TChartPreview::ShowPrinterOrientation() {
    // Landscape shows as item 1; any other orientation shows as Portrait.
    Orientation->SetItemIndex(Printer()->Orientation() == poLandscape ? 1 : 0);
}

void TChartPreview::FormShow() {
    ShowScreenCursor(crDefault);
    // Binds the edited object only when it is a panel; otherwise the previous panel stays.
    if (auto* panel = EditedAs<TCustomTeePanel>()) TeePreviewPanel1->SetPanel(panel);
    // Held true while loading, so margin changes made here neither repaint nor uncheck
    // Proportional.
    FUpdating = true;
    FillPrinters();
    const bool printers = HasPrinters();
    for (TWinControl* c : std::initializer_list<TWinControl*>{BPrint, BSetupPrinter, Orientation})
        c->SetEnabled(printers);
    if (printers) {
        // Left alone while a print job is running.
        if (PreviewForcesLandscape && !Printer()->Printing())
            Printer()->SetOrientation(poLandscape);
        ShowPrinterOrientation();
    }
    if (TCustomTeePanel* chart = Chart()) {
        // Set so CBPropClick ignores the click event raised by SetChecked.
        FChangingProp = true;
        CBProp->SetChecked(chart->PrintProportional());
        FChangingProp = false;
        Resolution->SetPosition(chart->PrintResolution() + 100);
        // Taken before LoadMargins may swap in proportional margins; Reset returns the chart to
        // this snapshot.
        FOldMargins = chart->PrintMargins();
        LoadMargins();
    } else {
        // Without a chart there is nothing to print or to set margins on.
        for (TWinControl* c :
             std::initializer_list<TWinControl*>{CBProp, Resolution, GBMargins, BPrint})
            c->SetEnabled(false);
    }
    FUpdating = false;
    BReset->SetEnabled(false);
    CBBitmap->SetChecked(TeePreviewPanel1->AsBitmap());
    ApplyFormHook(this);
}

void TChartPreview::LoadMargins() {
    TCustomTeePanel* chart = Chart();
    if (!chart) return;
    // Proportional margins are derived only when a printer exists; otherwise the stored margins
    // are shown as they are.
    if (chart->PrintProportional() && HasPrinters())
        chart->SetPrintMargins(chart->ProportionalPrintMargins());
    ChangeMargins(false, chart->PrintMargins());
    TeePreviewPanel1->Invalidate();
}

void TChartPreview::ChangeMargins(bool disableProportional, const TRect& margins) {
    // Saved and restored rather than cleared, so a call made during loading leaves FUpdating true
    // for the rest of it.
    const bool was = FUpdating;
    FUpdating = true;
    UDLeftMa->ShowHeldValue(margins.Left);
    UDRightMa->ShowHeldValue(margins.Right);
    UDTopMa->ShowHeldValue(margins.Top);
    UDBotMa->ShowHeldValue(margins.Bottom);
    FUpdating = was;
    if (disableProportional) {
        if (Chart()) Chart()->SetPrintProportional(false);
        // Unchecks the box without running CBPropClick, which would reload the margins.
        FChangingProp = true;
        CBProp->SetChecked(false);
        FChangingProp = false;
    }
}

int TChartPreview::Margin(const TUpDown* upDown) const {
    const TRect margins = Chart() ? Chart()->PrintMargins() : TRect{};
    // Any up-down other than left, right or top reads the bottom margin.
    return upDown == UDLeftMa    ? margins.Left
           : upDown == UDRightMa ? margins.Right
           : upDown == UDTopMa   ? margins.Top
                                 : margins.Bottom;
}

void TChartPreview::MarginChanged(TUpDown* upDown, int value) {
    TCustomTeePanel* chart = Chart();
    if (!chart) return;
    TRect margins = chart->PrintMargins();
    int* field = upDown == UDLeftMa    ? &margins.Left
                 : upDown == UDRightMa ? &margins.Right
                 : upDown == UDTopMa   ? &margins.Top
                                       : &margins.Bottom;
    const int opposite = upDown == UDLeftMa    ? margins.Right
                         : upDown == UDRightMa ? margins.Left
                         : upDown == UDTopMa   ? margins.Bottom
                                               : margins.Top;
    // An unchanged value returns at once, so echoes from ShowHeldValue or SetPosition do nothing.
    if (value == *field) return;
    // Example: with the right margin at 40, a left margin of 60 sums to 100 and is refused, while
    // 55 is accepted.
    if (value + opposite >= 100) {
        // Refused: the box shows the chart's margin again.
        const bool was = FUpdating;
        FUpdating = true;
        // Done under FUpdating so the change event it raises is not taken as a user edit.
        upDown->SetPosition(*field);
        FUpdating = was;
        return;
    }
    *field = value;
    chart->SetPrintMargins(margins);
    if (!FUpdating) {
        TeePreviewPanel1->Invalidate();
        // A user's margin edit turns Proportional off; the uncheck runs CBPropClick, and
        // UpdateResetButton below then sets Reset from the final margins.
        CBProp->SetChecked(false);
    }
    UpdateResetButton();
}

void TChartPreview::UpdateResetButton() {
    // Enabled only with a chart whose margins differ from the snapshot.
    BReset->SetEnabled(Chart() && Chart()->PrintMargins() != FOldMargins);
}

void TChartPreview::CBPropClick() {
    if (FChangingProp || !Chart()) return;
    Chart()->SetPrintProportional(CBProp->Checked());
    // Recomputes proportional margins when the box is checked; otherwise it just shows the chart's
    // margins.
    LoadMargins();
    // Reset is offered whenever proportional margins are off, even before any margin is changed.
    BReset->SetEnabled(!CBProp->Checked());
}

void TChartPreview::BResetClick() {
    if (!Chart()) return;
    Chart()->SetPrintMargins(FOldMargins);
    // Passing false leaves the proportional flag as it is.
    ChangeMargins(false, FOldMargins);
    TeePreviewPanel1->Invalidate();
    BReset->SetEnabled(false);
}

void TChartPreview::OrientationClick() {
    // Ignored with no printer or no selected item.
    if (!HasPrinters() || Orientation->ItemIndex() < 0) return;
    Printer()->SetOrientation(Orientation->ItemIndex() == 1 ? poLandscape : poPortrait);
    LoadMargins();
    TeePreviewPanel1->Invalidate();
}

void TChartPreview::CBPrintersChange() {
    if (CBPrinters->ItemIndex() < 0) return;
    Printer()->SetPrinterIndex(CBPrinters->ItemIndex());
    ShowPrinterOrientation();
    // Applies the new printer's orientation back to the printer and reloads margins for its page.
    OrientationClick();
}

void TChartPreview::BSetupPrinterClick() {
    // The dialog's result is not checked; the printer list and orientation are re-read either way.
    FSetupDialog->Execute();
    FillPrinters();
    ShowPrinterOrientation();
    TeePreviewPanel1->Invalidate();
}

void TChartPreview::ResolutionChange() {
    if (!Chart()) return;
    Chart()->SetPrintResolution(Resolution->Position() - 100);
    TeePreviewPanel1->Invalidate();
}

void TChartPreview::BPrintClick() {
    // Shows the busy cursor while printing; the guard restores it when it leaves scope.
    const TCursorGuard hourglass;
    TeePreviewPanel1->Print();
}

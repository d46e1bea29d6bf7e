/*
 * The data table tool's editor form. The constructor builds three pages of controls, then binds
 * the checkboxes and position edits to the tool and its legend through lambdas. These lambdas
 * resolve the edited object on each access, so no stale pointer is kept. The automatic position
 * box is handled by hand: it enables the Left and Top edits, and when it is switched off it copies
 * the last drawn place into them. DoShow loads everything from the tool, and EditedFreed lets go
 * of the sub-editors that held parts of a freed tool.
 */
#include "chart/tools/data/DataTableEditor.h"

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/tools/data/DataTableTool.h"
#include "chart/tools/data/TableLegend.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

TDataTableEditor::TDataTableEditor(TComponent* owner) : TEditorForm(owner) {
    BuildControls();
    BindProperties();
    CBAutoPos->OnClick = [this](TObject*) { AutoPositionClicked(); };
    // DoCreate runs only after the controls and bindings exist.
    DoCreate();
}

TDataTableEditor::~TDataTableEditor() = default;

TDataTableTool* TDataTableEditor::Tool() const { return EditedAs<TDataTableTool>(); }

void TDataTableEditor::BuildControls() {
    SetCaption("DataTable editor");
    SetBounds(0, 0, 330, 210);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabFormat = MakeTabSheet(this, PageControl1, "Format");
    TabLegend = MakeTabSheet(this, PageControl1, "Legend");
    TabText = MakeTabSheet(this, PageControl1, "Text");

    ButtonPen1 = MakeControl<TButtonPen>(TabFormat, 8, 8, 90, 25);
    ButtonPen1->SetCaption("&Rows...");
    ButtonPen2 = MakeControl<TButtonPen>(TabFormat, 8, 38, 90, 25);
    ButtonPen2->SetCaption("&Columns...");
    CBInverted = MakeCheckBox(TabFormat, 8, 72, 100, "&Inverted");
    // Inside the tools page's editor place.
    GroupPosition = MakeControl<TGroupBox>(TabFormat, 120, 6, 170, 110);
    GroupPosition->SetCaption("Position:");
    CBAutoPos = MakeCheckBox(GroupPosition, 8, 20, 120, "&Automatic");
    MakeLabel(GroupPosition, 8, 50, "&Left:");
    const TUpDownEdit left = MakeUpDownEdit(GroupPosition, 60, 46, 55, -1000, 1000);
    Edit1 = left.Edit;
    UDLeft = left.UpDown;
    MakeLabel(GroupPosition, 8, 80, "&Top:");
    const TUpDownEdit top = MakeUpDownEdit(GroupPosition, 60, 76, 55, -1000, 1000);
    Edit2 = top.Edit;
    UDTop = top.UpDown;

    PageControl2 = MakeControl<TPageControl>(TabLegend);
    PageControl2->SetAlign(alClient);
    TabLegendFormat = MakeTabSheet(this, PageControl2, "Format");
    TabSymbol = MakeTabSheet(this, PageControl2, "Symbol");
    TabLegendText = MakeTabSheet(this, PageControl2, "Text");
    CBLegVisible = MakeCheckBox(TabLegendFormat, 8, 8, 150, "&Visible");
    CBFontColor = MakeCheckBox(TabLegendFormat, 8, 32, 150, "Font Series &Color");
    CBOtherSide = MakeCheckBox(TabLegendFormat, 8, 56, 150, "&Other Side");
    SymbolEditor = new TSymbolEditor(this);
    SymbolEditor->SetParent(TabSymbol);
    SymbolEditor->SetAlign(alClient);
    // The font editors are owned by the form and can be released on their own, in EditedFreed.
    FLegendFont.reset(EmbedFontEditor(TabLegendText));
    FFont.reset(EmbedFontEditor(TabText));

    PageControl1->SetActivePage(TabFormat);
    PageControl2->SetActivePage(TabLegendFormat);
}

void TDataTableEditor::BindProperties() {
    using T = TDataTableTool;
    using L = TTableLegend;
    const auto tool = [this] { return Tool(); };
    // With no tool, the legend getter yields null instead of reaching through a missing tool.
    const auto legend = [this] { return Tool() ? Tool()->Legend() : nullptr; };
    BindCheckBox(*this, CBInverted, tool, &T::Inverted, &T::SetInverted);
    // The place is the tool's own only while it does not sit at the axis.
    const TNumberEditRule whileShowing{TTypedNumber::Any, true};
    BindUpDownEdit(
        *this, TUpDownEdit{Edit1, UDLeft}, tool, &T::Left,
        [](T& t, int value) {
            // Values typed while the table sits at the axis are ignored, so the user's Left and
            // Top stay as they were.
            if (!t.AutoPosition()) t.SetLeft(value);
        },
        whileShowing);
    BindUpDownEdit(
        *this, TUpDownEdit{Edit2, UDTop}, tool, &T::Top,
        [](T& t, int value) {
            if (!t.AutoPosition()) t.SetTop(value);
        },
        whileShowing);
    BindCheckBox(*this, CBLegVisible, legend, &L::Visible, &L::SetVisible);
    BindCheckBox(*this, CBFontColor, legend, &L::FontSeriesColor, &L::SetFontSeriesColor);
    BindCheckBox(*this, CBOtherSide, legend, &L::OtherSide, &L::SetOtherSide);
}

void TDataTableEditor::EnablePosition() {
    // The edits are enabled only while the automatic box is unchecked.
    const bool own = !CBAutoPos->Checked();
    Edit1->SetEnabled(own);
    UDLeft->SetEnabled(own);
    Edit2->SetEnabled(own);
    UDTop->SetEnabled(own);
}

void TDataTableEditor::AutoPositionClicked() {
    // The enabled state follows the box even while loading. The tool is written only for a user
    // click on a present tool.
    EnablePosition();
    if (Loading() || !Tool()) return;
    Tool()->SetAutoPosition(CBAutoPos->Checked());
    if (CBAutoPos->Checked()) return;
    // Leaving the axis, the table starts from where it was last drawn.
    Tool()->SetLeft(Tool()->DrawnLeft());
    Tool()->SetTop(Tool()->DrawnTop());
    // The bindings are reloaded so the edits show the copied place.
    LoadBindings();
}

// The symbol and font editors edited parts of the freed tool: they let go of them too.
void TDataTableEditor::EditedFreed() {
    // The symbol editor is given null before the font editors are reset, so none of them keeps a
    // part of the freed tool.
    SymbolEditor->LoadSymbol(nullptr);
    FLegendFont.reset();
    FFont.reset();
}

void TDataTableEditor::DoShow() {
    if (TDataTableTool* tool = Tool()) {
        {
            // Checking the box here fires AutoPositionClicked, which only enables or disables the
            // edits while the guard is held.
            auto loading = LoadGuard();
            CBAutoPos->SetChecked(tool->AutoPosition());
            EnablePosition();
        }
        LoadBindings();
        ButtonPen1->LinkPen(tool->RowPen());
        ButtonPen2->LinkPen(tool->ColumnPen());
        SymbolEditor->Show();
        SymbolEditor->LoadSymbol(tool->Legend()->Symbol());
        // The font editors may already be gone after EditedFreed, so each one is checked first.
        if (FLegendFont) FLegendFont->LoadFont(tool->Legend()->Font());
        if (FFont) FFont->LoadFont(tool->Font());
    }
    // The form hook is applied before the base class shows the form.
    ApplyFormHook(this);
    TEditorForm::DoShow();
}

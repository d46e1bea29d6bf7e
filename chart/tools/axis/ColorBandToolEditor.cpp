/*
 * Builds and runs the editing form for a colour band tool, with three pages: values (start and
 * end, each with a drag switch and a line pen), options (transparency, cursor, fill buttons,
 * drawing phase) and picture. The constructor builds the controls first and then binds them, since
 * each binding attaches to a control that must already exist. Writes back to the band are held off
 * while Loading() is true, so filling controls in DoShow never changes the tool. The picture page
 * editor is made only when its page is first opened, and it is dropped again when the edited tool
 * is freed.
 */
#include "chart/tools/axis/ColorBandToolEditor.h"

#include <tuple>

#include "chart/editors/dialogs/BackImageEditor.h"
#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/ToolEditorFields.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UpDown.h"

TColorBandToolEditor::TColorBandToolEditor(TComponent* owner) : TAxisToolEditor(owner) {
    BuildControls();
    BindProperties();
    PageControl1->OnChange = [this](TObject*) { PageChanged(); };
    BPattern->OnClick = [this](TObject*) {
        if (TColorBandTool* band = Band()) ShowBrushDialog(BPattern, band->Brush());
    };
    // The combo is read only outside loading, because FillCursorCombo in DoShow sets its text
    // under the load guard and that must not be written back as a new cursor.
    CBCursor->OnChange = [this](TObject*) {
        if (TColorBandTool* band = Band(); band && !Loading())
            band->SetCursor(NameToCursor(band->Cursor(), CBCursor->Text()));
    };
}

TColorBandToolEditor::~TColorBandToolEditor() = default;

// This is null when the edited tool is not a colour band, so every handler checks it before use.
TColorBandTool* TColorBandToolEditor::Band() const { return dynamic_cast<TColorBandTool*>(Tool()); }

void TColorBandToolEditor::BuildControls() {
    SetBounds(0, 0, 320, 200);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabValues = MakeTabSheet(this, PageControl1, "Values");
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabPicture = MakeTabSheet(this, PageControl1, "Picture");

    MakeLabel(TabValues, 8, 10, "&Start value:");
    EStart = MakeControl<TEdit>(TabValues, 80, 6, 90, 21);
    CBResizeStart = MakeCheckBox(TabValues, 180, 8, 90, "Allo&w drag");
    BStartPen = MakeControl<TButtonPen>(TabValues, 80, 30, 90, 25);
    BStartPen->SetCaption("B&order...");
    CBStartActive = MakeCheckBox(TabValues, 180, 32, 90, "Active");
    MakeLabel(TabValues, 8, 70, "&End value:");
    EEnd = MakeControl<TEdit>(TabValues, 80, 66, 90, 21);
    CBResizeEnd = MakeCheckBox(TabValues, 180, 68, 90, "Allow &drag");
    BEndPen = MakeControl<TButtonPen>(TabValues, 80, 90, 90, 25);
    BEndPen->SetCaption("Bo&rder...");
    CBEndActive = MakeCheckBox(TabValues, 180, 92, 90, "Active");

    MakeLabel(TabOptions, 8, 10, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(TabOptions, 90, 6, 45, 0, 100);
    ETransparency = transparency.Edit;
    UDTransparency = transparency.UpDown;
    MakeLabel(TabOptions, 8, 40, "C&ursor:");
    CBCursor = MakeComboBox(TabOptions, 90, 36, 104, {});
    // The band's fill buttons stand in one column, inside the tools page's editor place.
    BGradient = MakeControl<TButtonGradient>(TabOptions, 200, 4, 90, 25);
    BGradient->SetCaption("&Gradient...");
    BColor = MakeControl<TButtonColor>(TabOptions, 200, 34, 90, 25);
    BColor->SetCaption("&Color...");
    BPattern = MakePushButton(TabOptions, 200, 64, 90, "&Pattern...");
    CBDrawBehind = MakeCheckBox(TabOptions, 8, 70, 150, "&Draw Behind");
    CBDrawBehindAxes = MakeCheckBox(TabOptions, 8, 92, 150, "&Draw Behind A&xes");
}

void TColorBandToolEditor::BindProperties() {
    using B = TColorBandTool;
    auto band = [this] { return Band(); };
    // With no band, the edit is given no value to show.
    auto value = [this](double (B::*get)() const) {
        return [this, get]() -> std::optional<double> {
            if (TColorBandTool* b = Band()) return (b->*get)();
            return std::nullopt;
        };
    };
    // The values typed act only while the form shows.
    auto setValue = [this](void (B::*set)(double)) {
        return [this, set](double v) {
            if (TColorBandTool* b = Band(); b && Showing()) (b->*set)(v);
        };
    };
    BindFloatEdit(*this, EStart, value(&B::StartValue), setValue(&B::SetStartValue));
    BindFloatEdit(*this, EEnd, value(&B::EndValue), setValue(&B::SetEndValue));
    // The drag boxes and the "Active" boxes both switch a line: each pair shows one state.
    auto sync = [this](TCheckBox* twin, bool (B::*get)() const) {
        return [this, twin, get] {
            if (TColorBandTool* b = Band(); b && !Loading()) {
                // The twin is set inside a load guard, so changing it is treated as loading and
                // does not write the same setting a second time.
                auto loading = LoadGuard();
                twin->SetChecked((b->*get)());
            }
        };
    };
    // Both boxes of each pair bind the same getter and setter, so "Allow drag" and "Active" are
    // one setting: the line's active state.
    BindCheckBox(*this, CBResizeStart, band, &B::ResizeStart, &B::SetResizeStart);
    BindCheckBox(*this, CBStartActive, band, &B::ResizeStart, &B::SetResizeStart);
    BindCheckBox(*this, CBResizeEnd, band, &B::ResizeEnd, &B::SetResizeEnd);
    BindCheckBox(*this, CBEndActive, band, &B::ResizeEnd, &B::SetResizeEnd);
    // This wraps the OnClick handlers that the BindCheckBox calls above installed, so it must come
    // after them. Each click first writes the setting and then sets the twin box from the band.
    // For example, checking CBResizeStart calls SetResizeStart(true), and CBStartActive then shows
    // as checked.
    for (auto [box, twin, get] : {std::tuple{CBResizeStart, CBStartActive, &B::ResizeStart},
                                  std::tuple{CBStartActive, CBResizeStart, &B::ResizeStart},
                                  std::tuple{CBResizeEnd, CBEndActive, &B::ResizeEnd},
                                  std::tuple{CBEndActive, CBResizeEnd, &B::ResizeEnd}}) {
        const TNotifyEvent write = box->OnClick;
        const auto follow = sync(twin, get);
        box->OnClick = [write, follow](TObject* sender) {
            write(sender);
            follow();
        };
    }
    BindUpDownEdit(*this, {ETransparency, UDTransparency}, band, &B::Transparency,
                   &B::SetTransparency, TNumberEditRule{TTypedNumber::Any, true});
    BindCheckBox(*this, CBDrawBehind, band, &B::DrawBehind, &B::SetDrawBehind);
    BindCheckBox(*this, CBDrawBehindAxes, band, &B::DrawBehindAxes, &B::SetDrawBehindAxes);
}

void TColorBandToolEditor::PageChanged() {
    TColorBandTool* band = Band();
    // The picture editor is created on the first visit to its page only. Later visits reuse it
    // until EditedFreed drops it.
    if (!band || PageControl1->ActivePage() != TabPicture || FPictureEditor) return;
    FPictureEditor.reset(CreateBackImageEditorPage(TabPicture));
    // Picture() creates an empty picture when the band has none, so opening this page leaves the
    // band holding one.
    FPictureEditor->LoadImageSettings(band->Picture());
}

// The picture page edited the freed tool's picture: it goes with it.
void TColorBandToolEditor::EditedFreed() { FPictureEditor.reset(); }

void TColorBandToolEditor::DoShow() {
    TAxisToolEditor::DoShow();
    TColorBandTool* band = Band();
    if (!band) return;
    // The guard stays in place for the rest of the method, so neither the bindings nor the linked
    // buttons write back while they load the band's values.
    auto loading = LoadGuard();
    LoadBindings();
    BStartPen->LinkPen(band->StartLinePen());
    BEndPen->LinkPen(band->EndLinePen());
    BGradient->LinkGradient(band->Gradient());
    BColor->LinkToProperty(band, "Color");
    FillCursorCombo(*CBCursor, band->Cursor());
}

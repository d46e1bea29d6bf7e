/*
 * Builds the editor form for the 3-D text tool: a page control with Format, Font, Position and
 * Rotation pages, whose controls are bound to the edited tool. The constructor builds the controls
 * first, then embeds the font editor in the Font page, then binds the controls, since each step
 * needs the controls made before it. DoShow reads the tool into every page inside a load guard, so
 * the change handlers don't write the values back. When the tool is freed, the embedded font
 * editor is dropped with it.
 */
#include "chart/tools/view/Text3DEditor.h"

#include <algorithm>
#include <string>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/view/Text3DTool.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

namespace {

// The text of the memo's lines: line breaks become the chart's line separators.
std::string MemoTextWithoutLineFeeds(const TStrings& lines) {
    std::string text = lines.Text();
    std::erase(text, '\n');
    return text;
}

}  // namespace

TText3DEditor::TText3DEditor(TComponent* owner) : TEditorForm(owner) {
    // The controls must exist before the font editor goes into TabFont and before BindProperties
    // hooks their events.
    BuildControls();
    FFontEditor.reset(EmbedFontEditor(TabFont));
    BindProperties();
}

TText3DEditor::~TText3DEditor() = default;

TText3DTool* TText3DEditor::Tool() const { return EditedAs<TText3DTool>(); }

void TText3DEditor::BuildControls() {
    SetBounds(0, 0, 340, 220);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabFormat = MakeTabSheet(this, PageControl1, "Format");
    TabFont = MakeTabSheet(this, PageControl1, "Font");
    TabPosition = MakeTabSheet(this, PageControl1, "Position");
    TabRotation = MakeTabSheet(this, PageControl1, "Rotation");

    MakeLabel(TabFormat, 8, 8, "&Text:");
    MemoText = MakeControl<TMemo>(TabFormat, 8, 24, 200, 90);
    Button2 = MakePushButton(TabFormat, 8, 120, 80, "&Edit...");
    // Beside the text, inside the tools page's editor place.
    Button1 = MakePushButton(TabFormat, 214, 24, 76, "&Pattern...");

    auto position = [this](int top, const char* caption, TEdit*& edit, TUpDown*& upDown) {
        MakeLabel(TabPosition, 8, top + 4, caption);
        TUpDownEdit e = MakeUpDownEdit(TabPosition, 60, top, 60, -32000, 32000, 5);
        edit = e.Edit;
        upDown = e.UpDown;
    };
    // The rows sit 30 pixels apart, and each label is 4 pixels lower so it lines up with its
    // edit's text.
    position(8, "&Left:", ECustLeft, UDLeft);
    position(38, "&Top:", ECustTop, UDTop);
    position(68, "&Z:", Edit1, UDZ);

    auto angle = [this](int top, const char* caption, TTrackBar*& bar, TLabel*& label) {
        MakeLabel(TabRotation, 8, top + 6, caption);
        bar = MakeControl<TTrackBar>(TabRotation, 80, top, 180, 28);
        // Whole degrees from 0 to 360, with a tick every 10.
        bar->SetMax(360);
        bar->SetMin(0);
        bar->SetFrequency(10);
        label = MakeLabel(TabRotation, 268, top + 6, "0");
    };
    angle(8, "Rotation:", TBRotation, LRotation);
    angle(44, "Elevation:", TBElevation, LElevation);
    angle(80, "Tilt:", TBTilt, LTilt);
}

void TText3DEditor::BindProperties() {
    using T = TText3DTool;
    const auto tool = [this] { return Tool(); };
    MemoText->OnChange = [this](TObject*) {
        // DoShow fills the memo while loading, which fires OnChange; the Loading check keeps that
        // fill from being written back as an edit to the tool.
        if (TText3DTool* t = Tool(); t && !Loading())
            t->SetText(MemoTextWithoutLineFeeds(*MemoText->Lines()));
    };
    Button2->OnClick = [this](TObject*) {
        // The strings editor changes the memo's lines; only when it returns true does the tool
        // take the edited text.
        if (ShowStringsEditor(this, *MemoText->Lines(), false))
            if (TText3DTool* t = Tool()) t->SetText(MemoTextWithoutLineFeeds(*MemoText->Lines()));
    };
    Button1->OnClick = [this](TObject*) {
        // The chart is repainted only when the brush dialog returns true.
        if (TText3DTool* t = Tool(); t && ShowBrushDialog(Button1, t->Brush())) t->Repaint();
    };
    // The position edits write only while the form shows, whole pixels.
    auto coordinate = [this](TEdit* edit, TUpDown* upDown, double (TFloatXYZ::*get)() const,
                             void (TFloatXYZ::*set)(double)) {
        // The edits show the position rounded to whole pixels, so an X of 50.6 shows as 51, and a
        // typed value is written back as an integer.
        BindUpDownEdit(
            *this, {edit, upDown}, [this] { return Tool(); },
            [get](T& t) { return RoundToInt((t.Position()->*get)()); },
            [set](T& t, int v) { (t.Position()->*set)(v); }, {TTypedNumber::Any, true});
    };
    coordinate(ECustLeft, UDLeft, &TFloatXYZ::X, &TFloatXYZ::SetX);
    coordinate(ECustTop, UDTop, &TFloatXYZ::Y, &TFloatXYZ::SetY);
    coordinate(Edit1, UDZ, &TFloatXYZ::Z, &TFloatXYZ::SetZ);
    auto angle = [this, tool](TTrackBar* bar, double (TFloatXYZ::*get)() const,
                              void (TFloatXYZ::*set)(double)) {
        BindTrackBar(
            *this, bar, tool, [get](T& t) { return RoundToInt((t.Rotation()->*get)()); },
            [this, set](T& t, int v) {
                (t.Rotation()->*set)(v);
                // The angle labels are refreshed after each write, so they follow the bar while it
                // is dragged.
                ShowAngles();
            });
    };
    angle(TBRotation, &TFloatXYZ::X, &TFloatXYZ::SetX);
    angle(TBElevation, &TFloatXYZ::Y, &TFloatXYZ::SetY);
    angle(TBTilt, &TFloatXYZ::Z, &TFloatXYZ::SetZ);
}

void TText3DEditor::ShowAngles() {
    // The labels show the bars' positions, not the tool's values, so a rotation of 45.4 bound to
    // the bar shows as 45.
    LRotation->SetCaption(std::to_string(TBRotation->Position()));
    LElevation->SetCaption(std::to_string(TBElevation->Position()));
    LTilt->SetCaption(std::to_string(TBTilt->Position()));
}

// The font page edited the freed tool's font: it goes with it.
void TText3DEditor::EditedFreed() { FFontEditor.reset(); }

void TText3DEditor::DoShow() {
    TEditorForm::DoShow();
    TText3DTool* tool = Tool();
    if (!tool) return;
    // The guard keeps Loading() true until DoShow returns, which covers the memo fill and
    // LoadBindings.
    auto loading = LoadGuard();
    MemoText->Lines()->SetText(tool->Text());
    if (FFontEditor) FFontEditor->LoadFont(tool->Font());  // gone with a freed tool
    LoadBindings();
    // This comes after LoadBindings, because the labels read the bars' positions that LoadBindings
    // has just set.
    ShowAngles();
}

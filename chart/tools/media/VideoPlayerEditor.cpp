/*
 * Builds the video player tool's editor form, binds its controls to the edited tool, and keeps the
 * display choice and the frame label in step with that tool. While the tool plays, two
 * TFrameCounter members hang the form's handlers on the tool's frame and stop events. ShowStopped,
 * Notification and DoShow take those handlers off again. DoShow reloads the controls under a load
 * guard, so the change handlers, which test Loading, do not write the loaded values back into the
 * tool.
 */
#include "chart/tools/media/VideoPlayerEditor.h"

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/BackImage.h"
#include "chart/tools/media/ChartPictures.h"
#include "chart/tools/media/VideoPlayerTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UpDown.h"

namespace {

// Gives null when there is no tool or its parent is not a TCustomChart; callers then skip any work
// that needs the chart.
TCustomChart* ChartOf(const TVideoPlayerTool* tool) {
    return tool ? dynamic_cast<TCustomChart*>(tool->ParentChart()) : nullptr;
}

}  // namespace

TVideoPlayerEditor::TVideoPlayerEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 330, 230);
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetFilter("AVI file|*.avi|MPEG Video files|*.mpg");
    OpenDialog1->SetDefaultExt("AVI");
    OpenDialog1->SetOptions(OpenDialog1->Options().Include(ofFileMustExist));

    MakeLabel(this, 8, 10, "&File name:");
    // Everything ends inside the tools page's editor place.
    EName = MakeControl<TEdit>(this, 80, 6, 176, 21);
    SpeedButton1 = MakeControl<TSpeedButton>(this, 260, 5, 25, 23);
    SpeedButton1->SetCaption("...");
    MakeLabel(this, 8, 38, "&Delay:");
    // A delay of 0 is allowed here; the tool still runs its timer at an interval of at least 1 ms.
    TUpDownEdit delay = MakeUpDownEdit(this, 80, 34, 60, 0, 32767);
    EDelay = delay.Edit;
    UDDelay = delay.UpDown;
    CBLoop = MakeCheckBox(this, 160, 36, 80, "&Loop");
    Button1 = MakePushButton(this, 8, 64, 90, "F&ilters...");
    BPlay = MakePushButton(this, 106, 64, 75, "&Play");
    LFrame = MakeLabel(this, 190, 68, "Frame: 0");
    auto* display = MakeControl<TGroupBox>(this, 8, 96, 282, 120);
    display->SetCaption("Display:");
    RBBack = MakeControl<TRadioButton>(display, 8, 20, 120, 20);
    RBBack->SetCaption("&Background");
    RBOther = MakeControl<TRadioButton>(display, 8, 46, 80, 20);
    RBOther->SetCaption("&Other:");
    CBDisplay =
        MakeComboBox(display, 90, 44, 90, {"Annotation", "Image Tool", "Legend", "Title", "Wall"});
    CBItem = MakeComboBox(display, 184, 44, 94, {});

    const auto tool = [this] { return Player(); };
    using T = TVideoPlayerTool;
    BindCheckBox(*this, CBLoop, tool, &T::Loop, &T::SetLoop);
    // The value reaches the tool only while the form is showing.
    BindUpDownEdit(*this, delay, tool, &T::Delay, [this](T& t, int v) {
        if (Showing()) t.SetDelay(v);
    });
    // During loading the Play button is still enabled or disabled by the name, but the tool's file
    // name is left as it is.
    EName->OnChange = [this](TObject*) {
        if (Player() && !Loading()) Player()->SetFileName(EName->Text());
        BPlay->SetEnabled(!EName->Text().empty());
    };
    SpeedButton1->OnClick = [this](TObject*) {
        OpenDialog1->SetFileName(EName->Text());
        if (OpenDialog1->Execute()) EName->SetText(OpenDialog1->FileName());
    };
    Button1->OnClick = [this](TObject*) {
        if (Player()) ShowFiltersEditor(this, Player()->FrameBitmap(), Player()->Filters());
    };
    // Play can raise; ChainFrames and the caption change are then skipped, and the button keeps
    // reading Play.
    BPlay->OnClick = [this](TObject*) {
        if (!Player()) return;
        if (!Player()->Playing()) {
            Player()->Play();
            ChainFrames();
            BPlay->SetCaption("Stop");
        } else {
            Player()->Stop();
            ShowStopped();
        }
    };
    RBBack->OnClick = [this](TObject*) {
        if (!Loading()) ShowBack();
    };
    // Choosing Other clears the display choice and the items but leaves the tool's target alone
    // until a display is picked.
    RBOther->OnClick = [this](TObject*) {
        if (Loading()) return;
        CBDisplay->SetEnabled(true);
        CBDisplay->SetItemIndex(-1);
        CBItem->Items()->Clear();
        FItems.clear();
    };
    CBDisplay->OnChange = [this](TObject*) {
        if (!Loading()) DisplayChosen();
    };
    // FItems and CBItem's items are filled together, so an in-range index picks the matching
    // picture; -1 means nothing is selected.
    CBItem->OnChange = [this](TObject*) {
        const int index = CBItem->ItemIndex();
        if (Player() && !Loading() && index >= 0 && index < int(FItems.size()))
            Player()->SetTarget(FItems[size_t(index)].Picture);
    };
}

// Takes the handlers off so the tool's events never call back into a freed form.
TVideoPlayerEditor::~TVideoPlayerEditor() { UnchainFrames(); }

TVideoPlayerTool* TVideoPlayerEditor::Player() const { return EditedAs<TVideoPlayerTool>(); }

void TVideoPlayerEditor::Notification(TComponent* component, TOperation operation) {
    // The frame handler went with the tool's event: nothing to give back. The tool is told of from
    // its base's destructor, no longer of its own class: it is known as the edited component.
    if (operation == opRemove && component && component == Edited()) {
        FFrames.Forget();
        FStopped.Forget();
    }
    TEditorForm::Notification(component, operation);
}

void TVideoPlayerEditor::ChainFrames() {
    TVideoPlayerTool* tool = Player();
    if (!tool) return;
    // The span is fixed when the handler is hung. For example, 100 frames starting at 0 give a
    // span of 99 and labels from "0 / 99" to "99 / 99".
    const int span = tool->LastFrame() - tool->FirstFrame();
    // Chain does nothing on a counter that is already hung, so a second ChainFrames keeps the
    // first handler and its span.
    FFrames.Chain(tool->OnFrame, [this, span] {
        TVideoPlayerTool* shown = Player();
        if (!shown) return;
        std::string text = std::to_string(shown->CurrentFrame());
        text.append(" / ");
        text.append(std::to_string(span));
        LFrame->SetCaption(text);
    });
    // The video ending by itself (its last frame without looping) stops the player as the
    // button does: the form says so.
    FStopped.Chain(tool->OnStop, [this] { ShowStopped(); });
}

void TVideoPlayerEditor::UnchainFrames() {
    FFrames.Unchain();
    FStopped.Unchain();
}

void TVideoPlayerEditor::ShowStopped() {
    // This also runs from inside the tool's stop event; the tool calls a copy of that event, so
    // taking the handler off here is allowed.
    UnchainFrames();
    BPlay->SetCaption("&Play");
    LFrame->SetCaption("");
}

void TVideoPlayerEditor::ShowBack() {
    TVideoPlayerTool* tool = Player();
    if (!tool) return;
    if (TCustomChart* chart = ChartOf(tool)) {
        // Background means a back image that is not Inside: ShowTarget reads an Inside back image
        // as the first wall.
        chart->BackImage()->SetInside(false);
        tool->SetTarget(chart->BackImage());
    }
    CBDisplay->SetEnabled(false);
    CBItem->SetEnabled(false);
}

std::vector<TChartPicture> TVideoPlayerEditor::ListPictures(int display) const {
    TCustomChart* chart = ChartOf(Player());
    // Out-of-range indexes, including -1 when no display is chosen, give no pictures.
    if (!chart || display < pdAnnotation || display > pdWall) return {};
    return ChartPictures(*chart, TPictureDisplay(display));
}

void TVideoPlayerEditor::FillItems(int display) {
    FItems = ListPictures(display);
    CBItem->Items()->Clear();
    for (const TChartPicture& item : FItems) CBItem->Items()->Add(item.Name);
}

void TVideoPlayerEditor::DisplayChosen() {
    TVideoPlayerTool* tool = Player();
    if (!tool) return;
    // The target is cleared first, so the frames go to the back image until an item is picked.
    tool->SetTarget(nullptr);
    CBItem->SetEnabled(true);
    CBItem->Items()->Clear();
    FItems.clear();
    const int display = CBDisplay->ItemIndex();
    // The display list follows the TPictureDisplay order, so the combo index is the enum value.
    // The legend has one picture, which is targeted at once, and the item list stays disabled.
    if (display == pdLegend) {
        if (TCustomChart* chart = ChartOf(tool)) tool->SetTarget(chart->Legend()->Picture());
        CBItem->SetEnabled(false);
        return;
    }
    FillItems(display);
}

void TVideoPlayerEditor::ShowTarget() {
    TVideoPlayerTool* tool = Player();
    if (!tool) return;
    TCustomChart* chart = ChartOf(tool);
    TTeePicture* target = tool->Target();
    const auto select = [&](int display, int item) {
        RBOther->SetChecked(true);
        CBDisplay->SetItemIndex(display);
        FillItems(display);
        CBItem->SetItemIndex(item);
    };
    // An Inside back image is shown as the Wall display with item 0, which is the Back wall.
    if (!chart || !target || target == chart->BackImage()) {
        if (chart && chart->BackImage()->Inside())
            select(pdWall, 0);
        else
            RBBack->SetChecked(true);
    } else if (target == chart->Legend()->Picture()) {
        select(pdLegend, -1);
    } else {
        bool found = false;
        // The first match in this order wins; a target found in no list leaves the controls as
        // they were.
        for (int display : {pdWall, pdTitle, pdAnnotation, pdImageTool}) {
            const std::vector<TChartPicture> items = ListPictures(display);
            for (size_t i = 0; i < items.size() && !found; ++i)
                if (items[i].Picture == target) {
                    select(display, int(i));
                    found = true;
                }
            if (found) break;
        }
    }
    // The display combo is usable only under Other, and the item combo also stays off for the
    // legend, which has no items to pick.
    CBDisplay->SetEnabled(RBOther->Checked());
    CBItem->SetEnabled(RBOther->Checked() && CBDisplay->ItemIndex() != pdLegend);
}

void TVideoPlayerEditor::DoShow() {
    TEditorForm::DoShow();
    TVideoPlayerTool* tool = Player();
    if (!tool) return;
    // Hung on another tool's event (the tag named another tool since), the handler comes out.
    if (!FFrames.HangsOn(tool->OnFrame) || !FStopped.HangsOn(tool->OnStop)) UnchainFrames();
    auto loading = LoadGuard();
    LoadBindings();
    EName->SetText(tool->FileName());
    BPlay->SetEnabled(!tool->FileName().empty());
    // A tool that is already playing gets the handlers back and the button reads Stop.
    if (tool->Playing()) {
        ChainFrames();
        BPlay->SetCaption("Stop");
    }
    ShowTarget();
    // Blank until the next frame event writes the number.
    LFrame->SetCaption("");
}

/*
 * The form builds its controls in code and wires each control to a setter of the edited video
 * tool. DoShow reads the tool back into the controls inside a load guard, and Loading() makes
 * every change handler return without writing back. Start and Stop call the tool's recording
 * methods, then hang the frame-count handler on the tool's OnNewFrame or remove it, and refresh
 * the buttons. FFrames holds that handler. Notification drops it without unhooking once the edited
 * component goes away.
 */
#include "chart/tools/media/VideoToolEditor.h"

#include <iterator>

#include "chart/tools/media/VideoTool.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpeedButton.h"

namespace {

// Tool quality for each CBQuality item index: item 0 "Highest" maps to 10000 and item 3 "Medium"
// to 6000. DoShow searches this table in the other direction, and a tool quality not listed here
// shows as item 0.
constexpr int QualityValues[] = {10000, 9000, 8000, 6000, 4000};

}  // namespace

TVideoToolEditor::TVideoToolEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 320, 200);
    SetAlign(alClient);
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->SetFilter("AVI file|*.avi");
    SaveDialog1->SetTitle("Select AVI file to store video");
    SaveDialog1->SetDefaultExt("avi");
    SaveDialog1->SetOptions(SaveDialog1->Options().Include(ofOverwritePrompt));

    MakeLabel(this, 8, 10, "Msec per frame:");
    SBMsec = MakeControl<TScrollBar>(this, 100, 8, 150, 17);
    SBMsec->SetParams(50, 1, 1000);
    Label2 = MakeLabel(this, 258, 10, "50");
    MakeLabel(this, 8, 38, "&Compression:");
    // This single item stands only until DoShow refills the list from the tool's ListCompressors.
    CBCompress = MakeComboBox(this, 100, 34, 150, {"No Compression"});
    CBCompress->SetItemIndex(0);
    BEdit = MakePushButton(this, 256, 33, 25, "...");
    BEdit->SetEnabled(false);
    MakeLabel(this, 8, 66, "&Quality:");
    CBQuality = MakeComboBox(this, 100, 62, 150, {"Highest", "Very High", "High", "Medium", "Low"});
    MakeLabel(this, 8, 94, "&File:");
    EFile = MakeControl<TEdit>(this, 100, 90, 150, 21);
    SpeedButton1 = MakeControl<TSpeedButton>(this, 256, 89, 25, 23);
    SpeedButton1->SetCaption("...");
    // Inside the tools page's editor place.
    auto* record = MakeControl<TGroupBox>(this, 8, 120, 282, 70);
    record->SetCaption("Record");
    BStart = MakePushButton(record, 8, 20, 75, "Start");
    BStop = MakePushButton(record, 90, 20, 75, "Stop");
    MakeLabel(record, 176, 25, "Frame:");
    LFrame = MakeLabel(record, 220, 25, "");

    SBMsec->OnChange = [this](TObject*) {
        Label2->SetCaption(std::to_string(SBMsec->Position()));
        if (Video() && !Loading()) Video()->SetFrameDuration(SBMsec->Position());
    };
    CBCompress->OnChange = [this](TObject*) {
        const int index = CBCompress->ItemIndex();
        // Loading() is true while DoShow fills the controls, so setting the item index there
        // writes nothing back to the tool.
        if (!Video() || Loading() || index < 0) return;
        // Item 0 means no compressor (an empty code). Every other item starts with the
        // four-character code that ListCompressors puts before the blank. SetCompression throws
        // for a code it does not know and keeps the former value.
        Video()->SetCompression(index == 0 ? std::string()
                                           : CBCompress->Items()->Strings(index).substr(0, 4));
        // The "..." button opens the compressor's own dialog, so it is enabled only when a
        // compressor is chosen and that compressor has one.
        BEdit->SetEnabled(index > 0 && Video()->CanConfigureCompressor());
    };
    CBQuality->OnChange = [this](TObject*) {
        const int index = CBQuality->ItemIndex();
        if (Video() && !Loading() && index >= 0)
            Video()->SetCompressionQuality(QualityValues[index]);
    };
    BEdit->OnClick = [this](TObject*) {
        if (Video()) Video()->ConfigureCompressor();
    };
    EFile->OnChange = [this](TObject*) { EnableButtons(); };
    SpeedButton1->OnClick = [this](TObject*) {
        SaveDialog1->SetFileName(EFile->Text());
        // Execute is true only when the user accepted a file name; a cancelled dialog leaves the
        // edit as it was.
        if (SaveDialog1->Execute()) EFile->SetText(SaveDialog1->FileName());
    };
    BStart->OnClick = [this](TObject*) {
        if (!Video()) return;
        // A tool without a chart only stores the name and does not record. The handler is still
        // chained, but EnableButtons then reads IsRecording as false and leaves Start enabled.
        Video()->StartRecording(EFile->Text());
        ChainFrames();
        EnableButtons();
    };
    BStop->OnClick = [this](TObject*) {
        if (!Video()) return;
        Video()->StopRecording();
        UnchainFrames();
        EnableButtons();
    };
}

// Takes the form's handler out of the tool's event so the tool never calls back into a destroyed
// form.
TVideoToolEditor::~TVideoToolEditor() { UnchainFrames(); }

TVideoTool* TVideoToolEditor::Video() const { return EditedAs<TVideoTool>(); }

void TVideoToolEditor::Notification(TComponent* component, TOperation operation) {
    // The frame handler went with the tool's event: nothing to give back. The tool is told of from
    // its base's destructor, no longer of its own class: it is known as the edited component.
    if (operation == opRemove && component && component == Edited()) FFrames.Forget();
    TEditorForm::Notification(component, operation);
}

void TVideoToolEditor::ChainFrames() {
    if (TVideoTool* tool = Video())
        FFrames.Chain(tool->OnNewFrame, [this] {
            if (TVideoTool* shown = Video()) LFrame->SetCaption(std::to_string(shown->Frames()));
        });
}

void TVideoToolEditor::UnchainFrames() { FFrames.Unchain(); }

void TVideoToolEditor::EnableButtons() {
    TVideoTool* tool = Video();
    const bool recording = tool && tool->IsRecording();
    // Start needs a tool, a file name and no recording already running. Stop is enabled exactly
    // while the tool records.
    BStart->SetEnabled(tool && !EFile->Text().empty() && !recording);
    BStop->SetEnabled(recording);
}

void TVideoToolEditor::DoShow() {
    TEditorForm::DoShow();
    TVideoTool* tool = Video();
    if (!tool) return;
    // Hung on another tool's event (the tag named another tool since), the handler comes out.
    if (!FFrames.HangsOn(tool->OnNewFrame)) UnchainFrames();
    {
        // The guard keeps Loading() true until the closing brace, so the control changes below set
        // nothing on the tool. Chaining and button states follow only after it.
        auto loading = LoadGuard();
        SBMsec->SetPosition(tool->FrameDuration());
        Label2->SetCaption(std::to_string(tool->FrameDuration()));
        TStringList compressors;
        tool->ListCompressors(compressors);
        CBCompress->Items()->Assign(compressors);
        // The compressor the tool holds (its item begins with its four-letter code), else
        // "No Compression".
        int compressor = 0;
        // The match is case-insensitive and the last matching item wins. With no compression set,
        // the loop does not run and item 0 stays.
        for (int i = 1; i < CBCompress->Items()->Count() && !tool->Compression().empty(); ++i)
            if (SameText(CBCompress->Items()->Strings(i).substr(0, 4), tool->Compression()))
                compressor = i;
        CBCompress->SetItemIndex(compressor);
        BEdit->SetEnabled(compressor > 0 && tool->CanConfigureCompressor());
        int quality = 0;
        for (int i = 0; i < int(std::size(QualityValues)); ++i)
            if (QualityValues[i] == tool->CompressionQuality()) quality = i;
        CBQuality->SetItemIndex(quality);
        EFile->SetText(tool->FileName());
    }
    // A form shown again while the tool still records hangs its counter back on the tool.
    if (tool->IsRecording()) ChainFrames();
    EnableButtons();
}

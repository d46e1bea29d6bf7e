#pragma once
// The video player tool's editor: the file, the delay, looping, the filters, where the frames
// show (the chart's back image or another picture of the chart), and a Play / Stop button with
// the frame number. The tool comes in Tag.
#include <string>
#include <vector>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorForm.h"
#include "chart/tools/media/ChartPictures.h"
#include "chart/tools/media/FrameCounter.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TOpenDialog;
class TRadioButton;
class TSpeedButton;
class TTeePicture;
class TUpDown;
class TVideoPlayerTool;

class TVideoPlayerEditor : public TEditorForm {
    KV_DECLARE_CLASS(TVideoPlayerEditor, TEditorForm)
public:
    explicit TVideoPlayerEditor(TComponent* owner);
    ~TVideoPlayerEditor() override;

    TVideoPlayerTool* Player() const;

    TEdit* EName;
    TSpeedButton* SpeedButton1;
    TEdit* EDelay;
    TUpDown* UDDelay;
    TCheckBox* CBLoop;
    TButton* Button1;
    TButton* BPlay;
    TLabel* LFrame;
    TRadioButton* RBBack;
    TRadioButton* RBOther;
    TComboBox* CBDisplay;
    TComboBox* CBItem;
    TOpenDialog* OpenDialog1;

protected:
    void DoShow() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ChainFrames();
    void UnchainFrames();
    // The button reads Play again and the frame number goes: the tool no longer plays.
    void ShowStopped();
    void ShowBack();
    void DisplayChosen();
    void ShowTarget();
    // The chart's pictures of one kind of display (an index of the display list).
    std::vector<TChartPicture> ListPictures(int display) const;
    // The kind of display's pictures as the item list.
    void FillItems(int display);

    TFrameCounter FFrames;
    // The form's handler in front of the tool's stop event while it plays.
    TFrameCounter FStopped;
    std::vector<TChartPicture> FItems;
};

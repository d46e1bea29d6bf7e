#include "chart/tools/media/VideoPlayerTool.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/media/AviReader.h"
#include "chart/tools/media/ChartPictures.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Timer.h"

TVideoPlayerTool::TVideoPlayerTool(TComponent* owner)
    : TTeeCustomTool(owner), FFilters(std::make_unique<TFilterItems>(this)) {
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(1);
    FTimer->OnTimer = [this](TObject*) { Tick(); };
}

TVideoPlayerTool::~TVideoPlayerTool() { CloseVideo(); }

void TVideoPlayerTool::Publish(TPublisher<TVideoPlayerTool>& p) {
    using T = TVideoPlayerTool;
    p.Integer("Delay", &T::Delay, &T::SetDelay).Default(1);
    p.String("FileName", &T::FileName, &T::SetFileName).Default(std::string());
    p.Object("Filters", &T::Filters, &T::SetFilters).Stored(false);
    p.Boolean("Loop", &T::Loop, &T::SetLoop).Default(false);
}

void TVideoPlayerTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TVideoPlayerTool*>(source)) {
        SetDelay(other->Delay());
        FFileName = other->FFileName;
        FFilters->Assign(other->FFilters.get());
        FLoop = other->FLoop;
    }
    TTeeCustomTool::Assign(source);
}

int TVideoPlayerTool::Delay() const { return FDelay; }
// A delay of 0 (the form offers it) or less would never let the timer fire: the frames then
// follow each other as fast as the clock goes.
void TVideoPlayerTool::SetDelay(int value) {
    FDelay = value;
    FTimer->SetInterval(std::max(1, value));
}
void TVideoPlayerTool::SetFilters(const TFilterItems* value) { FFilters->Assign(value); }

// The holder of a target is watched from the moment the tool has a chart to find it in: a
// picture named before the tool joins a chart is looked up when it joins. A picture of no
// chart's (one the caller keeps) stays as it is. Before the tool has a chart nothing is written
// to a target, whose holder could go unseen.
void TVideoPlayerTool::SetTarget(TTeePicture* picture) {
    if (picture == FTarget) return;
    if (FTarget && (FTargetHolder || ParentChart())) FTarget->SetGraphic(nullptr);
    if (FTargetHolder) FTargetHolder->RemoveFreeNotification(this);
    FTarget = picture;
    FTargetHolder = nullptr;
    WatchTarget();
}

void TVideoPlayerTool::WatchTarget() {
    auto* chart = dynamic_cast<TCustomChart*>(ParentChart());
    if (!FTarget || FTargetHolder || !chart) return;
    FTargetHolder = ChartPictureHolder(*chart, FTarget);
    if (FTargetHolder) FTargetHolder->FreeNotification(this);
}

void TVideoPlayerTool::SetParentChart(TCustomAxisPanel* value) {
    TTeeCustomTool::SetParentChart(value);
    WatchTarget();
}

void TVideoPlayerTool::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component && component == FTargetHolder) {
        // The picture goes with its holder: the frames go to the back image again.
        FTarget = nullptr;
        FTargetHolder = nullptr;
    }
    TTeeCustomTool::Notification(component, operation);
}

int TVideoPlayerTool::FirstFrame() const { return FReader ? int(FReader->StreamInfo().Start) : -1; }

int TVideoPlayerTool::LastFrame() const {
    return FReader ? FirstFrame() + FReader->FrameCount() - 1 : FirstFrame();
}

void TVideoPlayerTool::Play() {
    if (FPlaying) return;
    OpenVideo();
    FCurrent = FirstFrame();
    FPlaying = true;
    FTimer->SetEnabled(true);
    FLast = LastFrame();
}

void TVideoPlayerTool::Stop() {
    if (!FPlaying) return;
    FTimer->SetEnabled(false);
    CloseVideo();
    FPlaying = false;
    // A copy: the handler may take itself off the event.
    if (const TNotifyEvent stopped = OnStop) stopped(this);
}

void TVideoPlayerTool::OpenVideo() {
    auto reader = std::make_unique<TAviReader>(FFileName);
    if (!reader->CanDecode()) throw Exception("Error GetFrameOpen AVI file stream");
    FReader = std::move(reader);
}

void TVideoPlayerTool::CloseVideo() { FReader.reset(); }

void TVideoPlayerTool::ShowFrame() {
    if (!FFrame) {
        FFrame = std::make_unique<TBitmap>();
        FFrame->SetPixelFormat(pf24bit);
    }
    const int index = FCurrent - FirstFrame();
    if (!FReader || !FReader->DecodeFrame(index, *FFrame)) {
        FTimer->SetEnabled(false);
        throw Exception("Error GetFrame AVI file stream");
    }
    FFilters->ApplyAll(*FFrame);
    if (FTarget) {
        FTarget->SetBitmap(FFrame.get());
    } else if (TCustomAxisPanel* chart = ParentChart()) {
        TBackImage* back = chart->BackImage();
        back->SetBitmap(FFrame.get());
        // A back gradient would cover the picture.
        if (!back->Inside())
            if (TTeeGradient* gradient = chart->GradientIfAny(); gradient && gradient->Visible())
                gradient->SetVisible(false);
    }
    if (OnFrame) OnFrame(this);
}

void TVideoPlayerTool::Tick() {
    ShowFrame();
    if (FCurrent < FLast)
        ++FCurrent;
    else if (FLoop)
        FCurrent = FirstFrame();
    else
        Stop();
}

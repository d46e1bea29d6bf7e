#pragma once
// A picture at each point instead of the pointer: a box the pointer's full width and height
// centred on the point, the picture drawn unscaled when it fits the box exactly, else stretched
// into it. Without a picture the pointer is drawn. OnGetImage may change the picture first.
#include <functional>
#include <memory>

#include "chart/engine/standard/PointSeries.h"

class TTeePicture;
class TCustomImagePointSeries;

using TOnGetImage =
    std::function<void(TCustomImagePointSeries& sender, int valueIndex, TTeePicture& picture)>;

class TCustomImagePointSeries : public TPointSeries {
    KV_DECLARE_CLASS(TCustomImagePointSeries, TPointSeries)
public:
    explicit TCustomImagePointSeries(TComponent* owner);
    ~TCustomImagePointSeries() override;

    TTeePicture* ImagePoint() const { return FImagePoint.get(); }
    bool ImageTransparent() const { return FImageTransparent; }
    void SetImageTransparent(bool value) { ChangeField(FImageTransparent, value); }
    TOnGetImage OnGetImage;

    void DrawValue(int valueIndex) override;
    // A point with a picture takes the click on its picture's box, one without on its pointer.
    bool PointerContains(int valueIndex, int x, int y, int mouseX, int mouseY,
                         TPoint screen) override;
    void PrepareForGallery(bool enabled) override;
    void Assign(const TPersistent* source) override;

protected:
    // The size of the box point valueIndex's picture fills, centred on the point; false when
    // the point has no picture to show (its pointer is drawn instead).
    virtual bool PictureBox(int valueIndex, int& width, int& height);
    void DrawImage(int valueIndex);
    std::unique_ptr<TTeePicture> FImagePoint;
    bool FImageTransparent = false;
};

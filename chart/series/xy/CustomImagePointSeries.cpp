/*
 * Draws each point as the picture in FImagePoint, in a box centred on the point, and falls back to
 * the plain pointer when PictureBox reports no picture to show. Hit testing uses the same box.
 * DrawValue passes to DrawImage, which gets the box size from PictureBox, lets OnGetImage change
 * the picture, projects the box to the front depth and draws the filtered graphic there.
 * Subclasses override PictureBox to size the box another way.
 */
#include "chart/series/xy/CustomImagePointSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Graphic.h"

TCustomImagePointSeries::TCustomImagePointSeries(TComponent* owner)
    : TPointSeries(owner), FImagePoint(std::make_unique<TTeePicture>()) {
    // A change to the picture is handled as a style change of the series.
    FImagePoint->OnChange = StyleChangedEvent();
}
TCustomImagePointSeries::~TCustomImagePointSeries() = default;

void TCustomImagePointSeries::DrawValue(int valueIndex) { DrawImage(valueIndex); }

bool TCustomImagePointSeries::PictureBox(int /*valueIndex*/, int& width, int& height) {
    const TGraphic* graphic = FImagePoint->Graphic();
    // With no graphic, or an empty one, the result is false and callers fall back to the pointer.
    if (!graphic || graphic->Empty()) return false;
    // The pointer's sizes are used as the box's full width and height, so HorizSize 4 and VertSize
    // 4 give a 4x4 box.
    width = Pointer()->HorizSize();
    height = Pointer()->VertSize();
    return true;
}

void TCustomImagePointSeries::DrawImage(int valueIndex) {
    int w = 0, h = 0;
    if (!PictureBox(valueIndex, w, h)) {
        TPointSeries::DrawValue(valueIndex);
        return;
    }
    // The box is already sized before the handler runs, so a picture the handler swaps in is
    // fitted to that box.
    if (OnGetImage) OnGetImage(*this, valueIndex, *FImagePoint);
    // Integer halves: w 9 at x 100 gives left 96 and a box from 96 to 105.
    const int left = PointXPixel(valueIndex) - w / 2, top = PointYPixel(valueIndex) - h / 2;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The box is projected at the front depth, so in 3-D the picture sits on the series' front
    // face.
    const TRect r = canvas.ProjectRect(TRect{left, top, left + w, top + h}, FrontDepth);
    TGraphic* filtered = FImagePoint->FilteredGraphic();
    // Without a filtered graphic nothing is drawn for the point, not even the pointer.
    if (!filtered) return;
    // Transparency is set on every draw, so a changed flag shows on the next paint.
    filtered->SetTransparent(FImageTransparent);
    // When the projected box matches the graphic's size exactly, the graphic is drawn unscaled;
    // otherwise, for example when a 3-D projection resizes the box, it is stretched to fit.
    if (filtered->Width() == r.Right - r.Left && filtered->Height() == r.Bottom - r.Top)
        canvas.DrawGraphic(r.Left, r.Top, filtered);
    else
        canvas.StretchDrawGraphic(r, filtered);
}

bool TCustomImagePointSeries::PointerContains(int valueIndex, int x, int y, int mouseX, int mouseY,
                                              TPoint screen) {
    int w = 0, h = 0;
    if (!PictureBox(valueIndex, w, h))
        return TPointSeries::PointerContains(valueIndex, x, y, mouseX, mouseY, screen);
    // The box as drawn: the sizes are its whole width and height, not half of them as a
    // pointer's are.
    const int left = x - w / 2, top = y - h / 2;
    // The right and bottom edges are exclusive, matching a drawn box exactly w by h pixels.
    return mouseX >= left && mouseX < left + w && mouseY >= top && mouseY < top + h;
}

void TCustomImagePointSeries::Assign(const TPersistent* source) {
    // Only the transparency flag is copied here, not the picture.
    if (auto* other = dynamic_cast<const TCustomImagePointSeries*>(source))
        FImageTransparent = other->FImageTransparent;
    TPointSeries::Assign(source);
}

void TCustomImagePointSeries::PrepareForGallery(bool enabled) {
    TPointSeries::PrepareForGallery(enabled);
    // The gallery preview is forced to an orthogonal 3-D view.
    if (FParentChart) FParentChart->View3DOptions()->SetOrthogonal(true);
}

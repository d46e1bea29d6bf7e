// The sample chart of the gallery grid: its fixed look, the disabled look, the smoothed drawing,
// the sub-gallery arrow of the focused sample and the frame under the mouse.
#include <algorithm>
#include <array>

#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/panel/GalleryPreviews.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/ValueGuard.h"

namespace {

// Used for both the left and bottom walls so the two look alike.
void StyleWall(TCustomChartWall& wall) {
    wall.SetColor(clWhite);
    wall.SetSize(4);
    wall.Pen()->SetColor(clGray);
    TTeeGradient* gradient = wall.Gradient();
    gradient->SetStartColor(clGray);
    gradient->SetEndColor(clSilver);
    gradient->SetVisible(true);
}

}  // namespace

TGalleryChart::TGalleryChart(TComponent* owner)
    : TCustomChart(owner),
      FLarge(std::make_unique<TBitmap>()),
      FShrunk(std::make_unique<TBitmap>()) {
    Legend()->SetVisible(false);
    for (TChartAxis* axis : {LeftAxis(), BottomAxis()}) {
        axis->LabelsFont()->SetColor(clGray);
        axis->LabelsFont()->SetSize(7);
        axis->Grid()->SetSmallDots(true);
        axis->Grid()->SetSmallSpace(3);
    }
    Title()->Font()->SetColor(clNavy);
    Zoom()->SetAnimated(true);
    TView3DOptions* view = View3DOptions();
    view->SetOrthogonal(false);
    view->SetZoom(90);
    view->SetPerspective(55);
    // The rotated view applies only when the owner is a gallery panel that asks for focus
    // rotation. A chart owned by anything else keeps the view's default rotation.
    if (TChartGalleryPanel* panel = GalleryPanel(); panel && panel->FocusRotation) {
        view->SetRotation(335);
        view->SetElevation(350);
    }
    SetChart3DPercent(100);
    SetClipPoints(false);
    Frame()->SetVisible(false);
    SetBevelWidth(2);
    SetBevelOuter(bvNone);
    StyleWall(*LeftWall());
    StyleWall(*BottomWall());
    // On plain draws AfterDraw adds the sub arrow and hover frame. Smoothed draws add them in
    // DrawSmooth instead.
    OnAfterDraw = [this](TObject*) { AfterDraw(); };
    // Marked true here and false in the destructor, so the mark lasts exactly as long as the
    // chart.
    MarkGalleryPreview(this, true);
}

TGalleryChart::~TGalleryChart() { MarkGalleryPreview(this, false); }

TChartGalleryPanel* TGalleryChart::GalleryPanel() const {
    return dynamic_cast<TChartGalleryPanel*>(Owner());
}

// The chart's own gradient doubles as the lit state, and only a lit sample shows the sub arrow.
bool TGalleryChart::Lit() const { return Gradient()->Visible(); }

// Nothing here clears FDisabled again. With the click, double-click and enter handlers gone the
// sample cannot be picked, and MouseEnter draws no hover frame for it.
void TGalleryChart::SetDisabled() {
    FDisabled = true;
    SetCursor(crNo);
    OnClick = nullptr;
    OnDblClick = nullptr;
    OnEnter = nullptr;
    Title()->Font()->SetColor(clGray);
    for (TCustomChartWall* wall :
         {static_cast<TCustomChartWall*>(LeftWall()), static_cast<TCustomChartWall*>(BottomWall())})
        wall->Pen()->SetColor(clGray);
    for (TChartAxis* axis : {LeftAxis(), BottomAxis()}) {
        axis->Axis()->SetWidth(1);
        axis->Axis()->SetColor(clWhite);
    }
}

void TGalleryChart::KeyDown(int& key, TShiftState shift) {
    // The pop-up of the variants has the keys of its samples first.
    if (TChartGalleryPanel* panel = GalleryPanel(); panel && !panel->IsSubPanel)
        panel->HandleKey(key, shift);
    // When HandleKey sets key to 0, the base never sees it.
    if (key) TCustomChart::KeyDown(key, shift);
}

void TGalleryChart::MouseEnter() {
    TCustomChart::MouseEnter();
    if (FDisabled) return;
    FHover = true;
    Invalidate();
}

void TGalleryChart::MouseLeave() {
    TCustomChart::MouseLeave();
    // Repaints only when a hover frame was shown, so a disabled sample that the mouse leaves is
    // not redrawn.
    if (!FHover) return;
    FHover = false;
    Invalidate();
}

void TGalleryChart::Draw(TCanvas* TargetCanvas, const TRect& Rect) {
    // Plain drawing is used when smoothing is off, while FSmoothing marks a smoothed draw in
    // progress, or when the rect is under 2 pixels either way.
    if (!SmoothDraw || FSmoothing || Rect.Width() < 2 || Rect.Height() < 2) {
        TCustomChart::Draw(TargetCanvas, Rect);
        return;
    }
    DrawSmooth(*TargetCanvas, Rect);
}

void TGalleryChart::DrawSmooth(TCanvas& target, const TRect& rect) {
    {
        // FSmoothing is true only inside this block, which keeps AfterDraw from marking the large
        // bitmap.
        TValueGuard<bool> smoothing(FSmoothing, true);
        // The settings of the large pass change nothing on the screen: no repaint follows them,
        // and they are back whatever happens.
        struct TRestore {
            TGalleryChart& chart;
            bool autoRepaint = chart.AutoRepaint();
            bool titleVisible = chart.Title()->Visible();
            int marginTop = chart.MarginTop();
            bool leftLabels = chart.LeftAxis()->Labels();
            bool bottomLabels = chart.BottomAxis()->Labels();
            ~TRestore() {
                chart.Title()->SetVisible(titleVisible);
                chart.SetMarginTop(marginTop);
                chart.LeftAxis()->SetLabels(leftLabels);
                chart.BottomAxis()->SetLabels(bottomLabels);
                chart.SetAutoRepaint(autoRepaint);
            }
        } restore{*this};
        SetAutoRepaint(false);
        Title()->SetVisible(false);
        SetMarginTop(30);  // room for the title, drawn afterwards at the sample's own size
        LeftAxis()->SetLabels(true);
        BottomAxis()->SetLabels(true);
        // Drawn at twice the size with labels on and no title. A 120 by 90 sample draws on a 240
        // by 180 bitmap, which the resampling brings back to 120 by 90.
        FLarge->SetSize(rect.Width() * 2, rect.Height() * 2);
        DrawUnbuffered(FLarge->Canvas(), TRect{0, 0, FLarge->Width(), FLarge->Height()});
    }
    FShrunk->SetSize(rect.Width(), rect.Height());
    ResampleBitmap(*FLarge, *FShrunk, true);
    target.Draw(rect.Left, rect.Top, FShrunk.get());
    // The title goes onto the shrunk image at the sample's own size, in the room that MarginTop
    // left.
    if (Title()->Visible()) DrawTitleLines(target, rect);
    const TChartGalleryPanel* panel = GalleryPanel();
    // Passes true, so SubArrowRect halves the border and shadow offsets.
    if (Lit() && panel && panel->DisplaySub) DrawSubArrow(target, true);
    if (FHover) DrawHoverFrame(target);
}

void TGalleryChart::DrawTitleLines(TCanvas& target, const TRect& rect) {
    target.SetFont(Title()->Font());
    target.Brush()->SetStyle(bsClear);
    const TStrings& lines = *Title()->Text();
    // One line height is measured from "Wj". Lines start 4 pixels below the top and are centred: a
    // 60-pixel line in a 120-wide rect starts 30 in.
    const int lineHeight = target.TextHeight("Wj");
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = lines.Get(i);
        const int x = rect.Left + (rect.Width() - target.TextWidth(line)) / 2;
        target.TextOut(x, rect.Top + 4 + i * lineHeight, line);
    }
}

void TGalleryChart::AfterDraw() {
    // The large pass of a smoothed drawing gets its marks once it is shrunk.
    if (FSmoothing) return;
    // The marks go on the 3D canvas's device canvas; without one nothing is drawn.
    TCanvas* canvas = Canvas3D() ? Canvas3D()->GetDeviceHandle() : nullptr;
    if (!canvas) return;
    const TChartGalleryPanel* panel = GalleryPanel();
    if (Lit() && panel && panel->DisplaySub) DrawSubArrow(*canvas, false);
    if (FHover) DrawHoverFrame(*canvas);
}

TRect TGalleryChart::SubArrowRect(bool smoothed) const {
    // Not smoothed, with a border of 1, a height of 100, BorderWidth 2 and a shadow of 3: x = 5, y
    // = 95, box {5,87,13,92}. Smoothed, both offsets are halved by integer division.
    const int divisor = smoothed ? 2 : 1;
    const int x = 4 + Border()->Width() / divisor;
    const int y = Height() - (BorderWidth() + Shadow()->VertSize()) / divisor;
    return TRect{x, y - 8, x + 8, y - 3};
}

bool TGalleryChart::OnSubArrow(TPoint at) const {
    // The bottom-left corner square, grown where a wide border or shadow moves the arrow out of
    // it: every pixel of the arrow drawn opens the variants.
    const TRect arrow = SubArrowRect(SmoothDraw);
    // For a height of 100 and the arrow box above: top = min(88, 87) = 87 and right = max(12, 13)
    // = 13, giving the zone {0,87,13,100}.
    const TRect zone{0, std::min(Height() - 12, arrow.Top), std::max(12, arrow.Right), Height()};
    return zone.Contains(at.X, at.Y);
}

void TGalleryChart::DrawSubArrow(TCanvas& canvas, bool smoothed) {
    // A triangle pointing down, as wide as its box and as high.
    const TRect box = SubArrowRect(smoothed);
    // For an 8-wide box the tip sits at left + 3.
    const int tip = box.Left + (box.Width() - 1) / 2;
    const std::array<TPoint, 3> corners{
        {{box.Left, box.Top}, {box.Right - 1, box.Top}, {tip, box.Bottom - 1}}};
    TPen* pen = canvas.Pen();
    const TPenMode mode = pen->Mode();
    pen->SetStyle(psSolid);
    pen->SetColor(clBlack);
    // The triangle is drawn in pmNotXor, combined with the pixels under it; the pen's previous
    // mode is put back afterwards.
    pen->SetMode(pmNotXor);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clBlack);
    canvas.Polygon(corners);
    pen->SetMode(mode);
}

void TGalleryChart::DrawHoverFrame(TCanvas& canvas) {
    // A one-pixel raised frame around the client area.
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    TPen* pen = canvas.Pen();
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    // The mode is set to copy so the frame colours come out exactly, whatever mode the canvas
    // held.
    pen->SetMode(pmCopy);
    pen->SetColor(clWhite);
    canvas.MoveTo(0, bottom);
    canvas.LineTo(0, 0);
    canvas.LineTo(right, 0);
    // White top and left with gray right and bottom give the raised look. The last LineTo closes
    // at the starting corner.
    pen->SetColor(clGray);
    canvas.LineTo(right, bottom);
    canvas.LineTo(0, bottom);
}

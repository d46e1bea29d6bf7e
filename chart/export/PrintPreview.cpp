/*
 * Fits a sheet of paper, in the printer page's proportions, into the preview. It draws the linked
 * chart panel on that paper inside its print margins, and lets the mouse drag those margins or
 * move the whole chart, writing the result back to the panel as percent margins. Every paint lays
 * the paper and chart rectangles out again through CalcPaperRect, so the panel's margins are the
 * state that drawing, hit testing and dragging share. A drag starts in MouseDown through HitTest,
 * changes the margins on each MouseMove, and ends on MouseUp or when the mouse hold is lost. Print
 * sends one page to the printer.
 */
#include "chart/export/PrintPreview.h"

#include <algorithm>
#include <cstdlib>

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/Printer.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Screen.h"

namespace {
// Tolerance in pixels around a margin line: a line at x = 100 catches points from 96 to 104.
constexpr int Near = 4;

bool IsNear(int a, int b) { return std::abs(a - b) <= Near; }

// Edges count as inside.
bool Inside(const TRect& r, int x, int y) {
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

int RoundHalfEven(double v) { return int(Round(v)); }

// Ends the printer's document if a failure left it open, then lets the failure go on.
class TPrintJob {
public:
    explicit TPrintJob(TPrinter& printer) : FPrinter(printer) { printer.BeginDoc(); }
    // After End the printer is no longer printing, so nothing is aborted. When an exception skips
    // End, the open document is aborted here.
    ~TPrintJob() {
        if (FPrinter.Printing()) FPrinter.Abort();
    }
    void End() { FPrinter.EndDoc(); }
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

private:
    TPrinter& FPrinter;
};
}  // namespace

TRect FitPaperRect(int clientWidth, int clientHeight, int pageWidth, int pageHeight) {
    TRect r;
    // A client relatively wider than the page: the paper fills the height.
    if (int64_t(clientWidth) * pageHeight > int64_t(clientHeight) * pageWidth) {
        r.Top = RoundHalfEven(clientHeight / 10.0);
        const int h = clientHeight - RoundHalfEven(clientHeight / 5.0);
        r.Bottom = r.Top + h;
        // A page of zero height makes the paper as wide as the client.
        const int w = pageHeight > 0 ? MulDiv(h, pageWidth, pageHeight) : clientWidth;
        r.Left = (clientWidth - w) / 2;
        r.Right = r.Left + w;
    } else {
        r.Left = RoundHalfEven(clientWidth / 10.0);
        const int w = clientWidth - RoundHalfEven(clientWidth / 5.0);
        r.Right = r.Left + w;
        // A page of zero width makes the paper as tall as the client.
        const int h = pageWidth > 0 ? MulDiv(w, pageHeight, pageWidth) : clientHeight;
        r.Top = (clientHeight - h) / 2;
        r.Bottom = r.Top + h;
    }
    return r;
}

// Left and right are percentages of the paper width, top and bottom of its height. Example: paper
// 200 wide at x = 0 with a left margin of 10 gives a chart left edge of 20.
TRect MarginsOnPaper(const TRect& paper, const TRect& margins) {
    const int pw = paper.Width();
    const int ph = paper.Height();
    return TRect{paper.Left + MulDiv(margins.Left, pw, 100),
                 paper.Top + MulDiv(margins.Top, ph, 100),
                 paper.Right - MulDiv(margins.Right, pw, 100),
                 paper.Bottom - MulDiv(margins.Bottom, ph, 100)};
}

// The inverse of MarginsOnPaper: on the same 200-wide paper, a chart left edge of 20 gives 10.
TRect PercentMargins(const TRect& paper, const TRect& rect) {
    const int pw = paper.Width();
    const int ph = paper.Height();
    return TRect{MulDiv(rect.Left - paper.Left, 100, pw), MulDiv(rect.Top - paper.Top, 100, ph),
                 MulDiv(paper.Right - rect.Right, 100, pw),
                 MulDiv(paper.Bottom - rect.Bottom, 100, ph)};
}

namespace {
// Each margin rounded to a whole percent on its own, a chart a pixel or two wide can leave
// margins that add up to the whole paper (94 + 6): it would print with no width at all, and the
// margin boxes refuse such margins when typed. The side being dragged gives way first, so that at
// least 1 % is left between the two.
void LeaveAWidth(int& dragged, int& other) {
    // Example: a dragged side of 94 and another of 6 give an excess of 1, so the dragged side
    // drops to 93 and 99 % is left. With a dragged side of 0 and another of 100, the other side
    // drops to 99.
    const int excess = dragged + other - 99;
    if (excess <= 0) return;
    const int taken = std::min(excess, dragged);
    dragged -= taken;
    other -= excess - taken;
}

TRect MarginsLeavingAWidth(TRect margins, TPreviewDragKind drag) {
    // A side counts as dragged only when the drag kind names it. Moves and left or top drags make
    // the left and top sides give way first.
    const bool right = drag == pdRight || drag == pdTopRight || drag == pdBottomRight;
    const bool bottom = drag == pdBottom || drag == pdBottomLeft || drag == pdBottomRight;
    if (right)
        LeaveAWidth(margins.Right, margins.Left);
    else
        LeaveAWidth(margins.Left, margins.Right);
    if (bottom)
        LeaveAWidth(margins.Bottom, margins.Top);
    else
        LeaveAWidth(margins.Top, margins.Bottom);
    return margins;
}
}  // namespace

TTeePreviewPanel::TTeePreviewPanel(TComponent* owner)
    : TCustomTeePanelExtended(owner),
      FMarginsPen(std::make_unique<TChartPen>()),
      FPaperShadow(std::make_unique<TTeeShadow>()) {
    // Dotted margin lines, a grey four-pixel paper shadow and a default size of 432x312.
    FMarginsPen->SetStyle(psDot);
    FMarginsPen->SetSmallDots(true);
    FPaperShadow->SetColor(TColor(0x808080));
    FPaperShadow->SetCommonSize(4);
    SetBounds(Left(), Top(), 432, 312);
}

// Unlinking removes this preview from the panel's free notifications.
TTeePreviewPanel::~TTeePreviewPanel() { SetPanel(nullptr); }

void TTeePreviewPanel::Publish(TPublisher<TTeePreviewPanel>& p) {
    using T = TTeePreviewPanel;
    // The names follow the order of TTeePreviewPanelOrientation's values.
    static const TEnumInfo orientations{"ppoDefault", "ppoPortrait", "ppoLandscape"};
    p.Boolean("AllowMove", &T::AllowMove, &T::SetAllowMove).Default(true);
    p.Boolean("AllowResize", &T::AllowResize, &T::SetAllowResize).Default(true);
    p.Boolean("AsBitmap", &T::AsBitmap, &T::SetAsBitmap).Default(false);
    p.Boolean("DragImage", &T::DragImage, &T::SetDragImage).Default(false);
    p.Object("Margins", &T::Margins, &T::SetMargins);
    p.Enumeration("Orientation", orientations, &T::Orientation, &T::SetOrientation)
        .Default(ppoDefault);
    p.Component("Panel", &T::Panel, &T::SetPanel);
    p.Color("PaperColor", &T::PaperColor, &T::SetPaperColor).Default(clWhite);
    p.Object("PaperShadow", &T::PaperShadow, &T::SetPaperShadow);
    p.Boolean("ShowImage", &T::ShowImage, &T::SetShowImage).Default(true);
    p.Boolean("SmoothBitmap", &T::SmoothBitmap, &T::SetSmoothBitmap).Default(true);
    p.String("Title", &T::Title, &T::SetTitle);
}

// The pen and the shadow stay owned by the preview; the setters assign into them.
void TTeePreviewPanel::SetMargins(const TChartPen* value) { FMarginsPen->Assign(value); }
void TTeePreviewPanel::SetPaperShadow(const TTeeShadow* value) { FPaperShadow->Assign(value); }

void TTeePreviewPanel::SetAsBitmap(bool value) { SetBooleanValue(FAsBitmap, value); }
void TTeePreviewPanel::SetPaperColor(TColor value) { SetColorValue(FPaperColor, value); }
void TTeePreviewPanel::SetShowImage(bool value) { SetBooleanValue(FShowImage, value); }
void TTeePreviewPanel::SetSmoothBitmap(bool value) { SetBooleanValue(FSmoothBitmap, value); }

void TTeePreviewPanel::SetOrientation(TTeePreviewPanelOrientation value) {
    if (value == FOrientation) return;
    FOrientation = value;
    Invalidate();
}

void TTeePreviewPanel::SetPanel(TCustomTeePanel* value) {
    if (value == FPanel || value == this) return;
    // The old panel stops notifying this preview before the new one is linked.
    if (FPanel) FPanel->RemoveFreeNotification(this);
    FPanel = value;
    if (FPanel) {
        FPanel->FreeNotification(this);
        // A rotating surface cannot record a metafile.
        FAsBitmap = FPanel->Canvas3D() && FPanel->Canvas3D()->SupportsFreeRotation();
    }
    Invalidate();
}

void TTeePreviewPanel::Notification(TComponent* component, TOperation operation) {
    TCustomTeePanelExtended::Notification(component, operation);
    // Forgetting the freed panel keeps later paints and prints from reaching it.
    if (operation == opRemove && component == FPanel) {
        FPanel = nullptr;
        Invalidate();
    }
}

void TTeePreviewPanel::ApplyOrientation() {
    // The default orientation leaves the printer as it is. Nothing changes without installed
    // printers or while a job is running.
    if (FOrientation == ppoDefault) return;
    TPrinter* printer = Printer();
    if (printer->Printers().empty() || printer->Printing()) return;
    printer->SetOrientation(FOrientation == ppoPortrait ? poPortrait : poLandscape);
}

TSize TTeePreviewPanel::PageSize() {
    // Orientation is applied first, so the width and height match it.
    ApplyOrientation();
    try {
        TPrinter* printer = Printer();
        return TSize{printer->PageWidth(), printer->PageHeight()};
    } catch (const EPrinter&) {
        // No printer: the paper takes the screen's proportions.
        return TSize{Screen()->Width(), Screen()->Height()};
    }
}

void TTeePreviewPanel::CalcPaperRect() {
    const TSize page = PageSize();
    FPaperRect = FitPaperRect(ClientWidth(), ClientHeight(), page.cx, page.cy);
    // The hook may adjust the paper before the margins are derived from it.
    if (OnGetPaperRect) OnGetPaperRect(this, FPaperRect);
    if (!FPanel) {
        // Without a panel, the chart rectangle gets fixed 15 % margins.
        FMarginsRect = MarginsOnPaper(FPaperRect, TRect{15, 15, 15, 15});
        return;
    }
    // With proportional printing and a printer present, the panel's margins are reset to the
    // proportional ones before each layout.
    if (FPanel->PrintProportional() && !Printer()->Printers().empty())
        FPanel->SetPrintMargins(FPanel->ProportionalPrintMargins());
    // The margins as they print: a file's percentage of millions lies a page off the paper.
    FMarginsRect = MarginsOnPaper(FPaperRect, FPanel->PrintedMargins());
}

TPreviewDragKind TTeePreviewPanel::HitTest(int x, int y) const {
    const TRect& r = FMarginsRect;
    TPreviewDragKind kind = pdNone;
    // Corners are tested before sides, and sides before the interior. A point near both the left
    // and top lines gives pdTopLeft. An interior point gives pdMove only when moving is allowed.
    if (IsNear(x, r.Left) && IsNear(y, r.Top))
        kind = pdTopLeft;
    else if (IsNear(x, r.Left) && IsNear(y, r.Bottom))
        kind = pdBottomLeft;
    else if (IsNear(x, r.Right) && IsNear(y, r.Top))
        kind = pdTopRight;
    else if (IsNear(x, r.Right) && IsNear(y, r.Bottom))
        kind = pdBottomRight;
    else if (IsNear(x, r.Left))
        kind = pdLeft;
    else if (IsNear(x, r.Right))
        kind = pdRight;
    else if (IsNear(y, r.Top))
        kind = pdTop;
    else if (IsNear(y, r.Bottom))
        kind = pdBottom;
    else if (Inside(r, x, y) && FAllowMove)
        kind = pdMove;
    // With resizing off, every kind but a move becomes pdNone.
    if (kind != pdMove && !FAllowResize) return pdNone;
    return kind;
}

// --- Drawing.

void TTeePreviewPanel::InternalDraw(const TRect& rect) {
    // The order matters: background, layout, paper and shadow, chart image, then the margin lines
    // on top, because their not-xor pen inverts whatever lies beneath.
    DrawPanel(rect);
    CalcPaperRect();
    TCanvas& canvas = *Canvas3D()->GetDeviceHandle();
    canvas.Pen()->SetColor(clBlack);
    canvas.Pen()->SetStyle(psSolid);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetMode(pmCopy);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(FPaperColor);
    if (FPaperShadow->Visible()) FPaperShadow->DrawRectShadow(*Canvas3D(), FPaperRect);
    canvas.Rectangle(FPaperRect);
    if (FPanel) DrawPanelImage(canvas);
    DrawMarginLines(canvas);
    if (OnAfterDraw) OnAfterDraw(this);
}

void TTeePreviewPanel::DrawPanelImage(TCanvas& canvas) {
    if (!FShowImage) return;
    const TRect target = FMarginsRect;
    // A chart rectangle of no width or height draws no image.
    if (target.Width() <= 0 || target.Height() <= 0) return;
    // The panel draws as it prints (no panel decoration unless printed, no selection handles),
    // so that the paper shows what the printer will.
    struct TPrintingPass {
        TCustomTeePanel& Panel;
        explicit TPrintingPass(TCustomTeePanel& panel) : Panel(panel) { panel.SetPrinting(true); }
        ~TPrintingPass() { Panel.SetPrinting(false); }
    } printing(*FPanel);
    // The image is clipped to the chart rectangle, or only to the paper when the panel allows
    // drawing outside its rectangle.
    canvas.IntersectClipRect(FPanel->ClipAllowed() ? target : FPaperRect);
    // The chart laid out at the size it prints at (its Detail), then scaled onto the paper: a
    // finer detail shows smaller text and thinner lines on the same paper, as the page has them.
    const TRect source = PrintExtentRect(target);
    if (!FAsBitmap) {
        auto metafile = FPanel->RenderToMetafile(true, source);
        canvas.StretchDraw(target, metafile.get());
    } else {
        // The bitmap is rendered at the logical print extent in the paper colour.
        auto bitmap = FPanel->RenderRectToBitmap(FPaperColor, source, pf24bit);
        // Smoothing resamples the bitmap to exactly the target size and draws it unscaled;
        // otherwise the canvas stretches it.
        if (FSmoothBitmap) {
            TBitmap resampled;
            resampled.SetPixelFormat(pf24bit);
            resampled.SetSize(target.Width(), target.Height());
            ResampleBitmapBest(*bitmap, resampled);
            canvas.Draw(target.Left, target.Top, &resampled);
        } else {
            canvas.StretchDraw(target, bitmap.get());
        }
    }
    // The clip is removed so the margin lines and later drawing reach the whole panel.
    canvas.SelectClipRgn(nullptr);
}

TRect TTeePreviewPanel::PrintExtentRect(const TRect& target) const {
    // The target is copied because CalcPrintExtents takes its rectangle by reference. Only the
    // logical size is used, and it is at least 1x1, so the source is never empty.
    TRect r = target;
    TSize device, logical;
    FPanel->CalcPrintExtents(r, device, logical);
    return TRect{0, 0, std::max(1, logical.cx), std::max(1, logical.cy)};
}

void TTeePreviewPanel::DrawMarginLines(TCanvas& canvas) {
    if (!FMarginsPen->Visible()) return;
    canvas.Pen()->Assign(FMarginsPen.get());
    // Not-xor means drawing the same lines a second time erases them, which MouseMove relies on.
    canvas.Pen()->SetMode(pmNotXor);
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBkMode(TRANSPARENT);
    const TRect& m = FMarginsRect;
    const TRect& p = FPaperRect;
    // The vertical lines sit just outside the chart rectangle (one pixel left of it, and on its
    // right edge) and run across the paper's whole height, inside its border.
    for (int x : {m.Left - 1, m.Right}) {
        canvas.MoveTo(x, p.Top + 1);
        canvas.LineTo(x, p.Bottom);
    }
    for (int y : {m.Top - 1, m.Bottom}) {
        canvas.MoveTo(p.Left + 1, y);
        canvas.LineTo(p.Right, y);
    }
    canvas.SetBkMode(OPAQUE);
    canvas.Pen()->SetMode(pmCopy);
}

// --- Mouse.

void TTeePreviewPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomTeePanelExtended::MouseDown(button, shift, x, y);
    // The start point and start rectangle are kept for pdMove, whose offset is measured from them
    // rather than from the previous move.
    FDrag = HitTest(x, y);
    FDragStart = TPoint{x, y};
    FDragStartRect = FMarginsRect;
}

TRect TTeePreviewPanel::DraggedRect(int x, int y) const {
    TRect r = FMarginsRect;
    const TRect& p = FPaperRect;
    // A side may move only while it stays on the paper and short of the opposite side. A left drag
    // accepts x from the paper's left edge up to one pixel before the right line; otherwise that
    // coordinate keeps its value.
    const bool left = x >= p.Left && x < r.Right;
    const bool right = x > r.Left && x <= p.Right;
    const bool top = y >= p.Top && y < r.Bottom;
    const bool bottom = y > r.Top && y <= p.Bottom;
    switch (FDrag) {
        case pdLeft:
            if (left) r.Left = x;
            break;
        case pdTop:
            if (top) r.Top = y;
            break;
        case pdRight:
            if (right) r.Right = x;
            break;
        case pdBottom:
            if (bottom) r.Bottom = y;
            break;
        case pdTopLeft:
            if (left && top) r.Left = x, r.Top = y;
            break;
        case pdTopRight:
            if (right && top) r.Right = x, r.Top = y;
            break;
        case pdBottomLeft:
            if (left && bottom) r.Left = x, r.Bottom = y;
            break;
        case pdBottomRight:
            if (right && bottom) r.Right = x, r.Bottom = y;
            break;
        case pdMove: {
            // The chart follows the mouse as far as the paper's edges, which it meets however
            // fast the mouse goes past them: the offset is limited, never the size.
            const TRect& s = FDragStartRect;
            // Example: a chart that starts at left 50 on paper whose left edge is 20, with the
            // mouse moved 100 to the left, gives dx = max(-30, …) = -30. The chart stops at the
            // paper's edge and keeps its width.
            const int dx = std::max(p.Left - s.Left, std::min(p.Right - s.Right, x - FDragStart.X));
            const int dy = std::max(p.Top - s.Top, std::min(p.Bottom - s.Bottom, y - FDragStart.Y));
            const TRect moved{s.Left + dx, s.Top + dy, s.Right + dx, s.Bottom + dy};
            // A chart larger than the paper cannot satisfy both limits; the move is then refused
            // and the rectangle stays.
            if (Inside(p, moved.Left, moved.Top) && Inside(p, moved.Right, moved.Bottom)) r = moved;
            break;
        }
        case pdNone:
            break;
    }
    return r;
}

void TTeePreviewPanel::MouseMove(TShiftState shift, int x, int y) {
    TCustomTeePanelExtended::MouseMove(shift, x, y);
    // Outside the paper nothing happens, even during a drag, so the margins keep their last
    // position.
    if (!Inside(FPaperRect, x, y)) return;
    if (FDrag == pdNone) {
        // The array is indexed by TPreviewDragKind, so its order must match the enum's order.
        static constexpr TCursor cursors[] = {crDefault,  crHSplit,  crVSplit,   crHSplit,
                                              crVSplit,   crTeeHand, crSizeNWSE, crSizeNESW,
                                              crSizeNESW, crSizeNWSE};
        SetCursor(cursors[HitTest(x, y)]);
        return;
    }
    TCanvas* canvas = Canvas3D() ? Canvas3D()->GetDeviceHandle() : nullptr;
    // The old lines are erased by drawing them again in not-xor before the rectangle changes; the
    // new ones are drawn after it.
    if (!FDragImage && canvas) DrawMarginLines(*canvas);
    FMarginsRect = DraggedRect(x, y);
    if (FPanel) {
        // Margins set by hand turn proportional printing off. They are stored in percent and kept
        // at least 1 % apart.
        FPanel->SetPrintProportional(false);
        FPanel->SetPrintMargins(
            MarginsLeavingAWidth(PercentMargins(FPaperRect, FMarginsRect), FDrag));
        // The callback receives the panel's stored margins, which after MarginsLeavingAWidth may
        // differ from the rectangle on screen.
        if (OnChangeMargins) OnChangeMargins(this, true, FPanel->PrintMargins());
    }
    // With DragImage the whole preview repaints, laying the rectangle out again from the panel's
    // margins.
    if (FDragImage)
        Invalidate();
    else if (canvas)
        DrawMarginLines(*canvas);
}

void TTeePreviewPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomTeePanelExtended::MouseUp(button, shift, x, y);
    EndDrag();
}

void TTeePreviewPanel::MouseHoldLost() {
    TCustomTeePanelExtended::MouseHoldLost();
    // Only an active drag is ended.
    if (FDrag != pdNone) EndDrag();
}

void TTeePreviewPanel::EndDrag() {
    FDrag = pdNone;
    // Without DragImage, the moves drew only outlines, so one repaint now draws the image at its
    // new place.
    if (!FDragImage) Invalidate();
}

// --- Printing.

void TTeePreviewPanel::Print() {
    if (!FPanel) return;
    // The guard keeps the hourglass cursor for the length of the job.
    const TCursorGuard hourglass;
    ApplyOrientation();
    TPrinter& printer = *Printer();
    // The job title is the preview's own title, else the panel's name, else whatever the printer
    // already has.
    if (!FTitle.empty())
        printer.SetTitle(FTitle);
    else if (!FPanel->Name().empty())
        printer.SetTitle(FPanel->Name());
    TPrintJob job(printer);
    // The page rectangle comes from the panel, in the printer's coordinates.
    const TRect page = FPanel->PrintPageRect();
    if (FAsBitmap) {
        // As in the preview, the bitmap is rendered at the logical extent and stretched onto the
        // page.
        auto bitmap = FPanel->RenderRectToBitmap(FPaperColor, PrintExtentRect(page), pf24bit);
        printer.Canvas()->StretchDraw(page, bitmap.get());
    } else {
        FPanel->PrintInRect(page);
    }
    // OnAfterDraw runs after printing as well, before the document ends.
    if (OnAfterDraw) OnAfterDraw(this);
    // Reached only without an exception, so EndDoc runs only for a complete page.
    job.End();
}

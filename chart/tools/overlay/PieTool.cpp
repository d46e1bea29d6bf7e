#include "chart/tools/overlay/PieTool.h"

#include <chrono>
#include <thread>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PieSeriesParts.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Brush.h"
#include "platform/rtl/RtlMath.h"

const TEnumInfo& PieToolStyleNames() {
    static const TEnumInfo names{"ptFocus", "ptExplode"};
    return names;
}

TPieTool::TPieTool(TComponent* owner) : TTeeCustomToolSeries(owner) { Pen()->SetWidth(4); }

void TPieTool::Publish(TPublisher<TPieTool>& p) {
    p.Object("Pen", &TPieTool::Pen, &TPieTool::SetPen);
    p.Enumeration("Style", PieToolStyleNames(), &TPieTool::Style, &TPieTool::SetStyle)
        .Default(ptFocus);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Pen", "Width", 4);
}

void TPieTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TPieTool*>(source)) FStyle = other->FStyle;
    TTeeCustomToolSeries::Assign(source);
}

int TPieTool::ExplodeAmount(int b) {
    return RoundToInt(b * double(ExplodeDistance) / ExplodeSteps);
}

TColor TPieTool::FocusColor(TColor sliceColor) const {
    const TColor pen = Pen()->Color();
    if (sliceColor != pen) return pen;
    return pen != clBlack ? clBlack : clWhite;
}

TPieSeries* TPieTool::Pie() const { return dynamic_cast<TPieSeries*>(Series()); }

void TPieTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton, TShiftState, int x, int y) {
    TPieSeries* pie = Pie();
    if (kind != cmeMove || !pie || !ParentChart()) return;
    const int slice = SliceAt(*pie, x, y);
    if (slice == FSlice) return;
    if (FSlice != -1) Unmark(*pie, FSlice);
    // The unmarked slice may have moved back under the mouse: searched again.
    FSlice = SliceAt(*pie, x, y);
    if (FSlice != -1) Mark(*pie, FSlice);
}

int TPieTool::SliceAt(TPieSeries& pie, int x, int y) {
    // Where a slice is now, else where it stands unexploded: the space an exploded slice left
    // is still that slice's, so a mouse there does not pull it back in and out at every move.
    const int slice = pie.SliceAtPoint(x, y, true);
    return slice != -1 ? slice : pie.SliceAtPoint(x, y, false);
}

void TPieTool::ExplodeStep(TPieSeries& pie, int slice, int amount) {
    pie.ExplodedSlice().PutValue(slice, amount);
    if (FStepDelay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(FStepDelay));
    ParentChart()->Repaint();
}

void TPieTool::Mark(TPieSeries& pie, int slice) {
    if (FStyle == ptExplode) {
        // The slice moves out from where the pie's own setting puts it, and goes back there.
        FOwnExplode = pie.ExplodedSlice().Value(slice);
        FOwnBiggest = pie.ExplodeBiggest() > 0 && slice == pie.BiggestSlice() &&
                      FOwnExplode == pie.ExplodeBiggest();
        for (int b = 1; b <= ExplodeSteps; ++b)
            ExplodeStep(pie, slice, FOwnExplode + ExplodeAmount(b));
        return;
    }
    DrawFocus(pie, slice);
}

void TPieTool::DrawFocus(TPieSeries& pie, int slice) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    canvas.Brush()->SetStyle(bsClear);
    canvas.UsePenWithColor(Pen(), FocusColor(pie.ValueColor(slice)));
    pie.DrawSlice(slice);
    canvas.MarkDirty();
}

// The outline is drawn again at every drawing of the chart while the mouse rests on the slice:
// a repaint (data refreshed, the window resized) would take it away otherwise.
void TPieTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolSeries::ChartDrawEvent(event);
    TPieSeries* pie = Pie();
    // The mouse can leave the chart from the slice itself: the slice is let go then.
    if (event == cteMouseLeave) {
        if (FSlice != -1 && pie && ParentChart()) Unmark(*pie, FSlice);
        FSlice = -1;
        return;
    }
    if (event != cteAfterDraw || FStyle != ptFocus || FSlice == -1 || !pie || !ParentChart())
        return;
    if (FSlice < pie->Count() && pie->Active()) DrawFocus(*pie, FSlice);
}

void TPieTool::Unmark(TPieSeries& pie, int slice) {
    if (FStyle == ptExplode) {
        for (int b = 1; b <= ExplodeSteps; ++b)
            ExplodeStep(pie, slice, FOwnExplode + ExplodeAmount(ExplodeSteps + 1 - b));
        // The biggest slice goes back where the pie's setting puts it now (changed meanwhile).
        const bool biggest = FOwnBiggest && slice == pie.BiggestSlice();
        pie.ExplodedSlice().PutValue(slice, biggest ? pie.ExplodeBiggest() : FOwnExplode);
        ParentChart()->Repaint();
        return;
    }
    ParentChart()->Invalidate();
}

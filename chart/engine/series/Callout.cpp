/*
 * TCallout draws a line or an arrow from a start point to a tip, through an elbow when asked, and,
 * when the line has no head, its pointer shape at the tip. Its setters keep pixel lengths in range
 * through BoundedPixelSize and call Changed only when a value really changes. TMarksCallout adds a
 * Length and moves a mark's computed position by it. Assign copies each class's own fields before
 * handing on to its base. Publish gives every setting the default its constructor starts at.
 */
#include "chart/engine/series/Callout.h"

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeePanel.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

const TEnumInfo& ArrowHeadStyleNames() {
    static const TEnumInfo names{"ahNone", "ahLine", "ahSolid"};
    return names;
}

// --- Callout.

TCallout::TCallout(TChartSeries* series)
    : TSeriesPointer(series), FArrow(std::make_unique<TWhitePen>([this](TObject*) { Changed(); })) {
    // These start values are the ones Publish declares as defaults (Draw3D false, a black brush),
    // so a new callout stores none of them.
    FullGradient = true;
    SetDraw3D(false);
    Brush()->SetColor(clBlack);
}
TCallout::~TCallout() = default;

void TCallout::SetArrow(const TWhitePen* value) { FArrow->Assign(value); }

void TCallout::SetArrowHead(TArrowHeadStyle value) {
    if (AssignIfChanged(FArrowHead, value)) Changed();
}
// Lengths beyond the largest pixel coordinate draw nothing more, and summed with a mark's
// position they would wrap round.
void TCallout::SetArrowHeadSize(int value) {
    if (AssignIfChanged(FArrowHeadSize, BoundedPixelSize(value))) Changed();
}
void TCallout::SetDistance(int value) {
    if (AssignIfChanged(FDistance, BoundedPixelSize(value))) Changed();
}

void TCallout::Draw(TColor lineColor, TPoint tip, TPoint elbow, TPoint start, int z,
                    bool useElbow) {
    TCustomTeePanel* chart = Chart();
    if (!chart) return;
    TCanvas3D& canvas = *chart->Canvas3D();
    const TRect& drawing = chart->DrawingRect();
    // Points arrive in the chart's own pixels. Shifting them by the drawing rectangle's corner
    // places them where the chart is drawn: a corner at (100, 40) moves a tip at (10, 5) to (110,
    // 45). At the origin the copy is skipped.
    if (drawing.Left != 0 || drawing.Top != 0) {
        const TPoint by{drawing.Left, drawing.Top};
        for (TPoint* p : {&tip, &elbow, &start}) *p = TPoint{p->X + by.X, p->Y + by.Y};
    }
    const bool is3D = chart->View3D();
    if (FArrow->Visible()) {
        PrepareOwnCanvas();
        // Only a solid head is filled; a line head and a plain line leave the brush clear.
        if (FArrowHead != ahSolid) canvas.Brush()->SetStyle(bsClear);
        canvas.UsePenWithColor(FArrow.get(),
                               FArrow->Color() == clDefault ? lineColor : FArrow->Color());
        if (FArrowHead != ahNone) {
            // The head size is passed twice, so the head is as long as it is wide.
            canvas.DrawArrow(FArrowHead == ahSolid, start, tip, FArrowHeadSize, FArrowHeadSize, z,
                             50);
        } else if (is3D) {
            canvas.MovePenTo3D(tip.X, tip.Y, z);
            if (useElbow) canvas.DrawLineTo3D(elbow.X, elbow.Y, z);
            canvas.DrawLineTo3D(start.X, start.Y, z);
        } else {
            canvas.MovePenTo(tip.X, tip.Y);
            if (useElbow) canvas.DrawLineTo(elbow.X, elbow.Y);
            canvas.DrawLineTo(start.X, start.Y);
        }
    }
    // The pointer is drawn only on a headless line, since a head already marks the tip. It is
    // drawn even when the arrow pen is hidden.
    if (FArrowHead == ahNone && Visible()) {
        PrepareOwnCanvas();
        // DrawOnCanvas gets flat coordinates, so in 3-D the tip is first projected from depth z.
        const TPoint at = is3D ? canvas.ProjectPoint(tip.X, tip.Y, z) : tip;
        DrawOnCanvas(canvas, false, at.X, at.Y, HorizSize(), VertSize(), BrushColor(), Style());
    }
}

void TCallout::Assign(const TPersistent* source) {
    // Fields of another class are left as they are, and the base still copies its own part.
    if (auto* other = dynamic_cast<const TCallout*>(source)) {
        FDistance = other->FDistance;
        SetArrow(other->Arrow());
        FArrowHead = other->FArrowHead;
        FArrowHeadSize = other->FArrowHeadSize;
    }
    TSeriesPointer::Assign(source);
}

void TCallout::Publish(TPublisher<TCallout>& p) {
    using C = TCallout;
    p.Object("Arrow", &C::Arrow, &C::SetArrow);
    p.Enumeration("ArrowHead", ArrowHeadStyleNames(), &C::ArrowHead, &C::SetArrowHead)
        .Default(ahNone);
    p.Integer("ArrowHeadSize", &C::ArrowHeadSize, &C::SetArrowHeadSize).Default(8);
    p.Integer("Distance", &C::Distance, &C::SetDistance).Default(0);
    p.Inherited("Draw3D").Default(false);
    p.Inherited("Visible").Default(true);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "Color", clBlack);
}

// --- The marks' callout.

TMarksCallout::TMarksCallout(TChartSeries* series) : TCallout(series) { FVisible = false; }

void TMarksCallout::SetLength(int value) {
    if (!AssignIfChanged(FLength, BoundedPixelSize(value))) return;
    Changed();
}

// Y grows downwards, so subtracting moves things up. With Length 8 and Distance 4, the box and the
// arrow end rise by 12 and the arrow start by 4. With Distance 0 the start does not move.
void TMarksCallout::OffsetPosition(TSeriesMarkPosition& position) const {
    const int distance = Distance();
    position.LeftTop.Y -= FLength + distance;
    position.ArrowTo.Y -= FLength + distance;
    position.ArrowFrom.Y -= distance;
}

void TMarksCallout::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TMarksCallout*>(source)) FLength = other->FLength;
    TCallout::Assign(source);
}

void TMarksCallout::Publish(TPublisher<TMarksCallout>& p) {
    using C = TMarksCallout;
    // Stored against the series type's own default (0 for point series).
    p.Integer("Length", &C::Length, &C::SetLength).NoDefault().Stored([](const C& c) {
        return c.Length() != c.DefaultLength;
    });
    // Matches the constructor's FVisible = false, so only a shown callout is stored.
    p.Inherited("Visible").Default(false);
}

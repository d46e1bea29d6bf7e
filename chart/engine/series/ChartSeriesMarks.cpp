// The series' side of its marks: the text of each point's mark, the size of its box, and
// drawing the marks of the visible points.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Strings.h"

namespace {

// Lines joined by line separators, without a final one.
std::string JoinedLines(const TStrings& lines) {
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) text += LineSeparator;
        text += lines.Strings(i);
    }
    return text;
}

}  // namespace

std::string TChartSeries::PercentText(int valueIndex, bool ofTotal) {
    const double total = MandatoryValueList().AbsoluteSum();
    const double share = total == 0 ? 100 : std::fabs(MandatoryValue(valueIndex)) * 100 / total;
    std::string text = FormatFloat(FPercentFormat, share);
    if (ofTotal)
        text = Format(FMarks->MultiLine() ? "%s\rof %s" : "%s of %s",
                      {text, FormatFloat(FValueFormat, total)});
    return text;
}

std::string TChartSeries::PositionText(int valueIndex) {
    const double position = NotMandatoryValueList()[valueIndex];
    TChartAxis* axis = PositionAxis();
    return axis ? axis->FormatLabel(position) : FormatFloat(FValueFormat, position);
}

std::string TChartSeries::ValueMarkText(int valueIndex) {
    std::string text;
    const TMarksItem* item = FMarks->Items().Item(valueIndex);
    if (item && item->HasText()) {
        text = JoinedLines(*item->Text());
    } else {
        const std::string s(1, FMarks->MultiLine() ? LineSeparator : ' ');
        auto valueText = [&] { return FormatFloat(FValueFormat, MandatoryValue(valueIndex)); };
        auto labelOrValue = [&] {
            const std::string label = PointLabel(valueIndex);
            return label.empty() ? valueText() : label;
        };
        switch (FMarks->Style()) {
            case smsValue:
                text = valueText();
                break;
            case smsPercent:
                text = PercentText(valueIndex, false);
                break;
            case smsLabel:
                text = labelOrValue();
                break;
            case smsLabelPercent:
                text = labelOrValue() + s + PercentText(valueIndex, false);
                break;
            case smsLabelValue:
                text = labelOrValue() + s + valueText();
                break;
            case smsLegend:
                if (FParentChart)
                    FParentChart->FormattedLegendText(this, valueIndex, text, nullptr);
                if (!FMarks->MultiLine())
                    std::replace(text.begin(), text.end(), LineSeparator, ' ');
                break;
            case smsPercentTotal:
                text = PercentText(valueIndex, true);
                break;
            case smsLabelPercentTotal:
                text = labelOrValue() + s + PercentText(valueIndex, true);
                break;
            case smsXValue:
                text = PositionText(valueIndex);
                break;
            case smsXY:
                text = PositionText(valueIndex) + s + valueText();
                break;
            case smsSeriesTitle:
                text = FParentChart ? FParentChart->SeriesTitleText(this) : Title();
                break;
            case smsPointIndex:
                text = std::to_string(valueIndex);
                break;
            case smsPercentRelative: {
                // A first value of 0 gives no share rather than a division by zero.
                const double first = MandatoryValue(0);
                const double share = valueIndex == 0 ? 100
                                     : first == 0    ? 0
                                                     : MandatoryValue(valueIndex) * 100 / first;
                text = FormatFloat(FPercentFormat, share);
                break;
            }
        }
    }
    if (OnGetMarkText && !FSizingMarks) OnGetMarkText(*this, valueIndex, text);
    return text;
}

void TChartSeries::MarkTextSize(TTeeCustomShape& mark, const std::string& text, int x, int y,
                                TSeriesMarkPosition& position) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseFont(mark.Font());
    const TView3DOptions* view = FParentChart->View3DOptions();
    if (FParentChart->View3D() && !canvas.DrawsTextIn3D() && view && view->ZoomText() &&
        view->Zoom() != 100)
        canvas.Font()->SetSize(
            std::max(1, RoundToInt(canvas.Font()->Size() * view->Zoom() * 0.01)));
    const int lineHeight = canvas.MeasureLineHeight();
    const TSize extent = FMarks->TextExtent(canvas, text);
    int width = extent.cx, height = extent.cy;
    TMargins& margins = *FMarks->Margins();
    margins.ComputePixels(width, height, lineHeight);
    width += margins.HorizontalPixels();
    height += margins.VerticalPixels();
    TSeriesMarksSymbol* symbol = FMarks->SymbolIfAny();
    if (symbol && symbol->IsShown()) width += lineHeight - 4;
    const int grow = mark.Pen()->Visible() ? mark.Pen()->Width() - 1 : 1;
    position.Width = width + grow;
    position.Height = height + grow;
    if (symbol) symbol->SetShapeBounds(TRect{0, 0, lineHeight, lineHeight});
    FMarks->Positions().PlaceAtPoint(position, x, y);
}

void TChartSeries::DrawMark(int valueIndex, const std::string& text,
                            TSeriesMarkPosition& position) {
    FMarks->DrawMarkAt(valueIndex, ValueColor(valueIndex), position, text);
}

void TChartSeries::DrawMarks() {
    if (!FParentChart || FirstInView < 0) return;
    const TCustomAxisPanel* chart = FParentChart;
    const int every = std::max(1, FMarks->DrawEvery());
    // The text handler may free the series or take it out of its chart: the marks stop there.
    const TSeriesFreedCheck freed(*this);
    // The boxes change only as they are drawn until the pass ends (also by an exception).
    struct TOverlapPass {
        TSeriesMarks& Marks;
        const TSeriesFreedCheck& Freed;
        TOverlapPass(TSeriesMarks& marks, const TSeriesFreedCheck& freed)
            : Marks(marks), Freed(freed) {
            marks.BeginOverlapPass();
        }
        ~TOverlapPass() {
            if (!Freed.Freed()) Marks.EndOverlapPass();
        }
    } pass{*FMarks, freed};
    TSeriesMarkPosition position;
    for (int i = FirstInView; i <= LastInView && i < Count(); ++i) {
        if (i % every != 0 || IsNullValue(i) || !HasFiniteValues(i)) continue;
        const std::string text = ValueMarkText(i);
        if (freed.Freed() || FParentChart != chart) return;
        TTeeCustomShape& mark = FMarks->ItemFormat(i);
        if (text.empty() || !mark.Visible()) continue;
        position = TSeriesMarkPosition{};
        MarkTextSize(mark, text, PointXPixel(i), PointYPixel(i), position);
        DrawMark(i, text, position);
    }
}

int TChartSeries::MaxMarkWidth() { return MaxMarkSize().cx; }

TSize TChartSeries::MaxMarkSize() {
    TSize most{0, 0};
    for (int i = 0; i < Count(); ++i) {
        if (!FMarks->ItemFormat(i).Visible()) continue;
        const TSize size = FMarks->TextSize(i);
        most = TSize{std::max(most.cx, size.cx), std::max(most.cy, size.cy)};
    }
    return most;
}

int TChartSeries::MarkBoxReach(int valueIndex, bool vertical, const std::string* text,
                               TMarkStand stand) {
    if (!FParentChart || valueIndex < 0 || valueIndex >= Count()) return 0;
    TTeeCustomShape& format = FMarks->ItemFormat(valueIndex);
    if (!format.Visible() || IsNullValue(valueIndex)) return 0;
    const std::string shown = text ? *text : ValueMarkText(valueIndex);
    if (shown.empty()) return 0;
    const double radians = (FMarks->Angle() % 360) * std::numbers::pi / 180;
    const double sine = std::abs(std::sin(radians)), cosine = std::abs(std::cos(radians));
    TSeriesMarkPosition box;
    MarkTextSize(format, shown, 0, 0, box);
    // The box turns about its centre: half of it stands before the centre as drawn unturned
    // (none of it for a box centred on its anchor), and half of its turned reach beyond it, or,
    // behind the anchor, back from it.
    const double own = vertical ? box.Height : box.Width;
    const double turned =
        vertical ? box.Width * sine + box.Height * cosine : box.Width * cosine + box.Height * sine;
    if (stand == msCentred) return int(std::ceil(turned / 2));
    if (stand == msBehind) return int(std::ceil((turned - own) / 2));
    return int(std::ceil((own + turned) / 2));
}

int TChartSeries::MarkFrameRoom() const {
    // Only what a look draws: a see-through look's frame and shadow take no room.
    const auto roomOf = [](const TTeeCustomShape& look) {
        const TShapeDrawnParts parts = DrawnPartsOf(look);
        int room = 2 * parts.PenWidth;
        if (parts.Shadow) room += look.Shadow()->GetCommonSize();
        return room;
    };
    // The largest room of the looks the shown marks are drawn in: a point's own look, with a
    // thicker frame or a shadow, is drawn at the axis' end as well as the series' look.
    const TMarksItems& items = FMarks->Items();
    const int every = std::max(1, FMarks->DrawEvery());
    int room = 0;
    bool seriesLook = false;
    for (int i = 0; i < Count(); i += every) {
        const TMarksItem* item = items.Item(i);
        if (!item) {
            seriesLook = true;
            // Every point past the last look of its own is drawn in the series' look.
            if (i >= items.Count()) break;
        } else if (item->Visible()) {
            room = std::max(room, roomOf(*item));
        }
    }
    return seriesLook ? std::max(room, roomOf(*FMarks)) : room;
}

int TChartSeries::LargestMarkReach(bool vertical, TMarkStand stand) {
    const int every = std::max(1, FMarks->DrawEvery());
    int largest = -1;
    // Measured from the marks' own texts: the text handler may take the series out of its chart
    // or free it, which the axes' layout this room is asked in cannot survive.
    struct TSizing {
        bool& Flag;
        bool Was;
        ~TSizing() { Flag = Was; }
    } sizing{FSizingMarks, std::exchange(FSizingMarks, true)};
    for (int i = 0; i < Count(); i += every)
        largest = std::max(largest, MarkBoxReach(i, vertical, nullptr, stand));
    return largest;
}

// A mark box is drawn at its point as projected, at its own size: in a view in perspective the
// room kept beyond the points shows smaller (or larger) than the box it is kept for, by as much
// as the screen shows a pixel at that side, which changes along the side and with the depth.
// The room grows until the screen shows the whole reach between the side and the points, at
// each end of the side, at the front and the back of the series (a projection changes its
// scale steadily between them). A side the view shows edge-on keeps the flat room.
int TChartSeries::RoomOnScreen(TRoomSide side, int reach) {
    if (reach <= 0 || !FParentChart || !FParentChart->View3D()) return reach;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (canvas.DrawsTextIn3D()) return reach;  // the boxes are drawn in the scene, to its scale
    const TRect& r = FParentChart->ChartRect();
    const bool vertical = side == rsTop || side == rsBottom;
    const int inward = side == rsLeft || side == rsTop ? 1 : -1;
    const int edge = side == rsLeft    ? r.Left
                     : side == rsRight ? r.Right
                     : side == rsTop   ? r.Top
                                       : r.Bottom;
    // The most the room grows: a side seen almost edge-on cannot hold the box.
    const int most = 4 * reach;
    int room = reach;
    for (const int z : {FrontDepth, BackDepth})
        for (const int along :
             vertical ? std::array{r.Left, r.Right} : std::array{r.Top, r.Bottom}) {
            auto shown = [&](int by) {
                const int inside = edge + inward * by;
                const TPoint from = vertical ? canvas.ProjectPoint(along, edge, z)
                                             : canvas.ProjectPoint(edge, along, z);
                const TPoint to = vertical ? canvas.ProjectPoint(along, inside, z)
                                           : canvas.ProjectPoint(inside, along, z);
                return inward * (vertical ? to.Y - from.Y : to.X - from.X);
            };
            const int first = shown(room);
            if (first >= reach || first <= 0) continue;
            room = std::min(most, int(std::ceil(double(room) * reach / first)));
            while (room < most && shown(room) < reach) ++room;
        }
    return room;
}

int TChartSeries::MarksRoom(TRoomSide side) {
    if (!FMarks->Visible() || Count() == 0) return 0;
    const bool vertical = side == rsTop || side == rsBottom;
    // The callout stands off the point in the scene (projected as the points are); the box
    // beyond it keeps its size on the screen.
    return FMarks->CalloutLength() + FMarks->CalloutDistance() +
           RoomOnScreen(side, MarkFrameRoom() + LargestMarkReach(vertical, msBeyond) + 1);
}

int TChartSeries::MarksRoomAcross(TRoomSide side, int beside) {
    if (!FMarks->Visible() || Count() == 0) return 0;
    const bool vertical = side == rsTop || side == rsBottom;
    return RoomOnScreen(
        side, std::max(0, MarkFrameRoom() + LargestMarkReach(vertical, msCentred) + 1 + beside));
}

int TChartSeries::MarksRoomBehind(TRoomSide side, int standoff) {
    if (!FMarks->Visible() || Count() == 0) return 0;
    const bool vertical = side == rsTop || side == rsBottom;
    const int swing = std::max(0, LargestMarkReach(vertical, msBehind));
    // The standoff lies in the scene, the box's swing back from its anchor on the screen.
    return std::max(0, RoomOnScreen(side, MarkFrameRoom() + swing + 1) - standoff);
}

// Bar charts with their marks, drawn whole as a new chart draws them, in every layout and its
// mirrors: vertical and horizontal bars, values above, below and on both sides of the origin,
// the value axis inverted or not, 2-D and 3-D, every MultiBar mode. The marks the bars leave
// room for stand whole inside the chart's rectangle, their text inside their frame, and where
// the values start at the origin the bars start at the axis' end.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/support/RectChecks.h"

namespace {

// Writes down, with each text, the box its glyphs cover on the screen.
class TMarkBoxRecorder : public TRecordingCanvas3D {
public:
    void DrawTextAt(int X, int Y, std::string_view Text) override {
        TRecordingCanvas3D::DrawTextAt(X, Y, Text);
        TextBoxes.push_back(ScreenTextBox(X, Y, Text));
    }
    void Clear() {
        ClearCalls();
        TextBoxes.clear();
    }
    std::vector<TRect> TextBoxes;  // one per "Text" call, in order
};

constexpr TColor BarMarkColour = TColor(0x00C0FFEE);

enum TBarValues { bvPositive, bvNegative, bvMixed };

struct TBarMarksCase {
    bool horizontal, view3D, inverted;
    TMultiBar mode;
    TBarValues values;
    std::string Name() const {
        static const char* modes[] = {"none",       "side",    "stacked",
                                      "stacked100", "sideAll", "selfStack"};
        static const char* signs[] = {"positive", "negative", "mixed"};
        return std::string(horizontal ? "horizontal" : "vertical") + (view3D ? " 3-D" : " 2-D") +
               (inverted ? " inverted" : "") + " " + modes[mode] + " " + signs[values];
    }
};

struct TBarMarksScene {
    explicit TBarMarksScene(const TBarMarksCase& c) {
        RegisterTestChartClasses();
        auto canvas = std::make_unique<TMarkBoxRecorder>();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Canvas->SetBufferedDisplay(false);
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(c.view3D);
        Chart->Legend()->SetVisible(false);
        const double values[2][4] = {{3, 7, 5, 9}, {4, 2, 6, 8}};
        const double signs[3][4] = {{1, 1, 1, 1}, {-1, -1, -1, -1}, {1, -1, 1, -1}};
        for (int k = 0; k < 2; ++k) {
            TCustomBarSeries* s = c.horizontal
                                      ? static_cast<TCustomBarSeries*>(new THorizBarSeries(&Form))
                                      : new TBarSeries(&Form);
            Chart->AddSeries(s);
            s->SetSeriesColor(k == 0 ? clRed : clBlue);
            s->Marks()->SetVisible(true);
            s->Marks()->SetColor(BarMarkColour);
            // A self-stacked series is one column: its marks lift off each other as high as
            // they need, beyond any room.
            if (c.mode == mbSelfStack) s->SetAutoMarkPosition(false);
            for (int i = 0; i < 4; ++i) s->AddValue(values[k][i] * signs[c.values][(i + k) % 4]);
            Bars.push_back(s);
        }
        Bars[0]->SetMultiBar(c.mode);
        (c.horizontal ? Chart->BottomAxis() : Chart->LeftAxis())->SetInverted(c.inverted);
    }
    void Draw() {
        Canvas->Clear();
        Target.SetPixelFormat(pf24bit);
        Chart->Draw(Target.Canvas(), TRect{0, 0, 400, 300});
    }
    // Where the marks may stand: the chart rectangle, and in 3-D the rectangle through all the
    // depth of the chart.
    TRect MarksArea() {
        TRect r = Chart->ChartRect();
        if (!Chart->View3D()) return r;
        const TPoint front = Canvas->ProjectPoint(r.Left, r.Top, 0);
        const TPoint back = Canvas->ProjectPoint(r.Left, r.Top, Chart->Width3D());
        const TPoint frontEnd = Canvas->ProjectPoint(r.Right, r.Bottom, 0);
        const TPoint backEnd = Canvas->ProjectPoint(r.Right, r.Bottom, Chart->Width3D());
        return TRect{std::min(front.X, back.X), std::min(front.Y, back.Y),
                     std::max(frontEnd.X, backEnd.X), std::max(frontEnd.Y, backEnd.Y)};
    }

    const TFormatSettingsGuard Pinned{TFormatSettings{}};
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TMarkBoxRecorder* Canvas = nullptr;
    std::vector<TCustomBarSeries*> Bars;
    TBitmap Target{400, 300};
};

TRect Normalised(const TCanvas3DCall& c) {
    return TRect{std::min(c.Args[0], c.Args[2]), std::min(c.Args[1], c.Args[3]),
                 std::max(c.Args[0], c.Args[2]), std::max(c.Args[1], c.Args[3])};
}

// The first faults, a line each.
std::string JoinedFaults(const std::vector<std::string>& faults) {
    std::string out;
    for (size_t i = 0; i < faults.size() && i < 12; ++i) out += faults[i] + "\n";
    return out;
}

std::vector<TBarMarksCase> AllBarMarksCases() {
    std::vector<TBarMarksCase> cases;
    for (const bool horizontal : {false, true})
        for (const bool view3D : {false, true})
            for (const bool inverted : {false, true})
                for (const TMultiBar mode :
                     {mbNone, mbSide, mbStacked, mbStacked100, mbSideAll, mbSelfStack})
                    for (const TBarValues values : {bvPositive, bvNegative, bvMixed})
                        cases.push_back({horizontal, view3D, inverted, mode, values});
    return cases;
}

// Every mark box, its frame (a pixel wide) and every line of its text stand inside the chart
// rectangle; the text stands inside its frame. The faults of one drawn scene, named after it.
void CheckMarksInside(TBarMarksScene& scene, const std::string& name,
                      std::vector<std::string>& faults) {
    const TRect area = scene.MarksArea();
    // Frames are drawn from their left-top pixel to one beyond their right-bottom one.
    const TRect frameArea{area.Left, area.Top, area.Right + 1, area.Bottom + 1};
    const std::vector<TCanvas3DCall>& calls = scene.Canvas->Calls();
    int marks = 0;
    size_t text = 0;
    TRect frame{};
    bool inMark = false;
    for (const TCanvas3DCall& call : calls) {
        if (call.Op == "Text") {
            const TRect box = scene.Canvas->TextBoxes[text++];
            if (!inMark) continue;
            if (!RectInside(box, area))
                faults.push_back(name + ": text '" + call.Text + "' " + RectText(box) +
                                 " outside the chart " + RectText(area));
            if (!RectInside(box, frame))
                faults.push_back(name + ": text '" + call.Text + "' " + RectText(box) +
                                 " outside its frame " + RectText(frame));
            continue;
        }
        inMark = call.Op == "Rectangle" && call.BrushColor == BarMarkColour;
        if (!inMark) continue;
        ++marks;
        frame = Normalised(call);
        if (!RectInside(frame, frameArea))
            faults.push_back(name + ": mark " + RectText(frame) + " outside the chart " +
                             RectText(area));
    }
    if (marks == 0) faults.push_back(name + ": no mark drawn");
}

TEST(BarMarksRoom, EveryMarkStandsWholeInsideTheChart) {
    std::vector<std::string> faults;
    for (const TBarMarksCase& c : AllBarMarksCases()) {
        TBarMarksScene scene(c);
        scene.Draw();
        CheckMarksInside(scene, c.Name(), faults);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << JoinedFaults(faults);
}

// A bar so short that its end and its origin fall on one pixel still has its mark on the side
// of its value, where the room was left: below the origin on an inverted axis, not past the
// chart's edge above it.
TEST(BarMarksRoom, ABarTooShortToSeeKeepsItsMarkOnTheSideOfItsValue) {
    std::vector<std::string> faults;
    for (const bool horizontal : {false, true})
        for (const bool view3D : {false, true})
            for (const bool inverted : {false, true})
                for (const TBarValues values : {bvPositive, bvNegative}) {
                    const TBarMarksCase c{horizontal, view3D, inverted, mbNone, values};
                    TBarMarksScene scene(c);
                    // A value a hundredth of the others: no pixel long.
                    TChartValueList& list = scene.Bars[0]->MandatoryValueList();
                    list.SetValue(0, values == bvPositive ? 0.01 : -0.01);
                    scene.Draw();
                    CheckMarksInside(scene, c.Name() + ", a bar of 0.01", faults);
                }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << JoinedFaults(faults);
}

// Each end of the value axis holds the marks of the bars reaching towards it: a wide mark of a
// bar below the origin widens no room above it. Horizontal bars, whose marks take their width
// along the values: the highest bar's mark stands as far from the chart's right edge whether the
// marks on the other side are narrow or wide.
TEST(BarMarksRoom, EachEndLeavesTheRoomOfItsOwnMarks) {
    auto gapAtTheHighEnd = [](double low, bool inverted) {
        TBarMarksScene scene({true, false, inverted, mbNone, bvMixed});
        scene.Bars[1]->SetActive(false);
        TCustomBarSeries& bars = *scene.Bars[0];
        bars.Clear();
        bars.AddValue(9);
        bars.AddValue(low);
        scene.Draw();
        const TRect r = scene.Chart->ChartRect();
        for (const TCanvas3DCall& call : scene.Canvas->Calls())
            if (call.Op == "Rectangle" && call.BrushColor == BarMarkColour) {
                const TRect frame = Normalised(call);
                // The first mark is the highest bar's: right of it, or left when inverted.
                return inverted ? frame.Left - r.Left : r.Right - frame.Right;
            }
        return -1000;
    };
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        const int narrow = gapAtTheHighEnd(-1, inverted);
        EXPECT_GE(narrow, 0);
        EXPECT_NEAR(gapAtTheHighEnd(-1.23456789, inverted), narrow, 1);
    }
}

// Where all the values lie on one side of the origin, the bars start at the axis' end: no empty
// band between the chart's edge and the origin.
TEST(BarMarksRoom, BarsStartAtTheAxisEndOfTheOrigin) {
    std::vector<std::string> faults;
    for (const TBarMarksCase& c : AllBarMarksCases()) {
        // A stack to 100 percent always reaches 100: its values below the origin leave the
        // upper half of the axis empty.
        if (c.view3D || c.values == bvMixed || (c.mode == mbStacked100 && c.values == bvNegative))
            continue;
        TBarMarksScene scene(c);
        scene.Draw();
        const TRect r = scene.Chart->ChartRect();
        int low = INT_MAX, high = INT_MIN;  // the bars' reach along the value axis
        for (const TCanvas3DCall& call : scene.Canvas->Calls()) {
            if (call.Op != "Rectangle" || (call.BrushColor != clRed && call.BrushColor != clBlue))
                continue;
            const TRect bar = Normalised(call);
            low = std::min(low, c.horizontal ? bar.Left : bar.Top);
            high = std::max(high, c.horizontal ? bar.Right : bar.Bottom);
        }
        // The origin's end: the bottom (left) for values above it, the top (right) for values
        // below it; swapped on an inverted axis.
        const bool atLowPixels = c.horizontal == ((c.values == bvPositive) != c.inverted);
        const int edge =
            c.horizontal ? (atLowPixels ? r.Left : r.Right) : (atLowPixels ? r.Top : r.Bottom);
        const int reach = atLowPixels ? low : high;
        if (std::abs(reach - edge) > 1)
            faults.push_back(c.Name() + ": the bars start at " + std::to_string(reach) +
                             ", the axis ends at " + std::to_string(edge));
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << JoinedFaults(faults);
}

}  // namespace

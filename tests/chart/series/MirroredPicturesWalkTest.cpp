// Every picture in its mirrored configurations. Each registered series class is drawn with its
// marks shown, its values positive, negative and mixed, each axis inverted or not, in 2-D, in
// 3-D, turned and orthogonal, with titles on every axis (the depth axis' too); the bar family's
// solids besides; and the axes' label options (alternate or not, each alignment, the angles 0,
// 90, 270 and 45) on every axis. What the surface wrote down of each drawing goes through the
// rules of PictureInvariants.h; a vertical class and its horizontal mirror are compared for the
// room they leave at each end of the values.
//
// The classes are walked in shares that run side by side (tests/chart/series/CMakeLists.txt).
// KV_WALK_ONLY names the classes to walk alone, by a part of their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/CircledSeries.h"
#include "chart/engine/standard/CustomBarSeries.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/foundation/ConeRims.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/stats/HistogramSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/series/PictureInvariants.h"
#include "tests/chart/series/RegisteredSeriesClasses.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace mirrored_walk {

constexpr int Width = 520, Height = 400;
// Colours of their own, by which the drawing tells what it drew.
const TColor SeriesColour = TColor(0x3070D0);
const TColor MarkColour = TColor(0x802040);
const TColor MarkBack = TColor(0xE8F8F0);
// The labels and the title of each axis, by the order of AxisNames.
const char* const AxisNames[] = {"left", "right", "top", "bottom", "depth"};
TColor LabelColour(int axis) { return TColor(0x206020 + axis); }
TColor TitleColour(int axis) { return TColor(0x602080 + axis); }

// The recording surface, writing down each cone and cylinder as a solid of its own: the cap it
// drew last, and where the rims of its ends lie on the screen.
class TWalkCanvas : public TRecordingCanvas3D {
public:
    void DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                  bool DarkCover, int ConePercent) override {
        const size_t from = Calls().size();
        TRecordingCanvas3D::DrawCone(Vertical, Left, Top, Right, Bottom, Z0, Z1, DarkCover,
                                     ConePercent);
        TDrawnSolid solid;
        solid.Vertical = Vertical;
        for (size_t i = from; i < Calls().size(); ++i) {
            const TCanvas3DCall& c = Calls()[i];
            if (c.Op != "Polygon") continue;
            solid.Cap.clear();
            for (size_t k = 0; k + 1 < c.Args.size(); k += 2)
                solid.Cap.push_back({c.Args[k], c.Args[k + 1]});
        }
        // The rims of its ends, as the surface lays out a cone between them: narrowing from its
        // box's bottom to its top (upright) or from its left to its right (lying).
        const TConeRims rims(Vertical, Left, Top, Right, Bottom, Z0, Z1, ConePercent,
                             CylinderSides());
        std::vector<TPoint> wide, narrow;
        for (int k = 0; k < rims.Sides(); ++k) {
            wide.push_back(ProjectPoint3D(rims.Wide(k)));
            narrow.push_back(ProjectPoint3D(rims.Narrow(k)));
        }
        const int wideAt = Vertical ? Bottom : Left, narrowAt = Vertical ? Top : Right;
        solid.Length = std::abs(wideAt - narrowAt);
        const bool narrowOnTopOrRight = Vertical ? narrowAt < wideAt : narrowAt > wideAt;
        solid.TopOrRightRim = narrowOnTopOrRight ? narrow : wide;
        solid.OtherRim = narrowOnTopOrRight ? wide : narrow;
        Solids.push_back(std::move(solid));
    }
    std::vector<TDrawnSolid> Solids;
};

enum TView { vw2D, vw3D, vwTurned, vwOrthogonal };
const char* const ViewNames[] = {"2-D", "3-D", "turned 3-D", "orthogonal"};
enum TValues { vaPositive, vaNegative, vaMixed };
const char* const ValuesNames[] = {"positive", "negative", "mixed"};

struct TConfig {
    TValues Values = vaPositive;
    bool InvertHoriz = false, InvertVert = false;
    TView View = vw2D;
    int BarStyle = -1;  // the bar family's solid, -1 for the class' own
    // The axes' label options (the label walk).
    bool Alternate = false;
    TAxisLabelAlign Align = alDefault;
    int Angle = 0;

    std::string Name() const {
        std::string s = std::string(ValuesNames[Values]) + ", " + ViewNames[View];
        if (InvertHoriz) s += ", horizontal axis inverted";
        if (InvertVert) s += ", vertical axis inverted";
        if (BarStyle >= 0) s += ", bar style " + std::to_string(BarStyle);
        if (Alternate) s += ", labels alternate";
        if (Align == alOpposite) s += ", labels opposite";
        if (Angle) s += ", labels at " + std::to_string(Angle);
        return s;
    }
};

bool IsBarFamily(TClass cls) { return cls->InheritsFrom(TCustomBarSeries::StaticClass()); }
// The classes that keep room for their marks at the ends of their values, whose marks are to
// lie inside the chart rectangle: the bars, the histograms, and the line, point and area family.
bool KeepsRoomForMarks(TClass cls) {
    return IsBarFamily(cls) || cls->InheritsFrom(THistogramSeries::StaticClass()) ||
           cls->InheritsFrom(TCustomSeries::StaticClass()) ||
           cls->InheritsFrom(TFastLineSeries::StaticClass());
}

// A chart of one series of the class with its sample values and marks, drawing onto the walk's
// recording surface, or with pixels onto a bitmap.
class TWalkChart {
public:
    explicit TWalkChart(TClass cls, bool pixels = false) {
        if (!pixels) {
            auto canvas = std::make_unique<TWalkCanvas>();
            FCanvas = canvas.get();
            Chart->ReplaceCanvas(std::move(canvas));
        }
        Chart->Canvas3D()->SetBufferedDisplay(false);
        FTarget.SetPixelFormat(pf24bit);
        Chart->SetBounds(0, 0, Width, Height);
        Chart->Legend()->SetVisible(false);
        Chart->Title()->SetVisible(false);
        const struct {
            TChartAxis* Axis;
            const char* Title;
        } axes[] = {{Chart->LeftAxis(), "Left title"},
                    {Chart->RightAxis(), "Right title"},
                    {Chart->TopAxis(), "Top title"},
                    {Chart->BottomAxis(), "Bottom title"},
                    {Chart->DepthAxis(), "Depth title"}};
        for (int k = 0; k < int(std::size(axes)); ++k) {
            axes[k].Axis->Title()->SetCaption(axes[k].Title);
            axes[k].Axis->Title()->Font()->SetColor(TitleColour(k));
            axes[k].Axis->LabelsFont()->SetColor(LabelColour(k));
        }
        Series = CreateChartSeries(&Form, Chart, cls);
        SetRandomSeed(20261213);
        Series->FillSampleValues(5);
        Series->SetColorEachPoint(false);
        Series->SetSeriesColor(SeriesColour);
        Series->Marks()->SetVisible(true);
        Series->Marks()->Font()->SetColor(MarkColour);
        Series->Marks()->SetColor(MarkBack);
        // Sample dates start from today: moved to a fixed day, so that every run draws alike.
        // Every list of dates moves by the same days, so that a task still ends after it starts.
        double firstDay = 1e300;
        for (TChartValueList* list : Series->ValueLists())
            if (list->DateTime() && list->Count() > 0)
                firstDay = std::min(firstDay, std::floor((*list)[0]));
        for (TChartValueList* list : Series->ValueLists())
            if (list->DateTime())
                for (int i = 0; i < list->Count(); ++i)
                    list->SetValue(i, (*list)[i] + 46000 - firstDay);
        // The values as sampled, each list but the positions and the times.
        for (TChartValueList* list : Series->ValueLists())
            if (list != &Series->NotMandatoryValueList() && !list->DateTime()) {
                std::vector<double> values;
                for (int i = 0; i < list->Count(); ++i) values.push_back((*list)[i]);
                FSampled.push_back({list, values});
            }
    }

    void Configure(const TConfig& c) {
        // The sampled values moved together, so that they keep their order among the lists (a
        // candle's high above its low): all above 0, all below, or around it.
        double low = 1e300, high = -1e300;
        for (const auto& [list, values] : FSampled)
            for (double v : values) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        const double shift = c.Values == vaPositive   ? 1 - low
                             : c.Values == vaNegative ? -1 - high
                                                      : -(low + high) / 2;
        for (auto& [list, values] : FSampled)
            for (int i = 0; i < int(values.size()) && i < list->Count(); ++i)
                list->SetValue(i, values[size_t(i)] + shift);
        for (TChartAxis* axis : {Chart->BottomAxis(), Chart->TopAxis()})
            axis->SetInverted(c.InvertHoriz);
        for (TChartAxis* axis : {Chart->LeftAxis(), Chart->RightAxis()})
            axis->SetInverted(c.InvertVert);
        Chart->SetView3D(c.View != vw2D);
        Chart->DepthAxis()->SetVisible(c.View != vw2D);
        TView3DOptions& view = *Chart->View3DOptions();
        view.SetOrthogonal(c.View == vwOrthogonal);
        view.SetRotation(c.View == vwTurned ? 330 : 345);
        view.SetElevation(c.View == vwTurned ? 340 : 345);
        if (auto* bar = dynamic_cast<TCustomBarSeries*>(Series))
            bar->SetBarStyle(c.BarStyle >= 0 ? TBarStyle(c.BarStyle) : bsRectangle);
        TChartAxis* const all[] = {Chart->LeftAxis(), Chart->RightAxis(), Chart->TopAxis(),
                                   Chart->BottomAxis(), Chart->DepthAxis()};
        for (TChartAxis* axis : all) {
            axis->SetLabelsAlternate(c.Alternate);
            axis->SetLabelsAlign(c.Align);
            axis->SetLabelsAngle(c.Angle);
        }
    }

    TDrawnPicture Draw() {
        if (FCanvas) {
            FCanvas->ClearCalls();
            FCanvas->Solids.clear();
        }
        Chart->Draw(FTarget.Canvas(), TRect{0, 0, Width, Height});
        TDrawnPicture p;
        p.Panel = TRect{0, 0, Width, Height};
        const TRect& rect = Chart->ChartRect();
        p.Plot = rect;
        if (Chart->View3D()) {
            TCanvas3D& canvas = *Chart->Canvas3D();
            const TRect front = canvas.ProjectedRectBounds(rect, 0);
            const TRect back = canvas.ProjectedRectBounds(rect, Chart->Width3D());
            p.Plot = TRect{std::min(front.Left, back.Left), std::min(front.Top, back.Top),
                           std::max(front.Right, back.Right), std::max(front.Bottom, back.Bottom)};
        }
        p.MarksHaveRoom = KeepsRoomForMarks(&Series->ClassType());
        if (!FCanvas) {
            MarksFromPixels(p);
            return p;
        }
        auto reach = [&p](int x, int y) {
            if (p.Drawn.Right < p.Drawn.Left) {
                p.Drawn = TRect{x, y, x, y};
                return;
            }
            p.Drawn = TRect{std::min(p.Drawn.Left, x), std::min(p.Drawn.Top, y),
                            std::max(p.Drawn.Right, x), std::max(p.Drawn.Bottom, y)};
        };
        for (const TRecordedText& t : FCanvas->Texts()) {
            for (int k = 0; k < int(std::size(AxisNames)); ++k)
                if (t.Colour == LabelColour(k) || t.Colour == TitleColour(k))
                    p.AxisTexts.push_back({t, AxisNames[k]});
            if (t.Colour != MarkColour) continue;
            p.Marks.push_back(t);
            // A mark the series leaves no room for is not its own to keep inside.
            if (!p.MarksHaveRoom) continue;
            reach(t.Box.Left, t.Box.Top);
            reach(t.Box.Right, t.Box.Bottom);
        }
        for (const TCanvas3DCall& c : FCanvas->Calls()) {
            // The lines drawn in the series' colour (a flat line series draws nothing else).
            const bool line = c.Op == "MoveTo" || c.Op == "LineTo" || c.Op == "Polyline";
            if (line && c.PenColor == SeriesColour) {
                for (size_t k = 0; k + 1 < c.Args.size(); k += 2) reach(c.Args[k], c.Args[k + 1]);
                continue;
            }
            const bool shape = c.Op == "Rectangle" || c.Op == "FillRect" || c.Op == "Polygon";
            if (!shape || (c.BrushColor != SeriesColour && c.BrushColor != MarkBack)) continue;
            if (c.BrushColor == MarkBack) {
                if (c.Op != "Rectangle" || !p.MarksHaveRoom) continue;
                p.MarkFrames.push_back(TRect{c.Args[0], c.Args[1], c.Args[2], c.Args[3]});
            }
            for (size_t k = 0; k + 1 < c.Args.size(); k += 2) reach(c.Args[k], c.Args[k + 1]);
        }
        p.Solids = FCanvas->Solids;
        return p;
    }

    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TChartSeries* Series = nullptr;

private:
    // The marks as the pixels show them: the bounds of their back colour, one frame for all.
    void MarksFromPixels(TDrawnPicture& p) {
        TCanvas& drawn = *FTarget.Canvas();
        const TColor back = ColorToRGB(MarkBack);
        TRect r{Width, Height, -1, -1};
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (drawn.Pixel(x, y) == back)
                    r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                              std::max(r.Bottom, y + 1)};
        if (r.Right > r.Left) p.MarkFrames.push_back(r);
    }

    TWalkCanvas* FCanvas = nullptr;  // none when drawing pixels
    TBitmap FTarget{Width, Height};
    std::vector<std::pair<TChartValueList*, std::vector<double>>> FSampled;
};

// The faults the walk finds that this branch does not mend, in one place: those other branches
// mend at the same time (taken out as their mends come in), and those found by the walk and
// reported, each with the configurations it shows in. The walk counts them apart and prints
// them; every other broken rule fails.
struct TKnownFault {
    const char* Invariant;
    const char* Owner;  // "mended elsewhere" or "found, reported"
    const char* Why;
    std::function<bool(const TChartSeries& s, const TConfig& c, const TBrokenInvariant& b)> Applies;
};
const char* const Elsewhere = "known, mended elsewhere";
const char* const Reported = "found, reported";
const std::vector<TKnownFault>& KnownFaults() {
    // None today: a fault the walk finds is listed here, with its configurations, until mended.
    static const std::vector<TKnownFault> known;
    return known;
}
const TKnownFault* KnownFor(const TChartSeries& s, const TConfig& c, const TBrokenInvariant& b) {
    for (const TKnownFault& k : KnownFaults())
        if (b.Invariant == k.Invariant && k.Applies(s, c, b)) return &k;
    return nullptr;
}

// The configurations of a class: every combination of values, inverted axes and views; the bar
// family's solids in the 3-D views besides.
std::vector<TConfig> ConfigurationsOf(TClass cls) {
    std::vector<TConfig> out;
    for (const TView view : {vw2D, vw3D, vwTurned, vwOrthogonal})
        for (const TValues values : {vaPositive, vaNegative, vaMixed})
            for (const bool h : {false, true})
                for (const bool v : {false, true}) out.push_back({values, h, v, view, -1});
    if (IsBarFamily(cls))
        for (const TView view : {vw3D, vwTurned, vwOrthogonal})
            for (const TValues values : {vaPositive, vaNegative})
                for (const int style : {int(bsCilinder), int(bsCone), int(bsInvCone)})
                    out.push_back({values, false, false, view, style});
    return out;
}

// A line of the walk's table: the class, its configurations, how many break a rule the walk
// fails on, how many break only rules of faults known to be mended elsewhere or reported.
struct TClassRow {
    std::string Name;
    int Configurations = 0, Failing = 0, Elsewhere = 0, Reported = 0;
    std::map<std::string, int> KnownBy;
};

void PrintHeader() {
    std::cout
        << "| class | configurations | failing | known, mended elsewhere | found, reported |\n";
}
void PrintRow(const TClassRow& row) {
    std::cout << "| " << row.Name << " | " << row.Configurations << " | " << row.Failing << " | "
              << row.Elsewhere << " | " << row.Reported << " |";
    for (const auto& [what, count] : row.KnownBy) std::cout << " " << what << " x" << count << ";";
    std::cout << "\n";
}

// The rules a configuration's picture breaks, taken into the row: a known fault is counted (and
// with KV_WALK_SHOW_KNOWN set, printed with its configuration), any other fails.
void TakeInto(TClassRow& row, const TChartSeries& s, const TConfig& c,
              const std::vector<TBrokenInvariant>& broken) {
    ++row.Configurations;
    bool failing = false, elsewhere = false, reported = false;
    for (const TBrokenInvariant& b : broken) {
        if (const TKnownFault* k = KnownFor(s, c, b)) {
            (k->Owner == Elsewhere ? elsewhere : reported) = true;
            ++row.KnownBy[std::string(k->Owner) + ": " + k->Invariant];
            if (std::getenv("KV_WALK_SHOW_KNOWN"))
                std::cout << "  " << k->Owner << ": " << row.Name << ", " << c.Name() << ": "
                          << b.Invariant << ": " << b.Detail << "\n";
            continue;
        }
        failing = true;
        std::string axes;
        for (const std::string& a : b.Axes) axes += (axes.empty() ? " (axes: " : ", ") + a;
        ADD_FAILURE() << row.Name << ", " << c.Name() << ": " << b.Invariant << ": " << b.Detail
                      << (axes.empty() ? "" : axes + ")");
    }
    row.Failing += failing;
    row.Elsewhere += elsewhere && !failing;
    row.Reported += reported && !failing && !elsewhere;
}

TClassRow WalkClass(TClass cls) {
    TClassRow row;
    row.Name = cls->ClassName();
    TWalkChart walk(cls);
    for (const TConfig& c : ConfigurationsOf(cls)) {
        walk.Configure(c);
        TakeInto(row, *walk.Series, c, CheckPicture(walk.Draw()));
    }
    // The marks a series leaves room for, seen on the pixels too.
    if (IsBarFamily(cls)) {
        TWalkChart pixels(cls, true);
        for (const TConfig& c : ConfigurationsOf(cls)) {
            pixels.Configure(c);
            TakeInto(row, *pixels.Series, c, CheckPicture(pixels.Draw()));
        }
    }
    return row;
}

const char* WalkOnly() { return std::getenv("KV_WALK_ONLY"); }
bool Walked(TClass cls) {
    const char* only = WalkOnly();
    return !only || std::string(cls->ClassName()).find(only) != std::string::npos;
}

constexpr int WalkShares = 4;

struct TLibrary {
    TSeriesLibraryStartup Library;
    TFormatSettingsGuard PinnedFormats{TFormatSettings{}};
    TLibrary() {
        RegisterStandardSeriesTypes();
        GridSeriesUnitStartup();
        Point3DSeriesUnitStartup();
    }
};

class MirroredPicturesWalk : public ::testing::TestWithParam<int> {};

TEST_P(MirroredPicturesWalk, EveryClassKeepsItsPictureRulesInEveryConfiguration) {
    TLibrary library;
    const std::vector<TClass> all = RegisteredSeriesClasses();
    PrintHeader();
    int walked = 0;
    for (size_t k = size_t(GetParam()); k < all.size(); k += WalkShares) {
        if (!Walked(all[k])) continue;
        SCOPED_TRACE(all[k]->ClassName());
        PrintRow(WalkClass(all[k]));
        ++walked;
    }
    EXPECT_TRUE(walked > 0 || WalkOnly());
}

INSTANTIATE_TEST_SUITE_P(Shares, MirroredPicturesWalk, ::testing::Range(0, WalkShares),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param);
                         });

// A vertical class and its horizontal mirror (THorizBarSeries and TBarSeries, found by name
// among the registered), drawn in 2-D in mirrored configurations: the horizontal one's axes
// inverted where the vertical one's are turned round, the same values. Each leaves the same
// room at the same end of the values.
TEST(MirroredPicturesWalkPairs, AVerticalClassAndItsHorizontalMirrorLeaveTheSameRoom) {
    TLibrary library;
    const std::vector<TClass> all = RegisteredSeriesClasses();
    int pairs = 0;
    for (TClass horizontal : all) {
        const std::string name = horizontal->ClassName();
        if (name.rfind("THoriz", 0) != 0) continue;
        TClass vertical = nullptr;
        for (TClass cls : all)
            if (std::string(cls->ClassName()) == "T" + name.substr(6)) vertical = cls;
        if (!vertical || !Walked(vertical)) continue;
        if (pairs++ == 0) PrintHeader();
        TWalkChart up(vertical), across(horizontal);
        TClassRow row;
        row.Name = std::string(vertical->ClassName()) + " / " + name;
        for (const TValues values : {vaPositive, vaNegative, vaMixed})
            for (const bool h : {false, true})
                for (const bool v : {false, true}) {
                    // A lying line sets its marks beside its points on the side away from its
                    // origin as drawn, so on an inverted value axis they go to the left, while
                    // the upright line's marks stay above their points whichever way its axis
                    // runs: the two give the same room only while the values run forward.
                    if (v && name == "THorizLineSeries") continue;
                    const TConfig c{values, h, v, vw2D, -1};
                    up.Configure(c);
                    across.Configure(TConfig{values, v, h, vw2D, -1});
                    TakeInto(row, *up.Series, c, CheckMirroredRoom(up.Draw(), across.Draw()));
                }
        PrintRow(row);
    }
    EXPECT_TRUE(pairs > 0 || WalkOnly());
}

// The axes' label options on every axis of a chart whose two bar series stand on the left and
// bottom and on the right and top axes: labels alternate or not, aligned by default or to the
// opposite side, at 0, 90, 270 and 45 degrees, with titles on every axis, in 2-D, in 3-D in
// perspective and orthogonal.
TEST(MirroredPicturesWalkLabels, EveryLabelOptionKeepsTheAxisTextsApartAndInsideThePanel) {
    TLibrary library;
    if (WalkOnly()) GTEST_SKIP() << "KV_WALK_ONLY walks series classes only";
    TWalkChart walk(&TBarSeries::StaticClass());
    TChartSeries* other =
        CreateChartSeries(&walk.Form, walk.Chart, &THorizBarSeries::StaticClass());
    SetRandomSeed(7);
    other->FillSampleValues(5);
    other->SetVertAxis(aRightAxis);
    other->SetHorizAxis(aTopAxis);
    walk.Series->Marks()->SetVisible(false);
    other->Marks()->SetVisible(false);
    TClassRow row;
    row.Name = "label options";
    for (const TView view : {vw2D, vw3D, vwOrthogonal})
        for (const bool alternate : {false, true})
            for (const TAxisLabelAlign align : {alDefault, alOpposite})
                for (const int angle : {0, 90, 270, 45}) {
                    TConfig c{vaPositive, false, false, view, -1};
                    c.Alternate = alternate;
                    c.Align = align;
                    c.Angle = angle;
                    walk.Configure(c);
                    TakeInto(row, *walk.Series, c, CheckPicture(walk.Draw()));
                }
    PrintHeader();
    PrintRow(row);
}

// Solids from a fraction of a pixel to a few pixels long, above and below their origin, upright
// and lying, in each 3-D view: each still shows the end that faces the viewer capped, by the rule
// the walk holds every solid to (a cone a pixel long once read as open there).
TEST(MirroredPicturesWalkSolids, ASolidAFewPixelsLongShowsItsNearEndCapped) {
    TLibrary library;
    if (WalkOnly()) GTEST_SKIP() << "KV_WALK_ONLY walks series classes only";
    for (const bool lying : {false, true}) {
        TWalkChart walk(lying ? TClass(&THorizBarSeries::StaticClass())
                              : TClass(&TBarSeries::StaticClass()));
        walk.Series->Marks()->SetVisible(false);
        TClassRow row;
        row.Name = std::string(walk.Series->ClassName()) + ", a few pixels long";
        std::map<int, int> lengths;  // solids by their length in pixels
        for (const TView view : {vw3D, vwTurned, vwOrthogonal})
            for (const int style : {int(bsCilinder), int(bsCone), int(bsInvCone)}) {
                const TConfig c{vaMixed, false, false, view, style};
                walk.Configure(c);
                // 200 units over the value axis' some 300 pixels.
                TChartAxis* axis = lying ? walk.Chart->BottomAxis() : walk.Chart->LeftAxis();
                axis->SetAutomatic(false);
                axis->SetMinimum(-100);
                axis->SetMaximum(100);
                const double few[] = {0.3, 1, 2, -1, -2};
                TChartValueList& values = walk.Series->MandatoryValueList();
                for (int i = 0; i < values.Count() && i < int(std::size(few)); ++i)
                    values.SetValue(i, few[i]);
                const TDrawnPicture picture = walk.Draw();
                for (const TDrawnSolid& solid : picture.Solids) ++lengths[solid.Length];
                TakeInto(row, *walk.Series, c, CheckPicture(picture));
            }
        // Solids of every length from none to a few pixels were drawn, none longer.
        for (int length = 0; length <= 3; ++length)
            EXPECT_GT(lengths[length], 0) << row.Name << ": none " << length << " px long";
        EXPECT_LE(lengths.rbegin()->first, 5) << row.Name;
        PrintHeader();
        PrintRow(row);
    }
}

}  // namespace mirrored_walk

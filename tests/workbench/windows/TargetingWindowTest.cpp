// The targeting view opened by the Targeting command: the viewing-condition panel, the ray count
// refused with its messages, each projection at equal scales over its own range, and the rays each
// draw traces, checked on a recording surface against the engine's first bounces from the same
// seed; a ray that misses the aperture writes its text at the top and ends the rays.
#include <gtest/gtest.h>

#include <QTimer>
#include <array>
#include <cmath>
#include <functional>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "engine/MT19937.h"
#include "engine/Preprocess.h"
#include "engine/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpinEdit.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/EqualScaleLimits.h"
#include "workbench/ProfileEdits.h"
#include "workbench/TargetingView.h"
#include "workbench/windows/TargetingWindow.h"
#include "workbench/windows/WorkbenchCharts.h"

namespace {

// A cylinder of radius 1 and length 2 with an aperture of radius 0.5, and two normal viewing
// conditions: a beam of radius 0.4 inside the aperture, and one of radius 5 that mostly misses it.
struct TTargetingFixture : TMainWindowFixture {
    TTargetingFixture() {
        Start();
        InsertDataset("Cylinder");
        TUserInput::ClickTab(window->tsVC);
        ReplaceGeneratrix(Db(), {{0, 0}, {{0, 1}, {2, 1}, {2, 0.5}}});
        for (double rb : {0.4, 5.0}) {
            Db().cdsVC0.Append();
            Db().cdsVC0.FieldByName("YB")->SetAsFloat(0);
            Db().cdsVC0.FieldByName("RB")->SetAsFloat(rb);
            Db().cdsVC0.Post();
        }
        PostIfEditing(Db().cdsMain);
        ConnectTargetingView(*window);
        dialogs.Messages.clear();
    }

    // Clicks Targeting and runs `inside` while the modal view is shown.
    void WithView(const std::function<void(TFTargeting&)>& inside) {
        TFTargeting* view = nullptr;
        bool ran = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (int i = 0; i < window->ComponentCount() && !view; ++i)
                view = dynamic_cast<TFTargeting*>(window->Components(i));
            // The view traces its first rays as it shows: the test begins when they are all in.
            if (ran || !view || !view->Visible() || view->Tracing()) return;
            ran = true;
            timer.stop();
            inside(*view);
            view->Close();
        });
        timer.start(0);
        Click(window->btnTargeting);
        EXPECT_TRUE(ran);
    }
};

struct TSegment {
    int X0, Y0, X1, Y1;
    bool operator==(const TSegment&) const = default;
};

// The segments of the last `count` rays drawn: each a move and a line, after everything else.
std::vector<TSegment> LastSegments(const TRecordingCanvas3D& canvas, size_t count) {
    std::vector<const TCanvas3DCall*> moves;
    for (const TCanvas3DCall& c : canvas.Calls())
        if (c.Op == "MoveTo" || c.Op == "LineTo") moves.push_back(&c);
    std::vector<TSegment> segments;
    if (moves.size() < 2 * count) return segments;
    for (size_t i = moves.size() - 2 * count; i < moves.size(); i += 2) {
        EXPECT_EQ(moves[i]->Op, "MoveTo");
        EXPECT_EQ(moves[i + 1]->PenColor, clRed);
        segments.push_back(
            {moves[i]->Args[0], moves[i]->Args[1], moves[i + 1]->Args[0], moves[i + 1]->Args[1]});
    }
    return segments;
}

TEST(TargetingWindow, RayCountConditionsAndScales) {
    TTargetingFixture f;
    f.WithView([&](TFTargeting& v) {
        EXPECT_EQ(v.Caption(), "KAVRI320: Targeting");
        EXPECT_TRUE(v.pVC->Visible());
        EXPECT_EQ(v.seiVC->MaxValue(), 2);
        EXPECT_EQ(v.chYZ->Hint(), "Double-click to edit");
        EXPECT_EQ(v.chYZ->ColorPaletteIndex(), 5);
        EXPECT_EQ(v.chYZ->Title()->Text()->Text(),
                  "Cylinder: Normal Effective Emissivity\r\nYB = 0.0; RB = 0.4\r\n");
        EXPECT_EQ(v.seUpper->Count(), 4);
        EXPECT_EQ(v.Point3DSeries2->YValues()[1], -1);

        // Bad counts are refused and the count in use stays.
        for (const char* text : {"abc", "0", "100001"}) {
            f.Retype(v.edNR, text);
            f.Click(v.btnTrace);
        }
        EXPECT_EQ(f.Messages(),
                  (std::vector<std::string>{"Invalid value for Number of Rays",
                                            "Number of Rays must be from 1 to 100000",
                                            "Number of Rays must be from 1 to 100000"}));
        EXPECT_EQ(v.RayCount(), 1000);
        f.Retype(v.edNR, "25");
        f.Click(v.btnTrace);
        EXPECT_EQ(v.RayCount(), 25);

        // Each projection at equal scales over its own range: Z reaches 10 % beyond the cavity.
        const TTargetingRanges ranges = TargetingRanges(0, {0, 0.4}, {0, 2, -1, 1, 2, 2}, 2);
        for (TChart* chart : {v.chYZ, v.chXZ}) {
            const TRect plot = chart->ChartRect();
            const auto limits =
                EqualScaleLimits(chart == v.chYZ ? ranges.YZBounds() : ranges.XZBounds(),
                                 plot.Width(), plot.Height())
                    .value();
            EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), limits.Horizontal.Min);
            EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), limits.Vertical.Max);
        }
    });
}

// One trace per Trace click: every later draw of either chart draws those same rays, the engine's
// first bounces from the generator's state at the click.
TEST(TargetingWindow, EveryDrawShowsTheRaysOfTheLastTrace) {
    TTargetingFixture f;
    f.WithView([&](TFTargeting& v) {
        f.Retype(v.edNR, "20");
        const uint32_t seed = 20261210;
        MTSeed(seed);
        f.Click(v.btnTrace);
        EXPECT_EQ(v.TracedRayCount(), 20);

        // The same seed through the engine.
        MTSeed(seed);
        std::string message;
        ASSERT_TRUE(PreprocessGeometry(message));
        std::vector<std::array<Real, 6>> rays;
        for (int i = 0; i < 20; ++i) {
            std::array<Real, 6> r;
            ASSERT_TRUE(TraceFirstBounce(r[0], r[1], r[2], r[3], r[4], r[5], message)) << message;
            rays.push_back(r);
        }
        for (TChart* chart : {v.chYZ, v.chXZ}) {
            SCOPED_TRACE(chart == v.chYZ ? "YZ" : "XZ");
            chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
            auto& canvas = static_cast<TRecordingCanvas3D&>(*chart->Canvas3D());
            const TChartAxis& h = *chart->BottomAxis();
            const TChartAxis& vert = *chart->LeftAxis();
            const bool yz = chart == v.chYZ;
            for (int draw = 0; draw < 2; ++draw) {
                canvas.ClearCalls();
                chart->DrawToClient();
                // The engine's rays through the axes of this draw.
                std::vector<TSegment> traced;
                for (const auto& r : rays)
                    traced.push_back({h.PixelOfValue(double(r[2])),
                                      vert.PixelOfValue(double(yz ? r[1] : r[0])),
                                      h.PixelOfValue(double(r[5])),
                                      vert.PixelOfValue(double(yz ? r[4] : r[3]))});
                EXPECT_EQ(LastSegments(canvas, 20), traced) << "draw " << draw;
            }
        }
    });
}

TEST(TargetingWindow, AMissedApertureWritesItsTextAndEndsTheRays) {
    TTargetingFixture f;
    f.WithView([&](TFTargeting& v) {
        v.seiVC->SetValue(2);  // the wide beam
        EXPECT_EQ(v.chXZ->Title()->Text()->Text(),
                  "Cylinder: Normal Effective Emissivity\r\nYB = 0.0; RB = 5.0\r\n");
        v.chXZ->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
        auto& canvas = static_cast<TRecordingCanvas3D&>(*v.chXZ->Canvas3D());
        MTSeed(1);
        f.Click(v.btnTrace);
        EXPECT_LT(v.TracedRayCount(), 1000);
        v.chXZ->DrawToClient();
        const TCanvas3DCall& last = canvas.Calls().back();
        EXPECT_EQ(last.Op, "Text");
        EXPECT_EQ(last.Text, "OUT OF APERTURE");
        EXPECT_EQ(last.Args[1], 5);
    });
    EXPECT_TRUE(f.Messages().empty());
}

// An Integrated detector 1 above the aperture but spread over a radius of 1e300: no direction from
// it ever passes through the aperture. The view does not open; the button says why.
TEST(TargetingWindow, ADetectorThatNeverSeesTheApertureSaysSo) {
    TTargetingFixture f;
    f.ClickRadio(f.window->dbrgVC, 3);
    f.Db().cdsVC3.Append();
    for (auto [field, value] : {std::pair{"YD", 0.0}, {"RD", 1e300}, {"H", 1.0}})
        f.Db().cdsVC3.FieldByName(field)->SetAsFloat(value);
    f.Db().cdsVC3.Post();
    PostIfEditing(f.Db().cdsMain);
    bool opened = false;
    f.window->ShowTargetingView = [&] { opened = true; };
    f.Click(f.window->btnTargeting);
    EXPECT_FALSE(opened);
    ASSERT_EQ(f.Messages().size(), 1u);
    EXPECT_EQ(
        f.Messages()[0].rfind(
            "The aperture is too small as seen from the detector of viewing condition # 1", 0),
        0u);
    // Opened on that condition all the same (the shared area keeps it), the view traces no ray
    // and writes the reason on its charts rather than searching for ever for a first one.
    TFTargeting view(nullptr);
    view.chXZ->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    auto& canvas = static_cast<TRecordingCanvas3D&>(*view.chXZ->Canvas3D());
    view.Show();
    EXPECT_EQ(view.TracedRayCount(), 0);
    view.chXZ->DrawToClient();
    ASSERT_FALSE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Calls().back().Op, "Text");
    EXPECT_EQ(canvas.Calls().back().Text.rfind("The aperture is too small", 0), 0u);
}

// A Directional beam as wide as a double goes (the grid takes it): each chart either draws
// within finite, ordered limits or says in its foot that its range is too large, never an empty
// view over infinite limits.
TEST(TargetingWindow, ABeamTooWideToDrawIsToldOnTheCharts) {
    TTargetingFixture f;
    f.ClickRadio(f.window->dbrgVC, 1);
    for (auto [zb, rb] : {std::pair{2.0, 1e308}, std::pair{1e308, 1.7e308}}) {
        f.Db().cdsVC1.Append();
        for (auto [field, value] : {std::pair{"ZB", zb}, {"RB", rb}, {"b", 0.0}})
            f.Db().cdsVC1.FieldByName(field)->SetAsFloat(value);
        f.Db().cdsVC1.Post();
    }
    PostIfEditing(f.Db().cdsMain);
    f.WithView([&](TFTargeting& v) {
        for (int vc : {1, 2}) {
            v.seiVC->SetValue(vc);
            for (TChart* chart : {v.chYZ, v.chXZ}) {
                SCOPED_TRACE(std::string(chart == v.chYZ ? "YZ " : "XZ ") + std::to_string(vc));
                const std::string foot = chart->Foot()->Text()->Text();
                if (!foot.empty()) {
                    EXPECT_EQ(foot, std::string(OutOfDrawingRangeText) + "\r\n");
                    continue;
                }
                for (const TChartAxis* axis : {chart->BottomAxis(), chart->LeftAxis()}) {
                    EXPECT_TRUE(std::isfinite(axis->Minimum()) && std::isfinite(axis->Maximum()));
                    EXPECT_LT(axis->Minimum(), axis->Maximum());
                }
            }
        }
        // The beam reaching beyond the largest double cannot be drawn on either plane.
        for (TChart* chart : {v.chYZ, v.chXZ})
            EXPECT_EQ(chart->Foot()->Text()->Text(), std::string(OutOfDrawingRangeText) + "\r\n");
    });
}

// A long trace leaves the window alive: its input is handled while the rays are traced, and
// closing it ends the trace (a detector of radius 40, 1 above an aperture of radius 0.5, needs
// several thousand tries for a ray, so 100000 rays take minutes).
TEST(TargetingWindow, ClosingTheViewEndsALongTrace) {
    TTargetingFixture f;
    f.ClickRadio(f.window->dbrgVC, 3);
    f.Db().cdsVC3.Append();
    for (auto [field, value] : {std::pair{"YD", 0.0}, {"RD", 40.0}, {"H", 1.0}})
        f.Db().cdsVC3.FieldByName(field)->SetAsFloat(value);
    f.Db().cdsVC3.Post();
    PostIfEditing(f.Db().cdsMain);
    int traced = -1;
    f.window->ShowTargetingView = [&] {
        TFTargeting view(f.window);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            closer.stop();
            view.Close();
        });
        closer.start(0);
        view.edNR->SetText("100000");
        view.Show();  // traces its rays, until the close
        traced = view.TracedRayCount();
    };
    f.Click(f.window->btnTargeting);
    EXPECT_GT(traced, 0);  // the close came between two rays
    EXPECT_LT(traced, 100000);
}

TEST(TargetingWindow, TheIntegratedKindDrawsItsDetectorEdgeOn) {
    TTargetingFixture f;
    f.ClickRadio(f.window->dbrgVC, 3);
    f.Db().cdsVC3.Append();
    for (auto [field, value] : {std::pair{"YD", 0.25}, {"RD", 0.5}, {"H", 1.0}})
        f.Db().cdsVC3.FieldByName(field)->SetAsFloat(value);
    f.Db().cdsVC3.Post();
    PostIfEditing(f.Db().cdsMain);
    f.WithView([&](TFTargeting& v) {
        EXPECT_FALSE(v.pVC->Visible());
        for (TChart* chart : {v.chYZ, v.chXZ}) {
            chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
            auto& canvas = static_cast<TRecordingCanvas3D&>(*chart->Canvas3D());
            chart->DrawToClient();
            // The detector at Z 2 + 1, one pixel right of it: YD -/+ RD on the YZ plane, -/+ RD
            // on the XZ plane.
            const bool yz = chart == v.chYZ;
            const int x = chart->BottomAxis()->PixelOfValue(3) + 1;
            const TChartAxis& vert = *chart->LeftAxis();
            std::vector<TCanvas3DCall> navy;
            for (const TCanvas3DCall& c : canvas.Calls())
                if (c.PenColor == clNavy && (c.Op == "MoveTo" || c.Op == "LineTo"))
                    navy.push_back(c);
            ASSERT_EQ(navy.size(), 2u);
            EXPECT_EQ(navy[0].Args, (std::vector<int>{x, vert.PixelOfValue(yz ? 0.75 : 0.5)}));
            EXPECT_EQ(navy[1].Args, (std::vector<int>{x, vert.PixelOfValue(yz ? -0.25 : -0.5)}));
        }
    });
}

// A local-hemispherical point on a flat disc (a profile of one segment): no wall lies ahead of any
// ray, and the first bounce is the point far along the ray (3.4e38 away). Each ray is drawn along
// its own direction out of the plot, as a ray that meets a wall is, not towards a far corner.
TEST(TargetingWindow, ARayThatMeetsNoWallIsDrawnAlongItsDirection) {
    TTargetingFixture f;
    ReplaceGeneratrix(f.Db(), {{0, 0}, {{0, 1}}});
    TUserInput::ClickTab(f.window->tsCavity);  // the profile is drawn
    TUserInput::ClickTab(f.window->tsVC);
    f.ClickRadio(f.window->dbrgVC, 4);
    f.Db().cdsVC4.Append();
    f.Db().cdsVC4.FieldByName("Xi")->SetAsFloat(0.5);
    f.Db().cdsVC4.Post();
    PostIfEditing(f.Db().cdsMain);
    f.WithView([&](TFTargeting& v) {
        f.Retype(v.edNR, "10");
        const uint32_t seed = 20261214;
        MTSeed(seed);
        f.Click(v.btnTrace);
        ASSERT_EQ(v.TracedRayCount(), 10);
        // The same rays through the engine: their start and direction.
        MTSeed(seed);
        std::string message;
        ASSERT_TRUE(PreprocessGeometry(message)) << message;
        std::vector<std::array<double, 6>> rays;
        for (int i = 0; i < 10; ++i) {
            Real x0, y0, z0, x1, y1, z1;
            ASSERT_TRUE(TraceFirstBounce(x0, y0, z0, x1, y1, z1, message)) << message;
            const double far = std::sqrt(double(x1 * x1 + y1 * y1 + z1 * z1));
            ASSERT_GT(far, 1e30);  // no wall ahead
            rays.push_back({double(x0), double(y0), double(z0), double(x1) / far, double(y1) / far,
                            double(z1) / far});
        }
        for (TChart* chart : {v.chYZ, v.chXZ}) {
            SCOPED_TRACE(chart == v.chYZ ? "YZ" : "XZ");
            const bool yz = chart == v.chYZ;
            chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
            auto& canvas = static_cast<TRecordingCanvas3D&>(*chart->Canvas3D());
            chart->DrawToClient();
            const std::vector<TSegment> drawn = LastSegments(canvas, rays.size());
            ASSERT_EQ(drawn.size(), rays.size());
            const TChartAxis& h = *chart->BottomAxis();
            const TChartAxis& vert = *chart->LeftAxis();
            for (size_t i = 0; i < rays.size(); ++i) {
                const auto& r = rays[i];
                // A short piece of the ray through the axes: the direction the picture must show.
                const double a0 = yz ? r[1] : r[0], da = yz ? r[4] : r[3];
                const double ex = h.PixelOfValue(r[2] + 0.5 * r[5]) - h.PixelOfValue(r[2]);
                const double ey = vert.PixelOfValue(a0 + 0.5 * da) - vert.PixelOfValue(a0);
                const double gx = drawn[i].X1 - drawn[i].X0, gy = drawn[i].Y1 - drawn[i].Y0;
                // The angle between the two, in degrees.
                const double angle =
                    std::abs(std::atan2(ex * gy - ey * gx, ex * gx + ey * gy)) * 180 / M_PI;
                EXPECT_LT(angle, 3) << "ray " << i;
            }
        }
    });
}

}  // namespace

namespace {

// The view shows one condition at a time: its title and its rays. The user leaves a ray count the
// view refuses in its edit and steps to condition 2: "Invalid value for Number of Rays", nothing
// is redrawn, and condition 1's rays stay under condition 1's title. A resize of the window then
// rebuilds the scales and the titles without tracing: they must stay of the condition whose rays
// are drawn, not say "RB = 5.0" (the wide beam, which mostly misses the aperture) over the 1000
// rays of the narrow beam.
TEST(TargetingWindow, AfterARefusedRayCountTheTitleAndTheRaysStayOfOneCondition) {
    TTargetingFixture f;
    f.WithView([&](TFTargeting& v) {
        ASSERT_EQ(v.TracedRayCount(), 1000);
        f.Retype(v.edNR, "abc");
        f.Click(v.seiVC);
        f.Key(v.seiVC, Qt::Key_Up);  // condition 2
        ASSERT_EQ(v.seiVC->Value(), 2);
        EXPECT_EQ(f.Messages(), std::vector<std::string>{"Invalid value for Number of Rays"});
        v.SetBounds(v.Left(), v.Top(), v.Width() + 80, v.Height() + 40);
        QApplication::processEvents();
        // Whether the title names the wide beam, and whether the rays drawn are the wide beam's:
        // its trace stops at its first ray past the aperture, the narrow one's never.
        auto shown = [&] {
            const std::string title = v.chXZ->Title()->Text()->Text();
            const bool wide = title.find("RB = 5.0") != std::string::npos;
            v.chXZ->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
            auto& canvas = static_cast<TRecordingCanvas3D&>(*v.chXZ->Canvas3D());
            v.chXZ->DrawToClient();
            const bool missed = !canvas.Calls().empty() && canvas.Calls().back().Op == "Text" &&
                                canvas.Calls().back().Text == "OUT OF APERTURE";
            return std::pair{wide, missed};
        };
        const auto afterResize = shown();
        EXPECT_EQ(afterResize.first, afterResize.second) << v.TracedRayCount() << " rays";
        // A count accepted then takes the condition chosen, title and rays together.
        f.Retype(v.edNR, "1000");
        f.Click(v.btnTrace);
        EXPECT_EQ(shown(), std::pair(true, true)) << v.TracedRayCount() << " rays";
    });
}

}  // namespace

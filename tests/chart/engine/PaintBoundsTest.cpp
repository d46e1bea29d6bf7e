// Settings that a chart file or a caller can give any number, each at its extreme: the setter
// brings it within what a paint can do, and the paint ends without an exception. A hang fails
// the test by the time limit of the program.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "ChartStubs.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/PropAccess.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/support/ComponentText.h"
#include "tests/support/SavedPercentages.h"

namespace {

// The scene's pixel size sets the chart's bounds, the bitmap, the paint rectangle and the row
// width that Pixels reads, so all four stay in step.
constexpr int BoundsWidth = 320;
constexpr int BoundsHeight = 240;

// One chart on a form, painted into a fixed 24-bit bitmap. Members are built in declaration order:
// the format guard first, so number formatting is pinned before the chart exists, then the form,
// then the chart made with the form as its owner (it is not deleted here). Each case builds a
// fresh scene, so no setting carries over between cases.
struct TBoundsScene {
    TFormatSettingsGuard Pinned{TFormatSettings{}};
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TBitmap Target{BoundsWidth, BoundsHeight};

    TBoundsScene() {
        // Called in every scene's constructor, so any test that makes a scene has the test chart
        // classes registered before it adds a series.
        RegisterTestChartClasses();
        Chart->SetBounds(0, 0, BoundsWidth, BoundsHeight);
        // Every scene starts in 2-D; the case loops switch to 3-D after construction when they
        // need it.
        Chart->SetView3D(false);
        // Three bytes a pixel make each row BoundsWidth * 3 bytes, which Pixels relies on when it
        // copies rows.
        Target.SetPixelFormat(pf24bit);
    }
    // Ten points with Y = 1 + i * i, from 1 at X 0 to 82 at X 9, so the left axis has a range well
    // clear of zero.
    TLineSeries* AddLine() {
        auto* line = new TLineSeries(&Form);
        Chart->AddSeries(line);
        for (int i = 0; i < 10; ++i) line->AddXYPoint(i, 1 + i * i);
        return line;
    }
    // Five slices of 1 to 5 with marks shown, so the radius and hole cases also lay out mark text
    // around the pie.
    TPieSeries* AddPie() {
        auto* pie = new TPieSeries(&Form);
        Chart->AddSeries(pie);
        for (int i = 0; i < 5; ++i) pie->AddY(1 + i);
        pie->Marks()->SetVisible(true);
        return pie;
    }
    // Five bars of heights 1 to 5 at X 0 to 4; the infinite-origin case relies on this top of 5.
    TBarSeries* AddBars() {
        auto* bars = new TBarSeries(&Form);
        Chart->AddSeries(bars);
        for (int i = 0; i < 5; ++i) bars->AddXYPoint(i, 1 + i);
        return bars;
    }
    // Fills a 5 x 5 grid with Y = x * z, from 0 up to 16, for any grid series type that takes a
    // form owner and AddXYZValues.
    template <class Grid>
    Grid* AddGrid() {
        auto* grid = new Grid(&Form);
        Chart->AddSeries(grid);
        for (int x = 0; x < 5; ++x)
            for (int z = 0; z < 5; ++z) grid->AddXYZValues(x, x * z, z);
        return grid;
    }
    void Paint() { Chart->Draw(Target.Canvas(), TRect{0, 0, BoundsWidth, BoundsHeight}); }
    // Joins each row's pixel bytes into one string, 320 * 240 * 3 = 230400 bytes, so two paints
    // compare with a single equality.
    std::string Pixels() const {
        std::string bytes;
        for (int y = 0; y < BoundsHeight; ++y)
            bytes.append(reinterpret_cast<const char*>(Target.ScanLine(y)), BoundsWidth * 3);
        return bytes;
    }
};

// Each case sets one value to an extreme, checks that the setter stored it within range, then
// paints twice, once in 2-D and once in 3-D.
TEST(PaintBounds, EachSettingAtItsExtremeIsBoundedAndPaints) {
    struct TCase {
        const char* Name;
        // Set applies the extreme value; Bounded reports whether the stored value came back within
        // range, and cases with nothing to read back return true and rest on the paints alone.
        std::function<void(TBoundsScene&)> Set;
        std::function<bool(TBoundsScene&)> Bounded;
    };
    const TCase cases[] = {
        {"contour levels from a file",
         [](TBoundsScene& s) { SetOrdProp(s.AddGrid<TContourSeries>(), "NumLevels", 100'000'000); },
         [](TBoundsScene& s) {
             // The grid is series 0 because Set added it to a fresh scene; both the stored count
             // and the list of levels must stay within the cap.
             auto* c = static_cast<TContourSeries*>(s.Chart->GetSeries(0));
             return c->NumLevels() == MaxContourLevels && c->Levels()->Count() <= MaxContourLevels;
         }},
        {"palette steps from a file",
         [](TBoundsScene& s) {
             SetOrdProp(s.AddGrid<TSurfaceSeries>(), "PaletteSteps", 100'000'000);
         },
         [](TBoundsScene& s) {
             auto* g = static_cast<TSurfaceSeries*>(s.Chart->GetSeries(0));
             // A hundred million steps given by name must read back exactly at the cap.
             return g->PaletteSteps() == MaxPaletteSteps;
         }},
        {"legend shadow of a million from code",
         [](TBoundsScene& s) {
             s.AddLine();
             // Sizes given through code are bounded as well: a million each way reads back as 1000
             // and -1000, keeping its sign.
             s.Chart->Legend()->Shadow()->SetHorizSize(1'000'000);
             s.Chart->Legend()->Shadow()->SetVertSize(-1'000'000);
         },
         [](TBoundsScene& s) {
             const TTeeShadow& shadow = *s.Chart->Legend()->Shadow();
             return shadow.HorizSize() == 1000 && shadow.VertSize() == -1000;
         }},
        {"smooth legend shadow of 5000",
         [](TBoundsScene& s) {
             s.AddLine();
             s.Chart->Legend()->Shadow()->SetSmooth(true);
             // With smoothing on, a common size of 5000 must also read back as 1000.
             s.Chart->Legend()->Shadow()->SetCommonSize(5000);
         },
         [](TBoundsScene& s) { return s.Chart->Legend()->Shadow()->GetCommonSize() == 1000; }},
        {"marks in a font a thousand times the size, each with a smooth shadow",
         [](TBoundsScene& s) {
             s.AddBars()->Marks()->SetVisible(true);
             // A font zoom of 100000 is set by name, as a file would give it; nothing is read
             // back, and only the two paints must finish.
             SetOrdProp(s.Chart->View3DOptions(), "FontZoom", 100'000);
             s.Chart->GetSeries(0)->Marks()->Shadow()->SetSmooth(true);
         },
         [](TBoundsScene&) { return true; }},
        {"a one-pixel picture tiled over a wall at a zoom of a million",
         [](TBoundsScene& s) {
             s.AddBars();
             // A 1 x 1 bitmap set as the back wall's picture and tiled over it.
             const TBitmap pixel(1, 1);
             s.Chart->BackWall()->Picture()->SetGraphic(&pixel);
             s.Chart->BackWall()->Picture()->SetMode(pbmTile);
             // The zoom is set by name; the case only requires that both paints finish without an
             // exception.
             SetOrdProp(s.Chart->View3DOptions(), "Zoom", 1'000'000);
         },
         [](TBoundsScene&) { return true; }},
        {"wall gradients in four directions, one turned, at a zoom of three hundred million",
         [](TBoundsScene& s) {
             s.AddBars();
             // The four walls each get a different gradient direction, so every direction is
             // painted under the same huge zoom.
             TChartWall* walls[] = {s.Chart->BackWall(), s.Chart->LeftWall(), s.Chart->BottomWall(),
                                    s.Chart->RightWall()};
             const TGradientDirection directions[] = {gdTopBottom, gdFromCenter, gdFromTopLeft,
                                                      gdDiagonalUp};
             for (int i = 0; i < 4; ++i) {
                 walls[i]->SetVisible(true);
                 walls[i]->Gradient()->SetVisible(true);
                 walls[i]->Gradient()->SetDirection(directions[i]);
             }
             // Only the back wall's gradient is given an angle; the other three use their
             // direction alone.
             s.Chart->BackWall()->Gradient()->SetAngle(30);
             SetOrdProp(s.Chart->View3DOptions(), "Zoom", 300'000'000);
         },
         [](TBoundsScene&) { return true; }},
        {"logarithmic base a hair above 1",
         [](TBoundsScene& s) {
             s.AddLine();
             // The base is set before logarithmic mode is switched on. A base just above 1 must be
             // accepted, because a throw here would escape the test, unlike exactly 1.0 in the
             // refusal test below.
             s.Chart->LeftAxis()->SetLogarithmicBase(1 + 1e-12);
             s.Chart->LeftAxis()->SetLogarithmic(true);
         },
         [](TBoundsScene&) { return true; }},
        {"logarithmic base a hair below 1",
         [](TBoundsScene& s) {
             s.AddLine();
             // A base just below 1 must also be accepted, unlike 0 or exactly 1.
             s.Chart->LeftAxis()->SetLogarithmicBase(1 - 1e-12);
             s.Chart->LeftAxis()->SetLogarithmic(true);
         },
         [](TBoundsScene&) { return true; }},
        {"a billion minor ticks from a file",
         [](TBoundsScene& s) {
             s.AddLine();
             // A billion minor ticks set by name; with the minor grid shown, the paint lays out
             // minor grid lines as well as minor ticks for that count.
             SetOrdProp(s.Chart->LeftAxis(), "MinorTickCount", 1'000'000'000);
             s.Chart->LeftAxis()->MinorGrid()->SetVisible(true);
         },
         [](TBoundsScene&) { return true; }},
        {"custom radii of two billion from a file",
         [](TBoundsScene& s) {
             TPieSeries* pie = s.AddPie();
             // Two billion pixels on both radii must read back at the same cap.
             SetOrdProp(pie, "CustomXRadius", 2'000'000'000);
             SetOrdProp(pie, "CustomYRadius", 2'000'000'000);
         },
         [](TBoundsScene& s) {
             auto* pie = static_cast<TPieSeries*>(s.Chart->GetSeries(0));
             return pie->CustomXRadius() == MaxCustomRadius &&
                    pie->CustomYRadius() == MaxCustomRadius;
         }},
        {"a donut hole of two billion percent",
         [](TBoundsScene& s) { s.AddPie()->SetDonutPercent(2'000'000'000); },
         [](TBoundsScene& s) {
             // A hole of two billion percent is held at 100.
             return static_cast<TPieSeries*>(s.Chart->GetSeries(0))->DonutPercent() == 100;
         }},
        {"legend symbol width of the largest integer from a file",
         [](TBoundsScene& s) {
             s.AddLine();
             // The largest 32-bit integer given as ColorWidth reads back through the legend
             // symbol's Width at the axis pixel limit.
             SetOrdProp(s.Chart->Legend(), "ColorWidth", 2147483647);
         },
         [](TBoundsScene& s) { return s.Chart->Legend()->Symbol()->Width() == AxisPixelLimit; }},
        {"legend symbol width of ten million pixels",
         [](TBoundsScene& s) {
             s.AddLine();
             // After switching the symbol's units to pixels, ten million reads back at the same
             // limit.
             s.Chart->Legend()->Symbol()->SetWidthUnits(lcsPixels);
             SetOrdProp(s.Chart->Legend(), "ColorWidth", 10'000'000);
         },
         [](TBoundsScene& s) { return s.Chart->Legend()->Symbol()->Width() == AxisPixelLimit; }},
        {"legend row spacing of minus two billion from a file",
         [](TBoundsScene& s) {
             s.AddLine();
             // Spacing keeps its sign: minus two billion reads back as minus the limit.
             SetOrdProp(s.Chart->Legend(), "VertSpacing", -2'000'000'000);
         },
         [](TBoundsScene& s) { return s.Chart->Legend()->VertSpacing() == -AxisPixelLimit; }},
        {"legend row spacing of two billion from a file",
         [](TBoundsScene& s) {
             s.AddLine();
             SetOrdProp(s.Chart->Legend(), "VertSpacing", 2'000'000'000);
         },
         [](TBoundsScene& s) { return s.Chart->Legend()->VertSpacing() == AxisPixelLimit; }},
        {"bar width, width percent and transparency of two billion from a file",
         [](TBoundsScene& s) {
             TBarSeries* bars = s.AddBars();
             // All three values are set by name on one series; only the width percentage is
             // expected to stay as given.
             SetOrdProp(bars, "CustomBarWidth", 2'000'000'000);
             SetOrdProp(bars, "BarWidthPercent", 2'000'000'000);
             SetOrdProp(bars, "Transparency", 2'000'000'000);
         },
         [](TBoundsScene& s) {
             auto* bars = static_cast<TBarSeries*>(s.Chart->GetSeries(0));
             // A width percentage is kept as given: the bars it draws are bounded instead.
             return bars->CustomBarWidth() == AxisPixelLimit &&
                    bars->BarWidthPercent() == 2'000'000'000 && bars->Transparency() == 100;
         }},
        {"negative bar width, width percent and transparency from a file",
         [](TBoundsScene& s) {
             TBarSeries* bars = s.AddBars();
             SetOrdProp(bars, "BarWidthPercent", -2'000'000'000);
             SetOrdProp(bars, "Transparency", -5);
             bars->SetCustomBarWidth(-40);
         },
         [](TBoundsScene& s) {
             auto* bars = static_cast<TBarSeries*>(s.Chart->GetSeries(0));
             // Negative values read back as zero, whether given by name (percent and transparency)
             // or through code (a width of -40).
             return bars->CustomBarWidth() == 0 && bars->BarWidthPercent() == 0 &&
                    bars->Transparency() == 0;
         }},
        {"line transparency of two billion from a file",
         [](TBoundsScene& s) { SetOrdProp(s.AddLine(), "Transparency", 2'000'000'000); },
         [](TBoundsScene& s) {
             // A line's transparency over 100 is held at 100, like the bars' above.
             return static_cast<TLineSeries*>(s.Chart->GetSeries(0))->Transparency() == 100;
         }},
        {"infinite origins from a file",
         [](TBoundsScene& s) {
             // Series 0 is the bars, with an origin of plus infinity given by name.
             SetFloatProp(s.AddBars(), "YOrigin", std::numeric_limits<double>::infinity());
             // Series 1 is an area with UseYOrigin on, so its origin of minus infinity takes part
             // in drawing.
             auto* area = new TAreaSeries(&s.Form);
             s.Chart->AddSeries(area);
             for (int i = 0; i < 5; ++i) area->AddXYPoint(i, 2 + i);
             area->SetUseYOrigin(true);
             SetFloatProp(area, "YOrigin", -std::numeric_limits<double>::infinity());
         },
         [](TBoundsScene& s) {
             // The paint comes first so the automatic axis range is worked out from the data. With
             // both origins stored as 0, the minimum is 0, and the maximum must cover the area's
             // top value of 2 + 4 = 6 without being pulled far past it.
             s.Paint();
             const TChartAxis& axis = *s.Chart->LeftAxis();
             return static_cast<TBarSeries*>(s.Chart->GetSeries(0))->YOrigin() == 0 &&
                    static_cast<TAreaSeries*>(s.Chart->GetSeries(1))->YOrigin() == 0 &&
                    axis.Minimum() == 0 && axis.Maximum() >= 6 && axis.Maximum() < 100;
         }},
        // The marks' smooth shadows once blurred a mask of the whole box: 500 s a paint.
        {"marks with the editor's largest margins of 32000 pixels",
         [](TBoundsScene& s) {
             TLineSeries* line = s.AddLine();
             line->Marks()->SetVisible(true);
             TMargins& margins = *line->Marks()->Margins();
             margins.SetUnits(maPixels);
             // Each side's setter is called through a member-function pointer, giving all four
             // margins 32000 pixels.
             for (auto set : {&TMargins::SetLeft, &TMargins::SetTop, &TMargins::SetRight,
                              &TMargins::SetBottom})
                 (margins.*set)(32000);
         },
         [](TBoundsScene&) { return true; }},
        {"manual range of the whole doubles",
         [](TBoundsScene& s) {
             s.AddLine();
             // Limits of minus and plus 1e308 on both axes: their difference, 2e308, is beyond the
             // largest double, so any span taken as maximum minus minimum would be infinite.
             s.Chart->LeftAxis()->SetLimits(-1e308, 1e308);
             s.Chart->BottomAxis()->SetLimits(-1e308, 1e308);
         },
         [](TBoundsScene&) { return true; }},
    };
    // Each case runs in both views on a fresh scene. Bounded runs before the paints, so it sees
    // what the setter stored; the second paint must finish as well, after whatever the first has
    // worked out.
    for (const TCase& c : cases)
        for (const bool view3D : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (view3D ? " in 3-D" : ""));
            TBoundsScene scene;
            // The view is switched before Set, so setters and the Bounded checks run in the view
            // they will be painted in.
            scene.Chart->SetView3D(view3D);
            c.Set(scene);
            EXPECT_TRUE(c.Bounded(scene));
            EXPECT_NO_THROW(scene.Paint());
            EXPECT_NO_THROW(scene.Paint());
        }
}

// Past twice the pixels of a gap every pixel of the gap holds a minor mark: a billion marks draw
// exactly what ten thousand draw.
TEST(PaintBounds, ABillionMinorMarksDrawWhatEnoughForEveryPixelDraw) {
    // Each count gets a fresh scene, so the minor tick count is the only difference; the red solid
    // grid and blue ticks make minor marks show up in the pixels.
    auto draw = [](int count) {
        TBoundsScene scene;
        scene.AddLine();
        TChartAxis& axis = *scene.Chart->LeftAxis();
        axis.MinorGrid()->SetVisible(true);
        axis.MinorGrid()->SetColor(clRed);
        axis.MinorGrid()->SetStyle(psSolid);
        axis.MinorTicks()->SetColor(clBlue);
        axis.SetMinorTickCount(count);
        scene.Paint();
        return scene.Pixels();
    };
    // 10000 minor marks a gap is far more than twice the plot height of at most 240 pixels, so by
    // the rule above every pixel of each gap is already marked.
    const std::string many = draw(10'000);
    EXPECT_EQ(draw(1'000'000'000), many);
    // Three minor marks leave pixels unmarked, so this shows the comparison can tell two pictures
    // apart.
    EXPECT_NE(draw(3), many);
}

TEST(PaintBounds, AnInfiniteOrUndefinedLogarithmicBaseIsRefused) {
    // One scene serves every base: after each refused call the base must still be 10, so a failed
    // set leaves the old value.
    TBoundsScene scene;
    for (const double base : {std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0, -2.0}) {
        // On failure the rejected base is printed beside the message.
        EXPECT_THROW(scene.Chart->LeftAxis()->SetLogarithmicBase(base), Exception) << base;
        EXPECT_EQ(scene.Chart->LeftAxis()->LogarithmicBase(), 10);
    }
}

// A transparency is a percentage wherever it is kept: one that a file gives beyond 0..100 is
// saved within it, for every shape and for the series that blend their own drawing.
TEST(PaintBounds, TransparencyFromAFileIsSavedAsAPercentage) {
    const struct {
        const char* Name;
        // Holder returns the object whose Transparency is set; the grid cases add their series to
        // the scene first.
        std::function<TPersistent*(TBoundsScene&)> Holder;
    } cases[] = {
        {"title", [](TBoundsScene& s) { return s.Chart->Title(); }},
        {"legend", [](TBoundsScene& s) { return s.Chart->Legend(); }},
        {"back wall", [](TBoundsScene& s) { return s.Chart->Walls()->Back(); }},
        {"surface", [](TBoundsScene& s) { return s.AddGrid<TSurfaceSeries>(); }},
        {"tower", [](TBoundsScene& s) { return s.AddGrid<TTowerSeries>(); }},
        {"colour grid", [](TBoundsScene& s) { return s.AddGrid<TColorGridSeries>(); }},
        {"contour", [](TBoundsScene& s) { return s.AddGrid<TContourSeries>(); }},
    };
    for (const auto& c : cases)
        for (const int given : {250, 2'000'000'000, -5}) {
            SCOPED_TRACE(std::string(c.Name) + " given " + std::to_string(given));
            TBoundsScene scene;
            // Gives the chart a fixed name in the streamed text.
            scene.Chart->SetName("Chart1");
            SetOrdProp(c.Holder(scene), "Transparency", given);
            // Streams the whole chart as text, gathers every saved Transparency value and checks
            // them against the value given.
            ExpectSavedAsPercentage(SavedValues(StreamText(*scene.Chart), "Transparency"), given);
            // The out-of-range value given by name must also paint without an exception.
            EXPECT_NO_THROW(scene.Paint());
        }
}

}  // namespace

// A pixel size a file gives beyond any surface (the largest integer) draws what the largest
// pixel coordinate of an axis draws: the room the axes, marks and pointers take is added up in
// integers, which must not wrap round.
TEST(PaintBounds, PixelSizesBeyondTheAxisLimitDrawAsAtTheLimit) {
    struct TCase {
        const char* Name;
        // Holder picks the object that owns Property in a scene that draw has already filled.
        std::function<TObject*(TBoundsScene&)> Holder;
        const char* Property;
    };
    auto leftAxis = [](TBoundsScene& s) -> TObject* { return s.Chart->LeftAxis(); };
    auto bottomAxis = [](TBoundsScene& s) -> TObject* { return s.Chart->BottomAxis(); };
    // Series 0 is the line that draw adds to each scene.
    auto line = [](TBoundsScene& s) -> TObject* { return s.Chart->GetSeries(0); };
    auto pointer = [](TBoundsScene& s) -> TObject* {
        return static_cast<TLineSeries*>(s.Chart->GetSeries(0))->Pointer();
    };
    auto margins = [](TBoundsScene& s) -> TObject* {
        return s.Chart->GetSeries(0)->Marks()->Margins();
    };
    auto callout = [](TBoundsScene& s) -> TObject* {
        return s.Chart->GetSeries(0)->Marks()->Callout();
    };
    const TCase cases[] = {
        {"tick length", leftAxis, "TickLength"},
        {"inner tick length", bottomAxis, "TickInnerLength"},
        {"minor tick length", leftAxis, "MinorTickLength"},
        {"title size", bottomAxis, "TitleSize"},
        {"labels size", leftAxis, "LabelsSize"},
        {"minimum offset", leftAxis, "MinimumOffset"},
        {"maximum offset", bottomAxis, "MaximumOffset"},
        {"series depth", line, "Depth"},
        {"pointer width", pointer, "HorizSize"},
        {"pointer height", pointer, "VertSize"},
        {"mark margin", margins, "Top"},
        {"callout length", callout, "Length"},
        {"callout distance", callout, "Distance"},
    };
    for (const TCase& c : cases)
        for (const bool view3D : {false, true})
            for (const int sign : {1, -1}) {
                SCOPED_TRACE(std::string(c.Name) + (view3D ? " in 3-D" : "") +
                             (sign < 0 ? ", negative" : ""));
                // Each value gets a fresh scene with pointers, marks, alternating labels and a
                // bottom-axis title shown, so every size here has something drawn to take room. A
                // throw becomes the text "refused": a refusal at both values still compares equal,
                // while a refusal at only one fails.
                auto draw = [&](int64_t value) {
                    TBoundsScene scene;
                    scene.Chart->SetView3D(view3D);
                    TLineSeries* series = scene.AddLine();
                    series->Pointer()->SetVisible(true);
                    series->Marks()->SetVisible(true);
                    scene.Chart->LeftAxis()->SetLabelsAlternate(true);
                    scene.Chart->BottomAxis()->Title()->SetCaption("x");
                    try {
                        SetOrdProp(c.Holder(scene), c.Property, value);
                    } catch (const Exception&) {
                        return std::string("refused");
                    }
                    scene.Paint();
                    return scene.Pixels();
                };
                // The products are taken in 64 bits, so the negative case is -2147483647 and does
                // not overflow. Plain == inside EXPECT_TRUE keeps a mismatch from printing two
                // 230400-byte strings.
                EXPECT_TRUE(draw(sign * int64_t(2147483647)) == draw(sign * AxisPixelLimit));
            }
}

// The volume series: one line per point down to the base line (the axis bottom, the top of an
// inverted axis, or the origin), the pen selected once per run of one colour, its legend line
// and its clicks; its picture in a shown window, cloned and read back, and its form's origin
// typed by the user.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart/engine/series/SeriesCreation.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/price/VolumeSeries.h"
#include "chart/series/price/VolumeSeriesEditor.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class VolumeSeriesTest : public PriceChartFixture {
protected:
    VolumeSeriesTest() {
        Series = Add<TVolumeSeries>();
        Series->AddXYPoint(100, 50);
        Series->AddXYPoint(200, 150, {}, clRed);
        Series->AddXYPoint(300, 120, {}, clRed);
    }
    std::string VLine(double x, double y, int base) const {
        return "MoveTo " + std::to_string(Series->XValueToPixel(x)) + " " +
               std::to_string(Series->YValueToPixel(y)) + "|LineTo " +
               std::to_string(Series->XValueToPixel(x)) + " " + std::to_string(base);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        const std::vector<std::string> ops = Ops({"MoveTo", "LineTo"});
        for (size_t i = 0; i + 1 < ops.size(); i += 2) out.push_back(ops[i] + "|" + ops[i + 1]);
        return out;
    }
    TVolumeSeries* Series;
};

TEST_F(VolumeSeriesTest, LinesRunDownToTheBaseLine) {
    struct Case {
        const char* name;
        bool useOrigin;
        double origin;
        bool inverted;
    };
    const Case cases[] = {
        {"axis bottom", false, 0, false},
        {"inverted axis: its top", false, 0, true},
        {"origin, values below it draw downwards", true, 130, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Series->SetUseYOrigin(c.useOrigin);
        Series->SetYOrigin(c.origin);
        Chart->LeftAxis()->SetInverted(c.inverted);
        DrawPoints(*Series);
        const int base = c.useOrigin ? Series->YValueToPixel(c.origin) : c.inverted ? 20 : 280;
        EXPECT_EQ(Series->BaseLinePixel(), base);
        EXPECT_EQ(Lines(), (std::vector<std::string>{VLine(100, 50, base), VLine(200, 150, base),
                                                     VLine(300, 120, base)}));
    }
}

TEST_F(VolumeSeriesTest, PenChosenOncePerColourRun) {
    Series->LinePen()->SetWidth(3);
    Series->SetSeriesColor(clBlue);
    DrawPoints(*Series);
    const std::vector<TCanvas3DCall> lines = CallsOf("LineTo");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].PenColor, clBlue);
    EXPECT_EQ(lines[1].PenColor, clRed);
    EXPECT_EQ(lines[2].PenColor, clRed);
    EXPECT_EQ(Canvas->PenColors, (std::vector<TColor>{clBlue, clRed}));
    // The first point of the next pass selects its pen again.
    DrawPoints(*Series);
    EXPECT_EQ(Canvas->PenColors, (std::vector<TColor>{clBlue, clRed}));
    EXPECT_EQ(Series->LinePen()->Color(), clBlue);  // the series colour is the pen's
}

TEST_F(VolumeSeriesTest, In3DLinesStandAtTheSeriesMiddleDepth) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    DrawPoints(*Series);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Each line stays upright and keeps its length.
    const std::vector<TCanvas3DCall> moves = CallsOf("MoveTo"), ends = CallsOf("LineTo");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(moves[i].Args[0], ends[i].Args[0]);
    EXPECT_EQ(ends[0].Args[1] - moves[0].Args[1],
              Series->BaseLinePixel() - Series->YValueToPixel(50));
}

TEST_F(VolumeSeriesTest, LegendLineAndClicks) {
    Draw();
    Canvas->ClearCalls();
    Series->DrawLegendShape(-1, TRect{10, 10, 30, 21});
    EXPECT_EQ(Lines(), std::vector<std::string>{"MoveTo 10 15|LineTo 30 15"});
    const int x = Series->XValueToPixel(200);
    EXPECT_EQ(Series->ValueIndexAt(x, Series->YValueToPixel(100)), 1);
    EXPECT_EQ(Series->ValueIndexAt(x, Series->YValueToPixel(160)), -1);  // above the line
    EXPECT_EQ(Series->ValueIndexAt(x + 5, Series->YValueToPixel(100)), -1);
}

}  // namespace

namespace {

// Volume series on a chart in a shown window: the picture the screen shows, read back pixel by
// pixel, and the user's clicks on it.
class VolumeWindowTest : public ::testing::Test {
protected:
    VolumeWindowTest() {
        Window.SetBounds(100, 50, 420, 280);
        Chart->SetParent(&Window);
        Chart->SetBounds(0, 0, 400, 250);
        Chart->SetView3D(false);
        Chart->Legend()->SetVisible(false);
        Chart->Title()->SetVisible(false);
        Chart->SetAxisVisible(false);
        Chart->BottomAxis()->SetLimits(0, 10);
        Chart->LeftAxis()->SetLimits(0, 100);
        Chart->OnClickSeries = [this](TCustomChart&, TChartSeries*, int index, TMouseButton,
                                      TShiftState, int, int) { Clicked.push_back(index); };
    }
    TVolumeSeries* AddVolume(TColor color, int penWidth) {
        auto* s = new TVolumeSeries(&Window);
        Chart->AddSeries(s);
        s->SetSeriesColor(color);
        s->LinePen()->SetWidth(penWidth);
        return s;
    }
    void Show() {
        Window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.Widget()->windowHandle()));
        Chart->Repaint();
    }
    TColor Pixel(int x, int y) const { return Chart->Canvas()->Pixel(x, y); }
    // The chart's pixels of the colour.
    std::vector<QPoint> PixelsOf(TColor color) const {
        std::vector<QPoint> out;
        for (int x = 0; x < Chart->Width(); ++x)
            for (int y = 0; y < Chart->Height(); ++y)
                if (Pixel(x, y) == ColorToRGB(color)) out.emplace_back(x, y);
        return out;
    }
    // The columns holding a pixel of the colour.
    int ColumnsOf(TColor color) const {
        std::vector<int> columns;
        for (const QPoint& p : PixelsOf(color))
            if (columns.empty() || columns.back() != p.x()) columns.push_back(p.x());
        return int(columns.size());
    }

    TSeriesLibraryStartup Library;
    TForm Window{nullptr};
    TChart* Chart = new TChart(&Window);
    std::vector<int> Clicked;
};

// Two volume series placed in one depth row of a 3-D chart, drawn point by point in turn: each
// one's lines keep its own colour.
TEST_F(VolumeWindowTest, SeriesSharingADepthRowKeepTheirColours) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    TVolumeSeries* red = AddVolume(clRed, 3);
    TVolumeSeries* blue = AddVolume(clBlue, 3);
    for (TVolumeSeries* s : {red, blue}) s->SetDepthIndex(0);
    for (int i = 0; i < 4; ++i) {
        red->AddXYPoint(1 + 2 * i, 80);
        blue->AddXYPoint(2 + 2 * i, 60);
    }
    Show();
    // Four lines three pixels wide each.
    EXPECT_EQ(ColumnsOf(clRed), 12);
    EXPECT_EQ(ColumnsOf(clBlue), 12);
}

// A point without value, or with an undefined or infinite volume as a file may hold, shows no
// line at its place and a click there takes no point.
TEST_F(VolumeWindowTest, APointWithoutValueShowsNothingAndTakesNoClick) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {50, std::nan(""), inf, -inf};
    for (double value : values) {
        SCOPED_TRACE(value);
        Chart->FreeSeriesOfClass(nullptr);
        TVolumeSeries* s = AddVolume(clRed, 3);
        s->AddXYPoint(2, 50);
        if (std::isfinite(value))
            s->AddNullXYPoint(5, value);
        else
            s->YValues().SetValue(s->AddXYPoint(5, 50), value);
        s->AddXYPoint(8, 50);
        Show();
        const TRect plot = Chart->ChartRect();
        const int x = s->XValueToPixel(5), middle = (plot.Top + plot.Bottom) / 2;
        const TColor back = Pixel(x + 20, middle);
        int marked = 0;
        for (int y = plot.Top + 1; y < plot.Bottom; ++y) marked += Pixel(x, y) != back;
        EXPECT_EQ(marked, 0);
        Clicked.clear();
        TUserInput().Click(Chart, QPoint(x, s->YValueToPixel(25)));
        EXPECT_TRUE(Clicked.empty());
        // The lines of the points with values are drawn and clicked.
        EXPECT_EQ(ColumnsOf(clRed), 6);
        TUserInput().Click(Chart, QPoint(s->XValueToPixel(8), s->YValueToPixel(25)));
        EXPECT_EQ(Clicked.back(), 2);
    }
}

// In a 3-D chart, plain, turned (a plane seen nearly edge-on too) or in perspective, a click on a
// volume line where it is drawn is taken as a click on its point, one beside it is not.
TEST_F(VolumeWindowTest, AClickOnALineIn3DFindsItsPoint) {
    Chart->SetView3D(true);
    Chart->SetChart3DPercent(60);
    TVolumeSeries* s = AddVolume(clRed, 1);
    s->AddXYPoint(2, 80);
    s->AddXYPoint(8, 40);
    Show();
    struct View {
        bool orthogonal;
        int rotation, elevation, perspective;
    };
    const View views[] = {
        {true, 0, 0, 0}, {false, 330, 340, 0}, {false, 100, 340, 0}, {false, 200, 300, 50}};
    for (const View& v : views) {
        SCOPED_TRACE(v.rotation);
        Chart->View3DOptions()->SetOrthogonal(v.orthogonal);
        if (!v.orthogonal) {
            Chart->View3DOptions()->SetRotation(v.rotation);
            Chart->View3DOptions()->SetElevation(v.elevation);
            Chart->View3DOptions()->SetPerspective(v.perspective);
        }
        Chart->Repaint();
        const std::vector<QPoint> lines = PixelsOf(clRed);
        ASSERT_GT(lines.size(), 40u);
        // A pixel of one of the lines.
        const QPoint on = lines[lines.size() / 4];
        Clicked.clear();
        TUserInput().Click(Chart, on);
        EXPECT_EQ(Clicked.size(), 1u);
        // Beside the line, where nothing of it shows, a click takes no point.
        const QPoint beside = on + QPoint(12, 0);
        for (const QPoint& p : lines) ASSERT_GT((p - beside).manhattanLength(), 4);
        Clicked.clear();
        TUserInput().Click(Chart, beside);
        EXPECT_TRUE(Clicked.empty());
    }
}

// A series cloned and a chart read back from both stream forms paint the same pixels: the origin
// and the line pen go with them.
TEST_F(VolumeWindowTest, ClonedAndReadBackPaintTheSame) {
    TVolumeSeries* s = AddVolume(clRed, 3);
    for (int i = 1; i <= 9; ++i) s->AddXYPoint(i, i % 3 == 0 ? 15 : 10 * i);
    s->SetUseYOrigin(true);
    s->SetYOrigin(30);
    s->LinePen()->SetStyle(psDash);
    Show();
    const TRect r{0, 0, 400, 250};
    auto picture = [&r](TChart& chart) {
        TBitmap bitmap(r.Right, r.Bottom);
        chart.Draw(bitmap.Canvas(), r);
        std::vector<TColor> pixels;
        for (int y = 0; y < r.Bottom; ++y)
            for (int x = 0; x < r.Right; ++x) pixels.push_back(bitmap.Canvas()->Pixel(x, y));
        return pixels;
    };
    const std::vector<TColor> original = picture(*Chart);
    {
        TComponent owner(nullptr);
        auto* other = new TChart(&owner);
        other->Assign(Chart);
        TChartSeries* clone = CloneSeries(s, &owner, other);
        ASSERT_NE(dynamic_cast<TVolumeSeries*>(clone), nullptr);
        EXPECT_EQ(picture(*other), original);
    }
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text stream" : "binary stream");
        TMemoryStream stream;
        WriteChartStream(*Chart, stream, true, asText);
        stream.SetPosition(0);
        TComponent owner(nullptr);
        auto* copy = new TChart(&owner);
        ReadChartStream(*copy, stream);
        EXPECT_EQ(picture(*copy), original);
    }
}

// The origin typed into the form and left by Tab, Enter or a click elsewhere: a number is taken
// whole, anything else keeps the origin; the edit, and the form opened again, show what the
// series holds.
TEST(VolumeSeriesEditorTest, TypedOriginsLeftEveryWay) {
    TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    struct Case {
        const char* typed;
        double held;
    };
    const Case cases[] = {{"abc", 12.5},    {"", 12.5},    {"-", 12.5},   {"1e400", 12.5},
                          {"-1e400", 12.5}, {"NaN", 12.5}, {"INF", 12.5}, {"3,5", 12.5},
                          {"1e-400", 0},    {"1.5", 1.5},  {"-7", -7},    {"1e308", 1e308}};
    enum { ByTab, ByEnter, ByClick };
    for (int leave : {ByTab, ByEnter, ByClick}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("\"") + c.typed + "\" left by " + std::to_string(leave));
            TGalleryRoundTrip trip(&TVolumeSeries::StaticClass());
            auto* series = static_cast<TVolumeSeries*>(trip.Series);
            series->SetUseYOrigin(true);
            series->SetYOrigin(12.5);
            auto* form = dynamic_cast<TVolumeSeriesEditor*>(trip.OpenEditor());
            ASSERT_NE(form, nullptr);
            TUserInput::Type(form->EOrigin, c.typed);
            if (leave == ByTab)
                TUserInput::Tab(form->EOrigin);
            else if (leave == ByEnter)
                TUserInput::Enter(form->EOrigin);
            else
                TUserInput().Click(form->CBColorEach);
            EXPECT_EQ(series->YOrigin(), c.held);
            EXPECT_EQ(form->EOrigin->Text(), FloatToStr(c.held));
            form->Hide();
            form->Show();
            EXPECT_EQ(form->EOrigin->Text(), FloatToStr(c.held));
            TObject::Free(form);
        }
    }
}

}  // namespace

namespace {

// With an origin, a volume below it draws downwards from the base line; its mark stands beyond
// the line's tip, below it, as the mark of a volume above the origin stands above its tip, and
// never on the line it labels. On an inverted axis the lines turn over and the marks with them.
TEST_F(VolumeSeriesTest, MarkOfAVolumeBelowTheOriginStandsBeyondItsTip) {
    Series->SetPointColor(1, clNone);
    Series->Marks()->SetVisible(true);
    Series->SetUseYOrigin(true);
    Series->SetYOrigin(100);
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        Chart->LeftAxis()->SetInverted(inverted);
        Draw();
        const std::vector<TCanvas3DCall> marks = CallsOf("Text");
        ASSERT_EQ(marks.size(), 2u);
        // Where the tip lies away from the base line, and how far the mark's text lies beyond it.
        auto beyond = [&](const TCanvas3DCall& mark, double value) {
            const int tip = Series->YValueToPixel(value), base = Series->BaseLinePixel();
            return tip > base ? mark.Args[1] - tip : tip - mark.Args[1];
        };
        EXPECT_EQ(marks[0].Text, "50");
        EXPECT_GE(beyond(marks[0], 50), 0) << "the mark of 50 is written on its line";
        EXPECT_EQ(marks[1].Text, "120");
        EXPECT_GT(beyond(marks[1], 120), 0) << "the mark of 120 is written on its line";
    }
}

}  // namespace

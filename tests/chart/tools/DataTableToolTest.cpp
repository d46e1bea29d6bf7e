// The data table: its cells and row lines for a known chart (null points empty, inactive,
// depth-valued and refused series left out), the room it reserves beside the axis it stands by
// in each orientation, the legend column's room, its texts apart on real pixels, its stream, and
// its editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/DateTimeSteps.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/data/DataTableEditor.h"
#include "chart/tools/data/DataTableTool.h"
#include "chart/tools/data/TableLegend.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/support/ComponentText.h"

namespace {

struct TTextCall {
    int X, Y;
    std::string Text;
};
struct TLineCall {
    int X0, Y0, X1, Y1;
};

// The bench's fixed text metrics, writing down the texts and lines drawn while Recording.
class TTableCanvas : public TTeeCanvas3D {
public:
    int MeasureTextWidth(std::string_view text) override {
        return TToolBench::CharWidth * int(text.size());
    }
    int MeasureTextHeight(std::string_view) override { return TToolBench::LineHeight; }
    void DrawTextAt(int x, int y, std::string_view text) override {
        if (Recording) Texts.push_back({x, y, std::string(text)});
        TTeeCanvas3D::DrawTextAt(x, y, text);
    }
    void DrawRotatedText(int x, int y, std::string_view text, double angle) override {
        if (Recording) Texts.push_back({x, y, std::string(text)});
        TTeeCanvas3D::DrawRotatedText(x, y, text, angle);
    }
    void DrawLine(int x0, int y0, int x1, int y1) override {
        if (Recording) Lines.push_back({x0, y0, x1, y1});
        TTeeCanvas3D::DrawLine(x0, y0, x1, y1);
    }
    bool Recording = false;
    std::vector<TTextCall> Texts;
    std::vector<TLineCall> Lines;
};

// Listed before the table: from the chart's last drawing event on, only tools draw.
class TRecordSwitch : public TTeeCustomTool {
public:
    explicit TRecordSwitch(TComponent* owner) : TTeeCustomTool(owner) {}
    TTableCanvas* Canvas = nullptr;
    void ChartDrawEvent(TChartToolEvent event) override {
        if (event == cteAfterDraw) Canvas->Recording = true;
    }
};

struct DataTableTest : ::testing::Test {
    DataTableTest() {
        auto canvas = std::make_unique<TTableCanvas>();
        Canvas = canvas.get();
        bench.Chart().ReplaceCanvas(std::move(canvas));
        Switch = bench.AddTool<TRecordSwitch>();
        Switch->Canvas = Canvas;
        Tool = bench.AddTool<TDataTableTool>();
    }
    // A drawing with the table's own drawing recorded.
    void Render() {
        Canvas->Recording = false;
        Canvas->Texts.clear();
        Canvas->Lines.clear();
        bench.Render();
    }
    const TTextCall* FindText(const std::string& text) const {
        for (const TTextCall& t : Canvas->Texts)
            if (t.Text == text) return &t;
        return nullptr;
    }
    // The chart rectangle after a drawing with the table off and with it on.
    std::pair<TRect, TRect> RectsWithoutAndWith() {
        Tool->SetActive(false);
        Render();
        const TRect without = bench.Chart().ChartRect();
        Tool->SetActive(true);
        Render();
        return {without, bench.Chart().ChartRect()};
    }

    TToolBench bench;
    TTableCanvas* Canvas = nullptr;
    TRecordSwitch* Switch = nullptr;
    TDataTableTool* Tool = nullptr;
};

constexpr int LH = TToolBench::LineHeight;
// A row of the table with its legend: a line of the bench's font, or when that is less, as tall
// as the legend's symbol (8 pixels) with its default shadow (3 pixels, blurred as far again and a
// pixel) and a clear pixel by each row line.
constexpr int Row = std::max(LH, 8 + (2 * 3 + 1) + 3);

TEST_F(DataTableTest, CellsOfTheTableSeriesOnly) {
    TPointSeries* s1 = bench.AddSeries({{10, 5}, {30, 7.5}, {150, 9}});
    s1->AddNullXYPoint(20, 0);
    bench.AddSeries({{10, 1234.5}, {30, 70}, {150, 80}, {20, 60}});
    bench.AddSeries({{10, 111}, {30, 111}})->SetActive(false);
    TPointSeries* refused = bench.AddSeries({{10, 222}, {30, 222}});
    auto* deep = new TPoint3DSeries(&bench.Form());
    bench.Chart().AddSeries(deep);
    deep->AddXYZValues(10, 333, 1);
    Tool->OnFilterSeries = [refused](TDataTableTool&, TChartSeries& s, bool& accept) {
        accept = &s != refused;
    };
    Render();

    const int x10 = bench.XPixel(10), x20 = bench.XPixel(20), x30 = bench.XPixel(30);
    // Each table series' values at their points' places; the null point and the point beyond
    // the axis have no cell, the left-out series none at all.
    const TTextCall* a = FindText("5");
    const TTextCall* b = FindText("7.5");
    const TTextCall* c = FindText("1,234.5");
    const TTextCall* d = FindText("60");
    const TTextCall* e = FindText("70");
    ASSERT_TRUE(a && b && c && d && e);
    EXPECT_EQ(a->X, x10);
    EXPECT_EQ(b->X, x30);
    EXPECT_EQ(c->X, x10);
    EXPECT_EQ(d->X, x20);
    EXPECT_EQ(e->X, x30);
    for (const char* absent : {"0", "9", "80", "111", "222", "333", "Series3", "Series4"})
        EXPECT_EQ(FindText(absent), nullptr) << absent;
    // The rows one row apart below the axis, the first series first, each with its title.
    EXPECT_EQ(a->Y, b->Y);
    EXPECT_EQ(c->Y, a->Y + Row);
    EXPECT_GT(a->Y, bench.Bottom().AxisPosition());
    ASSERT_NE(FindText("Series1"), nullptr);
    ASSERT_NE(FindText("Series2"), nullptr);
    EXPECT_EQ(FindText("Series1")->Y, a->Y);
    EXPECT_EQ(FindText("Series2")->Y, c->Y);
    // Row lines: the outer two and one per series, the first series' line on the top one.
    std::set<int> rows;
    for (const TLineCall& l : Canvas->Lines)
        if (l.Y0 == l.Y1) rows.insert(l.Y0);
    EXPECT_EQ(rows, (std::set<int>{a->Y, a->Y + Row, a->Y + 2 * Row}));

    // Inverted: the last series on top.
    const int top = a->Y;
    Tool->SetInverted(true);
    Render();
    ASSERT_TRUE(FindText("1,234.5") && FindText("5"));
    EXPECT_EQ(FindText("1,234.5")->Y, top);
    EXPECT_EQ(FindText("5")->Y, top + Row);
}

// Many points: every k-th index from the first, k as far apart as the axis' labels.
TEST_F(DataTableTest, ManyPointsShowEveryKthIndex) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 100; ++i) points.emplace_back(i, 1000 + i);
    bench.AddSeries(points);
    Render();
    std::vector<int> shown;
    for (const TTextCall& t : Canvas->Texts)
        if (t.Text != "Series1") shown.push_back(std::stoi(t.Text.substr(2)));  // "1,0ii"
    ASSERT_GE(shown.size(), 3u);
    std::sort(shown.begin(), shown.end());
    const int k = shown[1] - shown[0];
    EXPECT_EQ(shown[0], 0);
    EXPECT_GE(k, 2);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], k);
}

TEST_F(DataTableTest, NothingWithoutTableSeries) {
    TPointSeries* s = bench.AddSeries({{10, 5}, {30, 7}});
    for (const bool inactive : {true, false}) {
        SCOPED_TRACE(inactive ? "series inactive" : "series refused");
        s->SetActive(!inactive);
        Tool->OnFilterSeries = [inactive](TDataTableTool&, TChartSeries&, bool& accept) {
            accept = inactive;
        };
        const auto [without, with] = RectsWithoutAndWith();
        EXPECT_EQ(with, without);
        EXPECT_TRUE(Canvas->Texts.empty());
        EXPECT_TRUE(Canvas->Lines.empty());
        EXPECT_EQ(Tool->TableAxis(), nullptr);
    }
}

// The room the table takes beside its axis, on each side of the plot; the legend hidden so
// that only the table's own room shows.
TEST_F(DataTableTest, ReservesRoomBesideItsAxis) {
    struct TCase {
        const char* Name;
        bool XMandatory;
        bool OtherSide;
    };
    const TCase cases[] = {
        {"bottom", false, false},
        {"top", false, true},
        {"left", true, false},
        {"right", true, true},
    };
    Tool->Legend()->SetVisible(false);
    TPointSeries* s1 = bench.AddSeries({{10, 20}, {30, 40}});
    TPointSeries* s2 = bench.AddSeries({{10, 25}, {30, 1000}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (TPointSeries* s : {s1, s2}) {
            if (c.XMandatory) s->MakeXMandatory();
            s->SetHorizAxis(c.OtherSide && !c.XMandatory ? aTopAxis : aBottomAxis);
            s->SetVertAxis(c.OtherSide && c.XMandatory ? aRightAxis : aLeftAxis);
        }
        bench.Top().SetLimits(0, 100);
        bench.Right().SetLimits(0, 100);
        const auto [without, with] = RectsWithoutAndWith();
        TChartAxis* axis = Tool->TableAxis();
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->Horizontal(), !c.XMandatory);
        EXPECT_EQ(axis->OtherSide(), c.OtherSide);
        // Rows a line high (+10) across a horizontal axis; across a vertical one, columns as
        // wide as the widest X value ("30") and half a line (+16).
        const int size = c.XMandatory ? 2 * (2 * TToolBench::CharWidth + LH / 2) + 16 : 2 * LH + 10;
        if (!c.XMandatory) {
            EXPECT_EQ(c.OtherSide ? with.Top - without.Top : without.Bottom - with.Bottom, size);
            EXPECT_EQ(with.Left, without.Left);
            EXPECT_EQ(with.Right, without.Right);
        } else {
            EXPECT_EQ(c.OtherSide ? without.Right - with.Right : with.Left - without.Left, size);
            EXPECT_EQ(with.Top, without.Top);
            EXPECT_EQ(with.Bottom, without.Bottom);
        }
        // Placed by hand, it reserves nothing.
        Tool->SetAutoPosition(false);
        Render();
        EXPECT_EQ(bench.Chart().ChartRect(), without);
        Tool->SetAutoPosition(true);
    }
}

TEST_F(DataTableTest, LegendColumnTakesRoomBesideTheTable) {
    bench.AddSeries({{10, 20}, {30, 40}});
    const auto [without, with] = RectsWithoutAndWith();
    // "Series1" and a line height, with a symbol a fifth of that wide; and past it, half the
    // widest value ("40") and the margin, which the first cell's text may need.
    const int text = 7 * TToolBench::CharWidth + LH;
    const int width = text + (text * 20 + 50) / 100 + (2 * TToolBench::CharWidth + 1) / 2 + 2;
    const int labels = bench.Left().LabelsSpace();
    EXPECT_EQ(with.Left - without.Left, std::max(labels, width) - labels);
    EXPECT_EQ(without.Bottom - with.Bottom, Row + 10);
}

// Whether a pixel shows a text's colour, its smoothed edges too.
bool ShowsInk(TColor c, TColor colour) {
    auto near = [](int channel, int wanted) { return wanted ? channel > 180 : channel < 110; };
    return near(GetRValue(c), GetRValue(colour)) && near(GetGValue(c), GetGValue(colour)) &&
           near(GetBValue(c), GetBValue(colour));
}

constexpr int TablePictureWidth = 500, TablePictureHeight = 350;

// A fresh chart of two series with a table, drawn into the picture with its texts in colours of
// their own: the axis labels aqua, the legend column's titles blue, the values fuchsia. Vertical
// series put the table under the bottom axis; horizontal ones, the mirror, beside the left axis.
TChart* DrawTableChart(TComponent& form, TBitmap& picture, bool horizontal) {
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, TablePictureWidth, TablePictureHeight);
    const char* titles[] = {"Isothermal", "Nonisothermal"};
    for (int k = 0; k < 2; ++k) {
        TChartSeries* s = horizontal ? static_cast<TChartSeries*>(new THorizLineSeries(&form))
                                     : new TLineSeries(&form);
        chart->AddSeries(s);
        s->SetTitle(titles[k]);
        for (int i = 1; i <= 8; ++i) {
            const double value = 0.9 + 0.01 * i * (k + 1);
            horizontal ? s->AddXYPoint(value, i) : s->AddXYPoint(i, value);
        }
    }
    auto* tool = new TDataTableTool(&form);
    chart->Tools().AddTool(tool);
    // Colours of their own, apart from the series' red and green symbols.
    const struct {
        TTeeFont* Font;
        TColor Colour;
    } fonts[] = {{(horizontal ? chart->LeftAxis() : chart->BottomAxis())->LabelsFont(), clAqua},
                 {tool->Legend()->Font(), clBlue},
                 {tool->Font(), clFuchsia}};
    for (const auto& f : fonts) {
        f.Font->SetName("Arial");
        f.Font->SetSize(8);
        f.Font->SetColor(f.Colour);
    }
    picture.SetPixelFormat(pf24bit);
    chart->Draw(picture.Canvas(), TRect{0, 0, TablePictureWidth, TablePictureHeight});
    return chart;
}

// A fresh chart with two series and a table, on real pixels, its texts in colours of their own:
// the axis labels lie above the table's first row line, the legend column's titles end before
// the first value of their row, and the values are written in the table's own font.
TEST(DataTablePixels, ItsTextsStayApartAndTheValuesTakeTheTablesFont) {
    TToolsLibrary library;
    TComponent form(nullptr);
    constexpr int Width = TablePictureWidth, Height = TablePictureHeight;
    TBitmap picture(Width, Height);
    TChart* chart = DrawTableChart(form, picture, false);

    // The ink of a text colour in a band of rows, its smoothed edges too: left, right, top,
    // bottom; none when right < left.
    struct TInk {
        int Left = Width, Right = -1, Top = Height, Bottom = -1;
    };
    auto ink = [&](TColor colour, int fromRow, int toRow) {
        TInk found;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < Width; ++x)
                if (ShowsInk(picture.Canvas()->Pixel(x, y), colour))
                    found = {std::min(found.Left, x), std::max(found.Right, x),
                             std::min(found.Top, y), std::max(found.Bottom, y)};
        return found;
    };
    const int below = chart->ChartRect().Bottom;
    const TInk labels = ink(clAqua, below, Height);
    const TInk values = ink(clFuchsia, below, Height);
    const TInk legend = ink(clBlue, below, Height);
    ASSERT_GE(labels.Right, labels.Left);
    ASSERT_GE(values.Right, values.Left) << "the values in the table's font";
    ASSERT_GE(legend.Right, legend.Left);
    // No row line runs through the labels, and the table's texts lie below them.
    for (int y = labels.Top; y <= labels.Bottom; ++y) {
        int black = 0;
        for (int x = 0; x < Width; ++x) black += picture.Canvas()->Pixel(x, y) == clBlack;
        EXPECT_LT(black, 100) << "a row line at " << y;
    }
    EXPECT_LT(labels.Bottom, std::min(values.Top, legend.Top));
    // Row by row, the title ends before the first value begins.
    for (int row = values.Top; row <= values.Bottom; ++row) {
        const TInk title = ink(clBlue, row, row + 1), value = ink(clFuchsia, row, row + 1);
        if (title.Right >= title.Left && value.Right >= value.Left) {
            EXPECT_LT(title.Right, value.Left) << "row " << row;
        }
    }
}

// Each series' symbol in the legend column, its shadow with it, lies in its own row of the
// table, a pixel clear of the row lines, and nothing of it below the table, whatever the size of
// the legend's font: the pixels the legend column draws (its titles written in the panel's own
// colour, so that only the symbols and their shadows show), row by row against the lines the
// row pen draws; bar and line series, with the legend symbol's own shadow.
TEST(DataTablePixels, EachSymbolLiesInItsOwnRowAtEveryFontSize) {
    TToolsLibrary library;
    constexpr int Width = 500, Height = 400;
    const TColor rowPen = TColor(0xC000C0);
    const TColor colours[] = {TColor(0x0000E0), TColor(0xE00000), TColor(0x00A000)};
    for (const bool bars : {true, false})
        for (const int size : {0, 5, 8, 12, 18}) {  // 0: the default font
            SCOPED_TRACE(std::string(bars ? "bars" : "lines") + ", legend font size " +
                         std::to_string(size));
            TComponent form(nullptr);
            auto* chart = new TChart(&form);
            chart->SetBounds(0, 0, Width, Height);
            chart->Legend()->SetVisible(false);
            for (const TColor colour : colours) {
                TChartSeries* s = bars ? static_cast<TChartSeries*>(new TBarSeries(&form))
                                       : new TLineSeries(&form);
                chart->AddSeries(s);
                s->SetSeriesColor(colour);
                s->Marks()->SetVisible(false);
                for (int i = 1; i <= 4; ++i) s->AddXYPoint(i, 10 + i);
            }
            auto* tool = new TDataTableTool(&form);
            chart->Tools().AddTool(tool);
            tool->Pen()->SetColor(rowPen);
            tool->ColumnPen()->SetColor(rowPen);
            if (size) tool->Legend()->Font()->SetSize(size);
            const TColor back = ColorToRGB(chart->Color());
            tool->Legend()->Font()->SetColor(back);
            TBitmap picture(Width, Height);
            picture.SetPixelFormat(pf24bit);
            chart->Draw(picture.Canvas(), TRect{0, 0, Width, Height});
            TCanvas& drawn = *picture.Canvas();
            const int below = chart->ChartRect().Bottom + 1;

            // The row lines: rows where the row pen runs on for 20 pixels, and the table's left.
            std::vector<int> lines;
            int left = Width;
            for (int y = below; y < Height; ++y) {
                int run = 0, longest = 0;
                for (int x = 0; x < Width; ++x) {
                    run = drawn.Pixel(x, y) == rowPen ? run + 1 : 0;
                    longest = std::max(longest, run);
                    if (run == 1) left = std::min(left, x);
                }
                if (longest >= 20) lines.push_back(y);
            }
            ASSERT_EQ(lines.size(), std::size(colours) + 1) << "a line above and below each row";
            // The legend column: from the table's left line to the next line across the rows.
            const int middle = (lines[0] + lines[1]) / 2;
            int right = left + 1;
            while (right < Width && drawn.Pixel(right, middle) != rowPen) ++right;
            auto ink = [&](int x, int y) {
                const TColor c = drawn.Pixel(x, y);
                return c != back && c != rowPen;
            };
            // Band by band: before the first line, each row, after the last line.
            for (size_t band = 0; band <= lines.size(); ++band) {
                const int from = band == 0 ? std::max(below, lines[0] - 6) : lines[band - 1] + 1;
                const int to = band == lines.size() ? lines.back() + 8 : lines[band];
                int top = Height, bottom = -1;
                for (int y = from; y < to; ++y)
                    for (int x = left + 1; x < right; ++x)
                        if (ink(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
                const bool isRow = band > 0 && band < lines.size();
                SCOPED_TRACE("band " + std::to_string(band) + " of rows " + std::to_string(from) +
                             " to " + std::to_string(to));
                if (!isRow) {
                    EXPECT_LT(bottom, top)
                        << "drawn outside the table's rows, rows " << top << " to " << bottom;
                    continue;
                }
                ASSERT_LE(top, bottom) << "no symbol in the row";
                EXPECT_GT(top, from) << "touches the row line above";
                EXPECT_LT(bottom, to - 1) << "hangs onto the row line below";
            }
        }
}

TEST(DataTableValueText, DatesTimesAndNumbers) {
    TToolBench bench;
    TPointSeries* s = bench.AddSeries({{1, 2.5}, {2, 0.25}, {3, 1234567.891}});
    EXPECT_EQ(TDataTableTool::ValueText(*s, 2), "1,234,567.891");
    s->YValues().SetDateTime(true);
    EXPECT_EQ(TDataTableTool::ValueText(*s, 0),
              FormatDateTime(FormatSettings().ShortDateFormat, 2.5));
    EXPECT_EQ(TDataTableTool::ValueText(*s, 1),
              FormatDateTime(FormatSettings().ShortTimeFormat, 0.25));
    // Values outside the calendar are written as numbers rather than failing.
    for (const double odd : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), 1e12}) {
        s->YValues().SetValue(2, odd);
        EXPECT_EQ(TDataTableTool::ValueText(*s, 2), FormatFloat(s->ValueFormat(), odd));
    }
}

TEST_F(DataTableTest, StreamedAndEdited) {
    bench.AddSeries({{10, 20}, {30, 40}});
    Tool->SetAutoPosition(false);
    Tool->SetClipText(false);
    Tool->SetInverted(true);
    Tool->SetLeft(12);
    Tool->SetTop(250);
    Tool->ColumnPen()->SetColor(clRed);
    Tool->RowPen()->SetColor(clBlue);
    Tool->Font()->SetSize(11);
    Tool->Legend()->SetFontSeriesColor(true);
    Tool->Legend()->SetOtherSide(true);
    Tool->Legend()->Symbol()->SetWidth(30);
    // The switch is the test's own: no stream knows its class.
    TObject::Free(Switch);
    ExpectToolRoundTrips(bench, *Tool);

    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TDataTableEditor>(bench, *Tool, owner);
    EXPECT_EQ(editor->Caption(), "DataTable editor");
    EXPECT_FALSE(editor->CBAutoPos->Checked());
    EXPECT_TRUE(editor->Edit1->Enabled());
    EXPECT_TRUE(editor->CBInverted->Checked());
    EXPECT_TRUE(editor->CBOtherSide->Checked());
    EXPECT_TRUE(editor->CBFontColor->Checked());
    EXPECT_EQ(editor->Edit1->Text(), "12");
    EXPECT_EQ(editor->Edit2->Text(), "250");
    // A place typed is written; back at the axis the edits rest and typing writes nothing.
    editor->Edit1->SetText("40");
    EXPECT_EQ(Tool->Left(), 40);
    editor->CBAutoPos->SetChecked(true);
    EXPECT_TRUE(Tool->AutoPosition());
    EXPECT_FALSE(editor->Edit1->Enabled());
    editor->Edit2->SetText("77");
    EXPECT_EQ(Tool->Top(), 250);
    // The place at the axis is the drawing's: the saved one stays.
    Render();
    EXPECT_EQ(Tool->Left(), 40);
    EXPECT_EQ(Tool->Top(), 250);
    // Leaving the axis again shows where the table was last drawn.
    editor->CBAutoPos->SetChecked(false);
    EXPECT_FALSE(Tool->AutoPosition());
    EXPECT_EQ(editor->Edit2->Text(), std::to_string(Tool->Top()));
    EXPECT_EQ(Tool->Top(), bench.Bottom().AxisPosition());
    editor->CBLegVisible->SetChecked(false);
    EXPECT_FALSE(Tool->Legend()->Visible());
}

// A place from a file may be any integer: it is held within the axes' pixel range, so the
// table lies off the chart on the side the file names, never wrapped round to the other.
TEST_F(DataTableTest, APlaceFromAFileIsHeldWithinThePixelRange) {
    bench.AddSeries({{10, 5}, {30, 7}});
    Tool->SetAutoPosition(false);
    const std::string saved = StreamText(*Tool);
    const struct {
        const char* Property;
        const char* Value;
        int Held;
        bool (*OffTheChart)(const TTextCall&);
    } cases[] = {
        {"Left", "2147483647", 32767, [](const TTextCall& t) { return t.X > TToolBench::Width; }},
        {"Left", "-2147483648", -32767, [](const TTextCall& t) { return t.X < 0; }},
        {"Top", "2147483647", 32767, [](const TTextCall& t) { return t.Y > TToolBench::Height; }},
        {"Top", "-2147483648", -32767, [](const TTextCall& t) { return t.Y < 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Property) + " " + c.Value);
        TObject::Free(Tool);
        Tool = bench.AddTool<TDataTableTool>();
        std::string text = saved;
        text.insert(text.find('\n') + 1, "  " + std::string(c.Property) + " = " + c.Value + "\n");
        ReadText(text, *Tool);
        EXPECT_EQ(std::string(c.Property) == "Left" ? Tool->Left() : Tool->Top(), c.Held);
        Render();
        ASSERT_NE(FindText("5"), nullptr);
        for (const TTextCall& t : Canvas->Texts) EXPECT_TRUE(c.OffTheChart(t)) << t.Text;
    }
}

// A clone (the tools page's Clone) is the same table, its legend on the same side.
TEST_F(DataTableTest, ClonedWithEverySetting) {
    Tool->SetAutoPosition(false);
    Tool->SetLeft(7);
    Tool->ColumnPen()->SetColor(clRed);
    Tool->Font()->SetSize(12);
    Tool->Legend()->SetOtherSide(true);
    Tool->Legend()->SetFontSeriesColor(true);
    Tool->Legend()->Symbol()->SetWidth(40);
    auto* copy = dynamic_cast<TDataTableTool*>(CloneChartTool(Tool, &bench.Form()));
    ASSERT_NE(copy, nullptr);
    copy->SetParentChart(Tool->ParentChart());
    // Compared by their stream texts with the names left out.
    auto settings = [](TComponent& tool) {
        const std::string name = tool.Name();
        tool.SetName("");
        std::string text = StreamText(tool);
        tool.SetName(name);
        return text;
    };
    EXPECT_EQ(settings(*copy), settings(*Tool));
}

// The editor on the tools page, driven with keys and clicks: the place typed and stepped moves
// the table's cells on the chart; a place past the edits' range is held at its end.
TEST_F(DataTableTest, ItsEditorDrivenWithKeysMovesTheTable) {
    bench.AddSeries({{10, 5}, {30, 7}});
    Tool->SetAutoPosition(false);
    Tool->SetTop(250);
    TToolsPageDriver page{bench};
    page.Page->SelectTool(Tool);
    auto* e = page.Editor<TDataTableEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page.Window);
    ASSERT_TRUE(user.Reach('l', e->Edit1));
    user.Type(e->Edit1, "40");
    EXPECT_EQ(Tool->Left(), 40);
    user.Key(e->Edit1, Qt::Key_Up);
    EXPECT_EQ(Tool->Left(), 41);
    ASSERT_TRUE(user.Reach('t', e->Edit2));
    user.Type(e->Edit2, "2000");
    user.Key(e->Edit2, Qt::Key_Tab);
    EXPECT_EQ(Tool->Top(), 1000);
    EXPECT_EQ(e->Edit2->Text(), "1000");
    user.Type(e->Edit2, "200");
    EXPECT_EQ(Tool->Top(), 200);

    // The cells stand 41 pixels right of their points, their row below 200.
    Render();
    const TTextCall* five = FindText("5");
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->X, bench.XPixel(10) + 41);
    EXPECT_GT(five->Y, 200);
    EXPECT_LT(five->Y, 200 + 3 * LH);

    // Back at the axis by a click: the edits rest, and the cells sit below the axis.
    user.Click(e->CBAutoPos);
    EXPECT_TRUE(Tool->AutoPosition());
    EXPECT_FALSE(e->Edit1->Enabled());
    Render();
    ASSERT_NE(FindText("5"), nullptr);
    EXPECT_EQ(FindText("5")->X, bench.XPixel(10));
    EXPECT_GT(FindText("5")->Y, bench.Bottom().AxisPosition());
    // The legend's page: its check boxes by clicks.
    user.Page(e->TabLegend);
    user.Click(e->CBOtherSide);
    EXPECT_TRUE(Tool->Legend()->OtherSide());
    user.Click(e->CBLegVisible);
    EXPECT_FALSE(Tool->Legend()->Visible());
}

// A chart that holds a table read over, by a chart stream read into it or by a chart picture
// given the chart and loaded: the chart takes its tools out of its list before it frees them,
// and the table takes its room beside the axis away all the same. The chart then paints as the
// stream's chart does, calling nothing of the freed table (every paint called it before). Run
// under memcheck too.
TEST(DataTableReadOver, TheChartPaintsWithoutTheFreedTable) {
    for (bool byPicture : {false, true}) {
        SCOPED_TRACE(byPicture ? "a chart picture loaded" : "a chart stream read");
        TToolBench bench;
        bench.AddSeries({{10, 20}, {30, 40}, {60, 25}});
        TMemoryStream stream;
        WriteChartStream(bench.Chart(), stream, true, false);
        bench.Render();
        const std::vector<uint8_t> without = bench.FrontPixels();
        TDataTableTool* tool = bench.AddTool<TDataTableTool>();
        tool->Legend()->SetVisible(false);
        bench.Render();
        ASSERT_NE(bench.FrontPixels(), without) << "the table shows";
        stream.SetPosition(0);
        if (byPicture) {
            TChartImage picture;
            picture.SetChart(&bench.Chart());
            picture.LoadFromStream(stream);
        } else {
            ReadChartStream(bench.Chart(), stream);
        }
        ASSERT_EQ(bench.Chart().Tools().Count(), 0);
        bench.Render();
        EXPECT_EQ(bench.FrontPixels(), without);
    }
}

TEST(DataTableGallery, AddedFromTheToolsPageWithItsEditor) {
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TDataTableTool*>(page.AddFromGallery(&TDataTableTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TDataTableEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Tool(), tool);
    EXPECT_TRUE(editor->CBAutoPos->Checked());
    EXPECT_FALSE(editor->Edit1->Enabled());
}

}  // namespace

namespace {

// Whatever way the axis' ticks run (logarithmic labels walk up from the minimum, an inverted
// axis turns them round), the legend column's title is on the chart and the row lines end at the
// axis' end, across a horizontal axis and along a vertical one.
TEST_F(DataTableTest, OnALogarithmicAxisTheTableStaysOnTheChart) {
    struct TCase {
        const char* Name;
        bool Vertical;
        bool Logarithmic;
        bool Inverted;
    };
    const TCase cases[] = {
        {"bottom", false, false, false},         {"bottom logarithmic", false, true, false},
        {"bottom inverted", false, false, true}, {"left", true, false, false},
        {"left logarithmic", true, true, false}, {"left inverted", true, false, true},
    };
    TPointSeries* series = bench.AddSeries({{10, 5}, {30, 7}, {60, 9}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Vertical) series->MakeXMandatory();
        for (TChartAxis* axis : {&bench.Bottom(), &bench.Left()}) {
            axis->SetLogarithmic(false);
            axis->SetInverted(false);
            axis->SetLimits(0, 100);
        }
        TChartAxis& axis = c.Vertical ? bench.Left() : bench.Bottom();
        if (c.Logarithmic) {
            axis.SetMinimum(1);
            axis.SetLogarithmic(true);
        }
        axis.SetInverted(c.Inverted);
        Render();
        ASSERT_EQ(Tool->TableAxis(), &axis);
        const TTextCall* title = FindText("Series1");
        ASSERT_NE(title, nullptr);
        EXPECT_GE(c.Vertical ? title->Y : title->X, 0) << "the title is cut at the chart's edge";
        const int end = std::max(axis.StartPos(), axis.EndPos());
        int rows = 0;
        for (const TLineCall& l : Canvas->Lines) {
            if (c.Vertical ? l.X0 != l.X1 : l.Y0 != l.Y1) continue;
            ++rows;
            const int a = c.Vertical ? l.Y0 : l.X0, b = c.Vertical ? l.Y1 : l.X1;
            EXPECT_GE(std::min(a, b), 0) << "row line off the chart";
            EXPECT_LE(std::max(a, b), end + 1) << "row line past the axis";
        }
        EXPECT_GE(rows, 2);
    }
}

}  // namespace

namespace {

// The mirror of the table under the bottom axis: horizontal series put the table beside the left
// axis. On real pixels, in colours of their own: the table's values lie left of the axis labels
// and on the chart, and the legend column's titles (turned, at the axis' top) above every value.
TEST(DataTablePixels, BesideAVerticalAxisItsTextsStayApartAndOnTheChart) {
    TToolsLibrary library;
    TComponent form(nullptr);
    constexpr int Width = TablePictureWidth, Height = TablePictureHeight;
    TBitmap picture(Width, Height);
    TChart* chart = DrawTableChart(form, picture, true);
    const auto is = [&](int x, int y, TColor colour) {
        return ShowsInk(picture.Canvas()->Pixel(x, y), colour);
    };
    // Columns left of the plot: the ink of each colour, column by column.
    const int plotLeft = chart->ChartRect().Left;
    int labelsLeft = Width, valuesRight = -1, valuesLeft = Width, valuesTop = Height;
    int titlesBottom = -1;
    for (int x = 0; x < plotLeft; ++x)
        for (int y = 0; y < Height; ++y) {
            if (is(x, y, clAqua)) labelsLeft = std::min(labelsLeft, x);
            if (is(x, y, clFuchsia)) {
                valuesRight = std::max(valuesRight, x);
                valuesLeft = std::min(valuesLeft, x);
                valuesTop = std::min(valuesTop, y);
            }
            if (is(x, y, clBlue)) titlesBottom = std::max(titlesBottom, y);
        }
    ASSERT_GE(valuesRight, 0) << "no value of the table drawn beside the axis";
    ASSERT_LT(labelsLeft, Width);
    EXPECT_LT(valuesRight, labelsLeft) << "a value over the axis labels";
    EXPECT_GT(valuesLeft, 0) << "the values run off the chart";
    ASSERT_GE(titlesBottom, 0) << "no title in the legend column";
    EXPECT_LT(titlesBottom, valuesTop) << "a title over the values";
}

}  // namespace

// A title or the legend casting its shadow each way, as the chart draws it onto a picture and as a
// metafile of it (which cannot blur, so it fades in steps) shows it played back: the shadow lies
// on the side it is cast to, the box is seen whole, and the two pictures agree on where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Metafile.h"
#include "tests/chart/engine/FlatChartFixture.h"

namespace {

enum class TSurface { Picture, Metafile };

struct TShadowedBox {
    TFlatChartFixture f{400, 300};
    TTeeCustomShape* Shape = nullptr;

    // kind: 0 title, 1 foot, 2..5 legend at the left, right, top, bottom.
    explicit TShadowedBox(int kind) {
        f.chart->SetColor(clWhite);
        f.chart->SetBevelOuter(bvNone);
        TLineSeries* line = f.AddLine();
        line->SetTitle("Points");
        for (int i = 0; i < 6; ++i) line->AddXYPoint(i * 10, i * 7);
        if (kind < 2) {
            f.chart->Legend()->SetVisible(false);
            TChartTitle& title = kind == 0 ? *f.chart->Title() : *f.chart->Foot();
            title.Text()->Clear();
            title.Text()->Add("A boxed title");
            title.SetVisible(true);
            title.SetTransparent(false);
            Shape = &title;
        } else {
            TCustomChartLegend& legend = *f.chart->Legend();
            legend.SetVisible(true);
            legend.SetLegendStyle(lsValues);
            legend.SetAlignment(kind == 2   ? laLeft
                                : kind == 3 ? laRight
                                : kind == 4 ? laTop
                                            : laBottom);
            Shape = &legend;
        }
        Shape->Shadow()->SetVisible(true);
    }
    // The same, its shadow cast h pixels across and v down.
    TShadowedBox(int kind, int h, int v) : TShadowedBox(kind) {
        Shadow().SetHorizSize(h);
        Shadow().SetVertSize(v);
    }
    TTeeShadow& Shadow() const { return *Shape->Shadow(); }

    std::vector<uint32_t> Pixels(TSurface surface) {
        const int w = f.chart->Width(), h = f.chart->Height();
        TBitmap picture(w, h);
        picture.SetPixelFormat(pf24bit);
        picture.Canvas()->Brush()->SetColor(clWhite);
        picture.Canvas()->FillRect(TRect{0, 0, w, h});
        if (surface == TSurface::Picture) {
            f.chart->Draw(picture.Canvas(), TRect{0, 0, w, h});
        } else {
            const auto metafile = f.chart->RenderToMetafile(true, TRect{0, 0, w, h});
            picture.Canvas()->Draw(0, 0, metafile.get());
        }
        std::vector<uint32_t> out;
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = picture.ScanLine(y);
            for (int x = 0; x < w; ++x)
                out.push_back(uint32_t(row[3 * x]) | uint32_t(row[3 * x + 1]) << 8 |
                              uint32_t(row[3 * x + 2]) << 16);
        }
        return out;
    }

    // The pixels that change with what paint colours.
    std::vector<std::pair<int, int>> Drawn(TSurface surface,
                                           const std::function<void(TColor)>& paint) {
        paint(TColor(0x2040E0));
        const auto one = Pixels(surface);
        paint(TColor(0x20E040));
        const auto other = Pixels(surface);
        std::vector<std::pair<int, int>> found;
        const int w = f.chart->Width();
        for (size_t i = 0; i < one.size(); ++i)
            if (one[i] != other[i]) found.emplace_back(int(i) % w, int(i) / w);
        return found;
    }
};

const char* KindName(int kind) {
    static const char* names[] = {"title",
                                  "foot",
                                  "legend at the left",
                                  "legend at the right",
                                  "legend at the top",
                                  "legend at the bottom"};
    return names[kind];
}

// The case's name in a failure: the box, its shadow's cast and, where given, the surface.
std::string CaseName(int kind, int h, int v) {
    return std::string(KindName(kind)) + ", shadow " + std::to_string(h) + "," + std::to_string(v);
}
std::string CaseName(int kind, int h, int v, TSurface surface) {
    return CaseName(kind, h, v) + (surface == TSurface::Metafile ? ", metafile" : ", picture");
}

bool Inside(const TRect& box, int x, int y) {
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
}

TEST(ShadowOnEverySurface, AShadowLiesOnTheSideItIsCastToOnEverySurface) {
    const struct {
        int H, V;
    } casts[] = {{-8, 0}, {8, 0},   {0, -8},  {0, 8},     {-8, -8},  {8, 8},  {-8, 8},
                 {8, -8}, {-20, 0}, {0, -20}, {-20, -20}, {20, -20}, {-3, -3}};
    for (int kind = 0; kind < 6; ++kind)
        for (const bool view3D : {false, true})
            for (const auto& cast : casts)
                for (const TSurface surface : {TSurface::Picture, TSurface::Metafile}) {
                    SCOPED_TRACE(CaseName(kind, cast.H, cast.V, surface) +
                                 (view3D ? ", 3-D" : ", 2-D"));
                    TShadowedBox s(kind, cast.H, cast.V);
                    s.f.chart->SetView3D(view3D);
                    TTeeShadow& shadow = s.Shadow();
                    const auto paintBox = [&](TColor c) { s.Shape->SetColor(c); };
                    shadow.SetVisible(false);
                    const size_t without = s.Drawn(surface, paintBox).size();
                    ASSERT_GT(without, 0u);
                    shadow.SetVisible(true);
                    EXPECT_EQ(s.Drawn(surface, paintBox).size(), without)
                        << "the box is not seen whole";
                    const auto shade = s.Drawn(surface, [&](TColor c) { shadow.SetColor(c); });
                    ASSERT_FALSE(shade.empty()) << "the shadow is not drawn";
                    const TRect box = s.Shape->ShapeBounds();
                    int wrongSide = 0;
                    for (const auto& [x, y] : shade) {
                        const bool bad =
                            (cast.H < 0 && x >= box.Right) || (cast.H > 0 && x < box.Left) ||
                            (cast.V < 0 && y >= box.Bottom) || (cast.V > 0 && y < box.Top) ||
                            (cast.H == 0 && (x < box.Left - 1 || x > box.Right)) ||
                            (cast.V == 0 && (y < box.Top - 1 || y > box.Bottom));
                        wrongSide += bad;
                        wrongSide += Inside(box, x, y);
                    }
                    EXPECT_EQ(wrongSide, 0) << "shadow pixels off the side it is cast to, of "
                                            << shade.size() << ", box " << box.Left << ","
                                            << box.Top << "-" << box.Right << "," << box.Bottom;
                }
}

// A see-through shadow lets through as much of what lies under it everywhere it spreads: the
// blurred edge beyond the box it is cast as is as light as the blur within it, with no darker
// rim and no line where that box ends.
TEST(ShadowOnEverySurface, ASeeThroughShadowIsAsSeeThroughWhereItsBlurSpreads) {
    const struct { int H, V; } casts[] = {{8, 8}, {-8, -8}, {8, -8}, {-8, 8}};
    for (const int kind : {0, 2, 5})
        for (const auto& cast : casts) {
            SCOPED_TRACE(CaseName(kind, cast.H, cast.V));
            TShadowedBox s(kind, cast.H, cast.V);
            TTeeShadow& shadow = s.Shadow();
            // A white shadow darkens nothing but takes the same room, so the chart is laid out
            // alike and only the shade differs.
            shadow.SetColor(clWhite);
            const auto bare = s.Pixels(TSurface::Picture);
            shadow.SetColor(clBlack);
            const auto opaque = s.Pixels(TSurface::Picture);
            shadow.SetTransparency(50);
            const auto halfway = s.Pixels(TSurface::Picture);
            const TRect box = s.Shape->ShapeBounds();
            const int w = s.f.chart->Width();
            int tooDark = 0, shaded = 0;
            for (size_t i = 0; i < opaque.size(); ++i) {
                const int x = int(i) % w, y = int(i) / w;
                if (Inside(box, x, y)) continue;
                // On the white panel: how much darker the shadow made it (green channel).
                if (bare[i] != 0xFFFFFF) continue;
                const int full = 255 - int((opaque[i] >> 8) & 0xFF);
                const int half = 255 - int((halfway[i] >> 8) & 0xFF);
                if (full < 40) continue;
                ++shaded;
                tooDark += half > full / 2 + 12;
            }
            ASSERT_GT(shaded, 0) << "no shadow drawn";
            EXPECT_EQ(tooDark, 0)
                << "of " << shaded
                << " shaded pixels, these let nothing through at half see-through";
        }
}

// A box lower than its shadow is long, casting it sideways, printed or saved as a metafile (where
// the shadow fades in steps): the shadow starts at the box's side, as it does on the screen, not
// a gap away from it.
TEST(ShadowOnEverySurface, APrintedShadowLongerThanItsBoxIsHighStartsAtTheBox) {
    for (const int kind : {0, 4, 5})
        for (const int size : {-30, 30})
            for (const TSurface surface : {TSurface::Picture, TSurface::Metafile}) {
                SCOPED_TRACE(CaseName(kind, size, 0, surface));
                TShadowedBox s(kind, size, 0);
                TTeeShadow& shadow = s.Shadow();
                const auto shade = s.Drawn(surface, [&](TColor c) { shadow.SetColor(c); });
                const TRect box = s.Shape->ShapeBounds();
                ASSERT_LT(box.Height(), 30);
                const int beside = size > 0 ? box.Right : box.Left - 1;
                int touching = 0;
                for (const auto& [x, y] : shade) touching += x == beside;
                EXPECT_GT(touching, 0) << "nothing of the shadow at the box's side, of "
                                       << shade.size() << " shaded pixels";
            }
}

// A legend at the top or the bottom whose symbols cast a shadow sideways, either way: each item's
// text stays whole and inside the legend's frame, as it does without that shadow, not drawn over
// the next item's symbol nor across the frame.
TEST(ShadowOnEverySurface, ALegendAcrossTheChartKeepsItsTextsWholeBesideItsSymbolsShadow) {
    for (const int kind : {4, 5})
        for (const int size : {-12, 12}) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", symbols' shadow " + std::to_string(size));
            TShadowedBox s(kind);
            s.Shape->Shadow()->SetVisible(false);
            TTeeShadow& shadow = *static_cast<TCustomChartLegend*>(s.Shape)->Symbol()->Shadow();
            const auto paintText = [&](TColor c) { s.Shape->Font()->SetColor(c); };
            shadow.SetVisible(false);
            const size_t without = s.Drawn(TSurface::Picture, paintText).size();
            ASSERT_GT(without, 0u);
            shadow.SetVisible(true);
            shadow.SetHorizSize(size);
            const auto text = s.Drawn(TSurface::Picture, paintText);
            EXPECT_EQ(text.size(), without) << "the texts are not seen whole";
            const TRect box = s.Shape->ShapeBounds();
            int outside = 0;
            for (const auto& [x, y] : text)
                outside +=
                    x <= box.Left || x >= box.Right - 1 || y <= box.Top || y >= box.Bottom - 1;
            EXPECT_EQ(outside, 0) << "text pixels on or past the frame of " << box.Left << ","
                                  << box.Top << "-" << box.Right << "," << box.Bottom;
        }
}

// Bars beside the line, each its own legend item, so that the symbols are drawn with their shadow.
void AddBarItems(TShadowedBox& s) {
    for (const char* title : {"Alpha", "Beta", "Gamma"}) {
        auto* bar = new TBarSeries(&s.f.form);
        s.f.chart->AddSeries(bar);
        bar->SetTitle(title);
        bar->AddXYPoint(1, 5);
    }
    s.f.chart->Legend()->SetLegendStyle(lsSeries);
}

// The symbols to the right of their texts, casting their shadow back over them: each text stays
// whole on every side of the chart: the symbol stands off the text by its shadow's length.
TEST(ShadowOnEverySurface, SymbolsRightOfTheirTextsKeepTheTextsWholeBesideAShadowCastBackOverThem) {
    for (const int kind : {2, 3, 4, 5})
        for (const int size : {-12, -30}) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", symbols' shadow " + std::to_string(size));
            TShadowedBox s(kind);
            AddBarItems(s);
            s.Shape->Shadow()->SetVisible(false);
            TCustomChartLegend& legend = *static_cast<TCustomChartLegend*>(s.Shape);
            legend.Symbol()->SetPosition(spRight);
            TTeeShadow& shadow = *legend.Symbol()->Shadow();
            const auto paintText = [&](TColor c) { s.Shape->Font()->SetColor(c); };
            shadow.SetVisible(false);
            const size_t without = s.Drawn(TSurface::Picture, paintText).size();
            ASSERT_GT(without, 0u);
            shadow.SetVisible(true);
            shadow.SetHorizSize(size);
            shadow.SetVertSize(0);
            EXPECT_EQ(s.Drawn(TSurface::Picture, paintText).size(), without)
                << "the texts are not seen whole";
        }
}

// A click on any pixel of an item's text, in a legend across the chart whose symbols cast a large
// shadow either way, takes that item: the texts as drawn, grouped left to right, each give one
// item, and no two the same. The usual shadow counts too: the widest text, with or without check
// boxes, must not run into the next item's column.
TEST(ShadowOnEverySurface, AClickOnALegendTextBesideALargeSymbolShadowTakesThatItem) {
    for (const int kind : {4, 5})
        for (const int size : {-30, -12, 3, 12, 30})
            for (const bool inverted : {false, true})
                for (const bool checkBoxes : {false, true}) {
                    SCOPED_TRACE(std::string(KindName(kind)) + ", symbols' shadow " +
                                 std::to_string(size) + (inverted ? ", inverted" : "") +
                                 (checkBoxes ? ", check boxes" : ""));
                    TShadowedBox s(kind);
                    s.f.chart->SetBounds(0, 0, 800, 300);
                    AddBarItems(s);
                    s.Shape->Shadow()->SetVisible(false);
                    TCustomChartLegend& legend = *static_cast<TCustomChartLegend*>(s.Shape);
                    legend.SetInverted(inverted);
                    legend.SetCheckBoxes(checkBoxes);
                    legend.Symbol()->Shadow()->SetVisible(true);
                    legend.Symbol()->Shadow()->SetHorizSize(size);
                    auto text =
                        s.Drawn(TSurface::Picture, [&](TColor c) { s.Shape->Font()->SetColor(c); });
                    ASSERT_FALSE(text.empty());
                    std::sort(text.begin(), text.end());
                    // The items taken by the pixels of each text, left to right.
                    std::vector<std::vector<int>> groups;
                    int lastX = -100;
                    for (const auto& [x, y] : text) {
                        if (x > lastX + 5) groups.emplace_back();
                        lastX = x;
                        groups.back().push_back(legend.ItemAtPoint(x, y));
                    }
                    ASSERT_EQ(groups.size(), 4u) << "the items do not lie in one row";
                    const TRect box = legend.ShapeBounds();
                    SCOPED_TRACE("legend " + std::to_string(box.Left) + ".." +
                                 std::to_string(box.Right) + ", last text ends at " +
                                 std::to_string(text.back().first));
                    for (size_t g = 0; g < groups.size(); ++g) {
                        const auto [low, high] =
                            std::minmax_element(groups[g].begin(), groups[g].end());
                        const int item = inverted ? 3 - int(g) : int(g);
                        EXPECT_EQ(*low, item) << "text " << g << " takes item " << *low;
                        EXPECT_EQ(*high, item) << "text " << g << " takes item " << *high;
                    }
                }
}

}  // namespace

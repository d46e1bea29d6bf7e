// The image series: the program's own pictures by name (and the error for a name it lacks),
// pictures stretched over bars or tiled from their base, none on a cleared picture, a picture
// at each point drawn unscaled when it fits its box, and the delta series' choice of picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/xy/DeltaPointSeries.h"
#include "chart/series/xy/ImageBarSeries.h"
#include "chart/series/xy/ImagePointSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/JpegImage.h"
#include "tests/chart/series/PriceChartFixture.h"

namespace {

// The recording surface, also noting where pictures go and the clips.
class TImageRecordingCanvas : public TPriceRecordingCanvas {
public:
    std::vector<TRect> Stretched;
    std::vector<TPoint> Unscaled;
    std::vector<TRect> Clips;
    void StretchDrawGraphic(const TRect& rect, TGraphic* graphic) override {
        Stretched.push_back(rect);
        TPriceRecordingCanvas::StretchDrawGraphic(rect, graphic);
    }
    void DrawGraphic(int x, int y, TGraphic* graphic) override {
        Unscaled.push_back(TPoint{x, y});
        TPriceRecordingCanvas::DrawGraphic(x, y, graphic);
    }
    void ClipToRectangle(const TRect& rect) override {
        Clips.push_back(rect);
        TPriceRecordingCanvas::ClipToRectangle(rect);
    }
};

class ImageSeriesTest : public PriceChartFixture {
protected:
    ImageSeriesTest() {
        auto canvas = std::make_unique<TImageRecordingCanvas>();
        Pictures = canvas.get();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Canvas->SetBufferedDisplay(false);
    }
    void DrawImages(TChartSeries& series) {
        DrawPoints(series);
        Pictures->Stretched.clear();
        Pictures->Unscaled.clear();
        Pictures->Clips.clear();
        series.DrawAllValues();
    }
    TImageRecordingCanvas* Pictures;
};

TEST(ProgramBitmapTest, OwnPicturesByNameAndTheErrorForOthers) {
    for (const char* name : {"TeeMoney", "TeeDefaultImage", "TeeEqualSmile", "TeeGreaterSmile",
                             "TeeLowerSmile", "TeeEqualHand", "TeeGreaterHand", "TeeLowerHand"}) {
        TBitmap bitmap;
        LoadProgramBitmap(bitmap, name);
        EXPECT_GT(bitmap.Width(), 0) << name;
    }
    TBitmap bitmap;
    try {
        LoadProgramBitmap(bitmap, "TeeNoSuchPicture");
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource TeeNoSuchPicture not found");
    }
}

TEST_F(ImageSeriesTest, PictureStretchedOverEachBar) {
    auto* bars = Add<TImageBarSeries>();
    bars->AddXYPoint(100, 100);
    DrawImages(*bars);
    ASSERT_EQ(Pictures->Stretched.size(), 1u);
    TRect r = bars->BarBounds;
    // Inside the one-pixel frame.
    EXPECT_EQ(Pictures->Stretched[0], (TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}));
    // A cleared picture: the plain bar.
    bars->Image()->SetGraphic(nullptr);
    DrawImages(*bars);
    EXPECT_TRUE(Pictures->Stretched.empty());
    EXPECT_FALSE(CallsOf("Rectangle").empty());
}

TEST_F(ImageSeriesTest, TilesRunFromTheBase) {
    auto* bars = Add<TImageBarSeries>();
    bars->Pen()->SetVisible(false);
    bars->SetImageTiled(true);
    const int tile = bars->Image()->Height();
    ASSERT_EQ(tile, 16);
    struct Case {
        double value;
        size_t tiles;
        bool fromTop;
    };
    const Case cases[] = {
        {100, 7, false},  // 100 pixels: six whole tiles and a cut one at the top
        {10, 1, false},   // a picture taller than the bar: once, clipped
        {-40, 3, true},   // drawn downwards: from its top edge down
    };
    Chart->LeftAxis()->SetLimits(-130, 130);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bars->Clear();
        bars->AddXYPoint(100, c.value);
        DrawImages(*bars);
        ASSERT_EQ(Pictures->Stretched.size(), c.tiles);
        ASSERT_EQ(Pictures->Clips.size(), 1u);
        const TRect clip = Pictures->Clips[0];
        const TRect first = Pictures->Stretched[0];
        EXPECT_EQ(first.Height(), tile);
        EXPECT_EQ(first.Width(), clip.Width());
        if (c.fromTop)
            EXPECT_EQ(first.Top, clip.Top);
        else
            EXPECT_EQ(first.Bottom, clip.Bottom);
    }
    // A value far beyond the axis makes a bar a billion pixels long: only the tiles on the
    // drawing are drawn, each still in its place counted from the base.
    for (double value : {1e12, -1e12}) {
        SCOPED_TRACE(value);
        bars->Clear();
        bars->AddXYPoint(100, value);
        DrawImages(*bars);
        const TRect bounds = Canvas->PaintBounds();
        ASSERT_GT(bounds.Height(), 0);
        ASSERT_FALSE(Pictures->Stretched.empty());
        EXPECT_LE(Pictures->Stretched.size(), size_t(bounds.Height() / tile + 2));
        const TRect clip = Pictures->Clips[0];
        for (const TRect& t : Pictures->Stretched) {
            EXPECT_EQ((value > 0 ? clip.Bottom - t.Bottom : t.Top - clip.Top) % tile, 0);
            EXPECT_TRUE(t.Bottom > bounds.Top && t.Top < bounds.Bottom);
        }
    }
}

// A filter that grows the picture (mirrored downwards, twice as tall) tiles the bar by the
// picture it made: the tiles were laid a picture's own height apart, each squeezing the pair
// into half its height.
TEST_F(ImageSeriesTest, AGrownFilteredPictureTilesByItsOwnHeight) {
    auto* bars = Add<TImageBarSeries>();
    bars->Pen()->SetVisible(false);
    bars->SetImageTiled(true);
    static_cast<TMirrorFilter*>(
        bars->Image()->Filters()->AddFilterOfClass(&TMirrorFilter::StaticClass()))
        ->SetDirection(mdDown);
    const int tile = 2 * bars->Image()->Height();
    Chart->LeftAxis()->SetLimits(-130, 130);
    bars->AddXYPoint(100, 100);
    DrawImages(*bars);
    ASSERT_EQ(Pictures->Clips.size(), 1u);
    const TRect clip = Pictures->Clips[0];
    ASSERT_EQ(Pictures->Stretched.size(), size_t((clip.Height() + tile - 1) / tile));
    for (size_t i = 0; i < Pictures->Stretched.size(); ++i) {
        EXPECT_EQ(Pictures->Stretched[i].Height(), tile) << i;
        EXPECT_EQ(Pictures->Stretched[i].Bottom, clip.Bottom - int(i) * tile) << i;
    }
}

TEST_F(ImageSeriesTest, ObliqueViewPicturesOnlyTheFrontFacesSeen) {
    auto* bars = Add<TImageBarSeries>();
    bars->AddXYPoint(100, 100);
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(false);
    auto picturePolygons = [&](int rotation) {
        Chart->View3DOptions()->SetRotation(rotation);
        bars->Image()->Assign(nullptr);
        LoadProgramBitmap(*bars->Image()->Bitmap(), "TeeMoney");
        DrawImages(*bars);
        const size_t with = CallsOf("Polygon").size();
        bars->Image()->SetGraphic(nullptr);
        DrawImages(*bars);
        return with - CallsOf("Polygon").size();
    };
    // Mapped cell by cell onto the front face: a quadrilateral (or two) a picture pixel.
    const size_t front = picturePolygons(345);
    EXPECT_GE(front, 32u * 16u);
    EXPECT_LE(front, 2 * 32u * 16u);
    EXPECT_EQ(picturePolygons(180), 0u);  // seen from behind
}

TEST_F(ImageSeriesTest, ImagePointUnscaledWhenItFitsItsBox) {
    auto* points = Add<TImagePointSeries>();
    points->Marks()->SetVisible(false);
    points->AddXYPoint(100, 100);
    EXPECT_EQ(points->Pointer()->HorizSize(), 16);  // the picture's size
    DrawImages(*points);
    ASSERT_EQ(Pictures->Unscaled.size(), 1u);
    EXPECT_EQ(Pictures->Unscaled[0], (TPoint{200 - 8, 180 - 8}));
    EXPECT_TRUE(Pictures->Stretched.empty());
    points->Pointer()->SetHorizSize(20);  // a wider box: stretched into it
    DrawImages(*points);
    ASSERT_EQ(Pictures->Stretched.size(), 1u);
    EXPECT_EQ(Pictures->Stretched[0], (TRect{190, 172, 210, 188}));
    // Without a picture the pointer is drawn.
    points->ImagePoint()->SetGraphic(nullptr);
    DrawImages(*points);
    EXPECT_TRUE(Pictures->Stretched.empty() && Pictures->Unscaled.empty());
    EXPECT_FALSE(Canvas->Calls().empty());
}

// A click finds an image point on its picture and nowhere beside it. The picture stands in a
// box of the pointer's sizes centred on the point (its full width and height), not the box of a
// pointer, which reads those sizes as half sizes.
TEST_F(ImageSeriesTest, AnImagePointTakesTheClickOnItsPictureOnly) {
    auto* points = Add<TImagePointSeries>();
    points->Marks()->SetVisible(false);
    points->AddXYPoint(100, 100);
    DrawImages(*points);
    points->ComputeVisibleRange();
    ASSERT_EQ(Pictures->Unscaled.size(), 1u);
    const TPoint corner = Pictures->Unscaled[0];  // the 16 x 16 picture's top left
    EXPECT_EQ(points->ValueIndexAt(corner.X + 2, corner.Y + 2), 0);
    EXPECT_EQ(points->ValueIndexAt(corner.X + 13, corner.Y + 13), 0);
    EXPECT_EQ(points->ValueIndexAt(corner.X + 16 + 4, corner.Y + 8), -1);  // right of it
    EXPECT_EQ(points->ValueIndexAt(corner.X + 8, corner.Y - 5), -1);       // above it
}

TEST_F(ImageSeriesTest, DeltaPictureByTheMoveFromThePointBefore) {
    auto* deltas = Add<TDeltaPointSeries>();
    const double values[] = {5, 5, 7, 3, 3};
    for (int i = 0; i < 5; ++i) deltas->AddXYPoint(100 + 50 * i, values[i]);
    TTeePicture* equal = deltas->EqualImage();
    TTeePicture* greater = deltas->GreaterImage();
    TTeePicture* lower = deltas->LowerImage();
    const TTeePicture* expected[] = {equal, equal, greater, lower, equal};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(deltas->ImageFor(i), expected[i]) << i;
    DrawImages(*deltas);
    EXPECT_EQ(Pictures->Unscaled.size(), 5u);  // each picture at its own size
    // The hands replace the faces.
    TBitmap smile;
    smile.Assign(equal->Bitmap());
    deltas->SetImageStyle(disHands);
    TBitmap hand;
    LoadProgramBitmap(hand, "TeeEqualHand");
    EXPECT_EQ(equal->Width(), hand.Width());
    EXPECT_NE(std::string(reinterpret_cast<const char*>(equal->Bitmap()->ScanLine(8)), 3 * 16),
              std::string(reinterpret_cast<const char*>(smile.ScanLine(8)), 3 * 16));
}

}  // namespace

namespace {

// A clone of an image point series draws the default picture, stretched into the box of the
// user's own picture, instead of the picture the original shows: the copy takes the pointer's
// sizes but not the picture. ImagePointSeries.cpp (no Assign of ImagePoint) with
// CustomImagePointSeries.cpp:55-59 (copies ImageTransparent only).
TEST(ImageSeriesCopy, AClonedImagePointShowsTheOriginalsPicture) {
    TSeriesLibraryStartup library;
    TComponent owner{nullptr};
    auto* chart = new TChart(&owner);
    chart->SetBounds(0, 0, 300, 200);
    chart->SetView3D(false);
    chart->Legend()->SetVisible(false);
    auto* points = new TImagePointSeries(&owner);
    chart->AddSeries(points);
    points->Marks()->SetVisible(false);
    points->AddXYPoint(100, 100);
    points->AddXYPoint(200, 50);
    TTeePicture picture;
    picture.Bitmap()->SetSize(10, 6);
    picture.Bitmap()->Canvas()->Brush()->SetColor(clFuchsia);
    picture.Bitmap()->Canvas()->FillRect(TRect{0, 0, 10, 6});
    points->SetImagePoint(&picture);
    points->SetImageTransparent(false);
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "the clone" : "the original");
        if (copied) {
            CloneSeries(points);
            points->SetActive(false);  // the clone alone is drawn, where the original was
        }
        TBitmap shown(300, 200);
        chart->Draw(shown.Canvas(), TRect{0, 0, 300, 200});
        const int x = points->XValueToPixel(100), y = points->YValueToPixel(100);
        for (const TPoint p : {TPoint{x - 4, y - 2}, TPoint{x, y}, TPoint{x + 3, y + 1}})
            EXPECT_EQ(shown.Canvas()->Pixel(p.X, p.Y), clFuchsia) << p.X << ", " << p.Y;
    }
}

}  // namespace

namespace {

// A chart with two image bars, their picture solid fuchsia.
struct TImageBarScene {
    TSeriesLibraryStartup Library;
    TComponent Owner{nullptr};
    TChart* Chart = new TChart(&Owner);
    TImageBarSeries* Bars = new TImageBarSeries(&Owner);
    TImageBarScene() {
        Chart->SetBounds(0, 0, 400, 300);
        Chart->Legend()->SetVisible(false);
        Chart->AddSeries(Bars);
        Bars->Marks()->SetVisible(false);
        Bars->Pen()->SetVisible(false);
        Bars->SetSeriesColor(clBlue);
        Bars->AddXYPoint(1, 100);
        Bars->AddXYPoint(2, 60);
        TTeePicture picture;
        picture.Bitmap()->SetSize(8, 8);
        picture.Bitmap()->Canvas()->Brush()->SetColor(clFuchsia);
        picture.Bitmap()->Canvas()->FillRect(TRect{0, 0, 8, 8});
        Bars->SetImage(&picture);
        Bars->SetImageTransparent(false);
    }
    void Draw(TBitmap& shown) {
        shown.SetSize(400, 300);
        Chart->Draw(shown.Canvas(), TRect{0, 0, 400, 300});
    }
};

TRect FuchsiaBounds(TBitmap& shown) {
    TRect b{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.Canvas()->Pixel(x, y) == clFuchsia)
                b = TRect{std::min(b.Left, x), std::min(b.Top, y), std::max(b.Right, x + 1),
                          std::max(b.Bottom, y + 1)};
    return b;
}

// Tiled or stretched, flat, orthogonal and turned, the picture covers the same face of the bar.
// Turned, the tiles were once clipped and drawn at the bar's unprojected rectangle, off its front
// face.
TEST(ImageBarSeriesPixels, ATiledPictureCoversTheBarsFaceInEveryView) {
    const struct {
        bool View3D, Orthogonal;
        int Rotation, Elevation;
    } views[] = {{false, false, 360, 360},
                 {true, true, 345, 340},
                 {true, false, 345, 340},
                 {true, false, 330, 320}};
    for (const auto& v : views) {
        SCOPED_TRACE(std::to_string(v.View3D) + " " + std::to_string(v.Orthogonal) + " " +
                     std::to_string(v.Rotation));
        TImageBarScene scene;
        scene.Chart->SetView3D(v.View3D);
        scene.Chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
        scene.Chart->View3DOptions()->SetRotation(v.Rotation);
        scene.Chart->View3DOptions()->SetElevation(v.Elevation);
        TBitmap stretched;
        scene.Draw(stretched);
        const TRect s = FuchsiaBounds(stretched);
        scene.Bars->SetImageTiled(true);
        TBitmap tiled;
        scene.Draw(tiled);
        const TRect t = FuchsiaBounds(tiled);
        EXPECT_NEAR(t.Left, s.Left, 2);
        EXPECT_NEAR(t.Top, s.Top, 2);
        EXPECT_NEAR(t.Right, s.Right, 2);
        EXPECT_NEAR(t.Bottom, s.Bottom, 2);
    }
}

}  // namespace

namespace {

// An image bar whose picture has filters, drawn see-through, then given a JPEG picture (as the
// editor's Browse loads one) with ImageTransparent unticked: it draws the picture opaque, as a new
// series with the same picture, filters and setting does, not see-through.
TEST(ImageBarSeriesPixels, AnImageBarGivenANewPictureDrawsItAsItsTransparencySays) {
    TBitmap framed(16, 16);
    framed.Canvas()->Brush()->SetColor(clWhite);
    framed.Canvas()->FillRect(TRect{0, 0, 16, 16});
    framed.Canvas()->Brush()->SetColor(clFuchsia);
    framed.Canvas()->FillRect(TRect{4, 4, 12, 12});
    TJPEGImage jpeg;
    jpeg.Assign(&framed);
    // The bars' own colour (blue) shows only where the picture lets it through.
    const auto seeThrough = [](TImageBarScene& scene) {
        TBitmap shown;
        scene.Draw(shown);
        int blue = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) blue += shown.Canvas()->Pixel(x, y) == clBlue;
        return blue;
    };
    TImageBarScene fresh;
    fresh.Bars->Image()->SetGraphic(&jpeg);
    fresh.Bars->Image()->Filters()->AddFilterOfClass(&TFlipFilter::StaticClass());
    fresh.Bars->SetImageTransparent(false);
    const int expected = seeThrough(fresh);

    TImageBarScene used;
    used.Bars->Image()->SetGraphic(&framed);
    used.Bars->Image()->Filters()->AddFilterOfClass(&TFlipFilter::StaticClass());
    used.Bars->SetImageTransparent(true);
    ASSERT_GT(seeThrough(used), 0) << "the bitmap is not drawn see-through";
    used.Bars->Image()->SetGraphic(&jpeg);
    used.Bars->SetImageTransparent(false);
    EXPECT_EQ(seeThrough(used), expected) << "pixels of the bars seen through the opaque picture";
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chart/foundation/ImageFiltered.h"
#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeFilters.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Streams.h"

namespace {

TEST(ImageFiltered, PaintsTheStretchedPictureThroughItsFilters) {
    TImageFiltered image(nullptr);
    image.SetBounds(0, 0, 8, 6);
    image.SetStretch(true);
    TBitmap red;
    red.SetSize(2, 2);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect(TRect{0, 0, 2, 2});
    image.Picture()->SetGraphic(&red);
    for (bool inverted : {false, true}) {
        if (inverted) image.Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
        TBitmap shown;
        shown.SetSize(8, 6);
        image.PaintTo(shown, 0, 0);
        const TColor expected = inverted ? clAqua : clRed;
        EXPECT_EQ(shown.Canvas()->Pixel(0, 0), expected) << inverted;
        EXPECT_EQ(shown.Canvas()->Pixel(7, 5), expected) << inverted;
    }
    // The picture itself is not filtered.
    EXPECT_EQ(static_cast<TBitmap*>(image.Picture()->Graphic())->Canvas()->Pixel(1, 1), clRed);
}

TEST(ImageFiltered, FilterItemsStreamOnlyWithFilters) {
    RegisterClasses({&TInvertFilter::StaticClass()});
    TImageFiltered image(nullptr);
    TMemoryStream empty;
    WriteComponentToStream(empty, &image);
    EXPECT_EQ(std::string(empty.Memory(), size_t(empty.Size())).find("FilterItems"),
              std::string::npos);

    image.Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
    TMemoryStream stream;
    WriteComponentToStream(stream, &image);
    stream.SetPosition(0);
    TImageFiltered loaded(nullptr);
    ReadComponentFromStream(stream, &loaded);
    ASSERT_EQ(loaded.Filters()->Count(), 1);
    EXPECT_EQ(loaded.Filters()->GetFilter(0)->ClassName(), "TInvertFilter");
}

// A filter that changes the picture's size shows its whole result: a picture mirrored to its
// right is shown twice as wide, its mirror image beside it, as the filter made it; mirrored to
// its left, downwards or upwards, or turned upright, the same.
TEST(ImageFiltered, AMirroredPictureIsShownWhole) {
    struct TSpot {
        int X, Y;
        TColor Colour;  // clNone: painted by the picture in either colour, clWhite: by neither
    };
    struct TCase {
        const char* Name;
        std::function<void(TFilterItems&)> Add;
        std::vector<TSpot> Spots;
    };
    auto mirrored = [](TMirrorDirection direction) {
        return [direction](TFilterItems& filters) {
            static_cast<TMirrorFilter*>(filters.AddFilterOfClass(&TMirrorFilter::StaticClass()))
                ->SetDirection(direction);
        };
    };
    // The picture: red on its left half, blue on its right, 20 x 10.
    const TCase cases[] = {
        {"right",
         mirrored(mdRight),
         {{5, 5, clRed}, {15, 5, clBlue}, {25, 5, clBlue}, {35, 5, clRed}}},
        {"left",
         mirrored(mdLeft),
         {{5, 5, clBlue}, {15, 5, clRed}, {25, 5, clRed}, {35, 5, clBlue}}},
        {"down",
         mirrored(mdDown),
         {{5, 5, clRed}, {15, 5, clBlue}, {5, 15, clRed}, {15, 15, clBlue}}},
        {"up", mirrored(mdUp), {{5, 5, clRed}, {15, 5, clBlue}, {5, 15, clRed}, {15, 15, clBlue}}},
        {"turned upright",
         [](TFilterItems& filters) {
             static_cast<TRotateFilter*>(filters.AddFilterOfClass(&TRotateFilter::StaticClass()))
                 ->SetAngle(90);
         },
         {{5, 5, clNone}, {5, 15, clNone}, {15, 5, clWhite}}},
    };
    for (const TCase& c : cases) {
        TImageFiltered image(nullptr);
        image.SetBounds(0, 0, 60, 30);
        TBitmap picture;
        picture.SetSize(20, 10);
        picture.Canvas()->Brush()->SetColor(clRed);
        picture.Canvas()->FillRect(TRect{0, 0, 10, 10});
        picture.Canvas()->Brush()->SetColor(clBlue);
        picture.Canvas()->FillRect(TRect{10, 0, 20, 10});
        image.Picture()->SetGraphic(&picture);
        c.Add(*image.Filters());
        TBitmap shown;
        shown.SetSize(60, 30);
        shown.Canvas()->Brush()->SetColor(clWhite);
        shown.Canvas()->FillRect(TRect{0, 0, 60, 30});
        image.PaintTo(shown, 0, 0);
        for (const TSpot& spot : c.Spots) {
            const TColor at = shown.Canvas()->Pixel(spot.X, spot.Y);
            const bool picture = at == clRed || at == clBlue;
            if (spot.Colour == clNone)
                EXPECT_TRUE(picture) << c.Name << " at " << spot.X << "," << spot.Y << ": " << at;
            else if (spot.Colour == clWhite)
                EXPECT_FALSE(picture) << c.Name << " at " << spot.X << "," << spot.Y << ": " << at;
            else
                EXPECT_EQ(at, spot.Colour) << c.Name << " at " << spot.X << "," << spot.Y;
        }
    }
}
// A picture mirrored to its right in a control that places it, stretched to fill the control or
// centred in it: the user sees the whole mirrored pair where the control places a picture, the
// original on the left and its mirror image on the right. Stretched, the pair was cut to the
// control's width, showing only the original as if no filter were set; centred, the pair grew
// rightwards from where the single picture would start, off the centre.
TEST(ImageFiltered, AMirroredPictureIsPlacedWholeWhereTheControlPlacesIt) {
    struct TCase {
        const char* Name;
        bool Stretch;
        std::vector<std::pair<int, TColor>> Spots;  // along the middle row
    };
    // The picture: red on its left half, blue on its right, 20 x 10, in a control 60 x 30.
    const TCase cases[] = {
        // Stretched: the pair fills the 60 pixels, a quarter each: red, blue, blue, red.
        {"stretched", true, {{7, clRed}, {22, clBlue}, {37, clBlue}, {52, clRed}}},
        // Centred: the 40 pixels of the pair from 10 to 50, nothing of the picture beside them.
        {"centred",
         false,
         {{5, clWhite}, {15, clRed}, {25, clBlue}, {35, clBlue}, {45, clRed}, {55, clWhite}}},
    };
    for (const TCase& c : cases) {
        TImageFiltered image(nullptr);
        image.SetBounds(0, 0, 60, 30);
        image.SetStretch(c.Stretch);
        image.SetCenter(!c.Stretch);
        TBitmap picture;
        picture.SetSize(20, 10);
        picture.Canvas()->Brush()->SetColor(clRed);
        picture.Canvas()->FillRect(TRect{0, 0, 10, 10});
        picture.Canvas()->Brush()->SetColor(clBlue);
        picture.Canvas()->FillRect(TRect{10, 0, 20, 10});
        image.Picture()->SetGraphic(&picture);
        static_cast<TMirrorFilter*>(
            image.Filters()->AddFilterOfClass(&TMirrorFilter::StaticClass()))
            ->SetDirection(mdRight);
        TBitmap shown;
        shown.SetSize(60, 30);
        shown.Canvas()->Brush()->SetColor(clWhite);
        shown.Canvas()->FillRect(TRect{0, 0, 60, 30});
        image.PaintTo(shown, 0, 0);
        // Stretching resamples: a colour is told by its strong channel. clWhite: neither.
        const auto seen = [](TColor at) {
            const int r = at & 0xFF, b = (at >> 16) & 0xFF, g = (at >> 8) & 0xFF;
            if (r > 200 && g < 60 && b < 60) return clRed;
            if (b > 200 && g < 60 && r < 60) return clBlue;
            return clWhite;
        };
        for (const auto& [x, colour] : c.Spots)
            EXPECT_EQ(seen(shown.Canvas()->Pixel(x, 15)), colour) << c.Name << " at " << x;
    }
}

}  // namespace

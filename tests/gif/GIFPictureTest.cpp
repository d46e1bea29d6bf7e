#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gif/GIFFormat.h"
#include "gif/GIFPainter.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Streams.h"
#include "tests/gif/GifPictureFixtures.h"
#include "tests/support/TempDir.h"

namespace {

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

// A 24-bit bitmap whose pixel (x, y) has the colour colorOf(x, y).
template <typename F>
std::unique_ptr<TBitmap> PaintedBitmap(int width, int height, F colorOf) {
    auto bitmap = FilledBitmap(width, height, clWhite);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap->Canvas()->SetPixel(x, y, colorOf(x, y));
    return bitmap;
}

TEST(GIFPictureFormat, RegistersTheExtensionAndTheClassName) {
    RegisterGIFImageFormat();
    EXPECT_EQ(GraphicClassOfExtension("gif"), &TGIFImage::StaticClass());
    EXPECT_EQ(GraphicClassOfExtension(".GIF"), &TGIFImage::StaticClass());
    EXPECT_EQ(FindClass("TGIFImage"), &TGIFImage::StaticClass());
    EXPECT_EQ(GraphicFilter(&TGIFImage::StaticClass()), "GIF Image (*.gif)|*.gif");

    // A picture holder reads a ".GIF" file as a GIF picture.
    TGIFImage image;
    AddBasicColors(image);
    AddFrame(image, 0, 0, {"12", "34"});
    const TTempDir folder;
    const std::string file = folder.File("picture.GIF");
    image.SaveToFile(file);
    TPicture picture;
    picture.LoadFromFile(file);
    auto* loaded = dynamic_cast<TGIFImage*>(picture.Graphic());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(PixelsOf(*loaded->Bitmap()), PixelsOf(*image.Bitmap()));

    // The same file without its trailer, as a download cut short leaves it, opens the same.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    TPicture cut;
    cut.LoadFromFile(file);
    auto* kept = dynamic_cast<TGIFImage*>(cut.Graphic());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(PixelsOf(*kept->Bitmap()), PixelsOf(*image.Bitmap()));

    UnregisterGIFImageFormat();
    EXPECT_EQ(GraphicClassOfExtension("gif"), nullptr);
}

TEST(GIFPicture, SizeBelowAFrameIsRefusedAndKeepsTheOldSize) {
    TGIFImage image;
    AddBasicColors(image);
    AddFrame(image, 2, 1, {"11", "11"});
    EXPECT_EQ(MessageOf([&] { image.SetWidth(3); }), "Image width too small for contained frames");
    EXPECT_EQ(MessageOf([&] { image.SetHeight(2); }),
              "Image height too small for contained frames");
    EXPECT_EQ(image.Width(), 4);
    EXPECT_EQ(image.Height(), 3);
    int changes = 0;
    image.OnChange = [&](TObject*) { ++changes; };
    image.SetWidth(8);
    EXPECT_EQ(image.Width(), 8);
    EXPECT_EQ(changes, 1);

    // Sizes and places are 16-bit fields: what does not fit is refused, not cut to 65535.
    TGIFSubImage& frame = *image.Images().SubImages(0);
    const struct {
        const char* Name;
        std::function<void()> Set;
    } beyond[] = {
        {"width 65536", [&] { image.SetWidth(65536); }},
        {"height 70000", [&] { image.SetHeight(70000); }},
        {"frame width 65536", [&] { frame.SetWidth(65536); }},
        {"frame left -1", [&] { frame.SetLeft(-1); }},
        {"frame top 100000", [&] { frame.SetBounds(0, 100000, 1, 1); }},
    };
    for (const auto& c : beyond) {
        SCOPED_TRACE(c.Name);
        const std::string message = MessageOf(c.Set);
        EXPECT_EQ(message.rfind("Invalid image dimensions: ", 0), 0u) << message;
        EXPECT_NE(message.find("65535"), std::string::npos) << message;
    }
    EXPECT_EQ(image.Width(), 8);
    EXPECT_EQ(image.Height(), 3);
    EXPECT_EQ(Bounds(frame.Left(), frame.Top(), frame.Width(), frame.Height()), Rect(2, 1, 4, 3));
    EXPECT_EQ(changes, 1);
    image.SetWidth(65535);
    EXPECT_EQ(image.Width(), 65535);
}

TEST(GIFPicture, ACopyIsIndependentAndKeepsNoHandlers) {
    TGIFImage source;
    AddBasicColors(source);
    AddFrame(source, 0, 0, {"12"});
    source.SetForceFrame(0);
    source.SetDitherMode(ditherBurkes);
    source.SetReductionBits(4);
    source.SetAnimationSpeed(50);
    source.OnWarning = [](TObject*, int, const std::string&) {};
    source.OnProgress = [](TObject*, TGIFProgressStage, int, bool, const std::string&) {};

    // The paint handlers come along: drawing the copy calls them as drawing the source does.
    std::vector<std::string> events;
    const auto note = [&events](const char* name) {
        return [&events, name](TGIFPainter*) { events.push_back(name); };
    };
    source.OnStartPaint = note("start");
    source.OnPaint = note("paint");
    source.OnAfterPaint = note("after");
    source.OnLoop = note("loop");
    source.OnEndPaint = note("end");
    TBitmap target(2, 1);
    source.InternalPaint(target.Canvas(), TRect{0, 0, 2, 1}, GIFDefaultDrawOptions);
    const std::vector<std::string> sourceEvents = events;
    EXPECT_FALSE(sourceEvents.empty());

    TGIFImage copy;
    copy.Assign(static_cast<const TPersistent*>(&source));
    EXPECT_FALSE(copy.OnWarning);
    EXPECT_FALSE(copy.OnProgress);
    events.clear();
    copy.InternalPaint(target.Canvas(), TRect{0, 0, 2, 1}, GIFDefaultDrawOptions);
    EXPECT_EQ(events, sourceEvents);
    EXPECT_EQ(copy.ForceFrame(), 0);
    EXPECT_EQ(copy.DitherMode(), ditherBurkes);
    // Not copied.
    EXPECT_EQ(copy.ReductionBits(), 8);
    EXPECT_EQ(copy.AnimationSpeed(), 100);

    copy.Images().SubImages(0)->SetPixels(0, 0, 4);
    EXPECT_EQ(source.Images().SubImages(0)->Pixels(0, 0), 1);
    EXPECT_EQ(copy.Bitmap()->Canvas()->Pixel(0, 0), clBlue);
    EXPECT_EQ(source.Bitmap()->Canvas()->Pixel(0, 0), clWhite);

    // Null empties; what is no picture cannot be assigned.
    copy.Assign(static_cast<const TPersistent*>(nullptr));
    EXPECT_TRUE(copy.Empty());
}

TEST(GIFPicture, AssignsToABitmapWithTheFirstFrameAtItsPlace) {
    TGIFImage image;
    AddBasicColors(image);
    image.SetWidth(3);
    image.SetHeight(2);
    AddFrame(image, 1, 1, {"20"});
    TBitmap bitmap;
    bitmap.Assign(&image);
    EXPECT_EQ(PixelsOf(bitmap),
              (std::vector<TColor>{clWhite, clWhite, clWhite, clWhite, clRed, clBlack}));
    // An empty picture gives an empty bitmap.
    TGIFImage empty;
    bitmap.Assign(&empty);
    EXPECT_TRUE(bitmap.Empty());
}

TEST(GIFPicture, BitmapsBecomeFramesAndComeBackTheSame) {
    const auto three = [](int x, int y) {
        return (x + y) % 3 == 0 ? clRed : x < 2 ? clBlue : clWhite;
    };
    struct {
        const char* Name;
        uint8_t Reduction;
        std::function<TColor(int, int)> ColorOf;
        bool Transparent;
        int TableCount;       // -1: not checked
        bool Exact;           // the colours come back unchanged
        const char* Message;  // expected error, or ""
    } cases[] = {
        {"few colours, no reduction", reduceNone, three, false, 3, true, ""},
        {"few colours, web palette", reduceWebPalette, three, false, 216, true, ""},
        {"300 colours, no reduction", reduceNone, [](int x, int y) { return TColor(RGB(x, y, 7)); },
         false, -1, false, "Color table overflow"},
        {"transparent: one more black entry", reduceNone, three, true, 3, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto bitmap = PaintedBitmap(c.Message[0] ? 20 : 5, c.Message[0] ? 15 : 4, c.ColorOf);
        if (c.Transparent) {
            bitmap->SetTransparentColor(clWhite);
            bitmap->SetTransparent(true);
        }
        TGIFImage image;
        image.SetColorReduction(c.Reduction);
        EXPECT_EQ(MessageOf([&] { image.Assign(bitmap.get()); }), c.Message);
        if (c.Message[0]) continue;
        ASSERT_EQ(image.Images().Count(), 1);
        TGIFSubImage* frame = image.Images().SubImages(0);
        if (c.Exact) {
            EXPECT_EQ(frame->ColorMap().Count(), c.TableCount);
            EXPECT_EQ(PixelsOf(*image.Bitmap()), PixelsOf(*bitmap));
        }
        if (c.Transparent) {
            // Red and blue are used, white is no longer: the sorted table keeps two entries
            // and black joins as the transparent one.
            ASSERT_NE(frame->GraphicControlExtension(), nullptr);
            const int t = frame->GraphicControlExtension()->TransparentColorIndex();
            EXPECT_EQ(t, frame->ColorMap().Count() - 1);
            EXPECT_EQ(frame->ColorMap().Colors(t), 0u);
            EXPECT_EQ(frame->Pixels(4, 3), t);  // (4, 3) was white
            auto target = FilledBitmap(5, 4, clGray);
            target->Canvas()->Draw(0, 0, &image);
            EXPECT_EQ(target->Canvas()->Pixel(4, 3), clGray);
            EXPECT_EQ(target->Canvas()->Pixel(0, 0), clRed);
        }
        // Saved and read again, the picture draws the same.
        TMemoryStream stream;
        image.SaveToStream(stream);
        stream.SetPosition(0);
        TGIFImage again;
        again.LoadFromStream(stream);
        EXPECT_EQ(PixelsOf(*again.Bitmap()), PixelsOf(*image.Bitmap()));
    }
}

TEST(GIFPicture, AFullTableGetsNoTransparency) {
    auto bitmap =
        PaintedBitmap(16, 16, [](int x, int y) { return TColor(RGB(16 * x, 16 * y, 0)); });
    bitmap->SetTransparentColor(TColor(RGB(0, 0, 0)));
    bitmap->SetTransparent(true);
    TGIFImage image;
    image.SetColorReduction(reduceNone);
    image.Assign(bitmap.get());
    TGIFSubImage* frame = image.Images().SubImages(0);
    EXPECT_EQ(frame->ColorMap().Count(), 256);
    EXPECT_FALSE(frame->Transparent());
}

TEST(GIFPicture, ClipboardDataIsTheWholeFile) {
    TGIFImage image;
    std::string format = "none";
    TMemoryStream data;
    EXPECT_FALSE(image.SaveToClipboardFormat(format, data));
    EXPECT_EQ(data.Size(), 0);
    AddBasicColors(image);
    AddFrame(image, 0, 0, {"24"});
    ASSERT_TRUE(image.SaveToClipboardFormat(format, data));
    EXPECT_EQ(format, "GIF Image");
    data.SetPosition(0);
    TGIFImage pasted;
    pasted.LoadFromClipboardFormat(format, data);
    EXPECT_EQ(pasted.Images().SubImages(0)->Pixels(1, 0), 4);
    data.SetPosition(0);
    EXPECT_EQ(MessageOf([&] { pasted.LoadFromClipboardFormat("Text", data); }),
              "Unsupported clipboard format");
}

TEST(GIFPicture, OtherPicturesArriveThroughTheirDrawing) {
    // A picture holder hands over its graphic; a GIF picture inside it is copied.
    TGIFImage source;
    AddBasicColors(source);
    AddFrame(source, 0, 0, {"23"});
    TPicture picture;
    picture.SetGraphic(&source);
    TGIFImage image;
    image.Assign(&picture);
    EXPECT_EQ(image.Images().SubImages(0)->Pixels(1, 0), 3);
    // A frame added from a bitmap.
    auto bitmap = FilledBitmap(2, 2, clBlue);
    image.SetColorReduction(reduceNone);
    EXPECT_EQ(image.Add(*bitmap), 1);
    EXPECT_EQ(image.Images().SubImages(1)->ColorMap().Count(), 1);
}

}  // namespace

namespace {

TEST(GIFPicture, KeptInAComponentStreamOptimisedWhenAsked) {
    struct TRestore {
        ~TRestore() { SetOptimizeOnStreaming(false); }
    } restore;
    for (bool optimize : {false, true}) {
        SCOPED_TRACE(optimize ? "optimised" : "as it is");
        SetOptimizeOnStreaming(optimize);
        TPicture holder;
        {
            TGIFImage image;
            AddBasicColors(image);
            AddFrame(image, 0, 0, {"11", "11"});
            AddFrame(image, 0, 0, {"11", "11"});  // the same again: merged away
            holder.SetGraphic(&image);
        }
        TMemoryStream stream;
        {
            TWriter writer(stream);
            writer.WriteProperties(&holder);
            writer.WriteListEnd();
        }
        auto& kept = dynamic_cast<TGIFImage&>(*holder.Graphic());
        EXPECT_EQ(kept.Images().Count(), optimize ? 1 : 2);
        // What was kept is the picture as it is now.
        TMemoryStream file;
        kept.SaveToStream(file);
        const std::string bytes(stream.Memory(), size_t(stream.Size()));
        EXPECT_NE(bytes.find(std::string(file.Memory(), size_t(file.Size()))), std::string::npos);
    }
}

TEST(GIFPicture, APaletteOfItsOwnOrOfItsTables) {
    // The global table's colours; else the first frame's own table.
    TGIFImage image;
    AddBasicColors(image);
    AddFrame(image, 0, 0, {"1"});
    EXPECT_EQ(image.Palette().size(), 5u);
    TGIFImage local;
    TGIFSubImage* frame = AddFrame(local, 0, 0, {"1"});
    frame->ColorMap().Add(clRed);
    frame->ColorMap().Add(clBlue);
    ASSERT_EQ(local.Palette().size(), 2u);
    EXPECT_EQ(local.Palette()[1], (TGIFPaletteEntry{0, 0, 255, 4}));
    // A palette given to that frame is the picture's too.
    const TGIFPalette given = {{1, 2, 3, 0}};
    frame->SetPalette(given);
    EXPECT_EQ(local.Palette(), given);
    // Without any table there is none.
    TGIFImage bare;
    AddFrame(bare, 0, 0, {"1"});
    EXPECT_EQ(MessageOf([&] { bare.Palette(); }), "No global or local color table defined");
}

// A picture copied to a bitmap (or to the clipboard) after its first frame was given other
// pixels shows the new pixels, whichever way they came: set in place, a bitmap converted into the
// frame, another frame copied into it. The picture keeps the bitmap it composed for the first
// copy (TGIFImage::Bitmap, gif/GIFImageGraphic.cpp:144) and frees it only when a frame is added,
// the screen resized or the palette changed (gif/GIFImage.cpp:42, :54, :96, :105); a frame's
// change frees the frame's own rendering alone (gif/GIFSubImageDraw.cpp:90), so AssignTo
// (gif/GIFImageGraphic.cpp:103) and SaveToClipboard (:138) hand out the old picture. A handler
// that copies the picture while a frame's pixels are written (a bitmap converting into it, a
// frame read anew) leaves the half-written rows there for good the same way.
TEST(GIFPicture, ACopyToABitmapShowsTheFramesPixelsAsTheyAreNow) {
    const struct {
        const char* Name;
        void (*Change)(TGIFSubImage& frame);
    } changes[] = {
        {"a pixel set in place", [](TGIFSubImage& frame) { frame.SetPixels(0, 0, 2); }},
        {"a bitmap converted into the frame",
         [](TGIFSubImage& frame) { frame.Assign(FilledBitmap(2, 1, clRed).get()); }},
        {"another frame copied into it",
         [](TGIFSubImage& frame) {
             TGIFImage other;
             AddBasicColors(other);
             frame.Assign(*AddFrame(other, 0, 0, {"22"}));
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TGIFImage image;
        AddBasicColors(image);
        TGIFSubImage* frame = AddFrame(image, 0, 0, {"11"});
        TBitmap before;
        before.Assign(&image);
        ASSERT_EQ(PixelsOf(before), (std::vector<TColor>{clWhite, clWhite}));
        c.Change(*frame);
        auto drawn = FilledBitmap(2, 1, clGray);
        frame->Draw(*drawn->Canvas(), TRect{0, 0, 2, 1}, false, false);
        ASSERT_EQ(drawn->Canvas()->Pixel(0, 0), clRed);
        TBitmap after;
        after.Assign(&image);
        EXPECT_EQ(PixelsOf(after), PixelsOf(*drawn)) << "the copy shows the frame as it was";
    }
}

// A picture copied to a bitmap after a colour of its first frame's own table changed shows the
// new colour, as the picture saved and read back does, not the picture's bitmap composed before.
TEST(GIFPicture, ACopyToABitmapShowsTheFramesOwnColoursAsTheyAreNow) {
    const struct {
        const char* Name;
        void (*Change)(TGIFLocalColorMap& table);
    } changes[] = {
        {"an entry given another colour",
         [](TGIFLocalColorMap& table) { table.SetColors(1, clRed); }},
        {"the table emptied for the global one", [](TGIFLocalColorMap& table) { table.Clear(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TGIFImage image;
        AddBasicColors(image);
        TGIFSubImage* frame = AddFrame(image, 0, 0, {"14"});
        for (TColor color : {clBlack, clLime, clRed, clWhite, clBlue}) frame->ColorMap().Add(color);
        TBitmap before;
        before.Assign(&image);
        ASSERT_EQ(PixelsOf(before), (std::vector<TColor>{clLime, clBlue}));
        c.Change(frame->ColorMap());
        TMemoryStream saved;
        image.SaveToStream(saved);
        saved.SetPosition(0);
        TGIFImage readBack;
        readBack.LoadFromStream(saved);
        TBitmap expected, after;
        expected.Assign(&readBack);
        ASSERT_NE(PixelsOf(expected), PixelsOf(before));
        after.Assign(&image);
        EXPECT_EQ(PixelsOf(after), PixelsOf(expected)) << "the copy shows the old colours";
    }
}

// A frame made for one picture (a copy of another picture's frame) and added to this one: a
// pixel set in it shows in the picture copied to a bitmap, as in the picture saved and read
// back: the frame belongs to the picture that took it and tells that one of its changes, even
// once the picture it was made for is gone.
TEST(GIFPicture, AFrameMadeForAnotherPictureShowsItsNewPixelsInTheCopy) {
    auto other = std::make_unique<TGIFImage>();
    AddBasicColors(*other);
    TGIFImage image;
    AddBasicColors(image);
    auto made = std::make_unique<TGIFSubImage>(other.get());
    made->Assign(*AddFrame(*other, 0, 0, {"11"}));
    TGIFSubImage* frame = made.get();
    image.Add(std::move(made));
    other.reset();  // nothing of it is reached any more (memcheck)
    TBitmap before;
    before.Assign(&image);
    ASSERT_EQ(PixelsOf(before), (std::vector<TColor>{clWhite, clWhite}));
    frame->SetPixels(0, 0, 2);
    TMemoryStream saved;
    image.SaveToStream(saved);
    saved.SetPosition(0);
    TGIFImage readBack;
    readBack.LoadFromStream(saved);
    TBitmap expected, after;
    expected.Assign(&readBack);
    ASSERT_EQ(PixelsOf(expected), (std::vector<TColor>{clRed, clWhite}));
    after.Assign(&image);
    EXPECT_EQ(PixelsOf(after), PixelsOf(expected)) << "the copy shows the frame as it was";
}

// A frame taken out of its picture's list keeps drawing in the colours it showed there, from the
// picture's table, and reaches nothing of the picture once that is freed (memcheck): a pixel set
// in it then, and its draw, touch only the frame.
TEST(GIFPicture, AFrameTakenOutOfItsPictureDrawsAsItShowedThereOnceThePictureIsGone) {
    auto image = std::make_unique<TGIFImage>();
    AddBasicColors(*image);
    TGIFSubImage* frame = AddFrame(*image, 0, 0, {"12"});
    auto taken = image->Images().Extract(frame);
    ASSERT_TRUE(taken);
    image.reset();
    frame->SetPixels(1, 0, 4);
    auto drawn = FilledBitmap(2, 1, clGray);
    frame->Draw(*drawn->Canvas(), TRect{0, 0, 2, 1}, false, false);
    EXPECT_EQ(PixelsOf(*drawn), (std::vector<TColor>{clWhite, clBlue}));
}

// A frame made for this picture, not yet in its list, whose one row is given as index digits.
std::unique_ptr<TGIFSubImage> FrameMadeFor(TGIFImage& image, const char* row) {
    auto frame = std::make_unique<TGIFSubImage>(&image);
    const int width = int(std::strlen(row));
    frame->SetBounds(0, 0, width, 1);
    for (int x = 0; x < width; ++x) frame->SetPixels(x, 0, uint8_t(row[x] - '0'));
    return frame;
}

// Frames taken out of or put into the picture's own list (Delete, Extract, Clear, Insert, Add)
// show in the picture copied to a bitmap as in the picture saved and read back: the copy does
// not keep the frame that was first.
// Cause as read: TGIFList::Delete and TGIFList::Clear (gif/GIFItem.cpp:81, :70) tell nobody,
// TGIFImageList::Released (gif/GIFItem.cpp:169) reaches TGIFImage::FrameDrawingChanged only after
// the frame left the list (IndexOf < 0, gif/GIFImageGraphic.cpp:198), and TGIFSubImage::MoveToImage
// (gif/GIFSubImageDraw.cpp:106) returns early for a frame made for this picture, so
// TGIFImage::Bitmap (gif/GIFImageGraphic.cpp:145) hands out the bitmap composed before.
TEST(GIFPicture, ACopyToABitmapShowsTheFramesTheListHoldsNow) {
    const struct {
        const char* Name;
        void (*Change)(TGIFImage& image);
    } changes[] = {
        {"the first frame deleted", [](TGIFImage& image) { image.Images().Delete(0); }},
        {"the first frame extracted",
         [](TGIFImage& image) { image.Images().Extract(image.Images().SubImages(0)); }},
        {"a frame made for it inserted first",
         [](TGIFImage& image) { image.Images().Insert(0, FrameMadeFor(image, "42")); }},
        {"the list cleared and a frame made for it added",
         [](TGIFImage& image) {
             image.Images().Clear();
             image.Images().Add(FrameMadeFor(image, "42"));
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TGIFImage image;
        AddBasicColors(image);
        AddFrame(image, 0, 0, {"12"});
        AddFrame(image, 0, 0, {"34"});
        TBitmap before;
        before.Assign(&image);
        ASSERT_EQ(PixelsOf(before), (std::vector<TColor>{clWhite, clRed}));
        c.Change(image);
        TMemoryStream saved;
        image.SaveToStream(saved);
        saved.SetPosition(0);
        TGIFImage readBack;
        readBack.LoadFromStream(saved);
        TBitmap expected, after;
        expected.Assign(&readBack);
        ASSERT_NE(PixelsOf(expected), PixelsOf(before));
        after.Assign(&image);
        EXPECT_EQ(PixelsOf(after), PixelsOf(expected)) << "the copy shows the frame that was first";
    }
}

// A frame of the picture given, by Assign, a larger frame of another picture (or one placed
// further out) shows whole in the picture copied to a bitmap, as in the picture saved and read
// back: the picture's screen grows to hold it, as it does for a frame sized or added in it.
// Cause as read: TGIFSubImage::Assign (gif/GIFSubImage.cpp:33) copies the image descriptor
// straight, past the screen growth of TGIFSubImage::SetBounds (gif/GIFSubImage.cpp:110) and of
// TGIFImage::Add (gif/GIFImage.cpp:95); TGIFImage::Bitmap (gif/GIFImageGraphic.cpp:157) then
// composes on the old screen size, while the file read back has the frame whole.
TEST(GIFPicture, AFrameGivenALargerFrameByAssignShowsWholeInTheCopy) {
    const struct {
        const char* Name;
        int Left;
    } sources[] = {{"a wider frame", 0}, {"a frame placed further out", 1}};
    for (const auto& c : sources) {
        SCOPED_TRACE(c.Name);
        TGIFImage other;
        AddBasicColors(other);
        TGIFSubImage* source = AddFrame(other, c.Left, 0, {"42"});
        TGIFImage image;
        AddBasicColors(image);
        TGIFSubImage* frame = AddFrame(image, 0, 0, {"1"});
        frame->Assign(*source);
        TMemoryStream saved;
        image.SaveToStream(saved);
        saved.SetPosition(0);
        TGIFImage readBack;
        readBack.LoadFromStream(saved);
        TBitmap expected, copy;
        expected.Assign(&readBack);
        ASSERT_EQ(expected.Width(), c.Left + 2);
        ASSERT_EQ(expected.Canvas()->Pixel(c.Left, 0), clBlue);
        copy.Assign(&image);
        EXPECT_EQ(PixelsOf(copy), PixelsOf(expected)) << "the copy cuts the frame";
    }
}

}  // namespace

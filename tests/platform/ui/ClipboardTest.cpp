/*
 * Tests the clipboard wrapper against an offscreen application, covering named byte formats,
 * refused formats, a bitmap round trip and a metafile round trip with an image beside it. All
 * tests share the one object returned by Clipboard(), so each one sets its own content first and
 * never relies on what an earlier test left. MessageOf turns a thrown Exception into its message
 * so that refusals can be compared by text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/JpegImage.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/MetafileCanvas.h"
#include "platform/ui/Clipboard.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// Runs f and returns the message of any Exception it throws, or an empty string if it returns
// normally; exceptions of other types are not caught and reach gtest.
template <class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

TEST(Clipboard, NamedFormatsKeepTheirBytesAndReplaceOtherContent) {
    RegisterClipboardFormat("Test Bytes");
    RegisterClipboardFormat("Test Bytes");  // twice is harmless
    Clipboard()->SetAsText("words");
    // The length is given so that the embedded NUL is kept: 3 letters, the NUL, two escaped bytes
    // and " odd name" make 15, while building from the bare pointer would stop at the NUL.
    const std::string bytes("GIF\0\x01\xff odd name", 15);
    Clipboard()->SetAsBytes("Test Bytes", bytes);
    EXPECT_TRUE(Clipboard()->HasFormat("Test Bytes"));
    // Putting bytes on the clipboard replaces the text set just before it.
    EXPECT_FALSE(Clipboard()->HasText());
    EXPECT_FALSE(Clipboard()->HasFormat(SClipboardBitmapFormat));
    EXPECT_EQ(Clipboard()->AsBytes("Test Bytes"), bytes);

    Clipboard()->SetAsText("words");
    EXPECT_FALSE(Clipboard()->HasFormat("Test Bytes"));
    // A registered format that is absent reads back empty, while an unregistered one throws (next
    // test).
    EXPECT_EQ(Clipboard()->AsBytes("Test Bytes"), "");
}

TEST(Clipboard, UnknownFormatsAndUnregisteredPicturesAreRefused) {
    EXPECT_FALSE(Clipboard()->HasFormat("Never Registered"));
    EXPECT_EQ(MessageOf([] { Clipboard()->SetAsBytes("Never Registered", "x"); }),
              SUnsupportedClipboardFormat);
    EXPECT_EQ(MessageOf([] { Clipboard()->AsBytes("Never Registered"); }),
              SUnsupportedClipboardFormat);
    // The bitmap format holds images, not raw bytes.
    EXPECT_EQ(MessageOf([] { Clipboard()->SetAsBytes(SClipboardBitmapFormat, "x"); }),
              SUnsupportedClipboardFormat);
    // An empty JPEG is refused on assignment, since only bitmaps and metafiles are accepted.
    TJPEGImage jpeg;
    EXPECT_EQ(MessageOf([&] { Clipboard()->Assign(jpeg); }), SUnsupportedClipboardFormat);
}

TEST(Clipboard, BitmapTravelsAsAnImage) {
    // A 5x3 red bitmap with one blue pixel at the far corner (4,2), so both the size and the pixel
    // order are checked after the round trip.
    TBitmap source(5, 3);
    source.Canvas()->Brush()->SetColor(clRed);
    source.Canvas()->FillRect(Rect(0, 0, 5, 3));
    source.Canvas()->SetPixel(4, 2, clBlue);
    Clipboard()->Assign(source);
    EXPECT_TRUE(Clipboard()->HasFormat(SClipboardBitmapFormat));

    TBitmap back;
    ASSERT_TRUE(Clipboard()->GetGraphic(back));
    EXPECT_EQ(back.Width(), 5);
    EXPECT_EQ(back.Height(), 3);
    EXPECT_EQ(back.Canvas()->Pixel(0, 0), clRed);
    EXPECT_EQ(back.Canvas()->Pixel(4, 2), clBlue);

    Clipboard()->SetAsText("no picture");
    // With no picture present, GetGraphic reports false and leaves the target untouched, so the
    // width stays 5.
    EXPECT_FALSE(Clipboard()->GetGraphic(back));
    EXPECT_EQ(back.Width(), 5);
}

// A metafile goes as its file, of either kind, read back as a metafile that plays the same
// drawing, with an image of the drawing beside it for programs that know no metafile; an empty
// one leaves the clipboard empty.
TEST(Clipboard, MetafileTravelsAsItsFileWithAnImage) {
    for (const bool enhanced : {true, false}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "plain");
        TMetafile source;
        source.SetWidth(30);
        source.SetHeight(20);
        source.SetEnhanced(enhanced);
        {
            TMetafileCanvas canvas(&source, nullptr);
            canvas.Pen()->SetColor(clBlue);
            canvas.Brush()->SetColor(clBlue);
            canvas.Rectangle(10, 5, 20, 15);
        }
        Clipboard()->SetAsText("words");
        Clipboard()->Assign(source);
        EXPECT_TRUE(Clipboard()->HasFormat(SClipboardMetafileFormat));
        EXPECT_FALSE(Clipboard()->HasText());

        TMetafile back;
        ASSERT_TRUE(Clipboard()->GetGraphic(back));
        EXPECT_EQ(back.Enhanced(), enhanced);
        // The drawn rectangle spans 10..20 by 5..15, so when it is played on a white 30x20 bitmap,
        // (15,10) falls inside it (blue) and (3,3) falls outside it (white).
        TBitmap played(30, 20);
        played.Canvas()->Brush()->SetColor(clWhite);
        played.Canvas()->FillRect(Rect(0, 0, 30, 20));
        played.Canvas()->Draw(0, 0, &back);
        // Asking for a bitmap returns the image placed beside the metafile, and it must show the
        // same pixels as the played copy.
        TBitmap image;
        ASSERT_TRUE(Clipboard()->GetGraphic(image));
        EXPECT_EQ(image.Width(), 30);
        EXPECT_EQ(image.Height(), 20);
        for (TBitmap* picture : {&played, &image}) {
            EXPECT_EQ(picture->Canvas()->Pixel(15, 10), clBlue);
            EXPECT_EQ(picture->Canvas()->Pixel(3, 3), clWhite);
        }
    }
    TMetafile empty;
    Clipboard()->SetAsText("words");
    Clipboard()->Assign(empty);
    EXPECT_FALSE(Clipboard()->HasText());
    EXPECT_FALSE(Clipboard()->HasFormat(SClipboardMetafileFormat));
}

}  // namespace

/*
 * Checks that a framed shape survives the component stream, reads older shadow properties, lets
 * descendants pick their own shadow, brush and gradient, and draws pictures and filters.
 * TShapeHolder publishes one shape as an object property. StreamText turns the holder into binary
 * and then into text that the assertions search, and ReadText runs the same path backwards into a
 * fresh holder. Graphic classes and the invert filter are registered before any picture or filter
 * item is written, so both can be recreated on reading. The drawing tests bind a panel's 3D canvas
 * to a bitmap, or render the panel into one, and then probe single pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/GraphicsInit.h"
#include "platform/rtl/Streams.h"

namespace {

// A component that publishes one framed shape, as a chart's titles do.
class TShapeHolder : public TComponent {
    KV_DECLARE_CLASS(TShapeHolder, TComponent)
public:
    using TComponent::TComponent;
    TTeeShape* Shape() const { return FShape.get(); }
    // Copies settings into the owned shape through Assign rather than replacing it, so the pointer
    // Shape() returns stays the same one for the holder's whole life.
    void SetShape(const TTeeShape* value) { FShape->Assign(value); }
    static void Publish(TPublisher<TShapeHolder>& p) {
        // Publishing the shape as an object property is what prefixes every nested setting with
        // "Shape." in the text form.
        p.Object("Shape", &TShapeHolder::Shape, &TShapeHolder::SetShape);
    }

private:
    std::unique_ptr<TTeeShape> FShape = std::make_unique<TTeeShape>();
};

// The binary stream is rewound before conversion because writing leaves its position at the end.
std::string StreamText(TComponent& c) {
    TMemoryStream binary, text;
    WriteComponentToStream(binary, &c);
    binary.SetPosition(0);
    ObjectBinaryToText(binary, text);
    return std::string(text.Memory(), size_t(text.Size()));
}

// Each stage rewinds its output before the next stage reads it: text in, then binary, then the
// component.
void ReadText(const std::string& text, TComponent& c) {
    TMemoryStream in, binary;
    in.WriteBuffer(text.data(), int64_t(text.size()));
    in.SetPosition(0);
    ObjectTextToBinary(in, binary);
    binary.SetPosition(0);
    ReadComponentFromStream(binary, &c);
}

TEST(TeeShapeStream, FramedShapeRoundTripsThroughTheComponentStream) {
    RegisterGraphicsClasses();
    RegisterStandardGraphicFormats();
    // The filter is registered by its class so a filter item written under its class name can be
    // created again on reading.
    RegisterClasses({&TInvertFilter::StaticClass()});
    TShapeHolder holder(nullptr);
    // A new shape writes nothing but its shadow's four settings that are always written.
    const std::string fresh = StreamText(holder);
    // The first "Shape." line must be the shadow's Clip line, and no "Shape." line may follow
    // Transparency, so those two and the lines between them are all the fresh shape writes.
    EXPECT_EQ(fresh.find("Shape."), fresh.find("Shape.Shadow.Clip = False")) << fresh;
    EXPECT_EQ(fresh.find("Shape.", fresh.find("Shape.Shadow.Transparency = 0") + 1),
              std::string::npos)
        << fresh;

    TTeeShape& s = *holder.Shape();
    s.SetBevel(bvRaised);
    s.SetColor(clNavy);
    s.SetRoundSize(5);
    s.SetShapeStyle(fosRoundRectangle);
    s.SetTransparent(true);
    s.Shadow()->SetColor(clRed);
    s.Gradient()->SetVisible(true);
    s.Gradient()->SetStartColor(clLime);
    s.Font()->SetColor(clMaroon);
    TBitmap picture;
    picture.SetSize(2, 1);
    // Only pixel (1, 0) is blue, so the check after loading shows the image content round-trips,
    // not just its size.
    picture.Canvas()->SetPixel(1, 0, clBlue);
    s.Picture()->SetGraphic(&picture);
    s.Picture()->SetMode(pbmTile);
    s.Picture()->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
    const std::string text = StreamText(holder);
    for (const char* line :
         {"Shape.Bevel = bvRaised", "Shape.Color = clNavy", "Shape.RoundSize = 5",
          "Shape.ShapeStyle = fosRoundRectangle", "Shape.Transparent = True",
          "Shape.Shadow.Color = clRed", "Shape.Gradient.Visible = True",
          "Shape.Picture.Mode = pbmTile", "Shape.Picture.Data = {", "Shape.Picture.FilterItems"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    TShapeHolder loaded(nullptr);
    ReadText(text, loaded);
    const TTeeShape& l = *loaded.Shape();
    EXPECT_EQ(l.Bevel(), bvRaised);
    EXPECT_EQ(l.Color(), clNavy);
    EXPECT_EQ(l.RoundSize(), 5);
    EXPECT_EQ(l.ShapeStyle(), fosRoundRectangle);
    EXPECT_TRUE(l.Transparent());
    EXPECT_EQ(l.Shadow()->Color(), clRed);
    // HorizSize was never set: 3 is the shape's default shadow size, restored on reading because
    // nothing overrode it.
    EXPECT_EQ(l.Shadow()->HorizSize(), 3);
    // ASSERT stops the test before the pointer is dereferenced if loading created no gradient.
    ASSERT_NE(l.GradientIfAny(), nullptr);
    EXPECT_EQ(l.GradientIfAny()->StartColor(), clLime);
    EXPECT_EQ(l.Font()->Color(), clMaroon);
    ASSERT_NE(l.PictureIfAny(), nullptr);
    EXPECT_EQ(l.PictureIfAny()->Mode(), pbmTile);
    EXPECT_EQ(l.PictureIfAny()->Filters()->Count(), 1);
    auto* bitmap = dynamic_cast<TBitmap*>(l.PictureIfAny()->Graphic());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Canvas()->Pixel(1, 0), clBlue);
}

TEST(TeeShapeStream, OlderShadowPropertiesRead) {
    struct TCase {
        const char* lines;
        TColor colour;
        int size;
    };
    // The colour 255 reads as clRed. A size of -2 gives a common size of 2 because GetCommonSize
    // takes the larger magnitude. A setting that is left out keeps its default, black or 3.
    const TCase cases[] = {
        {"  Shape.ShadowColor = clRed\r\n  Shape.ShadowSize = 5\r\n", clRed, 5},
        {"  Shape.ShadowColor = 255\r\n", clRed, 3},
        {"  Shape.ShadowSize = -2\r\n", clBlack, 2},
    };
    for (const TCase& c : cases) {
        TShapeHolder holder(nullptr);
        // Wraps the property lines in an object header and end so they form a complete text
        // document.
        ReadText(std::string("object Holder: TShapeHolder\r\n") + c.lines + "end\r\n", holder);
        EXPECT_EQ(holder.Shape()->Shadow()->Color(), c.colour) << c.lines;
        EXPECT_EQ(holder.Shape()->Shadow()->GetCommonSize(), c.size) << c.lines;
    }
}

// A descendant with its own kind of shadow, brush and gradient, as the marks are.
class TOwnBrush : public TChartBrush {
    KV_DECLARE_CLASS(TOwnBrush, TChartBrush)
public:
    using TChartBrush::TChartBrush;
};
class TOwnGradient : public TTeeGradient {
    KV_DECLARE_CLASS(TOwnGradient, TTeeGradient)
public:
    using TTeeGradient::TTeeGradient;
};
class TMarksLike : public TTeeShape {
public:
    using TTeeShape::TTeeShape;

protected:
    // Gray and 3 become this shadow's defaults, so they are not written, as the search for
    // "Shadow.Color" below expects.
    void InitShadow(TTeeShadow& Shadow) const override { Shadow.SetDefaults(clGray, 3); }
    TClass BrushClassToCreate() const override { return &TOwnBrush::StaticClass(); }
    TClass GradientClassToCreate() const override { return &TOwnGradient::StaticClass(); }
};

TEST(TeeShapeStream, DescendantsChooseTheirShadowBrushAndGradient) {
    TMarksLike marks;
    EXPECT_EQ(marks.Shadow()->Color(), clGray);
    EXPECT_EQ(marks.Shadow()->GetCommonSize(), 3);
    EXPECT_EQ(marks.Brush()->ClassName(), "TOwnBrush");
    EXPECT_EQ(marks.Gradient()->ClassName(), "TOwnGradient");
    // Grey is the marks' default: nothing of the shadow is written.
    TMemoryStream stream;
    {
        // The writer lives in its own block so it is finished before the stream's bytes are taken.
        TWriter writer(stream);
        // Only the shape's properties go out, with no object header; WriteListEnd closes their
        // list.
        writer.WriteProperties(&marks);
        writer.WriteListEnd();
    }
    const std::string bytes(stream.Memory(), size_t(stream.Size()));
    // The search relies on property names appearing as plain characters in the binary stream.
    EXPECT_EQ(bytes.find("Shadow.Color"), std::string::npos);

    // A shadow set to none stays none; assigning one brings the owner's kind back first.
    marks.SetShadow(nullptr);
    EXPECT_EQ(marks.Shadow(), nullptr);
    TTeeShape plain;
    // Assign first recreates the missing shadow with the owner's kind, then copies the plain
    // shape's black over its gray.
    marks.Assign(&plain);
    ASSERT_NE(marks.Shadow(), nullptr);
    EXPECT_EQ(marks.Shadow()->Color(), clBlack);  // copied from the plain shape
}

// A shape on a panel drawing into a white bitmap.
struct TPictureBench {
    TCustomTeePanel panel{nullptr};
    // The panel is declared first so it exists when the shape is built with it as owner.
    TTeeShape shape{&panel};
    TBitmap image;
    TPictureBench() {
        image.SetSize(60, 50);
        panel.Canvas3D()->BindCanvas(image.Canvas());
        shape.SetColor(clYellow);
        // With the shadow off, the tested pixels show only the fill and frame.
        shape.Shadow()->SetVisible(false);
        shape.Pen()->SetColor(clBlack);
        shape.SetShapeBounds(TRect{10, 10, 50, 30});
    }
    TColor Pixel(int x, int y) { return image.Canvas()->Pixel(x, y); }
};

TEST(TeeShapeDrawPicture, PictureFillsInsteadOfBrushAndFrameStays) {
    for (TChartObjectShapeStyle style : {fosRectangle, fosEllipse}) {
        TPictureBench b;
        b.shape.SetShapeStyle(style);
        // The gradient is on, yet the centre pixel must be red: a picture takes the place of both
        // brush and gradient.
        b.shape.Gradient()->SetVisible(true);
        TBitmap red;
        red.SetSize(4, 4);
        red.Canvas()->Brush()->SetColor(clRed);
        red.Canvas()->FillRect(TRect{0, 0, 4, 4});
        b.shape.Picture()->SetGraphic(&red);
        b.shape.Draw();
        EXPECT_EQ(b.Pixel(30, 20), clRed) << style;
        if (style == fosRectangle) {
            EXPECT_EQ(b.Pixel(10, 20), clBlack);  // the frame
        } else {
            // (11, 11) lies inside the bounds but outside the ellipse, so it stays the bitmap's
            // white.
            EXPECT_EQ(b.Pixel(11, 11), clWhite);  // outside the ellipse the picture is cut
        }
    }
}

// A panel that draws one shape over its white background.
class TShapePanel : public TCustomTeePanel {
public:
    using TCustomTeePanel::TCustomTeePanel;
    TTeeShape Shape{this};

protected:
    void InternalDraw(const TRect&) override {
        // Every render draws the shape into the same fixed box.
        Shape.DrawOnPanel(this, TRect{10, 10, 50, 30}, 0, 0);
    }
};

TEST(TeeShapeDrawPicture, FiltersWithoutPictureWorkOnWhatShowsThrough) {
    TShapePanel panel(nullptr);
    panel.Shape.SetColor(clWhite);
    panel.Shape.Shadow()->SetVisible(false);
    panel.Shape.SetTransparency(50);
    auto image = panel.RenderRectToBitmap(clBlack, TRect{0, 0, 60, 50}, pf32bit);
    // Half of the black background over the white box.
    EXPECT_NEAR(GetRValue(image->Canvas()->Pixel(30, 20)), 128, 2);
    // No graphic is set, so the filter works on the black background seen through the box.
    // Inverted to white and mixed with the white box, the centre turns fully white, while (5, 5)
    // outside the box stays black.
    panel.Shape.Picture()->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
    image = panel.RenderRectToBitmap(clBlack, TRect{0, 0, 60, 50}, pf32bit);
    // The background under the box is inverted before it is mixed back: all white.
    EXPECT_EQ(image->Canvas()->Pixel(30, 20), clWhite);
    EXPECT_EQ(image->Canvas()->Pixel(5, 5), clBlack);
}

}  // namespace

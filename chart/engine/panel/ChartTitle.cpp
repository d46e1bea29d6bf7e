#include "chart/engine/panel/ChartTitle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ShapeCovers.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/BeyondHalfAnInt.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/SaturatedInt.h"

TChartTitle::TChartTitle(TCustomTeePanel* panel)
    : TTeeCustomShapePosition(panel), FText(std::make_unique<TStringList>()) {
    FText->OnChange = [this](TStrings*) {
        if (TCustomTeePanel* p = ParentChart()) p->SettingChanged(nullptr);
    };
    SetDefaultTransparent(true);
    Font()->SetDefaultColor(clBlue);
}

TChartTitle::~TChartTitle() = default;

TChartFootTitle::TChartFootTitle(TCustomTeePanel* panel) : TChartTitle(panel) {
    FTextOnTop = false;
    Font()->SetDefaultColor(clRed);
    Font()->SetDefaultStyle(TFontStyles{fsItalic});
}

void TChartTitle::SetAdjustFrame(bool value) {
    if (TCustomTeePanel* p = ParentChart())
        p->SetBooleanValue(FAdjustFrame, value);
    else
        FAdjustFrame = value;
}

void TChartTitle::SetAlignment(TAlignment value) {
    if (AssignIfChanged(FAlignment, value)) Repaint();
}

void TChartTitle::SetVertMargin(int value) {
    if (AssignIfChanged(FVertMargin, value)) Repaint();
}

void TChartTitle::SetText(const TStrings* value) {
    FText->Assign(*value);
    Repaint();
}

void TChartTitle::SetCaption(const std::string& text) {
    FText->BeginUpdate();
    FText->Clear();
    if (!text.empty()) FText->Add(text);
    FText->EndUpdate();
}

bool TChartTitle::ContainsPoint(int x, int y) const {
    // The box is painted from its Left and Top up to, not on, its Right and Bottom, its round
    // corners cut off: there what lies under it shows (a series, when the title is placed by hand
    // over the plot).
    return Visible() && FigureCovers(*this, ShapeBounds(), TPoint{x, y});
}

int TChartTitle::FrameWidth() const {
    if (Bevel() != bvNone) return BevelWidth();
    // A frame pen of the automatic colour is not drawn, so it takes no room. A see-through
    // title's frame keeps its room although it is not drawn: titles are see-through with a
    // visible frame by default, and every chart with a title is laid out with it.
    const TChartPen* pen = Pen();
    return pen->Visible() && pen->Color() != clDefault ? pen->Width() : 0;
}

void TChartTitle::DrawTitle() {
    TCustomTeePanel* panel = ParentChart();
    const int lines = FText->Count();
    if (!panel || !Visible() || lines == 0) return;
    TCanvas3D& canvas = *panel->Canvas3D();
    const int fw = FrameWidth();
    const bool custom = CustomPosition();
    const bool laidOut = !custom;
    // A place of its own is in pixels from the corner of the picture being drawn.
    PlaceAtDrawingCorner();
    TRect r = ShapeBounds();
    // A shadow the look casts toward the panel's edge keeps its room there, and one cast toward
    // the plot keeps the plot off it (below): the box and its shadow are both seen whole. At the
    // edge the box moves in by the shadow's size, and further where the shadow, blurred, would
    // still reach past the panel's face (the margin beyond the chart counts toward its room).
    const TShapeDrawnParts drawn = DrawnPartsOf(*this);
    const int shadowY = drawn.Shadow ? Shadow()->VertSize() : 0;
    const TShadowReach reach = ShadowReachOf(*this);
    const TRect face = panel->FaceRect();
    const int towardPlot = std::max(0, FTextOnTop ? shadowY : -shadowY);
    if (laidOut) {
        r = panel->ChartRect();
        // The box's top is the chart's top, its bottom the chart's bottom less the frame.
        const int64_t size = std::abs(int64_t(shadowY));
        const int64_t towardEdge =
            FTextOnTop
                ? std::max({int64_t(0), shadowY < 0 ? size : 0,
                            reach.Top > 0 ? int64_t(face.Top) + reach.Top - r.Top : 0})
                : std::max({int64_t(0), shadowY > 0 ? size : 0,
                            reach.Bottom > 0
                                ? int64_t(r.Bottom) + fw + reach.Bottom - (int64_t(face.Bottom) - 1)
                                : 0});
        if (FTextOnTop)
            r.Top = SaturatedInt(int64_t(r.Top) + fw + towardEdge);
        else
            r.Bottom = SaturatedInt(int64_t(r.Bottom) - towardEdge);
    }
    canvas.UseFont(Font());
    canvas.SetTextAlignment(TA_LEFT);
    const int lh = canvas.MeasureLineHeight();
    // A place of its own may lie anywhere an int does (a file, the editor's arrows): the box is
    // summed wide and stops at the int's ends, never wrapping round, so that Left and Top stay
    // what is stored. Top titles (and custom ones) grow down from their top, foot titles up from
    // their bottom. Markup takes the height of what it shows: a break or a heading is a line of
    // its own, and stored lines it joins take none; showing nothing, it keeps a plain one's room.
    // Markup may fill its box to the foot (a picture), where words leave their cell's foot blank:
    // a face filled a row short of the box then takes a row more to hold it.
    const int shown =
        TextFormat() == ttfHtml ? MeasureMarkupOrPlainBlock(canvas, FText->Text()).cy : 0;
    const int64_t height =
        shown > 0 ? int64_t(shown) + (FaceFilledShort(*this) ? 1 : 0) : int64_t(lines) * lh;
    if (FTextOnTop || custom)
        r.Bottom = SaturatedInt(r.Top + height);
    else
        r.Top = SaturatedInt(r.Bottom - height);
    if (laidOut) r = TRect{r.Left - fw, r.Top - fw, r.Right + fw, r.Bottom + fw};
    const int xm = canvas.MeasureTextWidth("W");
    int widest = 0;
    if ((FAdjustFrame || custom) && TextFormat() == ttfHtml)
        widest = MeasureMarkupOrPlainBlock(canvas, FText->Text()).cx;  // the tags take no room
    else if (FAdjustFrame || custom)
        for (int i = 0; i < lines; ++i)
            widest = std::max(widest, canvas.MeasureTextWidth(FText->Strings(i)));
    const int64_t t = int64_t(widest) + xm + fw;
    // A custom title stands at its Left and Top, the place stored and edited; its right edge is
    // neither. Framed to its text, the box ends where the text does: else a right-aligned one
    // would snap back to where it was drawn last. Not framed, it reaches the chart's right edge
    // as when laid out, so that the stored place alone draws it where it drew (a box kept from
    // the last drawing is none in a chart just read), and it always holds its text.
    int64_t left = r.Left;
    int64_t right = r.Right;
    if (custom)
        right = FAdjustFrame ? left + t
                             : std::max<int64_t>(int64_t(panel->ChartRect().Right) + fw, left + t);
    if (FAdjustFrame) {
        // Placed by its own Left, a centred title's box is not centred again: the halves rounded
        // toward zero would move a place left of the corner by a pixel at each drawing.
        if (FAlignment == taLeftJustify) {
            right = left + t;
        } else if (FAlignment == taRightJustify) {
            left = right - t;
        } else if (!custom) {
            const int64_t c = (left + right) / 2;
            const int64_t h = t / 2;
            left = c - h;
            right = c + h;
        } else {
            right = left + t / 2 * 2;
        }
    }
    if (laidOut) {
        // A shadow cast sideways stays on the panel's face too: a box framed to its text moves
        // in, one spanning the chart gives up the width. Only as far as needed: a title at the
        // chart's side has the margin beyond it.
        const bool framed = FAdjustFrame;
        const int64_t pastLeft = int64_t(face.Left) + reach.Left - left;
        if (reach.Left > 0 && pastLeft > 0) {
            left += pastLeft;
            if (framed) right += pastLeft;
        }
        const int64_t pastRight = right + reach.Right - (int64_t(face.Right) - 1);
        if (reach.Right > 0 && pastRight > 0) {
            right -= pastRight;
            if (framed) left -= pastRight;
        }
    }
    r.Left = SaturatedInt(left);
    r.Right = SaturatedInt(right);
    SetShapeBounds(r);
    // A place of its own that far out is off every picture, and the sums that draw the box
    // (its shadow, bevel and frame) would wrap round from there across the chart.
    if (custom && BeyondHalfAnInt(r)) return;
    Draw();
    DrawLines(lh, xm, fw);
    if (custom) return;

    // Only a shadow the look casts keeps the plot off (none under a clear brush).
    const int gap = FVertMargin + fw + towardPlot;
    TRect chart = panel->ChartRect();
    if (FTextOnTop)
        chart.Top = r.Bottom + gap;
    else
        chart.Bottom = SaturatedInt(int64_t(r.Bottom) - gap - height);
    panel->SetChartRect(chart);
    panel->RecomputeChartSize();
}

void TChartTitle::DrawLines(int lh, int xm, int fw) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const TRect& r = ShapeBounds();
    const int lines = FText->Count();
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.UseFont(Font());
    // Summed wide, as the box is: a title placed near an int's end is drawn off the picture.
    const int64_t left = int64_t(r.Left) + xm / 2;
    if (TextFormat() == ttfHtml) {
        // Walked whole, as a tag may reach across lines; the renderer ends or centres each of
        // its lines at the anchor, as the plain lines below are placed. The box is as tall as
        // what it shows, so a foot starts at its top too.
        const int64_t y = int64_t(r.Top) + fw;
        int64_t x = left;
        if (FAlignment == taRightJustify) {
            x = int64_t(r.Right) - xm / 2;
            canvas.SetTextAlignment(TA_RIGHT);
        } else if (FAlignment == taCenter) {
            x = (int64_t(r.Left) + r.Right) / 2;
            canvas.SetTextAlignment(TA_CENTER);
        }
        canvas.DrawTextOrMarkup(SaturatedInt(x), SaturatedInt(y), true, FText->Text());
        canvas.SetTextAlignment(TA_LEFT);
        return;
    }
    for (int i = 0; i < lines; ++i) {
        const std::string& line = FText->Strings(i);
        const int64_t y = FTextOnTop ? int64_t(r.Top) + fw + int64_t(i) * lh
                                     : int64_t(r.Bottom) - lh - fw - int64_t(lines - 1 - i) * lh;
        int64_t x = left;
        if (FAlignment == taRightJustify)
            x = int64_t(r.Right) - canvas.MeasureTextWidth(line) - xm / 2;
        else if (FAlignment == taCenter)
            x = (int64_t(r.Left) + r.Right) / 2 - canvas.MeasureTextWidth(line) / 2;
        canvas.DrawTextAt(SaturatedInt(x), SaturatedInt(y), line);
    }
}

void TChartTitle::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TChartTitle*>(source)) {
        FAdjustFrame = other->FAdjustFrame;
        FAlignment = other->FAlignment;
        FText->Assign(*other->FText);
        FVertMargin = other->FVertMargin;
    }
    TTeeCustomShapePosition::Assign(source);
}

void TChartTitle::Publish(TPublisher<TChartTitle>& p) {
    using T = TChartTitle;
    p.Boolean("AdjustFrame", &T::AdjustFrame, &T::SetAdjustFrame).Default(true);
    p.Enumeration("Alignment", AlignmentNames(), &T::Alignment, &T::SetAlignment).Default(taCenter);
    p.Enumeration("Bevel", BevelCutNames(), &T::Bevel, &T::SetBevel).Default(bvNone);
    p.Integer("BevelWidth", &T::BevelWidth, &T::SetBevelWidth).Default(2);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Color("Color", &T::Color, &T::SetColor).Default(clWhite);
    p.Boolean("CustomPosition", &T::CustomPosition, &T::SetCustomPosition)
        .Stored(&T::IsCustomPositionStored);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Object("Frame", &T::Frame, &T::SetFrame);
    p.Object("Gradient", &T::Gradient, &T::SetGradient).Stored([](const T& t) {
        return t.GradientIfAny() != nullptr;
    });
    p.Integer("Left", &T::Left, &T::SetLeft).Stored([](const T& t) { return t.CustomPosition(); });
    p.Object("Picture", &T::Picture, &T::SetPicture).Stored([](const T& t) {
        return t.PictureIfAny() != nullptr;
    });
    p.Object("Shadow", &T::Shadow, &T::SetShadow);
    p.Enumeration("ShapeStyle", ShapeStyleNames(), &T::ShapeStyle, &T::SetShapeStyle)
        .Default(fosRectangle);
    p.Strings("Text", &T::Text);
    p.Enumeration("TextFormat", TextFormatNames(), &T::TextFormat, &T::SetTextFormat)
        .Default(ttfNormal);
    p.Integer("Top", &T::Top, &T::SetTop).Stored([](const T& t) { return t.CustomPosition(); });
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency).Default(0);
    p.Boolean("Transparent", &T::Transparent, &T::SetTransparent).Stored([](const T& t) {
        return t.IsTransparentStored();
    });
    p.Integer("VertMargin", &T::VertMargin, &T::SetVertMargin).Default(5);
    p.Boolean("Visible", &T::Visible, &T::SetVisible).Default(true);
}

/*
 * Draws the tag cloud and answers questions about where its words were drawn. DrawAllValues paints
 * the background and frame, then lets FlowTagCloud place the shown words, recording their
 * rectangles, their screen boxes, which ones were drawn and the clip. PointXPixel, PointYPixel,
 * ValueIndexAt and DrawMark read only that record, so before the first drawing they return 0, -1
 * or draw no mark. Assign and Publish carry the font, filter, gradient, separation and palette
 * settings.
 */
#include "chart/series/text/TagCloudSeries.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/PaletteSeriesPublish.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/kernels/TagCloudLayout.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StrUtils.h"

TTagCloudSeries::TTagCloudSeries(TComponent* owner)
    : TCustom3DPaletteSeries(owner),
      FFont(std::make_unique<TTeeFont>(StyleChangedEvent())),
      FGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())) {
    FFont->SetSize(32);
    // No fill and no pen: DrawAllValues then draws no frame round the cloud unless one of them is
    // turned on.
    Brush()->SetStyle(bsClear);
    Pen()->SetVisible(false);
    // The second colour family of the library's palettes ends the colour range.
    if (const std::span<const TColor> opera = PaletteColors(13); !opera.empty())
        SetEndColor(opera[0]);
}
TTagCloudSeries::~TTagCloudSeries() = default;

// The value's settings are copied into the series' own font; the series keeps its object.
void TTagCloudSeries::SetFont(const TTeeFont* value) { FFont->Assign(value); }
void TTagCloudSeries::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }

int TTagCloudSeries::AddTag(const std::string& text, double value) {
    // X and Z are 0 and the value becomes Y. clDefault leaves the colour to the palette, which
    // colours by value.
    return AddXYZPoint(0, value, 0, text, clDefault);
}

void TTagCloudSeries::SortByValue(TChartListOrder order) {
    // The order is set before sorting, since Sort follows the list's order.
    YValues().SetOrder(order);
    YValues().Sort();
    Repaint();
}

bool TTagCloudSeries::Shown(int index) const {
    // An empty filter shows every word; otherwise both strings are upper-cased, so filter "ar"
    // shows "Bar" because "BAR" contains "AR".
    return FFilter.empty() ||
           UpperCase(Labels().Label(index)).find(UpperCase(FFilter)) != std::string::npos;
}

int TTagCloudSeries::TagFontSizeOf(int index) {
    // The size comes from the point's Y value placed between the smallest and largest Y of all
    // points.
    return TagFontSize(FFont->Size(), YValues()[index], YValues().Minimum(), YValues().Maximum());
}

void TTagCloudSeries::PrepareTagFont(TCanvas3D& canvas, int index, bool drawing) {
    // Without a handler the canvas keeps the font that DrawAllValues set, and only its size and
    // colour change per word.
    if (OnDrawTag) canvas.UseFont(FFont.get());
    canvas.Font()->SetSize(TagFontSizeOf(index));
    // Only drawing takes the palette colour; measuring needs no colour.
    if (drawing) canvas.Font()->SetColor(ValueColor(index));
    if (OnDrawTag) OnDrawTag(*this, index);
}

void TTagCloudSeries::DrawAllValues() {
    TCustom3DPaletteSeries::DrawAllValues();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TRect area = FParentChart->ChartRect();
    const bool clipped = FParentChart->ClipPoints();
    // The clip state is kept so that ValueIndexAt can refuse clicks outside the clipped area.
    if (clipped) canvas.ClipToRectangle(area);
    FClipped = clipped;
    FClipRect = area;
    if (FGradient->Visible()) FGradient->DrawInRect(canvas, area);
    canvas.UsePen(Pen());
    // The frame is drawn when a pen or fill is set. A visible gradient keeps the fill clear so
    // that it is not covered.
    if (Pen()->Visible() || Brush()->Style() != bsClear) {
        if (Brush()->Style() == bsClear || FGradient->Visible())
            canvas.Brush()->SetStyle(bsClear);
        else
            canvas.UseBrush(Brush());
        canvas.DrawRectangle(area.Left, area.Top, area.Right, area.Bottom);
    }
    // The words are written on a transparent background, over the gradient or fill.
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.UseFont(FFont.get());
    const bool is3D = FParentChart->View3D();
    TTagCloudFlow flow;
    flow.Area = area;
    // In floating point, and held to 0 .. the largest pixel size: a separation as large as a
    // file holds overflowed the product, and a negative one (the form stops at 0) let a row take
    // every word, each further to the left, until the positions wrapped round.
    flow.Gap =
        std::clamp(RoundToInt(double(FTagSeparation) * 5 * canvas.MeasureTextWidth("W") * 0.01), 0,
                   AxisPixelLimit);
    flow.TopBased = canvas.GetTextAlignment() < 8;
    flow.Shown = [this](int i) { return Shown(i); };
    flow.Measure = [&](int i, bool drawing) {
        PrepareTagFont(canvas, i, drawing);
        return TTagExtent{canvas.MeasureTextWidth(Labels().Label(i)),
                          canvas.MeasureTextHeight(Labels().Label(i))};
    };
    // Both lists are reset to Count() entries at each drawing, so a word not drawn this time keeps
    // an empty box and false rather than last time's values.
    FShownRects.assign(size_t(Count()), TRect{});
    FDrawn.assign(size_t(Count()), false);
    flow.Draw = [&](int i, const TRect& r) {
        FDrawn[size_t(i)] = true;
        const std::string& label = Labels().Label(i);
        if (is3D) {
            // In 3-D the screen box is the text box at z 0, not the flat rectangle from the flow.
            FShownRects[size_t(i)] = canvas.TextBoxAtZ(r.Left, r.Top, 0, label);
            canvas.DrawTextAtZ(r.Left, r.Top, 0, label);
        } else {
            FShownRects[size_t(i)] = r;
            canvas.DrawTextAt(r.Left, r.Top, label);
        }
    };
    // FlowTagCloud fills FRects. Its end index is held to the last point, so LastInView never
    // passes Count() - 1.
    const int end = FlowTagCloud(Count(), flow, FRects);
    FirstInView = 0;
    LastInView = std::min(end, Count() - 1);
    // The clip is removed so that later drawing on the canvas is not confined to the chart
    // rectangle.
    if (clipped) canvas.RemoveClipping();
}

int TTagCloudSeries::PointXPixel(int index) const {
    // The cast to size_t makes a negative index huge, so it and any index past the last drawing
    // give 0.
    if (size_t(index) >= FRects.size()) return 0;
    return (FRects[size_t(index)].Left + FRects[size_t(index)].Right) / 2;
}

int TTagCloudSeries::PointYPixel(int index) const {
    if (size_t(index) >= FRects.size()) return 0;
    return (FRects[size_t(index)].Top + FRects[size_t(index)].Bottom) / 2;
}

int TTagCloudSeries::ValueIndexAt(int x, int y) {
    // A word cut off at the plot's edge shows only within it: its hidden part takes no click
    // (the pixels the clip keeps).
    if (FClipped &&
        (x < FClipRect.Left || x >= FClipRect.Right || y < FClipRect.Top || y >= FClipRect.Bottom))
        return -1;
    // Words drawn later cover those before them where they overlap (in a turned view many do):
    // the one on top takes the click.
    for (size_t i = FShownRects.size(); i-- > 0;)
        if (FShownRects[i].Contains(x, y)) return int(i);
    // No word's screen box holds the point.
    return -1;
}

void TTagCloudSeries::DrawMark(int valueIndex, const std::string& text,
                               TSeriesMarkPosition& position) {
    // Only a word marked in FDrawn by the last drawing gets a mark; any other index is skipped.
    if (valueIndex >= 0 && size_t(valueIndex) < FDrawn.size() && FDrawn[size_t(valueIndex)])
        TCustom3DPaletteSeries::DrawMark(valueIndex, text, position);
}

void TTagCloudSeries::PrepareLegendCanvas(int valueIndex, TColor& backColor, TBrushStyle& style) {
    TCustom3DPaletteSeries::PrepareLegendCanvas(valueIndex, backColor, style);
    // The legend's swatch is always solid, even though the series brush starts clear.
    style = bsSolid;
}

void TTagCloudSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    const int types = SeriesTypeList().Count();
    for (int i = 0; i < numValues; ++i) {
        std::string text;
        if (types > 0) {
            // Each word is the description text of a random registered series type; with no types
            // the word stays empty.
            const TTeeSeriesType* type = SeriesTypeList().GetItem(RandomBelow(types));
            if (type->DescriptionText) text = *type->DescriptionText;
        }
        // Carriage returns become spaces so that each word stays on one line.
        std::replace(text.begin(), text.end(), '\r', ' ');
        // The value is one of 1000 steps of StepX above MinY.
        AddTag(text, RandomBelow(1000) * b.StepX + b.MinY);
    }
    SortByLabels(loAscending);
}

void TTagCloudSeries::Apply3DFromGallery(bool enabled) {
    TCustom3DPaletteSeries::Apply3DFromGallery(enabled);
    // Whatever the gallery asks for, the chart is then set back to a flat view.
    if (FParentChart) FParentChart->SetView3D(false);
}

void TTagCloudSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTagCloudSeries*>(source)) {
        // The tag cloud's own fields are copied before the base class copies the rest; a source of
        // another type goes only to the base.
        FFont->Assign(other->FFont.get());
        FFilter = other->FFilter;
        FGradient->Assign(other->FGradient.get());
        FTagSeparation = other->FTagSeparation;
    }
    TCustom3DPaletteSeries::Assign(source);
}

void TTagCloudSeries::Publish(TPublisher<TTagCloudSeries>& p) {
    using S = TTagCloudSeries;
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.String("Filter", &S::Filter, &S::SetFilter).Default(std::string());
    p.Object("Font", &S::Font, &S::SetFont);
    p.Object("Gradient", &S::Gradient, &S::SetGradient);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Integer("TagSeparation", &S::TagSeparation, &S::SetTagSeparation).Default(5);
    // The words' colours come from these: without them a cloud reads back coloured otherwise.
    PublishPaletteSettings(p);
    // The same colour the constructor sets, so an unchanged end colour is not written.
    if (const std::span<const TColor> opera = PaletteColors(13); !opera.empty())
        p.Inherited("EndColor").Default(opera[0]);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "Style", bsClear);
}

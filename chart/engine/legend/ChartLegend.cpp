#include "chart/engine/legend/ChartLegend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/GradientColorsScope.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeUnitsNames.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/SaturatedInt.h"
#include "platform/rtl/StringList.h"

const TEnumInfo& LegendAlignmentNames() {
    static const TEnumInfo names{"laLeft", "laRight", "laTop", "laBottom"};
    return names;
}
const TEnumInfo& CheckBoxesStyleNames() {
    static const TEnumInfo names{"cbsCheck", "cbsRadio"};
    return names;
}
const TEnumInfo& LegendStyleNames() {
    static const TEnumInfo names{"lsAuto", "lsSeries", "lsValues", "lsLastValues",
                                 "lsSeriesGroups"};
    return names;
}
const TEnumInfo& LegendTextStyleNames() {
    static const TEnumInfo names{
        "ltsPlain",  "ltsLeftValue", "ltsRightValue", "ltsLeftPercent", "ltsRightPercent",
        "ltsXValue", "ltsValue",     "ltsPercent",    "ltsXAndValue",   "ltsXAndPercent"};
    return names;
}
const TEnumInfo& LegendSymbolPositionNames() {
    static const TEnumInfo names{"spLeft", "spRight"};
    return names;
}
const TEnumInfo& LegendSymbolSizeNames() {
    static const TEnumInfo names{"lcsPercent", "lcsPixels"};
    return names;
}

// --- Symbol.

TLegendSymbol::TLegendSymbol(TCustomTeePanel* panel, std::function<int()> itemHeight)
    : FGradient(std::make_unique<TTeeGradient>([this](TObject*) { Repaint(); })),
      FPen(std::make_unique<TChartPen>([this](TObject*) { Repaint(); })),
      FShadow(std::make_unique<TTeeShadow>([this](TObject*) { Repaint(); })),
      FItemHeight(std::move(itemHeight)),
      FPanel(panel) {
    FShadow->SetDefaults(clBlack, UsualShadow);
}

TLegendSymbol::~TLegendSymbol() = default;

void TLegendSymbol::Repaint() {
    if (FPanel) FPanel->Invalidate();
}

void TLegendSymbol::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }
void TLegendSymbol::SetPen(const TChartPen* value) { FPen->Assign(value); }
void TLegendSymbol::SetShadow(const TTeeShadow* value) { FShadow->Assign(value); }

void TLegendSymbol::SetWidth(int value) {
    // Pixels, or percent of the legend's width: either way within the pixels an axis maps to.
    value = std::clamp(value, 0, AxisPixelLimit);
    if (FPanel)
        FPanel->SetIntegerValue(FWidth, value);
    else
        FWidth = value;
}

int TLegendSymbol::WidthInPixels(int legendWidth) const {
    if (!FVisible) return 0;
    if (FSquared) return (FItemHeight ? FItemHeight() : 0) - 5;
    if (FWidthUnits == lcsPixels) return FWidth;
    // The default rounding mode rounds halves to even.
    return int(std::min(std::nearbyint(legendWidth * FWidth * 0.01), double(AxisPixelLimit)));
}

void TLegendSymbol::DrawSymbol(TColor color, const TRect& rect) const {
    TCanvas3D* canvas = FPanel ? FPanel->Canvas3D() : nullptr;
    if (!canvas) return;
    if (FShadow->Visible() && (FShadow->HorizSize() != 0 || FShadow->VertSize() != 0)) {
        const TColor brushColor = canvas->Brush()->Color();
        const TBrushStyle brushStyle = canvas->Brush()->Style();
        FShadow->DrawRectShadow(*canvas, rect);
        canvas->Brush()->SetColor(brushColor);
        canvas->Brush()->SetStyle(brushStyle);
    }
    if (!FDefaultPen) canvas->UsePen(FPen.get());
    if (FGradient->Visible()) {
        const TGradientColorsScope keep(*FGradient);  // the item's colour for this symbol only
        FGradient->SetEndColor(color);
        FGradient->DrawInRect(*canvas, rect);
        canvas->Brush()->SetStyle(bsClear);
    } else {
        canvas->Brush()->SetColor(color);
    }
    TRect r = rect;
    if (canvas->Pen()->Style() == psClear) {
        if (canvas->Brush()->Style() == bsClear) return;
        ++r.Right;
        ++r.Bottom;
    }
    canvas->DrawRectangleFromRect(r);
}

void TLegendSymbol::Assign(const TPersistent* source) {
    if (auto* s = dynamic_cast<const TLegendSymbol*>(source)) {
        FContinuous = s->FContinuous;
        FDefaultPen = s->FDefaultPen;
        FGradient->Assign(s->FGradient.get());
        FPen->Assign(s->FPen.get());
        FPosition = s->FPosition;
        FShadow->Assign(s->FShadow.get());
        FSquared = s->FSquared;
        FWidth = s->FWidth;
        FWidthUnits = s->FWidthUnits;
        FVisible = s->FVisible;
        return;
    }
    TPersistent::Assign(source);
}

void TLegendSymbol::Publish(TPublisher<TLegendSymbol>& p) {
    using T = TLegendSymbol;
    p.Boolean("Continuous", &T::Continuous, &T::SetContinuous).Default(false);
    p.Boolean("DefaultPen", &T::DefaultPen, &T::SetDefaultPen).Default(true);
    p.Object("Gradient", &T::Gradient, &T::SetGradient);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Enumeration("Position", LegendSymbolPositionNames(), &T::Position, &T::SetPosition)
        .Default(spLeft);
    p.Object("Shadow", &T::Shadow, &T::SetShadow);
    p.Boolean("Squared", &T::Squared, &T::SetSquared).Default(false);
    p.Boolean("Visible", &T::Visible, &T::SetVisible).Default(true);
    p.Integer("Width", &T::Width, &T::SetWidth).Default(20);
    p.Enumeration("WidthUnits", LegendSymbolSizeNames(), &T::WidthUnits, &T::SetWidthUnits)
        .Default(lcsPercent);
}

// --- Items.

void TLegendItem::SetCustomText(std::string& field, const std::string& value) {
    if (field == value) return;
    field = value;
    if (!FLegend) return;
    FLegend->Items().Custom = true;
    FLegend->Repaint();
}

TLegendItem& TLegendItems::GetItem(int index) {
    if (index >= Count()) FItems.resize(size_t(index) + 1);
    if (!FItems[size_t(index)]) FItems[size_t(index)] = std::make_unique<TLegendItem>(FLegend);
    return *FItems[size_t(index)];
}

TLegendItem* TLegendItems::Find(int index) const {
    return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

void TLegendItems::Clear() {
    FItems.clear();
    if (FLegend) FLegend->Repaint();
}

// --- Title.

TLegendTitle::TLegendTitle(TCustomTeePanel* panel)
    : TTeeShape(panel), FText(std::make_unique<TStringList>()) {
    SetParentChart(panel);
    SetDefaultTransparent(true);
    Font()->SetDefaultStyle({fsBold});
    FText->OnChange = [this](TStrings*) { Repaint(); };
}

TLegendTitle::~TLegendTitle() = default;

void TLegendTitle::InitShadow(TTeeShadow& shadow) const { shadow.SetDefaults(clSilver, 2); }

void TLegendTitle::SetText(const TStringList* value) {
    if (value) FText->Assign(*value);
}
std::string TLegendTitle::Caption() const { return FText->Text(); }
void TLegendTitle::SetCaption(const std::string& value) { FText->SetText(value); }

void TLegendTitle::SetTextAlignment(TAlignment value) {
    if (FTextAlignment == value) return;
    FTextAlignment = value;
    Repaint();
}

int TLegendTitle::VisibleShadowHeight() const {
    // Only a shadow the look casts (none under a see-through box nor a clear brush) takes room.
    return DrawnPartsOf(*this).Shadow ? std::abs(Shadow()->VertSize()) : 0;
}

int TLegendTitle::CalcHeight(TTeeCanvas& canvas) const {
    canvas.UseFont(Font());
    // Markup takes the height of what it shows: a break or a heading is a line of its own;
    // showing nothing, it keeps a plain one's room.
    const int shown =
        TextFormat() == ttfHtml ? MeasureMarkupOrPlainBlock(canvas, FText->Text()).cy : 0;
    int height = shown > 0 ? shown : FText->Count() * canvas.MeasureLineHeight();
    if (const TShapeDrawnParts drawn = DrawnPartsOf(*this); drawn.Box)
        height += 2 + 2 * drawn.PenWidth;
    return height;
}

int TLegendTitle::TotalWidth(TTeeCanvas& canvas) const {
    canvas.UseFont(Font());
    int widest = 0;
    if (TextFormat() == ttfHtml)
        widest = MeasureMarkupOrPlainBlock(canvas, FText->Text()).cx;  // the tags take no room
    else
        for (int i = 0; i < FText->Count(); ++i)
            widest = std::max(widest, canvas.MeasureTextWidth(FText->Strings(i)));
    int width = widest + canvas.MeasureTextWidth("W");
    const TShapeDrawnParts drawn = DrawnPartsOf(*this);
    width += 2 * drawn.PenWidth;
    if (drawn.Shadow) width += Shadow()->HorizSize();
    return width;
}

void TLegendTitle::PlaceIn(const TRect& legendRect, int height) {
    TRect r{legendRect.Left + 2, legendRect.Top + 2, legendRect.Right - 2, 0};
    if (DrawnPartsOf(*this).Shadow) {
        const TTeeShadow* shadow = Shadow();
        if (shadow->HorizSize() >= 1)
            r.Right -= shadow->HorizSize();
        else
            r.Left -= shadow->HorizSize();
        if (shadow->VertSize() < 0) r.Top -= shadow->VertSize();
    }
    r.Bottom = r.Top + height;
    SetShapeBounds(r);
}

void TLegendTitle::DrawText(TTeeCanvas& canvas) const {
    canvas.UseFont(Font());
    canvas.SetTextAlignment(TA_LEFT);
    canvas.SetBackgroundMode(TRANSPARENT);
    const TRect& r = ShapeBounds();
    const int margin = canvas.MeasureTextWidth("W");
    if (TextFormat() == ttfHtml) {
        // Walked whole, as a tag may reach across lines; the renderer ends or centres each of
        // its lines at the anchor, as the plain lines below are placed.
        int x = r.Left + margin / 2;
        if (FTextAlignment == taRightJustify) {
            x = r.Right - margin / 2;
            canvas.SetTextAlignment(TA_RIGHT);
        } else if (FTextAlignment == taCenter) {
            x = (r.Left + r.Right) / 2;
            canvas.SetTextAlignment(TA_CENTER);
        }
        canvas.DrawTextOrMarkup(x, r.Top + 1, true, FText->Text());
        canvas.SetTextAlignment(TA_LEFT);
        return;
    }
    const int lineHeight = canvas.MeasureLineHeight();
    for (int line = 0; line < FText->Count(); ++line) {
        const std::string& text = FText->Strings(line);
        const int width = canvas.MeasureTextWidth(text);
        int x = r.Left + margin / 2;
        if (FTextAlignment == taRightJustify)
            x = r.Right - width - margin / 2;
        else if (FTextAlignment == taCenter)
            x = (r.Left + r.Right) / 2 - width / 2;
        canvas.DrawTextAt(x, r.Top + 1 + line * lineHeight, text);
    }
}

void TLegendTitle::Assign(const TPersistent* source) {
    if (auto* s = dynamic_cast<const TLegendTitle*>(source)) {
        FText->Assign(*s->FText);
        FTextAlignment = s->FTextAlignment;
    }
    TTeeShape::Assign(source);
}

void TLegendTitle::Publish(TPublisher<TLegendTitle>& p) {
    using T = TLegendTitle;
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Object("Frame", &T::Pen, &T::SetPen);
    p.Strings("Text", [](const T& t) -> TStrings* { return &t.Text(); });
    p.Enumeration("TextAlignment", AlignmentNames(), &T::TextAlignment, &T::SetTextAlignment)
        .Default(taLeftJustify);
    p.Enumeration("TextFormat", TextFormatNames(), &T::TextFormat, &T::SetTextFormat)
        .Default(ttfNormal);
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency).Default(0);
}

// --- Legend settings.

namespace {

// The watch of each legend bound to a series. Kept beside the legends rather than in them, so
// that the legend's declaration, which nearly every chart file reads, stays as it is. Legends,
// like the charts that hold them, live on the user-interface thread.
// Never freed: a legend freed during the program's exit may still look here.
std::unordered_map<const TCustomChartLegend*, std::unique_ptr<TComponentWatch>>& SeriesWatches() {
    static auto* watches =
        new std::unordered_map<const TCustomChartLegend*, std::unique_ptr<TComponentWatch>>;
    return *watches;
}

}  // namespace

TCustomChartLegend::TCustomChartLegend(TCustomAxisPanel* panel, ILegendChart* chart)
    : TTeeCustomShapePosition(panel),
      FChart(panel),
      FChartHooks(chart),
      FDividingLines(std::make_unique<TChartHiddenPen>([this](TObject*) { Repaint(); })),
      FSymbol(std::make_unique<TLegendSymbol>(panel, [this] { return ItemContentHeight(); })),
      FTitle(std::make_unique<TLegendTitle>(panel)) {
    SetParentChart(panel);
}

TCustomChartLegend::~TCustomChartLegend() { SeriesWatches().erase(this); }

TClass TCustomChartLegend::GradientClassToCreate() const {
    return &TChartLegendGradient::StaticClass();
}

void TCustomChartLegend::SetCheckBoxesStyle(TCheckBoxesStyle value) {
    if (FCheckBoxesStyle == value) return;
    FCheckBoxesStyle = value;
    if (value == cbsRadio && FChart) {
        bool first = true;
        for (TChartSeries* s : FChart->SeriesList())
            if (s->ShowInLegend() && s->Active()) {
                if (!first) s->SetActive(false);
                first = false;
            }
    }
    Repaint();
}

int TChartLegend::ColorWidth() const { return FSymbol->Width(); }
void TChartLegend::SetColorWidth(int value) { FSymbol->SetWidth(value); }

void TCustomChartLegend::SetDividingLines(const TChartHiddenPen* value) {
    FDividingLines->Assign(value);
}

void TCustomChartLegend::SetFirstValue(int value) {
    if (value < 0) throw LegendException("First Legend Value must be > 0");
    FFirstValue = FFirstValueSet;
    FFirstValueSet = value;
    Change(FFirstValue, value);
}

void TCustomChartLegend::SetVertSpacing(int value) {
    Change(FVertSpacing, BoundedPixelSize(value));
}

void TCustomChartLegend::SetLegendStyle(TLegendStyle value) {
    if (FLegendStyle == value) return;
    FLegendStyle = value;
    ResolveStyle();
    Repaint();
}

void TCustomChartLegend::SetSeries(TChartSeries* value) {
    if (value != FSeries) {
        SeriesWatches().erase(this);
        FSeries = value;
        // The legend is no component and cannot be told itself, and Series() must never give
        // back a freed series.
        if (value)
            SeriesWatches()[this] =
                std::make_unique<TComponentWatch>(*value, [this] { FSeries = nullptr; });
    }
    Repaint();
}

void TCustomChartLegend::SetSymbol(const TLegendSymbol* value) { FSymbol->Assign(value); }
void TCustomChartLegend::SetTitle(const TLegendTitle* value) { FTitle->Assign(value); }

void TCustomChartLegend::Assign(const TPersistent* source) {
    if (auto* s = dynamic_cast<const TCustomChartLegend*>(source)) {
        FAlignment = s->FAlignment;
        FCheckBoxes = s->FCheckBoxes;
        FCheckBoxesStyle = s->FCheckBoxesStyle;
        FCurrentPage = s->FCurrentPage;
        FDividingLines->Assign(s->FDividingLines.get());
        FFirstValueSet = s->FFirstValueSet;
        FFirstValue = s->FFirstValue;
        FFontSeriesColor = s->FFontSeriesColor;
        FHorizMargin = s->FHorizMargin;
        FInverted = s->FInverted;
        FLeftPercent = s->FLeftPercent;
        FLegendStyle = s->FLegendStyle;
        FMaxNumRows = s->FMaxNumRows;
        FPositionUnits = s->FPositionUnits;
        FResizeChart = s->FResizeChart;
        FSymbol->Assign(s->FSymbol.get());
        FTextStyle = s->FTextStyle;
        FTitle->Assign(s->FTitle.get());
        FTopPos = s->FTopPos;
        FTopPercent = s->FTopPercent;
        FVertMargin = s->FVertMargin;
        FVertSpacing = s->FVertSpacing;
    }
    TTeeCustomShapePosition::Assign(source);
}

void TChartLegend::Publish(TPublisher<TChartLegend>& p) {
    using T = TChartLegend;
    p.Enumeration("Alignment", LegendAlignmentNames(), &T::Alignment, &T::SetAlignment)
        .Default(laRight);
    p.Enumeration("Bevel", BevelCutNames(), &T::Bevel, &T::SetBevel).Default(bvNone);
    p.Integer("BevelWidth", &T::BevelWidth, &T::SetBevelWidth).Default(2);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Boolean("CheckBoxes", &T::CheckBoxes, &T::SetCheckBoxes).Default(false);
    p.Enumeration("CheckBoxesStyle", CheckBoxesStyleNames(), &T::CheckBoxesStyle,
                  &T::SetCheckBoxesStyle)
        .Default(cbsCheck);
    p.Color("Color", &T::Color, &T::SetColor).Default(clWhite);
    p.Integer("ColorWidth", &T::ColorWidth, &T::SetColorWidth).Default(20);
    p.Boolean("CurrentPage", &T::CurrentPage, &T::SetCurrentPage).Default(true);
    p.Boolean("CustomPosition", &T::CustomPosition, &T::SetCustomPosition).Default(false);
    p.Object("DividingLines", &T::DividingLines, &T::SetDividingLines);
    p.Integer("FirstValue", &T::FirstValue, &T::SetFirstValue).Default(0);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Boolean("FontSeriesColor", &T::FontSeriesColor, &T::SetFontSeriesColor).Default(false);
    p.Object("Frame", &T::Pen, &T::SetPen);
    p.Object("Gradient", &T::Gradient, &T::SetGradient).Stored([](const T& t) {
        return t.GradientIfAny() != nullptr;
    });
    p.Integer("HorizMargin", &T::HorizMargin, &T::SetHorizMargin).Default(0);
    p.Boolean("Inverted", &T::Inverted, &T::SetInverted).Default(false);
    // A place in percent is turned into Left and Top by each drawing: they are saved only as
    // the place in pixels.
    const auto placeInPixels = [](const T& t) {
        return t.CustomPosition() && t.PositionUnits() == muPixels;
    };
    p.Integer("Left", &T::Left, &T::SetLeft).Stored(placeInPixels);
    p.Integer("LeftPercent", &T::LeftPercent, &T::SetLeftPercent).Default(0);
    p.Enumeration("LegendStyle", LegendStyleNames(), &T::LegendStyle, &T::SetLegendStyle)
        .Default(lsAuto);
    p.Integer("MaxNumRows", &T::MaxNumRows, &T::SetMaxNumRows).Default(10);
    p.Object("Picture", &T::Picture, &T::SetPicture).Stored([](const T& t) {
        return t.PictureIfAny() != nullptr;
    });
    p.Enumeration("PositionUnits", TeeUnitsNames(), &T::PositionUnits, &T::SetPositionUnits)
        .Default(muPixels);
    p.Boolean("ResizeChart", &T::ResizeChart, &T::SetResizeChart).Default(true);
    p.Object("Shadow", &T::Shadow, &T::SetShadow);
    p.Enumeration("ShapeStyle", ShapeStyleNames(), &T::ShapeStyle, &T::SetShapeStyle)
        .Default(fosRectangle);
    p.Object("Symbol", &T::Symbol, &T::SetSymbol);
    // Older files hold no format: their items read as plain text, as they were drawn.
    p.Enumeration("TextFormat", TextFormatNames(), &T::TextFormat, &T::SetTextFormat)
        .Default(ttfNormal);
    p.Enumeration("TextStyle", LegendTextStyleNames(), &T::TextStyle, &T::SetTextStyle)
        .Default(ltsLeftValue);
    p.Object("Title", &T::Title, &T::SetTitle);
    p.Integer("Top", &T::Top, &T::SetTop).Stored(placeInPixels);
    p.Integer("TopPercent", &T::TopPercent, &T::SetTopPercent).Default(0);
    p.Integer("TopPos", &T::TopPos, &T::SetTopPos).Default(10);
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency).Default(0);
    p.Boolean("Transparent", &T::Transparent, &T::SetTransparent).Default(false);
    p.Integer("VertMargin", &T::VertMargin, &T::SetVertMargin).Default(0);
    p.Integer("VertSpacing", &T::VertSpacing, &T::SetVertSpacing).Default(0);
    p.Boolean("Visible", &T::Visible, &T::SetVisible).Default(true);
}

// --- Queries.

bool TCustomChartLegend::ShouldDraw() const {
    return Visible() && FChart && (FCheckBoxes || FChart->ActiveSeriesCount() > 0);
}

void TCustomChartLegend::ResolveStyle() {
    FEffectiveStyle = FLegendStyle;
    if (FLegendStyle == lsAuto)
        FEffectiveStyle =
            FCheckBoxes || (FChart && FChart->ActiveSeriesCount() > 1) ? lsSeries : lsValues;
}

TChartSeries* TCustomChartLegend::LegendSeries() const {
    if (!FChart) return nullptr;
    TChartSeriesList& list = FChart->SeriesList();
    // A bound series counts only while it is in the chart: one freed since is never touched.
    if (FSeries && list.IndexOf(FSeries) >= 0) return FSeries;
    TChartSeries* firstActive = nullptr;
    for (TChartSeries* s : list) {
        if (!s->Active()) continue;
        if (s->ShowInLegend()) return s;
        if (!firstActive) firstActive = s;
    }
    return firstActive;
}

TChartSeries* TCustomChartLegend::SeriesOfItem(int index) const {
    return FChart ? FChart->SeriesInLegend(index, !FCheckBoxes) : nullptr;
}

int TCustomChartLegend::ItemCount() const {
    if (!FChart) return 0;
    int count = 0;
    switch (FEffectiveStyle) {
        case lsSeriesGroups:
            return FChart->SeriesGroups()->Count();
        case lsSeries:
        case lsLastValues:
            for (TChartSeries* s : FChart->SeriesList())
                if (s->ShowInLegend() && (FCheckBoxes || s->Active())) ++count;
            break;
        default:
            if (TChartSeries* s = LegendSeries(); s && s->ShowInLegend())
                count = s->CountLegendItems();
            else
                return 0;
    }
    return std::max(0, count - FFirstValue);
}

std::string TCustomChartLegend::ItemText(int index) const {
    if (!FChart) return {};
    std::string text;
    switch (FEffectiveStyle) {
        case lsSeries: {
            const TChartSeries* s = SeriesOfItem(index);
            return s ? FChart->SeriesTitleText(s) : std::string();
        }
        case lsLastValues:
            if (const TChartSeries* s = SeriesOfItem(index))
                FChart->FormattedLegendText(s, s->CountLegendItems() - 1, text, this);
            return text;
        case lsSeriesGroups: {
            const TSeriesGroups& groups = *FChart->SeriesGroups();
            return index >= 0 && index < groups.Count() ? groups.GetGroup(index)->Name()
                                                        : std::string();
        }
        default:
            if (const TChartSeries* s = LegendSeries())
                FChart->FormattedLegendText(s, index, text, this);
            return text;
    }
}

std::string TCustomChartLegend::FormattedItemText(int index) {
    std::string text = ItemText(index);
    if (FChartHooks) FChartHooks->LegendTextHook(*this, index, text);
    return text;
}

int TCustomChartLegend::ItemHeight() const {
    const int content = ItemContentHeight();
    if (content == 0) return 0;
    const TShadowRoom room = SymbolShadowRoom(content);
    return content + room.Above + room.Below;
}

int TCustomChartLegend::SymbolBottomOffset(int contentHeight) const {
    const int bottom = contentHeight + 1 - (FVertSpacing + 3);
    // The row grows with the line under it: the symbol ends where a thick line begins.
    if (!IsVertical() || !FDividingLines->Visible() || FSymbol->Continuous()) return bottom;
    const int lineWidth = DividingLineWidth();
    return std::min(bottom, contentHeight - FVertSpacing / 2 + 1 - lineWidth);
}

int TCustomChartLegend::DividingLineWidth() const {
    // A pen narrower than a pixel (a stored chart may hold 0 or less) still draws one: a row
    // shortened by such a width would lay the line over its texts. Wider than any frame, a width
    // from a file would only wrap the rows' sums round.
    return std::clamp(FDividingLines->Width(), 1, MaxFrameWidth);
}

// The line above a row has its lowest pixel on the row's first, the one below its highest
// lineWidth - 1 pixels above the next row: a shadow blurred or cast far reaches past both
// unless the row keeps room for it. Continuous symbols meet the lines by design.
TCustomChartLegend::TShadowRoom TCustomChartLegend::SymbolShadowRoom(int contentHeight) const {
    if (!IsVertical() || !FDividingLines->Visible() || !FSymbol->Visible() ||
        FSymbol->Continuous() || FEffectiveStyle == lsSeriesGroups)
        return {};
    const TTeeShadow& shadow = *FSymbol->Shadow();
    const int size = shadow.Visible() ? shadow.VertSize() : 0;
    const int reach = size == 0 ? 0 : shadow.Reach(size);
    // The item starts half the spacing under the row's first pixel (above it, for a negative
    // spacing), its symbol 2 below.
    const int top = FVertSpacing / 2 + 2;
    const int lineWidth = DividingLineWidth();
    // An even width's lowest pixel lies a row lower than an odd one's.
    const int lowestLineRow = 1 - lineWidth % 2;
    const int above = std::max(0, lowestLineRow + 1 - (top - (size < 0 ? reach : 0)));
    if (size <= 0) return {above, 0};
    const int lastShadowRow = top - 2 + SymbolBottomOffset(contentHeight) - 1 + reach;
    const int firstLineRow = contentHeight - lineWidth + 1;
    return {above, std::max(0, lastShadowRow - firstLineRow + 1)};
}

int TCustomChartLegend::ItemContentHeight() const {
    TCanvas3D* canvas = FChart ? FChart->Canvas3D() : nullptr;
    if (!canvas) return 0;
    canvas->UseFont(Font());
    int height = std::max(canvas->MeasureLineHeight(), FMarkupRowHeight);
    if (HasCheckBoxes()) height = std::max(height, 17);
    height += FVertSpacing;
    if (IsVertical() && FDividingLines->Visible()) height += DividingLineWidth();
    // A spacing below the text's height still leaves every row a pixel.
    return std::max(height, 1);
}

int TCustomChartLegend::RowsMargin(int itemHeight) { return int(std::nearbyint(itemHeight * 0.1)); }

bool TCustomChartLegend::TitleShown() const {
    return FTitle->Visible() && FTitle->Text().Count() > 0;
}

int TCustomChartLegend::ItemsTop() const {
    // Summed wide: a legend placed by hand may stand anywhere an int does.
    int64_t top = ShapeBounds().Top;
    if (FTitleDrawn) top += int64_t(FTitleHeight) + 2 + FTitle->VisibleShadowHeight();
    return SaturatedInt(top);
}

int TCustomChartLegend::SizeHookAmount() const {
    if (!OnSize) return 0;
    int size = 0;
    OnSize(const_cast<TCustomChartLegend&>(*this), size);
    return size;
}

int TCustomChartLegend::ItemAtPoint(int x, int y) const {
    TRect r = ShapeBounds();
    r.Right -= SizeHookAmount();
    // The box is painted from its Left and Top up to, not on, its Right and Bottom: the pixel
    // beyond shows what lies under it (a series, when the legend is placed by hand over the plot).
    if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) return -1;
    // The rows as the items are drawn, each from where its item's row begins to where the next
    // one's does: the margins above the first and below the last belong to none. Beside check
    // boxes the texts stand a pixel lower, and their rows with them.
    const int height = ItemHeight();
    const int64_t top = int64_t(ItemsTop()) + 1 + RowsMargin(height) + (HasCheckBoxes() ? 1 : 0);
    if (y < top || y >= top + int64_t(FRows) * height) return -1;
    const int drawnRow = int((y - top) / height);
    const int row = FInverted ? FRows - 1 - drawnRow : drawnRow;
    if (IsVertical()) return row + FFirstValue;
    if (FColumns <= 0) return -1;
    // The columns as the items were drawn, each from where its item begins to where the next
    // one does: the legend's margins belong to none of them.
    const bool drawn = FColumnStep > 0;
    const int width = drawn ? FColumnStep : (r.Right - r.Left) / FColumns;
    const int64_t first = drawn ? int64_t(FColumnsLeft) : int64_t(r.Left) + 1;
    for (int c = 0; c < FColumns; ++c) {
        const int64_t left = first + int64_t(c) * width;
        if (x < left || x >= left + width) continue;
        int index = row * FColumns + (FInverted ? FColumns - c - 1 : c);
        if (FInverted) {
            const int shown = FLastValue - FFirstValue + 1;
            if (const int m = shown % FColumns; m > 0) index -= FColumns - m;
        }
        // The empty cells of an inverted partial row lie before the first item shown.
        if (index < 0 || index > FTotalItems - 1) return -1;
        return index + FFirstValue;
    }
    return -1;
}

bool TCustomChartLegend::ClickItem(int index) {
    if (!HasCheckBoxes() || index == -1 || !FChart) return false;
    if (FEffectiveStyle == lsSeriesGroups) {
        TSeriesGroups& groups = *FChart->SeriesGroups();
        if (FCheckBoxesStyle == cbsRadio) {
            for (int i = 0; i < groups.Count(); ++i)
                groups.GetGroup(i)->SetActive(i == index ? gaYes : gaNo);
        } else if (index < groups.Count()) {
            TSeriesGroup* g = groups.GetGroup(index);
            g->SetActive(g->Active() == gaNo ? gaYes : gaNo);
        }
        return true;
    }
    int n = 0;
    for (TChartSeries* s : FChart->SeriesList()) {
        if (!s->ShowInLegend()) continue;
        if (FCheckBoxesStyle == cbsRadio)
            s->SetActive(n == index);
        else if (n == index)
            s->SetActive(!s->Active());
        ++n;
    }
    return true;
}

void TCustomChartLegend::PrepareSymbolPen() const {
    if (FChart) FChart->LegendSymbolPen = FSymbol->DefaultPen() ? nullptr : FSymbol->Pen();
}

void TChartLegend::PaintCheckGlyph(int x, int y, bool checked, bool isCheckBox) {
    TCanvas3D* canvas = FChart ? FChart->Canvas3D() : nullptr;
    if (TCanvas* device = canvas ? canvas->GetDeviceHandle() : nullptr)
        PaintCheckBox(x, y, *device, checked, isCheckBox);
}

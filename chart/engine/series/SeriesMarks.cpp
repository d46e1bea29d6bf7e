/*
 * Holds a series' mark look, the optional per-point looks, the callout and symbol (made on first
 * access), and the box positions. The series hands each computed position to ApplyPosition, which
 * stores it or swaps in the user's custom box. The per-point looks are streamed as the binary
 * "Items" property. Clear keeps looks that came from a stream, and reading a callout's arrow or
 * length makes the callout, which is why a paint uses CalloutLength and CalloutDistance instead.
 */
#include "chart/engine/series/SeriesMarks.h"

#include <cstdint>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/MarkOverlaps.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/classes/WrittenAlike.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"

namespace {
// The shadow colour shared by the marks and by each item, with size 3.
constexpr TColor MarksShadowColor = TColor(0x808080);
}

// The names follow TSeriesMarksStyle's order.
const TEnumInfo& SeriesMarksStyleNames() {
    static const TEnumInfo names{
        "smsValue",          "smsPercent", "smsLabel",        "smsLabelPercent",
        "smsLabelValue",     "smsLegend",  "smsPercentTotal", "smsLabelPercentTotal",
        "smsXValue",         "smsXY",      "smsSeriesTitle",  "smsPointIndex",
        "smsPercentRelative"};
    return names;
}

// --- One point's look.

TMarksItem::TMarksItem(TCustomTeePanel* chart) : TTeeCustomShape(chart) { SetColor(clInfoBk); }
TMarksItem::~TMarksItem() = default;

void TMarksItem::InitShadow(TTeeShadow& shadow) const { shadow.SetDefaults(MarksShadowColor, 3); }

TStrings* TMarksItem::Text() const {
    // A list made only by being read is not counted as set; only a change sets FTextSet, which
    // makes "Text" stored.
    if (!FText) {
        FText = std::make_unique<TStringList>();
        FText->OnChange = [this](TStrings*) {
            FTextSet = true;
            const_cast<TMarksItem*>(this)->Repaint();
        };
    }
    return FText.get();
}

void TMarksItem::SetText(const TStrings* value) {
    // Null frees the list and unsets the text, so it is no longer stored.
    if (!value) {
        FText.reset();
        FTextSet = false;
        Repaint();
        return;
    }
    Text()->Assign(*value);
}

void TMarksItem::Publish(TPublisher<TMarksItem>& p) {
    using I = TMarksItem;
    p.Enumeration("Bevel", BevelCutNames(), &I::Bevel, &I::SetBevel).Default(bvNone);
    p.Integer("BevelWidth", &I::BevelWidth, &I::SetBevelWidth).Default(2);
    p.Color("Color", &I::Color, &I::SetColor).Default(clInfoBk);
    p.Object("Font", &I::Font, &I::SetFont);
    // The gradient and picture are stored only once they exist.
    p.Object("Gradient", &I::Gradient, &I::SetGradient).Stored([](const I& i) {
        return i.GradientIfAny() != nullptr;
    });
    p.Object("Picture", &I::Picture, &I::SetPicture).Stored([](const I& i) {
        return i.PictureIfAny() != nullptr;
    });
    p.Object("Shadow", &I::Shadow, &I::SetShadow);
    p.Enumeration("ShapeStyle", ShapeStyleNames(), &I::ShapeStyle, &I::SetShapeStyle)
        .Default(fosRectangle);
    p.Strings("Text", &I::Text).Stored([](const I& i) { return i.FTextSet; });
    p.Integer("Transparency", &I::Transparency, &I::SetTransparency).Default(0);
    p.Boolean("Transparent", &I::Transparent, &I::SetTransparent).Default(false);
}

TMarksItem* TMarksItems::Item(int index) const {
    // An index out of range or an empty slot gives null.
    if (index < 0 || index >= Count()) return nullptr;
    return FItems[size_t(index)].get();
}

void TMarksItems::Delete(int index) {
    // Later items move down one index; an index out of range is ignored.
    if (index >= 0 && index < Count()) FItems.erase(FItems.begin() + index);
}

// --- The marks' gradient.

TSeriesMarksGradient::TSeriesMarksGradient(TNotifyEvent onChange) : TTeeGradient(nullptr) {
    // The defaults are set before any change handler is attached.
    SetDirection(gdRightLeft);
    SetEndColor(clWhite);
    SetStartColor(clSilver);
    OnChange = std::move(onChange);
}

void TSeriesMarksGradient::Publish(TPublisher<TSeriesMarksGradient>& p) {
    // These defaults match the constructor's, so unchanged values are not written.
    p.Inherited("Direction").Default(gdRightLeft);
    p.Inherited("EndColor").Default(clWhite);
    p.Inherited("StartColor").Default(clSilver);
}

// --- The marks.

TSeriesMarks::TSeriesMarks(TChartSeries* series)
    : FSeries(series), FMargins(std::make_unique<TMargins>(this, 20)), FPositions(this) {
    // The marks start hidden.
    FVisible = false;
    SetColor(clInfoBk);
}
TSeriesMarks::~TSeriesMarks() = default;

TClass TSeriesMarks::GradientClassToCreate() const { return &TSeriesMarksGradient::StaticClass(); }

void TSeriesMarks::InitShadow(TTeeShadow& shadow) const { shadow.SetDefaults(MarksShadowColor, 3); }

void TSeriesMarks::ChangeInt(int& field, int value) {
    // Repaints only when the value actually changes.
    if (AssignIfChanged(field, value)) Repaint();
}
void TSeriesMarks::ChangeBool(bool& field, bool value) {
    if (AssignIfChanged(field, value)) Repaint();
}
void TSeriesMarks::SetStyle(TSeriesMarksStyle value) {
    if (AssignIfChanged(FStyle, value)) Repaint();
}
void TSeriesMarks::SetTextAlign(TAlignment value) {
    if (AssignIfChanged(FTextAlign, value)) Repaint();
}

TMarksCallout* TSeriesMarks::Callout() const {
    // The new callout gets the chart the marks have at that moment; after that, SetParentChart
    // keeps it in step.
    if (!FCallout) {
        FCallout = std::make_unique<TMarksCallout>(FSeries);
        FCallout->SetParentChart(FParentChart);
    }
    return FCallout.get();
}

void TSeriesMarks::SetCallout(const TMarksCallout* value) {
    // Null frees the callout; otherwise the source is copied into the marks' own callout, which is
    // made if needed.
    if (!value)
        FCallout.reset();
    else
        Callout()->Assign(value);
}

// These four go through Callout(), so even reading them makes a callout.
TWhitePen* TSeriesMarks::Arrow() const { return Callout()->Arrow(); }
void TSeriesMarks::SetArrow(const TWhitePen* value) { Callout()->SetArrow(value); }
int TSeriesMarks::ArrowLength() const { return Callout()->Length(); }
void TSeriesMarks::SetArrowLength(int value) { Callout()->SetLength(value); }

TSeriesMarksSymbol* TSeriesMarks::Symbol() const {
    if (!FSymbol) FSymbol = std::make_unique<TSeriesMarksSymbol>(FParentChart);
    return FSymbol.get();
}

void TSeriesMarks::SetSymbol(const TSeriesMarksSymbol* value) {
    if (!value)
        FSymbol.reset();
    else
        Symbol()->Assign(value);
}

void TSeriesMarks::SetParentChart(TCustomTeePanel* value) {
    TTeeCustomShape::SetParentChart(value);
    // Only the parts that exist are updated; ones made later take FParentChart when they are made.
    if (FCallout) FCallout->SetParentChart(value);
    if (FSymbol) FSymbol->SetParentChart(value);
    for (int i = 0; i < FItems.Count(); ++i)
        if (TMarksItem* item = FItems.Item(i)) item->SetParentChart(value);
}

TMarksItem& TSeriesMarks::Item(int index) {
    // The list grows with empty slots, and the asked-for slot gets a look built with the marks'
    // chart.
    if (index >= FItems.Count()) FItems.FItems.resize(size_t(index) + 1);
    auto& slot = FItems.FItems[size_t(index)];
    if (!slot) slot = std::make_unique<TMarksItem>(FParentChart);
    return *slot;
}

TTeeCustomShape& TSeriesMarks::ItemFormat(int index) {
    if (TMarksItem* item = FItems.Item(index)) return *item;
    // Falls back to the marks themselves, so a point with no own look is drawn with the shared
    // one.
    return *this;
}

void TSeriesMarks::Clear() {
    // Positions and the gathered overlap boxes always go.
    FPositions.Clear();
    ForgetOverlaps();
    // Looks read from a stream, or kept by a TMarksItemsHold, survive. A repaint happens only when
    // looks were removed.
    if (!FItems.LoadedFromStream && FItems.Count() > 0) {
        FItems.Clear();
        Repaint();
    }
}

void TSeriesMarks::ResetPositions() {
    // Entries stay in the list but lose Custom, so the next drawing stores the computed boxes
    // again.
    for (int i = 0; i < FPositions.Count(); ++i)
        if (TSeriesMarkPosition* p = FPositions.Position(i)) p->Custom = false;
    if (FSeries) {
        FSeries->MarkPositionsReset();
        FSeries->RepaintChart();
    } else {
        // A marks object with no series can only repaint itself.
        Repaint();
    }
}

void TSeriesMarks::ApplyPosition(int index, TSeriesMarkPosition& position) {
    // A box already gathered for the anti-overlap may move: they are gathered anew.
    if (index < FOverlapNext) ForgetOverlaps();
    // The depth the box is drawn at, where a click looks for it after the drawing: the marks'
    // depth then is the last point's (each point of a 3-D series has its own).
    position.Depth = ZPosition;
    // Set before the copy, so a non-custom stored entry is marked shown as well.
    position.Shown = true;
    TSeriesMarkPosition& stored = FPositions.Ensure(index);
    if (!stored.Custom) {
        stored = position;
        return;
    }
    // The user's box stays; a fixed arrow still leaves from the point the series computed, and
    // a box the series ties at itself is still one (read from a file, the box is not told).
    stored.AtBox = position.AtBox;
    stored.Depth = position.Depth;
    stored.Shown = true;
    // Saved because the next lines overwrite position with the user's box.
    const TPoint computedFrom = position.ArrowFrom;
    // The arrow start is kept from the point only when both the computed and the stored positions
    // fix it.
    const bool bothFixed = position.ArrowFix && stored.ArrowFix;
    position = stored;
    if (bothFixed) position.ArrowFrom = computedFrom;
}

void TSeriesMarks::OffsetByCallout(TSeriesMarkPosition& position) {
    if (FCallout) FCallout->OffsetPosition(position);
}

int TSeriesMarks::CalloutLength() const {
    // With no callout, the values are NewLength and 0, and no callout is made.
    return FCallout ? FCallout->Length() : TMarksCallout::NewLength;
}
int TSeriesMarks::CalloutDistance() const { return FCallout ? FCallout->Distance() : 0; }

void TSeriesMarks::OffsetByCalloutOrNew(TSeriesMarkPosition& position) {
    if (FCallout) {
        FCallout->OffsetPosition(position);
        return;
    }
    // With no callout and length L, the box and the arrow end move up by L, and the arrow start
    // stays put.
    const int distance = CalloutDistance();
    position.LeftTop.Y -= CalloutLength() + distance;
    position.ArrowTo.Y -= CalloutLength() + distance;
    position.ArrowFrom.Y -= distance;
}

void TSeriesMarks::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSeriesMarks*>(source)) {
        // Fields are copied directly. A callout or symbol the source lacks is freed here.
        FAngle = other->FAngle;
        SetCallout(other->CalloutIfAny());
        FClip = other->FClip;
        FDrawEvery = other->FDrawEvery;
        FStyle = other->FStyle;
        SetMargins(other->Margins());
        FMultiLine = other->FMultiLine;
        SetSymbol(other->SymbolIfAny());
        FTextAlign = other->FTextAlign;
        FItems.Clear();
        // The looks are copied slot by slot; Item grows the list, so empty slots in the source
        // stay empty here.
        for (int i = 0; i < other->FItems.Count(); ++i)
            if (const TMarksItem* item = other->FItems.Item(i)) Item(i).Assign(item);
    }
    // Runs for any source, so the shared shape settings are always copied.
    TTeeCustomShape::Assign(source);
}

// --- The "Items" stream: a count, then the stored properties of each item as a list.

void TSeriesMarks::DefineProperties(TFiler& filer) {
    TTeeCustomShape::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Items", [this](TStream& s) { ReadItems(s); }, [this](TStream& s) { WriteItems(s); },
        FItems.Count() > 0);
}

void TSeriesMarks::WriteItems(TStream& stream) {
    const int32_t count = FItems.Count();
    // The count comes first as a raw int32, before any list.
    stream.WriteBuffer(&count, sizeof count);
    TWriter writer(stream);
    for (int i = 0; i < count; ++i) {
        writer.WriteListBegin();
        // Item makes a look for each empty slot, so every slot up to the count is written, with a
        // gap stored as a default look.
        writer.WriteProperties(&Item(i));
        writer.WriteListEnd();
    }
}

void TSeriesMarks::ReadItems(TStream& stream) {
    int32_t count = 0;
    stream.ReadBuffer(&count, sizeof count);
    // Flags the looks as loaded when any were read, so a later Clear keeps them; a count of 0 or
    // less reads nothing.
    FItems.LoadedFromStream = count > 0;
    TReader reader(stream);
    for (int i = 0; i < count; ++i) {
        TMarksItem& item = Item(i);
        reader.ReadListBegin();
        while (!reader.EndOfList()) reader.ReadProperty(&item);
        reader.ReadListEnd();
    }
}

void TSeriesMarks::Publish(TPublisher<TSeriesMarks>& p) {
    using M = TSeriesMarks;
    p.Integer("Angle", &M::Angle, &M::SetAngle).Default(0);
    // The callout stores its arrow and length.
    p.Object("Arrow", &M::Arrow, &M::SetArrow).Stored(false);
    p.Integer("ArrowLength", &M::ArrowLength, &M::SetArrowLength).Stored(false);
    p.Object("Callout", &M::Callout, &M::SetCallout).Stored([](const M& m) {
        return m.FCallout != nullptr;
    });
    // BackColor is the marks' Color under another name; "Color" is the one stored.
    p.Color("BackColor", &M::BackColor, &M::SetBackColor).Stored(false);
    p.Enumeration("Bevel", BevelCutNames(), &M::Bevel, &M::SetBevel).Default(bvNone);
    p.Integer("BevelWidth", &M::BevelWidth, &M::SetBevelWidth).Default(2);
    p.Object("Brush", &M::Brush, &M::SetBrush);
    p.Boolean("Clip", &M::Clip, &M::SetClip).Default(false);
    p.Color("Color", &M::Color, &M::SetColor).Default(clInfoBk);
    p.Integer("DrawEvery", &M::DrawEvery, &M::SetDrawEvery).Default(1);
    p.Object("Font", &M::Font, &M::SetFont);
    p.Object("Frame", &M::Frame, &M::SetFrame);
    p.Object("Gradient", &M::Gradient, &M::SetGradient).Stored([](const M& m) {
        return m.GradientIfAny() != nullptr;
    });
    p.Object("Margins", &M::Margins, &M::SetMargins);
    p.Boolean("MultiLine", &M::MultiLine, &M::SetMultiLine).Default(false);
    p.Object("Picture", &M::Picture, &M::SetPicture).Stored([](const M& m) {
        return m.PictureIfAny() != nullptr;
    });
    p.Object("Shadow", &M::Shadow, &M::SetShadow);
    p.Enumeration("ShapeStyle", ShapeStyleNames(), &M::ShapeStyle, &M::SetShapeStyle)
        .Default(fosRectangle);
    p.Enumeration("Style", SeriesMarksStyleNames(), &M::Style, &M::SetStyle).Default(smsLabel);
    // A symbol an editor page made by looking at it holds nothing a reader would not make.
    p.Object("Symbol", &M::Symbol, &M::SetSymbol).Stored([](const M& m) {
        return m.FSymbol && !WrittenAlike(*m.FSymbol, TSeriesMarksSymbol(nullptr));
    });
    p.Enumeration("TextAlign", AlignmentNames(), &M::TextAlign, &M::SetTextAlign).Default(taCenter);
    // Older files hold no format: their marks read as plain text, as they were drawn.
    p.Enumeration("TextFormat", TextFormatNames(), &M::TextFormat, &M::SetTextFormat)
        .Default(ttfNormal);
    p.Integer("Transparency", &M::Transparency, &M::SetTransparency).Default(0);
    p.Boolean("Transparent", &M::Transparent, &M::SetTransparent).Default(false);
    // NoDefault means Visible is always written, so the constructor's false is never assumed on
    // reading.
    p.Boolean("Visible", &M::Visible, &M::SetVisible).NoDefault();
}

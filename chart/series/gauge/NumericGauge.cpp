#include "chart/series/gauge/NumericGauge.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/MutedChanges.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/gauge/GaugeFonts.h"
#include "chart/series/gauge/GaugePaletteDefaults.h"
#include "chart/series/gauge/GaugePalettes.h"
#include "chart/series/gauge/NumericMarker.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/Filer.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Streams.h"

const TEnumInfo& DigitalFontNames() {
    static const TEnumInfo names{"dfBar", "dfDot", "dfCustom"};
    return names;
}

TNumericGauge::TNumericGauge(TComponent* owner)
    : TCustomGauge(owner), FMarkers(std::make_unique<TNumericMarkers>(this)) {
    ApplyPalette(GaugeLCDPalette);
    // A gauge read from a stream gets the markers stored with it, and only those.
    if (owner && owner->ComponentState().Contains(csLoading)) return;
    struct TDefaultMarker {
        const char* Text;  // none: the value
        int FontSize;
        TAnnotationPosition Position;
        bool Transparent;
    };
    static constexpr std::array<TDefaultMarker, 3> defaults{{
        {nullptr, 36, ppCenter, true},
        {"MHz", 18, ppLeftBottom, true},
        {"FREQ", 11, ppLeftTop, false},
    }};
    for (const TDefaultMarker& d : defaults) {
        TNumericMarker* marker = AddMarker(d.Text ? d.Text : FormatFloat(ValueFormat(), Value()));
        marker->Shape()->Font()->SetSize(d.FontSize);
        marker->SetPosition(d.Position);
        marker->Shape()->SetTransparent(d.Transparent);
    }
    ColorMarkers();
}

TNumericGauge::~TNumericGauge() {
    // The markers go first: each leaves this gauge's list as it goes.
    FMarkers->Clear();
}

TNumericMarker* TNumericGauge::AddMarker(const std::string& text) {
    auto* marker = new TNumericMarker(nullptr);
    TTextShape& shape = *marker->Shape();
    shape.SetTransparent(true);
    shape.Font()->SetName(DigitalBarFontName);
    UseDigitalFace(*marker);
    shape.Pen()->SetVisible(false);
    shape.Shadow()->SetVisible(false);
    FMarkers->Adopt(marker);
    marker->SetText(text);
    return marker;
}

void TNumericGauge::UseDigitalFace(TNumericMarker& marker) const {
    if (FDigitalFont == dfBar)
        marker.Shape()->Font()->SetName(DigitalBarFontName);
    else if (FDigitalFont == dfDot)
        marker.Shape()->Font()->SetName(DigitalDotFontName);
}

void TNumericGauge::SetDigitalFont(TDigitalFont value) {
    if (!ChangeField(FDigitalFont, value)) return;
    for (int i = 0; i < FMarkers->Count(); ++i) UseDigitalFace(*FMarkers->Marker(i));
}

TNumericMarker* TNumericGauge::MarkerAt(int index) {
    while (FMarkers->Count() <= index) AddMarker({});
    return FMarkers->Marker(index);
}

void TNumericGauge::ShowValue() {
    if (FMarkers->Count() > 0) FMarkers->Marker(0)->SetText(FormatFloat(ValueFormat(), Value()));
}

void TNumericGauge::SetValue(double value) {
    TCustomGauge::SetValue(value);
    ShowValue();
}

void TNumericGauge::SetValueFormat(const std::string& value) {
    TCustomGauge::SetValueFormat(value);
    ShowValue();
}

void TNumericGauge::ApplyPalette(std::span<const TColor> colors) {
    TCustomGauge::ApplyPalette(colors);
    ColorMarkers();
}

void TNumericGauge::ColorMarkers() {
    const TColor text = PaletteColor(gpeMarkerText);
    const TColor box = PaletteColor(gpeFaceMiddle);
    for (int i = 0; i < std::min(FMarkers->Count(), 3); ++i) {
        TTextShape& shape = *FMarkers->Marker(i)->Shape();
        // The caption stands out: its colours are the other way round.
        const bool caption = i == 2;
        shape.Font()->SetColor(caption ? box : text);
        shape.SetColor(caption ? text : box);
    }
}

void TNumericGauge::AddRandomValues(int numValues, bool onlyMandatory) {
    TCustomGauge::AddRandomValues(numValues, onlyMandatory);
    ShowValue();
}

void TNumericGauge::SetParentChart(TCustomAxisPanel* value) {
    TCustomGauge::SetParentChart(value);
    if (ComponentState().Contains(csDestroying)) return;
    for (TTeeCustomTool* marker : *FMarkers) marker->SetParentChart(value);
}

namespace {

// A marker's font at another size for one drawing, told to no one, and back as it was.
class TMarkerFontScope : TMutedChanges<TTeeFont> {
public:
    explicit TMarkerFontScope(TTeeFont& font) : TMutedChanges(font), FHeight(font.Height()) {}
    ~TMarkerFontScope() { FObject.SetHeight(FHeight); }
    void SetSize(int size) { FObject.SetSize(size); }

private:
    int FHeight;
};

bool BoxInside(const TRect& box, const TRect& face) {
    return box.Left >= face.Left && box.Top >= face.Top && box.Right <= face.Right &&
           box.Bottom <= face.Bottom;
}

}  // namespace

void TNumericGauge::DrawAllValues() {
    TCustomGauge::DrawAllValues();
    TCustomAxisPanel& chart = *ParentChart();
    for (int i = 0; i < FMarkers->Count(); ++i) {
        TNumericMarker& marker = *FMarkers->Marker(i);
        if (!marker.Active()) continue;
        TTextShape& shape = *marker.Shape();
        // The bar and dot faces are the gauge's setting, not the marker's (only dfCustom leaves
        // a marker its own font name): a name given to a marker since is drawn over, and saved
        // as drawn.
        UseDigitalFace(marker);
        // Laid out in the chart's own pixels, as a marker placed by hand is: the drawing moves
        // the box to where the chart is drawn (a box of a page, a chart inside another), and the
        // face already lies there.
        const TPoint origin = DrawnOrigin(chart);
        const TRect face = MovedBy(FaceRect(), TPoint{-origin.X, -origin.Y});
        TAnnotationLayout layout = marker.CalcBoundsInRect(chart, face);
        // A face too small for a marker at its font's size (a small panel, a wide frame) writes
        // it smaller for this drawing, so that it stays whole inside the face; a marker placed
        // by hand stays as placed.
        if (BoxInside(layout.Box, face) || shape.CustomPosition()) {
            shape.DrawShapeAndText(chart, layout.Box, layout.LineCount, 0);
            continue;
        }
        TMarkerFontScope scope(*shape.Font());
        int size = shape.Font()->Size();
        for (int pass = 0; pass < 4 && size > 1 && !BoxInside(layout.Box, face); ++pass) {
            const double across = double(face.Width()) / std::max(1, layout.Box.Width());
            const double down = double(face.Height()) / std::max(1, layout.Box.Height());
            size = std::max(1, int(size * std::min({across, down, 0.9})));
            scope.SetSize(size);
            layout = marker.CalcBoundsInRect(chart, face);
        }
        shape.DrawShapeAndText(chart, layout.Box, layout.LineCount, 0);
    }
}

void TNumericGauge::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TCustomGauge::ListGalleryVariants(addVariant);
    addVariant(TxtExtLED);
}

void TNumericGauge::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* gauge = dynamic_cast<TNumericGauge*>(series);
    if (!gauge || index != 1) return;
    gauge->SetDigitalFont(dfDot);
    gauge->ApplyPalette(GaugeLEDPalette);
}

void TNumericGauge::PrepareForGallery(bool enabled) {
    TCustomGauge::PrepareForGallery(enabled);
    SetValue(RandomBelow(30));
    ValueMarker()->SetPosition(ppRightBottom);
    ValueMarker()->Shape()->Font()->SetSize(18);
    UnitMarker()->Shape()->Font()->SetSize(16);
    CaptionMarker()->Shape()->Font()->SetSize(12);
}

void TNumericGauge::Assign(const TPersistent* source) {
    if (const auto* other = dynamic_cast<const TNumericGauge*>(source)) {
        FDigitalFont = other->FDigitalFont;
        FMarkers->Clear();
        for (int i = 0; i < other->FMarkers->Count(); ++i)
            FMarkers->Adopt(new TNumericMarker(nullptr))->Assign(other->FMarkers->Marker(i));
    }
    TCustomGauge::Assign(source);
    // The value was set before the number format came over (straight into its field, with the
    // other settings): the value's marker is written again in the copied format.
    ShowValue();
}

void TNumericGauge::DefineProperties(TFiler& filer) {
    TCustomGauge::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "InternalMarkers", [this](TStream& s) { ReadMarkers(s); },
        [this](TStream& s) { WriteMarkers(s); }, FMarkers->Count() > 0);
}

void TNumericGauge::WriteMarkers(TStream& stream) {
    const uint32_t count = uint32_t(FMarkers->Count());
    const uint8_t bytes[4] = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16),
                              uint8_t(count >> 24)};
    stream.WriteBuffer(bytes, 4);
    for (TTeeCustomTool* marker : *FMarkers) WriteComponentToStream(stream, marker);
}

void TNumericGauge::ReadMarkers(TStream& stream) {
    FMarkers->Clear();
    uint8_t bytes[4];
    stream.ReadBuffer(bytes, 4);
    const int32_t count = int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                                  uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
    // Each marker takes at least its signature and a class name's length.
    constexpr int64_t smallestMarker = 5;
    if (count < 0 || count > (stream.Size() - stream.Position()) / smallestMarker)
        throw EReadError(SReadError);
    for (int32_t i = 0; i < count; ++i) {
        TComponent* read = ReadComponentFromStream(stream);
        auto* marker = dynamic_cast<TNumericMarker*>(read);
        if (!marker) {
            TObject::Free(read);
            throw EInvalidCast(SInvalidCast);
        }
        FMarkers->Append(marker);
        marker->SetGauge(this);
    }
    for (TTeeCustomTool* marker : *FMarkers) marker->SetParentChart(ParentChart());
}

void TNumericGauge::Publish(TPublisher<TNumericGauge>& p) {
    using G = TNumericGauge;
    p.Enumeration("DigitalFont", DigitalFontNames(), &G::DigitalFont, &G::SetDigitalFont)
        .Default(dfBar);
    // The values the constructor starts its sub-objects at (its palette's colours among them),
    // as their defaults here.
    FrameAndFaceDefaults(p, GaugeLCDPalette);
}

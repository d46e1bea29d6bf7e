/*
 * Makes each polygon a collection item that owns a point series holding its outline. Its value,
 * colour and text live in the map's point at the same index, so those accessors go through Map().
 * When there is no map, or no point at that index, they return white, empty text or 0, and their
 * setters do nothing. Closed, the parent flags, transparency and the gradient are kept in the
 * polygon itself, and a change repaints the map. The outline is streamed as binary "Data" and the
 * rest as published properties; the list deletes items in one batched update and repaints the map
 * on each deletion.
 */
#include "chart/series/map/TeePolygon.h"

#include <cmath>

#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/map/MapSeries.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/NumberText.h"

TTeePolygon::TTeePolygon(TCollection* collection)
    : TCollectionItem(collection), FPoints(std::make_unique<TPolygonSeries>(nullptr)) {
    // The back pointer lets the point series reach its polygon; the destructor clears it again.
    FPoints->SetPolygon(this);
    if (TMapSeries* map = Map()) {
        FTransparency = map->Transparency();
        // A polygon made inside a map's list starts with the map's transparency and adds the map
        // point at its own index.
        map->PolygonAdded(Index());
    }
}

TTeePolygon::~TTeePolygon() { FPoints->SetPolygon(nullptr); }

TMapSeries* TTeePolygon::Map() const {
    // In any other kind of collection there is no map, so every map-backed accessor returns its
    // default.
    auto* list = dynamic_cast<TTeePolygonList*>(Collection());
    return list ? list->Map() : nullptr;
}

void TTeePolygon::Repaint() const {
    if (TMapSeries* map = Map()) map->Repaint();
}

void TTeePolygon::AddXY(double x, double y) { FPoints->AddXYPoint(x, y); }

TChartBrush* TTeePolygon::Brush() const { return FPoints->Brush(); }
void TTeePolygon::SetBrush(const TChartBrush* value) { FPoints->SetBrush(value); }
TChartPen* TTeePolygon::Pen() const { return FPoints->Pen(); }
void TTeePolygon::SetPen(const TChartPen* value) { FPoints->SetPen(value); }

void TTeePolygon::SetClosed(bool value) {
    if (FClosed == value) return;
    FClosed = value;
    Repaint();
}

TColor TTeePolygon::Color() const {
    TMapSeries* map = Map();
    return map && Index() < map->Count() ? map->ValueColor(Index()) : TColor(0xFFFFFF);
}

void TTeePolygon::SetColor(TColor value) {
    // The colour goes both to the point series and, when the point exists, to the map's point.
    FPoints->SetSeriesColor(value);
    if (TMapSeries* map = Map(); map && Index() < map->Count()) map->SetPointColor(Index(), value);
}

TTeeGradient* TTeePolygon::Gradient() {
    // The gradient is made on first access, and any change to it repaints the map.
    if (!FGradient) FGradient = std::make_unique<TTeeGradient>([this](TObject*) { Repaint(); });
    return FGradient.get();
}

bool TTeePolygon::HasVisibleGradient() const { return FGradient && FGradient->Visible(); }

void TTeePolygon::SetGradient(const TTeeGradient* value) {
    // A null source drops the gradient; any other is copied into our own, making it if needed.
    if (!value)
        FGradient.reset();
    else
        Gradient()->Assign(value);
}

void TTeePolygon::SetParentBrush(bool value) {
    if (FParentBrush == value) return;
    FParentBrush = value;
    Repaint();
}

void TTeePolygon::SetParentPen(bool value) {
    if (FParentPen == value) return;
    FParentPen = value;
    Repaint();
}

std::string TTeePolygon::Text() const {
    TMapSeries* map = Map();
    return map && Index() < map->Count() ? map->PointLabel(Index()) : std::string();
}

void TTeePolygon::SetText(const std::string& value) {
    if (TMapSeries* map = Map(); map && Index() < map->Count()) map->SetPointLabel(Index(), value);
}

void TTeePolygon::SetTransparency(int value) {
    value = ClampTransparency(value);  // a percentage, whatever a file holds
    if (FTransparency == value) return;
    FTransparency = value;
    Repaint();
}

bool TTeePolygon::Visible() const { return FPoints->Active(); }
void TTeePolygon::SetVisible(bool value) { FPoints->SetActive(value); }

bool TTeePolygon::Transparent() const {
    const TMapSeries* map = Map();
    // The result reflects the brush in effect: the map's while ParentBrush is set and there is a
    // map, otherwise the polygon's own.
    const TChartBrush* brush = FParentBrush && map ? map->Brush() : Brush();
    return brush->Style() == bsClear;
}

void TTeePolygon::SetTransparent(bool value) {
    // Setting it detaches the polygon from the map's brush and makes its own brush clear or solid.
    FParentBrush = false;
    Brush()->SetStyle(value ? bsClear : bsSolid);
    Repaint();
}

double TTeePolygon::Z() const {
    TMapSeries* map = Map();
    return map && Index() < map->Count() ? map->ZValues()[Index()] : 0;
}

void TTeePolygon::SetZ(double value) {
    TMapSeries* map = Map();
    // A value that is no number (from a damaged file) would colour the region by nothing.
    if (!map || Index() >= map->Count() || !std::isfinite(value)) return;
    map->ZValues().SetValue(Index(), value);
    map->ZValues().SetModified();
    map->Repaint();
}

std::string TTeePolygon::DisplayName() const {
    const std::string text = Text();
    // An empty text shows the index instead, for example "3".
    return text.empty() ? IntToStr(Index()) : text;
}

void TTeePolygon::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTeePolygon*>(source)) {
        // The outline and the local flags are copied directly. The value and text go through their
        // setters, so they land only if this polygon already has its map point.
        FPoints->Assign(other->FPoints.get());
        FClosed = other->FClosed;
        FParentBrush = other->FParentBrush;
        FParentPen = other->FParentPen;
        FTransparency = other->FTransparency;
        SetGradient(other->FGradient.get());
        SetZ(other->Z());
        SetText(other->Text());
        return;
    }
    TCollectionItem::Assign(source);
}

void TTeePolygon::DefineProperties(TFiler& filer) {
    TCollectionItem::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { FPoints->ReadDataStream(s); },
        [this](TStream& s) { FPoints->WriteDataStream(s); }, FPoints->Count() > 0);
}

void TTeePolygon::Publish(TPublisher<TTeePolygon>& p) {
    using P = TTeePolygon;
    p.Object("Brush", &P::Brush, &P::SetBrush);
    p.Boolean("Closed", &P::Closed, &P::SetClosed).Default(true);
    // Only a colour of the polygon's own: the others come from the palette.
    p.Color("Color", &P::Color, &P::SetColor).Stored([](const P& s) {
        const TMapSeries* map = s.Map();
        return map && s.Index() < map->Count() && map->StoredPointColor(s.Index()) != clDefault;
    });
    p.Object(
         "Gradient", [](const P& s) { return const_cast<P&>(s).Gradient(); },
         [](P& s, const TTeeGradient* g) { s.SetGradient(g); })
        // Once made, also while hidden: its settings are the user's until the polygon goes
        // (only those that differ from a new gradient's are written).
        .Stored([](const P& s) { return s.FGradient != nullptr; });
    p.Boolean("ParentBrush", &P::ParentBrush, &P::SetParentBrush).Default(true);
    p.Boolean("ParentPen", &P::ParentPen, &P::SetParentPen).Default(true);
    p.Object("Pen", &P::Pen, &P::SetPen);
    p.String("Text", &P::Text, &P::SetText).Default(std::string());
    p.Integer("Transparency", &P::Transparency, &P::SetTransparency).Default(0);
    // Transparent is not written because it follows from Brush and ParentBrush, which are.
    p.Boolean("Transparent", &P::Transparent, &P::SetTransparent).Stored(false);
    p.Boolean("Visible", &P::Visible, &P::SetVisible).Default(true);
    p.Float("Z", &P::Z, &P::SetZ).Default(0.0);
}

// --- The list.

TTeePolygonList::TTeePolygonList(TMapSeries* map)
    : TOwnedCollection(map, &TTeePolygon::StaticClass()), FMap(map) {}

TTeePolygon* TTeePolygonList::AddPolygon() { return static_cast<TTeePolygon*>(Add()); }

void TTeePolygonList::DeleteRange(int index, int count) {
    TCollectionUpdate update(*this);
    // The loop stops once the list runs out. With 5 items, deleting 10 from index 3 removes 2.
    for (int i = 0; i < count && index < Count(); ++i) Delete(index);
}

void TTeePolygonList::Notify(TCollectionItem* item, TCollectionNotification action) {
    TOwnedCollection::Notify(item, action);
    // Each deletion repaints the map, since the polygon disappears from it.
    if (action == cnDeleting && FMap) FMap->Repaint();
}

// The pie's settings, its points with the "other" slice, the angles of the slices, its legend
// and its gallery previews. Drawing is in PieSeriesDraw.cpp.
#include "chart/engine/standard/PieSeries.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesDataStream.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Filer.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/Streams.h"

const TEnumInfo& MultiPieNames() {
    static const TEnumInfo names{"mpAutomatic", "mpDisabled"};
    return names;
}

TPieSeries::TPieSeries(TComponent* owner)
    : TCircledSeries(owner),
      FOtherSlice(std::make_unique<TPieOtherSlice>(this)),
      FPieMarks(std::make_unique<TPieMarks>(this)) {
    XValues().SetName({});
    YValues().SetName(TxtPie2);
    Marks()->SetVisible(true);
    Marks()->Callout()->SetLength(8);
    SetColorEachPoint(true);
    UseSeriesColor = false;
    UsesPositionList = false;
    Gradient()->SetStartColor(clWhite);
    Gradient()->SetDirection(gdRadial);
}

TPieSeries::~TPieSeries() = default;

void TPieSeries::Publish(TPublisher<TPieSeries>& p) {
    using S = TPieSeries;
    p.Integer("AngleSize", &S::AngleSize, &S::SetAngleSize).Default(360);
    p.Boolean("AutoMarkPosition", &S::AutoMarkPosition, &S::SetAutoMarkPosition).Default(true);
    // A pie colours each slice: only a pie that does not is stored with it.
    p.Inherited("ColorEachPoint").Default(true);
    p.Boolean("Dark3D", &S::Dark3D, &S::SetDark3D).Default(true);
    p.Integer("DarkPen", &S::DarkPen, &S::SetDarkPen).Default(0);
    p.Integer("ExplodeBiggest", &S::ExplodeBiggest, &S::SetExplodeBiggest).Default(0);
    p.Integer("GradientBright", &S::GradientBright, &S::SetGradientBright).Default(0);
    p.Enumeration("MultiPie", MultiPieNames(), &S::MultiPie, &S::SetMultiPie).Default(mpAutomatic);
    p.Object("OtherSlice", &S::OtherSlice, &S::SetOtherSlice);
    p.Object("PieMarks", &S::PieMarks, &S::SetPieMarks);
    p.Object(
        "PiePen", [](const S& s) { return s.Pen(); },
        [](S& s, const TChartPen* v) { s.SetPen(v); });
    p.Object("PieValues", [](const S& s) { return &s.YValues(); });
    p.Boolean("UsePatterns", &S::UsePatterns, &S::SetUsePatterns).Default(false);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Gradient", "Direction", gdRadial);
}

void TPieSeries::SetExplodeBiggest(int value) {
    if (!ChangeField(FExplodeBiggest, value)) return;
    ApplyExplodeBiggest();
}

void TPieSeries::SetGradientBright(int value) {
    if (!ChangeField(FGradientBright, value)) return;
    if (value == 0) Gradient()->SetStartColor(clWhite);
}

void TPieSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TPieSeries*>(source)) {
        FAngleSize = other->FAngleSize;
        FAutoMarkPosition = other->FAutoMarkPosition;
        FDark3D = other->FDark3D;
        FDarkPen = other->FDarkPen;
        FExplodeBiggest = other->FExplodeBiggest;
        FGradientBright = other->FGradientBright;
        FMultiPie = other->FMultiPie;
        FUsePatterns = other->FUsePatterns;
        FOtherSlice->Assign(other->FOtherSlice.get());
        FPieMarks->Assign(other->FPieMarks.get());
    }
    TCircledSeries::Assign(source);
    if (auto* other = dynamic_cast<const TPieSeries*>(source)) {
        // The slices' own settings and the other slice's moved mark belong to the points: the
        // points copied above cleared them.
        FExploded.Assign(other->FExploded);
        FBiggestOut = other->FBiggestOut;
        FBiggestOutPercent = other->FBiggestOutPercent;
        FBiggestOutBefore = other->FBiggestOutBefore;
        FHeights.Assign(other->FHeights);
        // The place the user gave the source's other slice's mark, standing or away: the points
        // copied (a fed pie's are not) or cleared do not carry it, and this pie's own is gone.
        const TSeriesMarkPosition* moved = other->OtherMarkMoved();
        FOtherMark = moved ? std::make_unique<TSeriesMarkPosition>(*moved) : nullptr;
    }
    // Another class' series becomes a pie of coloured slices; a pie keeps its own choice.
    if (!dynamic_cast<const TPieSeries*>(source)) SetColorEachPoint(true);
}

void TPieSeries::SetParentChart(TCustomAxisPanel* value) {
    TCircledSeries::SetParentChart(value);
    if (!ComponentState().Contains(csDestroying)) FOtherSlice->ChartChanged();
}

void TPieSeries::SetChart3DView(TView3DOptions& view) {
    view.SetOrthogonal(false);
    view.SetRotation(360);
    view.SetElevation(315);
    view.SetPerspective(0);
    view.SetTilt(0);
}

// A pie takes no depth row of its own.
void TPieSeries::AssignZOrder() { DrawDepthIndex = -1; }

// A pie never rescales its axes.
double TPieSeries::GetMinXValue() {
    return ResolvedHorizAxis() ? ResolvedHorizAxis()->Minimum() : 0;
}
double TPieSeries::GetMaxXValue() {
    return ResolvedHorizAxis() ? ResolvedHorizAxis()->Maximum() : 0;
}
double TPieSeries::GetMinYValue() { return ResolvedVertAxis() ? ResolvedVertAxis()->Minimum() : 0; }
double TPieSeries::GetMaxYValue() { return ResolvedVertAxis() ? ResolvedVertAxis()->Maximum() : 0; }

// --- The other slice.

int TPieSeries::OtherSliceIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (XValues()[i] == OtherSliceX) return i;
    return -1;
}

void TPieSeries::PrepareForChartDraw() {
    TCircledSeries::PrepareForChartDraw();
    // The old slice goes before the points are sorted: sorted with them, it changed places with
    // ordinary slices whose marks' places, kept by index, stayed behind (a slice got the other
    // slice's moved mark), and a drag holding a slice through the repaints let go at the exchange.
    DropOtherSlice();
    if (YValues().Order() != loNone) YValues().Sort();
    ClearAngles();
    XValues().FillSequence();
    GroupOtherSlice();
    // An empty pie is between two fills (its dataset closed, its source emptied): the place
    // waits for the slice the next fill makes. Points that make no other slice forget it.
    if (Count() > 0) FOtherMark.reset();
}

void TPieSeries::HoldOtherMark() {
    const int i = OtherSliceIndex();
    if (i == -1) return;
    // A mark the user moved stays with the other slice when the slice is made anew.
    const TSeriesMarkPosition* p = Marks()->Positions().Position(i);
    FOtherMark = p && p->Custom ? std::make_unique<TSeriesMarkPosition>(*p) : nullptr;
}

void TPieSeries::MarkPositionsReset() { FOtherMark.reset(); }

void TPieSeries::DropOtherSlice() {
    const int i = OtherSliceIndex();
    if (i == -1) return;
    HoldOtherMark();
    DeletePoint(i);
}

void TPieSeries::DropOtherSliceAtEnd() {
    if (Count() > 0 && XValues()[Count() - 1] == OtherSliceX) DropOtherSlice();
}

void TPieSeries::GroupOtherSlice() {
    if (FOtherSlice->Style() == poNone) return;
    TChartValueList& values = YValues();
    const double total = values.AbsoluteSum();
    if (total <= 0) return;
    double sum = 0;
    bool grouped = false;
    for (int i = 0; i < Count(); ++i) {
        const double v = std::fabs(values[i]);
        const double measure = FOtherSlice->Style() == poBelowPercent ? v * 100 / total : v;
        if (measure < FOtherSlice->Value()) {
            XValues().SetValue(i, GroupedX);
            sum += v;
            grouped = true;
        }
    }
    if (!grouped) return;
    const TSeriesUpdate quiet(*this);  // drawing is under way: no repaint for the new point
    const int other = AddXYPoint(OtherSliceX, sum, FOtherSlice->Text(), FOtherSlice->Color());
    if (FOtherMark) Marks()->Positions().SetPosition(other, *FOtherMark);
    // The grouped values are in the sum already; percentages keep referring to it.
    values.SetAbsoluteSum(total);
}

void TPieSeries::WriteDataStream(TStream& stream) {
    DropOtherSlice();
    TCircledSeries::WriteDataStream(stream);
}

const TSeriesMarkPosition* TPieSeries::OtherMarkMoved() const {
    if (const int i = OtherSliceIndex(); i != -1) {
        const TSeriesMarkPosition* p = Marks()->Positions().Position(i);
        return p && p->Custom ? p : nullptr;
    }
    return FOtherMark.get();
}

void TPieSeries::DefineProperties(TFiler& filer) {
    // After the points: writing them takes the other slice out, its mark's place kept aside.
    TCircledSeries::DefineProperties(filer);
    const TSeriesMarkPosition* moved = OtherMarkMoved();
    filer.DefineBinaryProperty(
        "OtherMark",
        [this](TStream& stream) {
            TSeriesMarkPosition read;
            try {
                ReadMarkPositionRecord(stream, read);
            } catch (const EReadError&) {
                return;  // a record cut short places nothing
            }
            read.Custom = true;
            FOtherMark = std::make_unique<TSeriesMarkPosition>(read);
        },
        [moved](TStream& stream) { WriteMarkPositionRecord(stream, *moved); }, moved != nullptr);
}

// --- Angles.

void TPieSeries::ComputeVisibleRange() {
    if (FOtherSlice->Style() != poNone || Count() == 0) {
        FirstInView = Count() > 0 ? 0 : -1;
        LastInView = Count() - 1;
        return;
    }
    const TPointRange page = CalcPageRange();
    FirstInView = page.First;
    LastInView = page.Last;
}

const std::vector<TPieSeries::TSliceAngles>& TPieSeries::Angles() {
    if (!FAngles.empty() || FirstInView < 0) return FAngles;
    TChartValueList& values = YValues();
    double total;
    if (FOtherSlice->Style() != poNone || FirstInView < 0) {
        total = values.AbsoluteSum();
    } else {
        total = 0;
        for (int i = FirstInView; i <= LastInView; ++i)
            if (std::isfinite(values[i])) total += std::fabs(values[i]);
    }
    const double size = FAngleSize * std::numbers::pi / 180;
    FAngles.resize(size_t(LastInView + 1));
    double running = 0;
    for (int i = FirstInView; i <= LastInView; ++i) {
        TSliceAngles& a = FAngles[size_t(i)];
        a.Start = i == FirstInView ? 0 : FAngles[size_t(i - 1)].End;
        if (total == 0) {
            // Nothing to share: the first slice takes the whole pie, the others nothing.
            a.End = size;
        } else {
            // An infinite or undefined value has no share of the pie: its slice is empty.
            if (!IsGrouped(i) && std::isfinite(values[i])) running += std::fabs(values[i]);
            a.End = running == total ? size : running * size / total;
        }
        a.End = std::min(a.End, a.Start + size);
        a.Middle = (a.Start + a.End) / 2;
    }
    return FAngles;
}

// --- Points.

void TPieSeries::ClearValueStorage() {
    // A refill (from a source series, a dataset, a reload) starts by clearing the points, the
    // other slice with them: the place the user gave its mark stays for the slice the next
    // drawing makes from the new points.
    HoldOtherMark();
    TCircledSeries::ClearValueStorage();
    FExploded.Clear();
    FBiggestOut = -1;
    FHeights.Clear();
    ClearAngles();
}

int TPieSeries::AddXYPoint(double x, double y, const std::string& label, TColor color) {
    if (x != OtherSliceX) DropOtherSliceAtEnd();
    return TCircledSeries::AddXYPoint(x, y, label, color);
}

int TPieSeries::AddPointValuesFrom(const TChartSeries& source, int index) {
    DropOtherSliceAtEnd();
    return TCircledSeries::AddPointValuesFrom(source, index);
}

void TPieSeries::Clear() {
    TCircledSeries::Clear();
    ClearAngles();
}

// The other slice sums the points as they were when it was made, and only its X tells it from
// them: once one of them is gone a caller renumbering the positions (the grid does) would make it
// an ordinary point, and the next drawing would add a second one, counting the small values
// twice. It goes with the point; the next drawing makes it anew from what is left.
void TPieSeries::Delete(int valueIndex) {
    if (const int other = OtherSliceIndex(); other != -1) {
        DropOtherSlice();
        if (valueIndex == other) return;
        if (valueIndex > other) --valueIndex;
    }
    DeletePoint(valueIndex);
}

void TPieSeries::DeleteRange(int start, int quantity, bool removeGap) {
    if (start < 0 || start >= Count() || quantity <= 0) return;
    // Clamped as the base does, so that the slices' own lists lose the same entries.
    quantity = std::min(quantity, Count() - start);
    if (const int other = OtherSliceIndex(); other != -1) {
        DropOtherSlice();
        if (other < start)
            --start;
        else if (other < start + quantity)
            --quantity;
        if (quantity == 0) return;
    }
    TCircledSeries::DeleteRange(start, quantity, removeGap);
    FExploded.DeleteRange(start, quantity);
    FHeights.DeleteRange(start, quantity);
    if (FBiggestOut >= start + quantity)
        FBiggestOut -= quantity;
    else if (FBiggestOut >= start)
        FBiggestOut = -1;
    ClearAngles();
}

void TPieSeries::DeletePoint(int valueIndex) {
    TCircledSeries::Delete(valueIndex);
    FExploded.Delete(valueIndex);
    if (FBiggestOut == valueIndex)
        FBiggestOut = -1;
    else if (FBiggestOut > valueIndex)
        --FBiggestOut;
    FHeights.Delete(valueIndex);
    ClearAngles();
}

void TPieSeries::ExchangePoints(int indexA, int indexB) {
    TCircledSeries::ExchangePoints(indexA, indexB);
    if (FBiggestOut == indexA)
        FBiggestOut = indexB;
    else if (FBiggestOut == indexB)
        FBiggestOut = indexA;
    for (TSliceValueList* list : {&FExploded, &FHeights})
        if (list->Count() > 0) {
            list->GrowTo(Count());
            list->Exchange(indexA, indexB);
        }
}

void TPieSeries::SortByLabels(TChartListOrder order) {
    if (order != loNone) DropOtherSlice();
    TCircledSeries::SortByLabels(order);
}

void TPieSeries::ApplyValueOrder() {
    XValues().SetOrder(loAscending);
    Repaint();
}

int TPieSeries::BiggestSlice() const {
    const TChartValueList& values = YValues();
    // A slice is as big as its value's magnitude: -30 makes a bigger slice than 5.
    const bool paged = ParentChart() && ParentChart()->MaxPointsPerPage() > 0 && FirstInView >= 0;
    const int first = paged ? FirstInView : 0, last = paged ? LastInView : Count() - 1;
    int biggest = -1;
    for (int i = first; i <= last; ++i)
        if (biggest == -1 || std::fabs(values[i]) > std::fabs(values[biggest])) biggest = i;
    return biggest;
}

void TPieSeries::ApplyExplodeBiggest() {
    const int biggest = FExplodeBiggest > 0 && Count() > 0 ? BiggestSlice() : -1;
    // The slice moved out for being the biggest goes back to where it was, unless the user has
    // moved it since; slices the user moved out stay out.
    if (FBiggestOut >= 0 && FBiggestOut != biggest) {
        if (FExploded.Value(FBiggestOut) == FBiggestOutPercent)
            FExploded.PutValue(FBiggestOut, FBiggestOutBefore);
        FBiggestOut = -1;
    }
    if (biggest < 0) return;
    if (FBiggestOut != biggest) {
        FBiggestOut = biggest;
        FBiggestOutBefore = FExploded.Value(biggest);
        FExploded.PutValue(biggest, FExplodeBiggest);
    } else if (FExploded.Value(biggest) == FBiggestOutPercent) {
        // Still where the setting put it: it follows the setting. Moved since (by the user, or
        // a tool taking it further out for a while), it stays where it was moved.
        FExploded.PutValue(biggest, FExplodeBiggest);
    }
    FBiggestOutPercent = FExplodeBiggest;
}

// --- Legend.

int TPieSeries::CountLegendItems() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (IsGrouped(i) == DrawingOtherLegend) ++n;
    return n;
}

int TPieSeries::LegendToValueIndex(int legendIndex) const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (IsGrouped(i) == DrawingOtherLegend && n++ == legendIndex) return i;
    return legendIndex;
}

// --- Gallery.

void TPieSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const std::string* labels[] = {&TxtCars,  &TxtPhones,    &TxtTables, &TxtMonitors,
                                   &TxtLamps, &TxtKeyboards, &TxtBikes,  &TxtChairs};
    for (int i = 0; i < numValues; ++i) AddValue(1 + RandomBelow(1000), *labels[i % 8]);
}

void TPieSeries::PrepareForGallery(bool enabled) {
    TCircledSeries::PrepareForGallery(enabled);
    FillSampleValues(8);
    if (ParentChart()) {
        ParentChart()->SetChart3DPercent(75);
        TView3DOptions& view = *ParentChart()->View3DOptions();
        view.SetOrthogonal(false);
        view.SetRotation(0);
        view.SetElevation(305);
    }
    Marks()->Callout()->SetLength(0);
    Marks()->SetDrawEvery(1);
    Gradient()->SetVisible(true);
    SetColorEachPoint(enabled);
}

void TPieSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    for (const std::string* name : {&TxtNormal, &TxtPatterns, &TxtExploded, &TxtShadow, &TxtMarks,
                                    &TxtSemiPie, &TxtNoBorder, &TxtDarkBorder})
        addVariant(*name);
}

void TPieSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* pie = dynamic_cast<TPieSeries*>(series);
    if (!pie) return;
    switch (index) {
        case 1:
            pie->SetUsePatterns(true);
            pie->Gradient()->SetVisible(false);
            break;
        case 2:
            pie->SetExplodeBiggest(30);
            break;
        case 3:
            pie->Shadow()->SetHorizSize(10);
            pie->Shadow()->SetVertSize(10);
            break;
        case 4:
            pie->Marks()->SetVisible(true);
            pie->Clear();
            pie->AddValue(30, "A");
            pie->AddValue(72, "B");
            break;
        case 5:
            pie->SetAngleSize(180);
            break;
        case 6:
            pie->Pen()->SwitchOff();
            break;
        case 7:
            pie->SetDarkPen(32);
            break;
        default:
            break;
    }
}

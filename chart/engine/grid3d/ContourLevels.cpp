/*
 * Holds the settings of each contour level, the marks drawn along the contour lines and the
 * smoothing switches, and each of them repaints the owning series when it changes. A level finds
 * its series through its collection, which is a TContourLevels built for that series. Changing a
 * level's colour or value, or adding or deleting a level, turns the series' automatic levels off
 * unless the series has set UpdatingLevels while it rebuilds the levels itself. A level's pen is
 * made only when first asked for; until then its lines use the series pen.
 */
#include "chart/engine/grid3d/ContourLevels.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ChartPen.h"
#include "platform/classes/Publisher.h"

// --- Levels.

TContourLevel::TContourLevel(TCollection* collection) : TCollectionItem(collection) {}

// A level deleted by hand turns the automatic levels off (TContourLevels::Notify); the series
// then shows the levels left.
TContourLevel::~TContourLevel() = default;

// Gives null when the level sits in a collection of another type or in none.
TContourSeries* TContourLevel::Series() const {
    auto* levels = dynamic_cast<TContourLevels*>(Collection());
    return levels ? levels->Series() : nullptr;
}

void TContourLevel::Repaint() const {
    if (TContourSeries* s = Series()) s->Repaint();
}

// Editing a level by hand ends the automatic levels.
static void EditedByHand(TContourSeries* series) {
    // The series sets UpdatingLevels while it writes levels itself, so its own SetColor and
    // SetUpToValue calls leave the automatic levels on.
    if (series && !series->UpdatingLevels) series->SetAutomaticLevelsQuietly(false);
}

void TContourLevel::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    EditedByHand(Series());
    if (FPen) FPen->SetColor(value);
    Repaint();
}

void TContourLevel::SetUpToValue(double value) {
    // A file may hold an undefined or infinite value: a level has no place there, it stays.
    if (!std::isfinite(value) || value == FUpToValue) return;
    FUpToValue = value;
    EditedByHand(Series());
    Repaint();
}

TColor TContourLevel::ActualColor() const {
    // clDefault means the level has no colour of its own, so the chart palette entry at the
    // level's index is used, e.g. level 3 takes palette colour 3. With no series or chart,
    // clDefault comes back unchanged.
    if (FColor != clDefault) return FColor;
    const TContourSeries* s = Series();
    return s && s->ParentChart() ? s->ParentChart()->PaletteColor(Index()) : FColor;
}

TChartPen* TContourLevel::Pen() {
    if (!FPen) {
        TContourSeries* s = Series();
        // The pen's change event repaints the series found at this moment, so a level made outside
        // a series gets a pen with no event.
        FPen = std::make_unique<TChartPen>(s ? TNotifyEvent([s](TObject*) { s->Repaint(); })
                                             : TNotifyEvent());
        // Reading the pen, as Publish does, creates it with the level's current actual colour.
        FPen->SetColor(ActualColor());
    }
    return FPen.get();
}

void TContourLevel::SetPen(const TChartPen* value) {
    // A null value drops the level's own pen, so LinePen falls back to the series pen.
    if (!value) {
        FPen.reset();
        Repaint();
        return;
    }
    Pen()->Assign(value);
}

// Returns null only when the level has no pen of its own and no series.
TChartPen* TContourLevel::LinePen() const {
    if (FPen) return FPen.get();
    TContourSeries* s = Series();
    return s ? s->Pen() : nullptr;
}

void TContourLevel::Assign(const TPersistent* source) {
    // The fields are copied directly rather than through the setters, so the copy neither ends the
    // automatic levels nor repaints.
    if (auto* other = dynamic_cast<const TContourLevel*>(source)) {
        FColor = other->FColor;
        FUpToValue = other->FUpToValue;
        if (other->FPen)
            Pen()->Assign(other->FPen.get());
        else
            FPen.reset();
        return;
    }
    TCollectionItem::Assign(source);
}

void TContourLevel::Publish(TPublisher<TContourLevel>& p) {
    using S = TContourLevel;
    p.Color("Color", &S::Color, &S::SetColor);
    p.Object(
         "Pen", [](const S& s) { return const_cast<S&>(s).Pen(); }, &S::SetPen)
        .Stored([](const S& s) { return !s.UsesDefaultPen(); });
    p.Float("UpToValue", &S::UpToValue, &S::SetUpToValue);
}

TContourLevels::TContourLevels(TContourSeries* series)
    : TOwnedCollection(series, &TContourLevel::StaticClass()), FSeries(series) {}

void TContourLevels::Notify(TCollectionItem* /*item*/, TCollectionNotification action) {
    // The series' own rebuilds, its Assign and its destructor set UpdatingLevels, so only outside
    // additions and deletions count as edits by hand.
    if (!FSeries || FSeries->UpdatingLevels) return;
    if (action == cnAdded || action == cnDeleting) {
        FSeries->SetAutomaticLevelsQuietly(false);
        if (action == cnDeleting) FSeries->Repaint();
    }
}

// --- Marks along the lines.

TContourMarks::TContourMarks(TContourSeries* series) : FSeries(series) {}
TContourMarks::~TContourMarks() = default;

void TContourMarks::Changed() {
    if (FSeries) FSeries->Repaint();
}

// A density below 1 is raised to 1, because the drawing marks every Density-th stretch by modulo.
// For example, 0 or -3 become 1, and every stretch gets a mark.
void TContourMarks::SetDensity(int value) { Change(FDensity, std::max(1, value)); }

// The visibility lives in the series' marks, not in a field here. Without a series it reads false,
// and setting it does nothing.
bool TContourMarks::Visible() const { return FSeries && FSeries->Marks()->Visible(); }
void TContourMarks::SetVisible(bool value) {
    if (FSeries) FSeries->Marks()->SetVisible(value);
}

// Visible is not copied, since it belongs to the series' marks.
void TContourMarks::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TContourMarks*>(source)) {
        FAntiOverlap = other->FAntiOverlap;
        FAtSegments = other->FAtSegments;
        FColorLevel = other->FColorLevel;
        FDensity = other->FDensity;
        FMargin = other->FMargin;
        return;
    }
    TPersistent::Assign(source);
}

void TContourMarks::Publish(TPublisher<TContourMarks>& p) {
    using S = TContourMarks;
    p.Boolean("AntiOverlap", &S::AntiOverlap, &S::SetAntiOverlap).Default(false);
    p.Boolean("AtSegments", &S::AtSegments, &S::SetAtSegments).Default(true);
    p.Boolean("ColorLevel", &S::ColorLevel, &S::SetColorLevel).Default(false);
    p.Integer("Density", &S::Density, &S::SetDensity).Default(4);
    p.Integer("Margin", &S::Margin, &S::SetMargin).Default(0);
    // Not stored from here, because the value is only a view of the series' marks.
    p.Boolean("Visible", &S::Visible, &S::SetVisible).Stored(false);
}

// --- Smoothing.

TSmoothPoints::TSmoothPoints(TContourSeries* series) : FSeries(series) {}
TSmoothPoints::~TSmoothPoints() = default;

// Repaints even when the value is unchanged.
void TSmoothPoints::SetActive(bool value) {
    FActive = value;
    if (FSeries) FSeries->Repaint();
}

void TSmoothPoints::SetInterpolate(bool value) {
    FInterpolate = value;
    if (FSeries) FSeries->Repaint();
}

void TSmoothPoints::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSmoothPoints*>(source)) {
        FActive = other->FActive;
        FInterpolate = other->FInterpolate;
        return;
    }
    TPersistent::Assign(source);
}

void TSmoothPoints::Publish(TPublisher<TSmoothPoints>& p) {
    using S = TSmoothPoints;
    p.Boolean("Active", &S::Active, &S::SetActive).Default(false);
    p.Boolean("Interpolate", &S::Interpolate, &S::SetInterpolate).Default(false);
}

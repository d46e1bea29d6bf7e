/*
 * Implements the chart axis: its settings, how its range and scale are computed, and how values
 * map to pixels and back. Most setters go through SetSetting, which tells the host only on a real
 * change; the setters of the limits also wrap the change in a TEndsWatch so that a logarithmic
 * axis reports a moved end. ComputeRange copies the limits into working limits (the FI fields),
 * repairs them in RecalcScale and may round them to the label step. Positions come from
 * PositionInChart or SetPositions, and each recomputes the scale. Values map to pixels through
 * member pointers that SelectPixelCalculators picks, so it must run again whenever orientation,
 * logarithm or depth changes.
 */
#include "chart/engine/axes/ChartAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/AxisItems.h"
#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeUnitsNames.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TAxisHost::~TAxisHost() = default;

// The grid pen reports its changes through Changed, so the host hears of them as it does of the
// axis' own settings. The calculators are picked here so that the mapping pointers are set before
// any use.
TChartAxis::TChartAxis(TAxisHost* host, TCollection* collection)
    : TCollectionItem(collection),
      FHost(host),
      FGrid(std::make_unique<TAxisGridPen>([this](TObject*) { Changed(); })),
      FItems(std::make_unique<TAxisItems>(this)) {
    SelectPixelCalculators();
}

void TChartAxis::SetGrid(const TAxisGridPen* value) { FGrid->Assign(value); }

TChartAxis::~TChartAxis() {
    // An axis built without a host has no chart to detach from.
    if (!FHost) return;
    // A custom axis leaves its collection first, so that whoever is told below finds the chart's
    // axes without it.
    SetCollection(nullptr);
    // Nothing may keep pointing here: followers lose their master, series move to the
    // standard axes and the chart's list lets go.
    FHost->ForEachAxis([this](TChartAxis& axis) {
        if (axis.Master == this) axis.Master = nullptr;
    });
    FHost->AxisDestroying(*this);
}

// Maximum and Minimum are stored only when that end is fixed. Horizontal and OtherSide are stored
// only where IsCustom says so.
void TChartAxis::Publish(TPublisher<TChartAxis>& p) {
    p.Boolean("Automatic", &TChartAxis::Automatic, &TChartAxis::SetAutomatic).Default(true);
    p.Boolean("AutomaticMaximum", &TChartAxis::AutomaticMaximum, &TChartAxis::SetAutomaticMaximum)
        .Default(true);
    p.Boolean("AutomaticMinimum", &TChartAxis::AutomaticMinimum, &TChartAxis::SetAutomaticMinimum)
        .Default(true);
    p.Object("Grid", &TChartAxis::Grid, &TChartAxis::SetGrid);
    p.Float("EndPosition", &TChartAxis::EndPosition, &TChartAxis::SetEndPosition).Default(100.0);
    p.Boolean("Horizontal", &TChartAxis::Horizontal, &TChartAxis::SetHorizontal)
        .Stored(&TChartAxis::IsCustom);
    p.Float("Increment", &TChartAxis::Increment, &TChartAxis::SetIncrement).Default(0.0);
    p.Boolean("Inverted", &TChartAxis::Inverted, &TChartAxis::SetInverted).Default(false);
    p.Boolean("Logarithmic", &TChartAxis::Logarithmic, &TChartAxis::SetLogarithmic).Default(false);
    p.Float("LogarithmicBase", &TChartAxis::LogarithmicBase, &TChartAxis::SetLogarithmicBase)
        .Default(10.0);
    p.Float("Maximum", &TChartAxis::Maximum, &TChartAxis::SetMaximum)
        .Stored([](const TChartAxis& a) { return !a.FAutomatic && !a.FAutomaticMaximum; });
    p.Integer("MaximumOffset", &TChartAxis::MaximumOffset, &TChartAxis::SetMaximumOffset)
        .Default(0);
    p.Boolean("MaximumRound", &TChartAxis::MaximumRound, &TChartAxis::SetMaximumRound)
        .Default(false);
    p.Float("Minimum", &TChartAxis::Minimum, &TChartAxis::SetMinimum)
        .Stored([](const TChartAxis& a) { return !a.FAutomatic && !a.FAutomaticMinimum; });
    p.Integer("MinimumOffset", &TChartAxis::MinimumOffset, &TChartAxis::SetMinimumOffset)
        .Default(0);
    p.Boolean("MinimumRound", &TChartAxis::MinimumRound, &TChartAxis::SetMinimumRound)
        .Default(false);
    p.Boolean("OtherSide", &TChartAxis::OtherSide, &TChartAxis::SetOtherSide)
        .Stored(&TChartAxis::IsCustom);
    p.Float("PositionPercent", &TChartAxis::PositionPercent, &TChartAxis::SetPositionPercent)
        .Default(0.0);
    p.Enumeration("PositionUnits", TeeUnitsNames(), &TChartAxis::PositionUnits,
                  &TChartAxis::SetPositionUnits)
        .Default(muPercent);
    p.Float("StartPosition", &TChartAxis::StartPosition, &TChartAxis::SetStartPosition)
        .Default(0.0);
    p.Boolean("Visible", &TChartAxis::Visible, &TChartAxis::SetVisible).Default(true);
    p.Float("ZPosition", &TChartAxis::ZPosition, &TChartAxis::SetZPosition)
        .Stored(&TChartAxis::IsZPositionStored);
    PublishLabels(p);
    PublishDrawing(p);
}

bool TChartAxis::IsZPositionStored() const {
    if (IsDepthAxis) return false;
    // On the other side only 100 counts as default. Elsewhere only values above 0.011 are stored,
    // so 0.01 (what SetZPosition turns 0 into) and anything below it count as default.
    return FOtherSide ? FZPosition != 100 : FZPosition > 0.011;
}

void TChartAxis::Changed() {
    if (FHost) FHost->AxisChanged(*this);
}

// Assigns and tells the host only when the value really differs, so setting the same value twice
// causes no second AxisChanged call.
template <class V>
void TChartAxis::SetSetting(V& field, V value) {
    if (field == value) return;
    field = value;
    Changed();
}

namespace {

// A logarithmic axis draws the numbers with no logarithm at its low end: what is computed along
// it follows an end moved by a zoom, a scroll, limits typed in or turned automatic. Taken before
// the change; Tell after it.
class TEndsWatch {
public:
    explicit TEndsWatch(TChartAxis& axis)
        : FAxis(axis),
          FMinimum(axis.Minimum()),
          FMaximum(axis.Maximum()),
          FAutomatic{axis.AutomaticMinimum(), axis.AutomaticMaximum()} {}
    void Tell() const {
        TAxisHost* host = FAxis.Host();
        // Says nothing for a linear axis, without a host, or while the host is loading.
        if (!FAxis.Logarithmic() || !host || host->AxisLoading()) return;
        const bool moved = FAxis.Minimum() != FMinimum || FAxis.Maximum() != FMaximum ||
                           FAxis.AutomaticMinimum() != FAutomatic[0] ||
                           FAxis.AutomaticMaximum() != FAutomatic[1];
        if (moved) host->AxisScaleChanged(FAxis);
    }

private:
    TChartAxis& FAxis;
    double FMinimum, FMaximum;
    bool FAutomatic[2];
};

}  // namespace

// --- Setters.

void TChartAxis::SetAutomatic(bool value) {
    const TEndsWatch ends(*this);
    SetSetting(FAutomatic, value);
    // While loading, each end's flag is read from its own published value, so only a later change
    // sets both ends with the whole.
    if (!Loading()) {
        FAutomaticMinimum = value;
        FAutomaticMaximum = value;
    }
    ends.Tell();
}

void TChartAxis::SetAutomaticMaximum(bool value) {
    const TEndsWatch ends(*this);
    SetSetting(FAutomaticMaximum, value);
    // Turning one end off turns the whole off. Turning it on turns the whole on only when the
    // other end is already automatic; with both off, SetAutomaticMaximum(true) leaves Automatic
    // false. These direct writes send no second notice.
    if (!value)
        FAutomatic = false;
    else if (FAutomaticMinimum)
        FAutomatic = true;
    ends.Tell();
}

void TChartAxis::SetAutomaticMinimum(bool value) {
    const TEndsWatch ends(*this);
    SetSetting(FAutomaticMinimum, value);
    if (!value)
        FAutomatic = false;
    else if (FAutomaticMaximum)
        FAutomatic = true;
    ends.Tell();
}

void TChartAxis::SetMaximum(double value) {
    const TEndsWatch ends(*this);
    // While loading, limits arrive one at a time and may pass through an inverted pair, so the
    // check is skipped then.
    if (!Loading() && value < FMinimum) throw AxisException(TxtAxisMaximumValueMustBeMinimum);
    SetSetting(FMaximum, value);
    ends.Tell();
}

void TChartAxis::SetMinimum(double value) {
    const TEndsWatch ends(*this);
    if (!Loading() && value > FMaximum) throw AxisException(TxtAxisMinimumValueMustBeMaximum);
    SetSetting(FMinimum, value);
    ends.Tell();
}

void TChartAxis::SetIncrement(double value) {
    // Zero is allowed.
    if (value < 0) throw AxisException(TxtAxisIncrementMustBe0);
    SetSetting(FIncrement, value);
}

void TChartAxis::SetMaximumOffset(int value) {
    // Offsets are clamped to the axis pixel limit before being stored.
    SetSetting(FMaximumOffset, BoundedPixelSize(value));
}
void TChartAxis::SetMinimumOffset(int value) {
    SetSetting(FMinimumOffset, BoundedPixelSize(value));
}
void TChartAxis::SetMaximumRound(bool value) { SetSetting(FMaximumRound, value); }
void TChartAxis::SetMinimumRound(bool value) { SetSetting(FMinimumRound, value); }
void TChartAxis::SetVisible(bool value) { SetSetting(FVisible, value); }
void TChartAxis::SetOtherSide(bool value) { SetSetting(FOtherSide, value); }
void TChartAxis::SetStartPosition(double value) { SetSetting(FStartPosition, value); }
void TChartAxis::SetEndPosition(double value) { SetSetting(FEndPosition, value); }
void TChartAxis::SetPositionPercent(double value) { SetSetting(FPositionPercent, value); }
void TChartAxis::SetPositionUnits(TTeeUnits value) { SetSetting(FPositionUnits, value); }
void TChartAxis::SetInverted(bool value) { SetSetting(FInverted, value); }

void TChartAxis::SetZPosition(double value) {
    // 0 would put the axis exactly on the front plane, where the walls hide it.
    SetSetting(FZPosition, value == 0 ? 0.01 : value);
}

void TChartAxis::SetHorizontal(bool value) {
    SetSetting(FHorizontal, value);
    // The mapping used for positions follows the orientation, so it must be picked again.
    SelectPixelCalculators();
}

void TChartAxis::SetLogarithmicBase(double value) {
    // An infinite or undefined base has no powers to step by.
    if (!(value > 0) || value == 1 || !std::isfinite(value))
        throw AxisException(TxtAxisLogarithmicBaseShouldBe1);
    SetSetting(FLogarithmicBase, value);
}

void TChartAxis::SetLogarithmic(bool value) {
    // Checked only with a host, because ComputeRange asks the host for the series' range. A
    // refused switch throws before the flag changes.
    if (value && FHost) {
        if (IsDateTimeAxis()) throw AxisException(TxtDateTimeAxisCannotBeLogarithmic);
        ComputeRange();
        // The limits as the values give them: a scale that is already logarithmic starts its
        // working range above 0.
        if (FMinimum < 0 || FMaximum < 0) throw AxisException(TxtLogarithmicAxisMinAndMaxValues);
    }
    // Taken before SetSetting, which writes the field.
    const bool changed = FLogarithmic != value;
    SetSetting(FLogarithmic, value);
    SelectPixelCalculators();
    if (changed && FHost && !Loading()) FHost->AxisScaleChanged(*this);
}

// --- Range.

bool TChartAxis::IsDateTimeAxis() { return FHost && FHost->AxisShowsDateTime(*this); }

void TChartAxis::SetLimits(double minimum, double maximum) {
    const TEndsWatch ends(*this);
    // Fixing the limits turns automatic off for both ends, without a separate notice.
    FAutomatic = FAutomaticMinimum = FAutomaticMaximum = false;
    if (minimum > maximum) std::swap(minimum, maximum);
    SetSetting(FMinimum, minimum);
    SetSetting(FMaximum, maximum);
    // A span under 1e-10 is widened: SetLimits(5, 5) gives 5 .. 5 + 1e-10, so the scale never
    // divides by zero.
    if (FMaximum - FMinimum < 1e-10) SetSetting(FMaximum, FMinimum + 1e-10);
    ends.Tell();
    if (FHost)
        FHost->ForEachAxis([this](TChartAxis& axis) {
            // Followers take the same limits, and in turn pass them on to their own followers.
            if (axis.Master == this) axis.SetLimits(FMinimum, FMaximum);
        });
}

void TChartAxis::ScrollRange(double offset, bool checkLimits) {
    if (checkLimits) {
        // With checkLimits, a zero offset or a missing host does nothing.
        if (offset == 0 || !FHost) return;
        double low = 0, high = 0;
        FHost->AxisSeriesRange(*this, low, high);
        // Scrolling stops once the series already fit on that side. A positive offset is ignored
        // when the highest value is at or below the maximum; a negative one when the lowest is at
        // or above the minimum.
        if (offset > 0 ? high <= FMaximum : low >= FMinimum) return;
    }
    SetLimits(FMinimum + offset, FMaximum + offset);
}

void TChartAxis::AutomaticLimits() {
    if (!FHost) return;
    if (!(FAutomatic || FAutomaticMaximum || FAutomaticMinimum)) return;
    double low = 0, high = 0;
    FHost->AxisSeriesRange(*this, low, high);
    // Written directly: no notice, and no check that minimum stays below maximum.
    if (FAutomatic || FAutomaticMaximum) FMaximum = high;
    if (FAutomatic || FAutomaticMinimum) FMinimum = low;
}

void TChartAxis::ComputeRange() {
    AutomaticLimits();
    // The working limits start from the set ones, so the repairs that follow never change what the
    // user set.
    FIMaximum = FMaximum;
    FIMinimum = FMinimum;
    RecalcScale();
    RoundLimitsToIncrement();
}

void TChartAxis::RecalcScale() {
    // Limits whose span is beyond the largest double (such as -1e308 .. 1e308, or infinite or
    // undefined ones) have no scale: the working limits are brought within half the largest
    // double each, whose span has a size. The limits themselves stay as they were set.
    if (!std::isfinite(FIMaximum - FIMinimum)) {
        constexpr double half = std::numeric_limits<double>::max() / 2;
        FIMinimum = std::isnan(FIMinimum) ? 0 : std::clamp(FIMinimum, -half, half);
        FIMaximum = std::isnan(FIMaximum) ? 0 : std::clamp(FIMaximum, -half, half);
    }
    if (FLogarithmic && FIMinimum <= 0) {
        // No power of the base reaches 0 or below: a logarithmic scale starts just above, at
        // 0.1 over a minimum of 0 and at the power nearest 1e-10 over a negative one, where its
        // labels start; values at or below 0 lie at that end.
        const double start = FIMinimum == 0 ? 0.1 : RoundToLogPower(1e-10);
        // Only when the start still lies below the maximum. With a minimum of 0 and a maximum of
        // 0.05 the minimum stays at 0.
        if (start < FIMaximum) FIMinimum = start;
    }
    FIRange = FIMaximum - FIMinimum;
    FIZeroRange = FIRange == 0;
    // Pixels per unit: a 400-pixel axis over 0 .. 200 gives 2.
    FScale = FIZeroRange ? 0 : FIAxisSize / FIRange;
    if (FLogarithmic) {
        // A minimum that is still at or below 0 (when the start was not below the maximum) gets a
        // logarithm of 0.
        FLogIMinimum = FIMinimum > 0 ? std::log(FIMinimum) : 0;
        FLogIMaximum = FIMaximum > 0 ? std::log(FIMaximum) : 0;
        FLogIRange = FLogIMaximum - FLogIMinimum;
        FLogScale = FLogIRange == 0 ? 0 : FIAxisSize / FLogIRange;
    }
    // The z pixel depends on the chart's size, so it is refreshed with every scale.
    FZPixel = ZPixelPosition();
}

void TChartAxis::RoundLimitsToIncrement() {
    // Rounding needs a size, a span, and the host to give the label step.
    if (FIAxisSize == 0 || FIZeroRange || !FHost) return;
    const bool roundMax = FMaximumRound && (FAutomatic || FAutomaticMaximum);
    const bool roundMin = FMinimumRound && (FAutomatic || FAutomaticMinimum);
    if (!roundMax && !roundMin) return;
    const double step = FHost->AxisLabelIncrement(*this);
    if (step != 0) {
        // With a step of 5, a maximum of 23 becomes 25 and a minimum of 3 becomes 0. The scale is
        // then computed again over the rounded limits.
        if (roundMax) FIMaximum = step * std::ceil(FIMaximum / step);
        if (roundMin) FIMinimum = step * std::floor(FIMinimum / step);
    }
    RecalcScale();
}

// Widens the working range so that the old limits land the margins inside the axis. The ends are
// read over the narrowed positions, and then PositionInChart restores the full length. For a
// horizontal axis from pixel 0 to 100 over 0 .. 100, with margins of 10 and 10, the new range is
// -12.5 .. 112.5, and value 0 falls at pixel 10.
void TChartAxis::ApplyPixelMargins(int startMargin, int endMargin) {
    const int oldStart = FIStartPos;
    const int oldEnd = FIEndPos;
    FIStartPos += startMargin;
    FIEndPos -= endMargin;
    FIAxisSize = FIEndPos - FIStartPos;
    // These readings must come before PositionInChart and RecalcScale change the positions and the
    // scale.
    const double a = ValueAtPixel(oldStart);
    const double b = ValueAtPixel(oldEnd);
    PositionInChart();
    FIMinimum = std::min(a, b);
    FIMaximum = std::max(a, b);
    RecalcScale();
}

void TChartAxis::PositionInChart() {
    auto along = [this](int origin, int length) {
        // Start and end positions are percentages of the chart's length. A rect starting at 50 and
        // 400 wide, with positions 0 and 50, gives pixels 50 .. 250.
        FIStartPos = origin + RoundToInt(length * FStartPosition * 0.01);
        FIEndPos = origin + RoundToInt(length * FEndPosition * 0.01);
    };
    if (IsDepthAxis) {
        along(0, FHost ? FHost->AxisChartDepth() : 0);
    } else {
        const TRect r = FHost ? FHost->AxisChartRect() : TRect{};
        if (FHorizontal)
            along(r.Left, r.Right - r.Left);
        else
            along(r.Top, r.Bottom - r.Top);
    }
    UpdateAxisSize();
}

void TChartAxis::SetPositions(int startPos, int endPos) {
    FIStartPos = startPos;
    FIEndPos = endPos;
    UpdateAxisSize();
}

void TChartAxis::UpdateAxisSize() {
    FIAxisSize = FIEndPos - FIStartPos;
    // The integer division truncates: 0 .. 5 gives a center of 2.
    FICenterPos = (FIStartPos + FIEndPos) / 2;
    RecalcScale();
}

int TChartAxis::ZPixelPosition() const {
    int length = 0;
    if (FHost) {
        const TRect r = FHost->AxisChartRect();
        // A depth axis takes its z from the chart's height; the other axes take it from the
        // chart's depth, as a percentage.
        length = IsDepthAxis ? r.Bottom - r.Top : FHost->AxisChartDepth();
    }
    return RoundToInt(FZPosition * length * 0.01);
}

// --- Mapping.

void TChartAxis::SelectPixelCalculators() {
    // Depth takes precedence over logarithm, and logarithm over the host's fast mode.
    if (IsDepthAxis) {
        FCalcX = FCalcY = &TChartAxis::Depth;
    } else if (FLogarithmic) {
        FCalcX = &TChartAxis::LogX;
        FCalcY = &TChartAxis::LogY;
    } else if (FHost && FHost->AxisFastPixelMode()) {
        FCalcX = &TChartAxis::FastX;
        FCalcY = &TChartAxis::FastY;
    } else {
        FCalcX = &TChartAxis::LinearX;
        FCalcY = &TChartAxis::LinearY;
    }
    // Position mapping uses the X form on a horizontal axis and the Y form otherwise.
    FCalcPos = FHorizontal ? FCalcX : FCalcY;
}

namespace {
// Clamped before rounding, so that a value far off the range still gives a drawable pixel.
int ClampedPixel(double p) {
    return RoundToInt(std::clamp(p, double(-AxisPixelLimit), double(AxisPixelLimit)));
}
}  // namespace

int TChartAxis::LinearX(double v) const {
    // With no span, every value lands on the axis' center.
    if (FIZeroRange) return FICenterPos;
    const double p = (v - FIMinimum) * FScale;
    return ClampedPixel(FInverted ? FIEndPos - p : FIStartPos + p);
}

int TChartAxis::LinearY(double v) const {
    if (FIZeroRange) return FICenterPos;
    const double p = (v - FIMinimum) * FScale;
    // Screen y grows downward, so an axis that is not inverted puts the minimum at its end pixel.
    return ClampedPixel(FInverted ? FIStartPos + p : FIEndPos - p);
}

// The fast pair skips the clamping; RoundToInt still saturates far beyond any surface, so a
// wild value cannot overflow the integer.
int TChartAxis::FastX(double v) const {
    if (FIZeroRange) return FICenterPos;
    const int p = RoundToInt((v - FIMinimum) * FScale);
    return FInverted ? FIEndPos - p : FIStartPos + p;
}

int TChartAxis::FastY(double v) const {
    if (FIZeroRange) return FICenterPos;
    const int p = RoundToInt((v - FIMinimum) * FScale);
    return FInverted ? FIStartPos + p : FIEndPos - p;
}

int TChartAxis::Depth(double v) const {
    if (FIZeroRange) return FICenterPos;
    // Counts from 0 rather than from the start pixel.
    return FInverted ? RoundToInt(FScale * (FIMaximum - v)) : RoundToInt((v - FIMinimum) * FScale);
}

int TChartAxis::LogX(double v) const {
    if (FLogIRange == 0) return FICenterPos;
    // Values at or below 0 have no logarithm and are placed at the low end.
    if (v <= 0) return FInverted ? FIEndPos : FIStartPos;
    const double ln = std::log(v);
    // Over 1 .. 100 on 200 pixels, the scale is 200 / ln 100 ≈ 43.4, so 10 lands 100 pixels from
    // the start.
    return FIStartPos + RoundToInt(FInverted ? FLogScale * (FLogIMaximum - ln)
                                             : FLogScale * (ln - FLogIMinimum));
}

int TChartAxis::LogY(double v) const {
    if (FLogIRange == 0) return FICenterPos;
    if (v <= 0) return FInverted ? FIStartPos : FIEndPos;
    const double ln = std::log(v);
    return FIEndPos - RoundToInt(FInverted ? FLogScale * (FLogIMaximum - ln)
                                           : FLogScale * (ln - FLogIMinimum));
}

double TChartAxis::ValueAtPixel(int pixel) const {
    // Distance from the start (or from the end when inverted), so the result inverts the linear
    // mapping.
    const int d = FInverted ? FIEndPos - pixel : pixel - FIStartPos;
    if (FLogarithmic) {
        // The ends give the limits exactly, not through exp(ln x).
        const bool lowAtStart = FHorizontal != FInverted;
        if (pixel == FIStartPos) return lowAtStart ? FIMinimum : FIMaximum;
        if (pixel == FIEndPos) return lowAtStart ? FIMaximum : FIMinimum;
        if (FLogIRange == 0 || FIAxisSize == 0) return FIMinimum;
        const double c = d * FLogIRange / FIAxisSize;
        return FHorizontal ? std::exp(FLogIMinimum + c) : std::exp(FLogIMaximum - c);
    }
    // An axis shorter than one pixel gives 0.
    if (FIAxisSize < 1) return 0;
    return FHorizontal ? FIMinimum + d * FIRange / FIAxisSize
                       : FIMaximum - d * FIRange / FIAxisSize;
}

int TChartAxis::ValueSizeInPixels(double difference) const {
    if (difference <= 0 || FIZeroRange) return 0;
    // On a logarithmic axis the difference is taken as a ratio: 10 spans one power of ten, 100
    // pixels in the 1 .. 100 over 200 pixels example.
    if (FLogarithmic) return FLogIRange == 0 ? 0 : RoundToInt(std::log(difference) * FLogScale);
    return RoundToInt(difference * FScale);
}

// --- Copying.

void TChartAxis::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TChartAxis*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    // Series computed along the drawn scale follow it, as when the user switches it.
    const bool scaleChanged = FLogarithmic != other->FLogarithmic;
    FParts->Assign(*other->FParts);
    // Fields are written directly, so the host hears of the copy only once, at the end.
    FIncrement = other->FIncrement;
    FMaximum = other->FMaximum;
    FMaximumOffset = other->FMaximumOffset;
    FMaximumRound = other->FMaximumRound;
    FMinimum = other->FMinimum;
    FMinimumOffset = other->FMinimumOffset;
    FMinimumRound = other->FMinimumRound;
    FAutomatic = other->FAutomatic;
    FAutomaticMaximum = other->FAutomaticMaximum;
    FAutomaticMinimum = other->FAutomaticMinimum;
    FLogarithmic = other->FLogarithmic;
    FLogarithmicBase = other->FLogarithmicBase;
    FInverted = other->FInverted;
    IsDepthAxis = other->IsDepthAxis;
    FStartPosition = other->FStartPosition;
    FEndPosition = other->FEndPosition;
    FPositionPercent = other->FPositionPercent;
    FPositionUnits = other->FPositionUnits;
    FVisible = other->FVisible;
    FHorizontal = other->FHorizontal;
    FOtherSide = other->FOtherSide;
    FZPosition = other->FZPosition;
    FLabels = other->FLabels;
    FGrid->Assign(other->FGrid.get());
    FItems->CopyFrom(*other->FItems);
    // Must follow the copying of the depth flag, the logarithm and the orientation that it reads.
    SelectPixelCalculators();
    if (scaleChanged && FHost && !Loading()) FHost->AxisScaleChanged(*this);
    Changed();
}

// --- Depth axis.

TChartDepthAxis::TChartDepthAxis(TAxisHost* host) : TChartAxis(host) {
    // The base constructor picked calculators before this flag was set, so they are picked again.
    IsDepthAxis = true;
    SelectPixelCalculators();
    SetVisibleQuietly(false);  // hidden until the chart shows depth
}

void TChartDepthAxis::SetInverted(bool value) {
    TChartAxis::SetInverted(value);
    // The partner takes the same inversion through its quiet setter.
    if (Partner) Partner->SetInvertedQuietly(value);
}

void TChartDepthAxis::Publish(TPublisher<TChartDepthAxis>& p) {
    // Published with a default of false, to match the hidden state set in the constructor.
    p.Boolean("Visible", &TChartDepthAxis::Visible, &TChartDepthAxis::SetVisible).Default(false);
}

/*
 * Draws a polar series whose angles and labels can be mirrored separately, with compass labels
 * shown by default. XValueAt and AngleLabelText each apply their own flag, and the gallery gains a
 * mirrored variant.
 */
#include "chart/series/polar/WindRoseSeries.h"

#include "chart/foundation/LibraryTexts.h"
#include "chart/series/kernels/PolarLabels.h"
#include "platform/classes/Publisher.h"

namespace {
// The gallery entry after the polar series' "No Circle".
constexpr int MirroredVariant = 7;
}  // namespace

TWindRoseSeries::TWindRoseSeries(TComponent* owner) : TCustom2DPolarSeries(owner) {
    SetCircleLabels(true);
    SetRotationAngle(90);
}

TWindRoseSeries::~TWindRoseSeries() = default;

double TWindRoseSeries::XValueAt(int index) const {
    const double angle = XValues()[index];
    // Mirroring takes 90 to 270.
    return FMirrorAngles ? 360 - angle : angle;
}

std::string TWindRoseSeries::AngleLabelText(int /*index*/, double angle) {
    // The label flag is independent of the angle flag, so only one of the two may be mirrored.
    return WindRoseLabel(FMirrorLabels ? 360 - angle : angle);
}

void TWindRoseSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    TCustom2DPolarSeries::ListGalleryVariants(addVariant);
    addVariant(TxtExtMirrored);
}

void TWindRoseSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TWindRoseSeries*>(series);
    // The variant applies only to a wind rose; any other series or index goes to the base.
    if (s && index == MirroredVariant)
        s->SetMirrorAngles(true);
    else
        TCustom2DPolarSeries::ApplyGalleryVariant(series, index);
}

void TWindRoseSeries::PrepareForGallery(bool enabled) {
    TCustom2DPolarSeries::PrepareForGallery(enabled);
    // A 45-degree increment gives eight directions in the gallery.
    SetAngleIncrement(45);
}

void TWindRoseSeries::Assign(const TPersistent* source) {
    // The mirror flags are copied only from another wind rose; the base Assign runs for every
    // source.
    if (auto* other = dynamic_cast<const TWindRoseSeries*>(source)) {
        FMirrorAngles = other->FMirrorAngles;
        FMirrorLabels = other->FMirrorLabels;
    }
    TCustom2DPolarSeries::Assign(source);
}

void TWindRoseSeries::Publish(TPublisher<TWindRoseSeries>& p) {
    using S = TWindRoseSeries;
    // The compass labels count their own way round at their own distance.
    p.Withdraw({"ClockWiseLabels", "LabelsMargin"});
    p.Inherited("CircleLabels").Default(true);
    p.Boolean("MirrorAngles", &S::MirrorAngles, &S::SetMirrorAngles).Default(false);
    p.Boolean("MirrorLabels", &S::MirrorLabels, &S::SetMirrorLabels).Default(false);
    p.Inherited("RotationAngle").Default(90);
}

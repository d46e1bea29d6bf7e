/*
 * Implements the base chart element: a component with an active flag, an editor-listing flag, and
 * a brush and pen whose changes repaint the chart it belongs to. Setters go through ChangeField,
 * and pen and brush notices go through StyleChanged; both end in Repaint, which invalidates the
 * parent chart only when one is set. The parent chart is a plain pointer that SetParentChart or
 * SetParentComponent fills. Assign copies the flags, brush, pen and tag, but not the parent chart.
 */
#include "chart/engine/panel/ChartElement.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/panel/AxisPanel.h"
#include "platform/classes/Publisher.h"

TCustomChartElement::TCustomChartElement(TComponent* owner)
    : TComponent(owner),
      FBrush(std::make_unique<TChartBrush>(StyleChangedEvent())),
      FPen(std::make_unique<TChartPen>(StyleChangedEvent())) {}

// Subclasses have left the chart by now; a plain element only drops the reference.
TCustomChartElement::~TCustomChartElement() { FParentChart = nullptr; }

void TCustomChartElement::Publish(TPublisher<TCustomChartElement>& p) {
    p.Boolean("Active", &TCustomChartElement::Active, &TCustomChartElement::SetActive)
        .Default(true);
    p.Boolean("ShowInEditor", &TCustomChartElement::ShowInEditor,
              &TCustomChartElement::SetShowInEditor)
        .Default(true);
}

std::string TCustomChartElement::EditorClassNameOf(TClass cls) {
    return ClassAs<TChartElementClass>(cls).EditorClassName();
}

// The handler captures this, so a pen or brush made with it may call back only while this element
// lives.
TNotifyEvent TCustomChartElement::StyleChangedEvent() {
    return [this](TObject*) { StyleChanged(); };
}

void TCustomChartElement::SetActive(bool value) { ChangeField(FActive, value); }

void TCustomChartElement::StyleChanged() { Repaint(); }

// Example: value 150 with low 0 and high 100 stores 100, and repaints only if the field was not
// 100 already.
bool TCustomChartElement::ChangeBoundedField(int& field, int value, int low, int high) {
    return ChangeField(field, std::clamp(value, low, high));
}

// The finiteness test runs first, so NaN or infinity returns false without calling ChangeField.
bool TCustomChartElement::ChangeFiniteField(double& field, double value) {
    return std::isfinite(value) && ChangeField(field, value);
}

void TCustomChartElement::Repaint() {
    if (FParentChart) FParentChart->Invalidate();
}

std::unique_ptr<TChartPen> TCustomChartElement::CreateLinkedPen() {
    return std::make_unique<TChartPen>(StyleChangedEvent());
}

TComponent* TCustomChartElement::GetParentComponent() const { return FParentChart; }

// A value that is not an axis panel is ignored, and the current parent chart stays as it was.
void TCustomChartElement::SetParentComponent(TComponent* value) {
    if (auto* chart = dynamic_cast<TCustomAxisPanel*>(value)) SetParentChart(chart);
}

// A source that is not a chart element goes to TComponent::Assign.
void TCustomChartElement::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TCustomChartElement*>(source);
    if (!other) {
        TComponent::Assign(source);
        return;
    }
    // The flags are written straight to their fields, so SetActive and SetShowInEditor and their
    // overrides do not run for them.
    FActive = other->FActive;
    FShowInEditor = other->FShowInEditor;
    FBrush->Assign(other->FBrush.get());
    FPen->Assign(other->FPen.get());
    SetTag(other->Tag());
}

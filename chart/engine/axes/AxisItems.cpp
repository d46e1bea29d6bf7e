/*
 * Keeps an axis's custom labels as items owned through unique pointers, each a text and value in a
 * transparent-by-default shape, plus one Format shape for computed labels. The public Add turns
 * Auto off and sets the value through the repainting setter. AddLabelOfPass writes the fields
 * directly, as a friend, to record a pass's labels without repainting or touching Auto. The chart
 * is reached through the axis's host; it is null without an axis or when the host is not a panel,
 * and Clear then skips the repaint.
 */
#include "chart/engine/axes/AxisItems.h"

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeePanel.h"

namespace {
// The label shapes are transparent unless asked otherwise, and stored against that.
class TTransparentShape : public TTeeShape {
public:
    explicit TTransparentShape(TCustomTeePanel* chart) : TTeeShape(chart) {
        SetDefaultTransparent(true);
    }
};
}  // namespace

TAxisItem::TAxisItem(TCustomTeePanel* chart, TAxisItems* items)
    : TTeeCustomShape(chart), FItems(items) {
    SetDefaultTransparent(true);
}

void TAxisItem::SetText(const std::string& value) {
    if (value == FText) return;
    FText = value;
    Repaint();
}

void TAxisItem::SetValue(double value) {
    if (value == FValue) return;
    FValue = value;
    Repaint();
}

TAxisItems::TAxisItems(TChartAxis* axis)
    : FAxis(axis), FFormat(std::make_unique<TTransparentShape>(Chart())) {}

TAxisItems::~TAxisItems() = default;

TCustomTeePanel* TAxisItems::Chart() const {
    // Null when there is no axis or when the host is not a TCustomTeePanel.
    return FAxis ? dynamic_cast<TCustomTeePanel*>(FAxis->Host()) : nullptr;
}

TAxisItem* TAxisItems::Add(double value) {
    // Auto goes off first, so the axis draws this list instead of computed labels.
    FAuto = false;
    FItems.push_back(std::make_unique<TAxisItem>(Chart(), this));
    TAxisItem* item = FItems.back().get();
    // Through the setter: a value of 0 equals the new item's default and repaints nothing; any
    // other value repaints.
    item->SetValue(value);
    return item;
}

TAxisItem* TAxisItems::Add(double value, const std::string& text) {
    TAxisItem* item = Add(value);
    item->SetText(text);
    return item;
}

TAxisItem* TAxisItems::Add(double value, const std::string& text, const TTeeFont* font) {
    TAxisItem* item = Add(value, text);
    // The item's own font takes its settings from font.
    item->Font()->Assign(font);
    return item;
}

TAxisItem* TAxisItems::AddLabelOfPass(double value, const std::string& text) {
    FItems.push_back(std::make_unique<TAxisItem>(Chart(), this));
    TAxisItem* item = FItems.back().get();
    // Direct field writes: no repaint, and Auto stays as it is.
    item->FValue = value;
    item->FText = text;
    return item;
}

void TAxisItems::Clear() {
    FItems.clear();
    if (TCustomTeePanel* chart = Chart()) chart->Invalidate();
}

void TAxisItems::CopyFrom(const TAxisItems& source) {
    FFormat->Assign(source.FFormat.get());
    // A source still on Auto holds only its last pass's labels, so they are not copied and this
    // list stays.
    if (source.FAuto) return;
    // Clear repaints, and each Add below turns Auto off here.
    Clear();
    // Each item whole: its frame, fill, shape and shadow draw the label as much as its font.
    for (const auto& item : source.FItems) Add(item->Value(), item->Text())->Assign(item.get());
}

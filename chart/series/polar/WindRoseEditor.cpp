/*
 * Adds two check boxes to the Labels page of the polar editor and binds them to the wind rose's
 * mirror settings. The lambda yields null for any series that is not a wind rose.
 */
#include "chart/series/polar/WindRoseEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/series/polar/WindRoseSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageControl.h"

TWindRoseEditor::TWindRoseEditor(TComponent* owner) : TPolarSeriesEditor(owner) {
    CBMirrorAngles = MakeCheckBox(TabLabels, 150, 40, 120, "&Mirror Angles");
    CBMirrorLabels = MakeCheckBox(TabLabels, 150, 64, 120, "Mirr&ored");
    auto rose = [this] { return dynamic_cast<TWindRoseSeries*>(Series()); };
    using W = TWindRoseSeries;
    BindCheckBox(*this, CBMirrorAngles, rose, &W::MirrorAngles, &W::SetMirrorAngles);
    BindCheckBox(*this, CBMirrorLabels, rose, &W::MirrorLabels, &W::SetMirrorLabels);
}

TWindRoseEditor::~TWindRoseEditor() = default;

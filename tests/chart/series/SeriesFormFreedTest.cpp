// A series freed while its form is open: the form lets go of it (its tag no longer names it) and
// whatever the user then types, ticks or picks on the form reaches nothing freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/GaugeSeries.h"
#include "chart/series/gauge/LinearGauge.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/gauge/NumericGaugeEditor.h"
#include "chart/series/text/OrgSeries.h"
#include "chart/series/text/TagCloudSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpeedButton.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Every check box clicked, combo box moved down and edit typed into, of the components the
// form owns and those they own.
void WorkEveryControl(TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* c = owner.Components(i);
        if (auto* box = dynamic_cast<TCheckBox*>(c))
            TUserInput().Click(box, QPoint(6, box->Widget()->height() / 2));
        else if (auto* combo = dynamic_cast<TComboBox*>(c))
            TUserInput::Key(combo, Qt::Key_Down);
        else if (auto* edit = dynamic_cast<TEdit*>(c))
            TUserInput::Type(edit, "7");
        WorkEveryControl(*c);
    }
}

class SeriesFormFreedTest : public ::testing::TestWithParam<TClass> {
protected:
    TSeriesLibraryStartup Library;
};

TEST_P(SeriesFormFreedTest, TheFormLetsGoOfItsFreedSeries) {
    TGalleryRoundTrip trip(GetParam());
    TForm* form = trip.OpenEditor();
    ASSERT_NE(form, nullptr);
    TObject::Free(trip.Series);
    trip.Series = nullptr;
    EXPECT_EQ(form->TagObject(), nullptr);
    if (auto* gauge = dynamic_cast<TNumericGaugeEditor*>(form)) {
        EXPECT_EQ(gauge->Gauge(), nullptr);
        TUserInput().Click(gauge->SBPlus, QPoint(5, 5));
    }
    WorkEveryControl(*form);
    trip.Draw();
    TObject::Free(form);
}

INSTANTIATE_TEST_SUITE_P(, SeriesFormFreedTest,
                         ::testing::Values(&TNumericGauge::StaticClass(),
                                           &TLinearGauge::StaticClass(),
                                           &TCircularGauge::StaticClass(),
                                           &TGaugeSeries::StaticClass(), &TOrgSeries::StaticClass(),
                                           &TTagCloudSeries::StaticClass()),
                         [](const auto& info) { return info.param->ClassName(); });

}  // namespace

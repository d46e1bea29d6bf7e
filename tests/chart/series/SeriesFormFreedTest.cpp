// A series freed while its form is open: the form lets go of it (its tag no longer names it) and
// whatever the user then types, ticks or picks on the form reaches nothing freed. The program has
// a memcheck run of these tests, where a freed series read is an error even when the ordinary
// run survives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/GaugeSeries.h"
#include "chart/series/gauge/LinearGauge.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/gauge/NumericGaugeEditor.h"
#include "chart/series/price/CandleSeries.h"
#include "chart/series/shares/PyramidSeries.h"
#include "chart/series/text/OrgSeries.h"
#include "chart/series/text/TagCloudSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DragOperation.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SpeedButton.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A shown, enabled control: one the user can reach.
bool Reachable(TControl* c) { return c->Widget()->isVisible() && c->Widget()->isEnabled(); }

// The next entry of a combo box: its list opened with a click and Down, or Down in its edit.
void PickNext(TComboBox* combo) {
    TUserInput().Click(combo, QPoint(6, combo->Height() / 2));
    TUserInput::Key(combo, Qt::Key_Down);
    if (QApplication::activePopupWidget()) TUserInput::Enter(combo);
}

// Every check box clicked, combo box moved down and edit typed into, of the components the
// form owns and those they own, where the user reaches them.
void WorkEveryControl(TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* c = owner.Components(i);
        auto* control = dynamic_cast<TControl*>(c);
        if (control && Reachable(control)) {
            if (auto* box = dynamic_cast<TCheckBox*>(c))
                TUserInput().Click(box, QPoint(6, box->Widget()->height() / 2));
            else if (auto* combo = dynamic_cast<TComboBox*>(c))
                PickNext(combo);
            else if (auto* edit = dynamic_cast<TEdit*>(c))
                TUserInput::TypeAndTab(edit, "7");
        }
        WorkEveryControl(*c);
    }
}

// Every series class of the gallery that names a registered editor form.
std::vector<TClass> SeriesClassesWithForms() {
    std::vector<TClass> classes;
    std::set<TClass> seen;
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType* entry = SeriesTypeList()[i];
        const TClass cls = entry->SeriesClassRef;
        if (!cls || entry->FunctionClassRef || !seen.insert(cls).second) continue;
        const std::string name = TCustomChartElement::EditorClassNameOf(cls);
        if (!name.empty() && GetClass(name)) classes.push_back(cls);
    }
    return classes;
}

// What the user can still reach on the form: its shown, enabled widgets, by their class and name.
std::vector<QWidget*> ReachableWidgets(TForm& form) {
    std::vector<QWidget*> reachable;
    for (QWidget* w : form.Widget()->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled()) reachable.push_back(w);
    return reachable;
}

// A list a click or a key opened is closed again with Esc.
void CloseOpenPopup(TForm& form) {
    if (QApplication::activePopupWidget()) TUserInput::Escape(&form);
}

// The form painted, every widget the user can still reach clicked, then the keyboard: Tab
// through the window with Space and Up on each stop. A dialog a click opens is closed at once.
void DriveEveryControl(TForm& form) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    form.Widget()->grab();
    for (QWidget* w : ReachableWidgets(form)) {
        TUserInput().Click(w, w->rect().center());
        CloseOpenPopup(form);
    }
    TUserInput::Activate(form.Widget());
    for (int i = 0; i < 40; ++i) {
        TUserInput::Key(&form, Qt::Key_Space, " ");
        CloseOpenPopup(form);
        TUserInput::Key(&form, Qt::Key_Up);
        CloseOpenPopup(form);
        TUserInput::Tab(&form);
    }
    form.Widget()->grab();
}

// The series' form opened as OpenEditor does, without its snapshot of the chart (a series'
// picture with no file format has no stream).
TForm* OpenWithoutSnapshot(TGalleryRoundTrip& trip, TClass cls) {
    auto* form =
        CreateAs<TForm>(GetClass(TCustomChartElement::EditorClassNameOf(cls)), &trip.Window);
    form->SetBorderStyle(bsNone);
    form->SetTagObject(trip.Series);
    form->SetParent(trip.Host);
    trip.Window.Show();
    form->Show();
    return form;
}

TEST(SeriesFormFreed, EverySeriesFormLetsGoOfItsFreedSeries) {
    TSeriesLibraryStartup library;
    const std::vector<TClass> classes = SeriesClassesWithForms();
    EXPECT_GT(classes.size(), 20u);
    for (TClass cls : classes) {
        SCOPED_TRACE(cls->ClassName());
        TGalleryRoundTrip trip(cls);
        TForm* form = OpenWithoutSnapshot(trip, cls);
        form->Widget()->grab();
        TObject::Free(trip.Series);
        trip.Series = nullptr;
        EXPECT_EQ(form->TagObject(), nullptr);
        // Whatever the form's controls changed went with the series: none is left to use.
        for (QWidget* w : ReachableWidgets(*form))
            ADD_FAILURE() << "still enabled: " << w->metaObject()->className() << " "
                          << w->objectName().toStdString();
        DriveEveryControl(*form);
        trip.Draw();
        TObject::Free(form);
    }
}

// Every font editor a series form embeds, its page shown and "Edit..." clicked: the series is
// freed while the platform's font dialog shows, and what the dialog then writes reaches nothing
// (under memcheck: no freed font is written).
TEST(SeriesFormFreed, AFontDialogOutlivingItsSeriesWritesNothing) {
    TSeriesLibraryStartup library;
    TRecordingDialogService dialogs;
    int editors = 0;
    for (TClass cls : SeriesClassesWithForms()) {
        TGalleryRoundTrip trip(cls);
        TForm* form = OpenWithoutSnapshot(trip, cls);
        TTeeFontEditor* fonts = nullptr;
        for (QWidget* w : form->Widget()->findChildren<QWidget*>())
            if (auto* editor = dynamic_cast<TTeeFontEditor*>(ControlOfToolkitWidget(w));
                editor && editor->Font())
                fonts = editor;
        if (!fonts) {
            TObject::Free(form);
            continue;
        }
        SCOPED_TRACE(cls->ClassName());
        ++editors;
        // The sheets that hold the font editor, brought to the front from the outside in.
        std::vector<TTabSheet*> sheets;
        for (TControl* c = fonts; c; c = c->Parent())
            if (auto* sheet = dynamic_cast<TTabSheet*>(c)) sheets.insert(sheets.begin(), sheet);
        for (TTabSheet* sheet : sheets) TUserInput::ClickTab(sheet);
        ASSERT_TRUE(fonts->Button3->Widget()->isVisible());
        dialogs.FontAnswers.push_back([&trip](TFont& f) {
            TObject::Free(std::exchange(trip.Series, nullptr));
            f.SetSize(31);  // the dialog writes what was chosen once it has closed
            return true;
        });
        TUserInput().Click(fonts->Button3, QPoint(6, fonts->Button3->Height() / 2));
        EXPECT_TRUE(dialogs.FontAnswers.empty());
        EXPECT_EQ(trip.Series, nullptr);
        trip.Draw();
        TObject::Free(form);
    }
    EXPECT_GT(editors, 0);
}

// The form shown again after its series was freed: it shows without the series, nothing the
// user can reach, and reads nothing of it (the candle form crashed on its candle pen, the
// pyramid form read the freed series, from a pointer of their own that the watch never cleared).
class SeriesFormFreedShownAgain : public ::testing::TestWithParam<TClass> {
protected:
    TSeriesLibraryStartup Library;
};

TEST_P(SeriesFormFreedShownAgain, AfterItsSeriesWasFreed) {
    TGalleryRoundTrip trip(GetParam());
    TForm* form = trip.OpenEditor();
    ASSERT_NE(form, nullptr);
    form->Widget()->grab();
    TObject::Free(trip.Series);
    trip.Series = nullptr;
    form->Hide();
    form->Show();
    form->Widget()->grab();
    EXPECT_EQ(form->TagObject(), nullptr);
    for (QWidget* w : ReachableWidgets(*form))
        ADD_FAILURE() << "enabled again: " << w->metaObject()->className() << " "
                      << w->objectName().toStdString();
    trip.Draw();
    TObject::Free(form);
}

INSTANTIATE_TEST_SUITE_P(, SeriesFormFreedShownAgain,
                         ::testing::Values(&TCandleSeries::StaticClass(),
                                           &TPyramidSeries::StaticClass()),
                         [](const auto& info) { return info.param->ClassName(); });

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

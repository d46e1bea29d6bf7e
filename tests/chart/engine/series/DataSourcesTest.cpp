// Series fed by other series and by source components: validation, following, moving sources,
// freeing either side, and storing the sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesSource.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/SeriesValues.h"

namespace {

// A source kind that fills its series with a fixed number of points when it loads.
class TCountingSource : public TTeeSeriesSource {
    // Gives the class the StaticClass that the tests below pass to RegisterClass and to the
    // IsSourceOf check.
    KV_DECLARE_CLASS(TCountingSource, TTeeSeriesSource)
public:
    explicit TCountingSource(TComponent* owner) : TTeeSeriesSource(owner) {}
    // Number of points each load adds; the tests keep it at three, which is why every fed series
    // below counts 3.
    int Points = 3;
    int Loads = 0;

protected:
    // Clears before filling, so a repeated load replaces the points instead of adding more; with
    // the default count the Y values are 0, 1, 2.
    void LoadData() override {
        ++Loads;
        Series()->Clear();
        for (int i = 0; i < Points; ++i) Series()->AddY(i);
    }
};

// Form is the owner passed to the chart and to every series Make creates; tests that need another
// order of freeing delete series themselves.
struct DataSourcesTest : ::testing::Test {
    // Runs before each test so the test chart classes are registered, as reading components back
    // from a stream requires their classes.
    void SetUp() override { RegisterTestChartClasses(); }
    TComponent Form{nullptr};
    // Built by the member initializer, so the chart already exists when SetUp and the test body
    // run.
    TTestChart* Chart = new TTestChart(&Form);
    // With inChart false the series belongs to no chart, which is the case the validation refuses
    // with no ParentChart.
    TTestSeries* Make(const std::string& name, bool inChart = true) {
        auto* s = new TTestSeries(&Form);
        s->SetName(name);
        if (inChart) Chart->AddSeries(s);
        return s;
    }
};

// Turns an action into the message of the Exception it throws, or "(none)" when it throws nothing,
// so each case compares one string; exceptions of other types pass straight through.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(none)";
}

// Every case must throw and leave the links as they were; the counts checked after the loop show
// that no half-made link survives.
TEST_F(DataSourcesTest, InvalidAndCircularSourcesAreRefusedBeforeAnythingChanges) {
    TTestSeries* a = Make("A");
    TTestSeries* b = Make("B");
    TTestSeries* c = Make("C");
    auto* unnamed = new TTestSeries(&Form);
    Chart->AddSeries(unnamed);
    auto* loose = new TTestSeries(&Form);
    TTestSeries* x = Make("X");
    // Builds the chain A<-B<-C that the circular cases then try to close.
    b->SetDataSource(a);
    c->SetDataSource(b);
    struct {
        const char* what;
        std::function<void()> act;
        std::string message;
    } cases[] = {
        {"own series", [&] { a->SetDataSource(a); }, "No valid DataSource: A"},
        {"own, no name", [&] { unnamed->SetDataSource(unnamed); },
         "No valid DataSource: TTestSeries"},
        {"no chart", [&] { loose->SetDataSource(loose); }, "No ParentChart to validate DataSource"},
        {"chain A<-B<-C", [&] { a->SetDataSource(c); },
         "Circular Series dependences are not allowed"},
        // Through a second source of C: X first, then A.
        {"second source",
         [&] {
             // X taking C is valid on its own and is kept; only A taking X closes the loop
             // A<-X<-C<-B<-A and throws.
             x->DataSources().AddSource(c);
             a->DataSources().AddSource(x);
         },
         "Circular Series dependences are not allowed"},
        // Linking directly, without the validation of a data source, checks the same.
        {"link of the chain", [&] { a->LinkDataSource(c); },
         "Circular Series dependences are not allowed"},
        {"link of itself", [&] { a->LinkDataSource(a); },
         "Circular Series dependences are not allowed"},
        {"chain without chart",
         [&] {
             // Out of its chart A can't be validated against a parent, yet closing the chain still
             // reports the circular message rather than the missing ParentChart.
             Chart->RemoveSeries(a);
             a->SetDataSource(c);
         },
         "Circular Series dependences are not allowed"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(MessageOf(k.act), k.message);
    }
    // A took no source in any case, X keeps the one valid source it took, and B's only dependent
    // is still C.
    EXPECT_EQ(a->DataSources().Count(), 0);
    EXPECT_EQ(x->DataSources().Count(), 1);
    EXPECT_EQ(b->DependentSeries().Count(), 1);
    // A source listed already adds nothing.
    EXPECT_EQ(c->DataSources().AddSource(b), -1);
}

// Each case links a fresh dependent with the given follow options and makes one change to its
// source; expected is what the dependent holds afterwards. 15 & ~sfoInsertions clears only the
// insertions flag.
TEST_F(DataSourcesTest, DependentsFollowEachKindOfChangeAsTheirOptionsSay) {
    struct {
        const char* what;
        int options;
        std::function<void(TChartSeries&)> change;
        std::vector<double> expected;
    } cases[] = {
        {"add", 15, [](TChartSeries& s) { s.AddY(7); }, {1, 2, 3, 7}},
        {"add, not followed", 15 & ~sfoInsertions, [](TChartSeries& s) { s.AddY(7); }, {1, 2, 3}},
        {"delete", 15, [](TChartSeries& s) { s.Delete(0); }, {2, 3}},
        {"delete, not followed", sfoClear, [](TChartSeries& s) { s.Delete(0); }, {1, 2, 3}},
        // A deleted range names no point: the dependent reads its source again.
        {"delete range", 15, [](TChartSeries& s) { s.DeleteRange(0, 2); }, {3}},
        {"delete a point never taken",
         sfoDeletions,
         [](TChartSeries& s) {
             // The point added at index 3 never reaches the dependent, since insertions aren't
             // followed, so deleting it leaves the dependent's three points alone.
             s.AddY(7);
             s.Delete(3);
         },
         {1, 2, 3}},
        {"clear", 15, [](TChartSeries& s) { s.Clear(); }, {}},
        {"clear, not followed", sfoDeletions, [](TChartSeries& s) { s.Clear(); }, {1, 2, 3}},
        {"modify", 15, [](TChartSeries& s) { s.YValues().SetValue(1, 9); }, {1, 9, 3}},
        {"modify, not followed", 0, [](TChartSeries& s) { s.YValues().SetValue(1, 9); }, {1, 2, 3}},
        {"batch, followed always",
         0,
         [](TChartSeries& s) {
             // Inside an update single changes are not passed on; ending it makes the dependent
             // read the source again even with options 0, hence 2, 3, 5.
             TSeriesUpdate update(s);
             s.AddY(5);
             s.Delete(0);
         },
         {2, 3, 5}},
    };
    // A new form, chart and pair per case, so one case's change can't reach the next; the
    // dependent starts as a copy 1, 2, 3 of its source.
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        TComponent form(nullptr);
        TTestChart chart(&form);
        auto* source = new TTestSeries(&form);
        auto* dependent = new TTestSeries(&form);
        chart.AddSeries(source);
        chart.AddSeries(dependent);
        for (double v : {1, 2, 3}) source->AddY(v);
        dependent->SetSourceFollowOptions(k.options);
        dependent->SetDataSource(source);
        ASSERT_EQ(Ys(*dependent), (std::vector<double>{1, 2, 3}));
        k.change(*source);
        EXPECT_EQ(Ys(*dependent), k.expected);
    }
}

// A function's result follows only a full change: AddY and Delete leave the sum at 6 until the
// empty BeginUpdate/EndUpdate pair makes it 2+3+4 = 9.
TEST_F(DataSourcesTest, AFunctionIsRecomputedOnlyOnAFullChange) {
    TTestSeries* source = Make("Source");
    TTestSeries* sum = Make("Sum");
    for (double v : {1, 2, 3}) source->AddY(v);
    sum->SetFunction(new TAddTeeFunction(&Form));
    sum->SetDataSource(source);
    ASSERT_EQ(Ys(*sum), std::vector<double>{6});
    source->AddY(4);
    source->Delete(0);
    EXPECT_EQ(Ys(*sum), std::vector<double>{6});
    source->BeginUpdate();
    source->EndUpdate();
    EXPECT_EQ(Ys(*sum), std::vector<double>{9});
}

// DataEnteredByHand decides whether clearing the sources also clears the points: the fed series
// loses its one point, the hand one keeps it, and both leave the source's dependents.
TEST_F(DataSourcesTest, ClearingTheSourcesKeepsPointsEnteredByHand) {
    TTestSeries* source = Make("Source");
    source->AddY(1);
    for (bool byHand : {false, true}) {
        TTestSeries* s = Make(byHand ? "Hand" : "Fed");
        s->SetDataSource(source);
        s->DataEnteredByHand = byHand;
        s->DataSources().Clear();
        EXPECT_EQ(s->Count(), byHand ? 1 : 0);
        EXPECT_EQ(source->DependentSeries().IndexOf(s), -1);
    }
}

TEST_F(DataSourcesTest, ASourceComponentMovesWithItsOwnershipAndStaysActive) {
    RegisterClass(&TCountingSource::StaticClass());
    TTestSeries* a = Make("A");
    TTestSeries* b = Make("B");
    // Owned by A at first; linking it to B below moves both its owner and its series to B.
    auto* source = new TCountingSource(a);
    source->SetSeries(a);
    source->Activate();
    ASSERT_EQ(a->DataSource(), source);
    ASSERT_EQ(a->Count(), 3);
    EXPECT_TRUE(ClassAs<TSeriesSourceClass>(&TCountingSource::StaticClass()).IsSourceOf(a));

    // Taking a source that feeds A moves it: it is deactivated on A, which clears A's points and
    // list, and stays active for B, which holds three points.
    b->SetDataSource(source);
    EXPECT_EQ(source->Owner(), b);
    EXPECT_EQ(source->Series(), b);
    EXPECT_TRUE(source->Active());
    EXPECT_EQ(b->Count(), 3);
    EXPECT_EQ(a->Count(), 0);  // cleared when the source was deactivated
    EXPECT_EQ(a->DataSources().Count(), 0);

    // Unlinked, the source lets go of its series; freed, the series forgets it.
    b->SetDataSource(nullptr);
    EXPECT_EQ(source->Series(), nullptr);
    // Pointing the source at B again before deleting it checks that freeing the source leaves no
    // entry in B's list.
    source->SetSeries(b);
    delete source;
    EXPECT_EQ(b->DataSources().Count(), 0);
}

// However an entry leaves the list, a source component forgets the series, so freeing the
// series first and the source after reads nothing freed.
TEST_F(DataSourcesTest, ASourceComponentTakenOutOfTheListLetsGoOfItsSeries) {
    RegisterClass(&TCountingSource::StaticClass());
    TTestSeries* other = Make("Other");
    other->AddY(7);
    // pointsLeft: clearing the list also clears the fed points, while a series taking the source's
    // place brings Other's single point.
    const struct {
        const char* what;
        std::function<void(TTestSeries&, TCountingSource&)> takeOut;
        int pointsLeft;
    } cases[] = {
        {"list cleared", [](TTestSeries& s, TCountingSource&) { s.DataSources().Clear(); }, 0},
        {"list cleared out of the chart",
         [this](TTestSeries& s, TCountingSource&) {
             // Out of the chart the cleared list must still make the source let go of its series.
             Chart->RemoveSeries(&s);
             s.DataSources().Clear();
         },
         0},
        {"replaced by a series",
         [other](TTestSeries& s, TCountingSource&) { s.SetDataSource(other); }, 1},
        {"second entry removed",
         [other](TTestSeries& s, TCountingSource& source) {
             s.SetDataSource(other);
             // AddSource on a series that already has a source sets the component's series too, as
             // the assert shows, before Remove takes it out again.
             s.DataSources().AddSource(&source);
             ASSERT_EQ(source.Series(), &s);
             s.DataSources().Remove(&source);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTestSeries* s = Make("Fed");
        auto* source = new TCountingSource(&Form);
        source->SetSeries(s);
        source->Activate();
        ASSERT_EQ(s->Count(), 3);
        c.takeOut(*s, *source);
        EXPECT_EQ(source->Series(), nullptr);
        EXPECT_EQ(s->DataSources().IndexOf(source), -1);
        EXPECT_EQ(s->Count(), c.pointsLeft);
        // Deleting the series before the source is the order the comment above names: the source
        // must no longer hold a pointer to it.
        delete s;
        delete source;
    }
}

// A dependent fed by a series and by an active source component: when the series is
// replaced, the dependent takes the new series and its source component stays active.
TEST_F(DataSourcesTest, ReplacingASourceSeriesLeavesTheDependentsSourceComponentActive) {
    RegisterClass(&TCountingSource::StaticClass());
    TTestSeries* a = Make("A");
    TTestSeries* dependent = Make("Dependent");
    dependent->SetDataSource(a);
    auto* source = new TCountingSource(&Form);
    dependent->DataSources().AddSource(source);
    source->Activate();
    TChartSeries* old = a;
    // B takes A's place as the dependent's source and A's name, so the first entry still reads as
    // A while the component in the second entry keeps its series and stays active.
    ReplaceSeries(old, Make("B"));
    ASSERT_EQ(dependent->DataSources().Count(), 2);
    EXPECT_EQ(dependent->DataSource()->Name(), "A");  // the new series takes the old one's name
    EXPECT_EQ(dependent->DataSources()[1], source);
    EXPECT_EQ(source->Series(), dependent);
    EXPECT_TRUE(source->Active());
}

TEST_F(DataSourcesTest, AssignHandsOverTheSourcesAndTheFunction) {
    TTestSeries* a = Make("A");
    TTestSeries* fed = Make("Fed");
    TTestSeries* copy = Make("Copy");
    for (double v : {1, 2}) a->AddY(v);
    auto* f = new TAddTeeFunction(&Form);
    fed->SetFunction(f);
    fed->SetDataSource(a);
    // Assign moves the function rather than sharing it: f now belongs to copy and fed has none,
    // while both stay dependents of A, giving it two.
    copy->Assign(fed);
    EXPECT_EQ(copy->DataSource(), a);
    EXPECT_EQ(copy->Function(), f);
    EXPECT_EQ(f->ParentSeries(), copy);
    EXPECT_EQ(fed->Function(), nullptr);
    // The function over A's points 1 and 2 gives 3 for copy.
    EXPECT_EQ(Ys(*copy), std::vector<double>{3});
    EXPECT_EQ(a->DependentSeries().Count(), 2);
}

// Leaving the chart unhooks the dependent, so the second AddY passes it by; back in the chart it
// reads the source in full (1, 2) and follows again, reaching 3 points.
TEST_F(DataSourcesTest, ADependentOutOfItsChartRestsAndFollowsAgainOnReturn) {
    TTestSeries* source = Make("Source");
    TTestSeries* dependent = Make("Dependent");
    source->AddY(1);
    dependent->SetDataSource(source);
    Chart->RemoveSeries(dependent);
    EXPECT_EQ(source->DependentSeries().Count(), 0);
    source->AddY(2);
    EXPECT_EQ(dependent->Count(), 1);
    Chart->AddSeries(dependent);
    EXPECT_EQ(Ys(*dependent), (std::vector<double>{1, 2}));
    source->AddY(3);
    EXPECT_EQ(dependent->Count(), 3);
}

// Both orders of freeing: the source first empties the dependent's list and its points; the
// dependent first drops out of the source's dependents, so a later AddY reaches nobody.
TEST_F(DataSourcesTest, FreeingEitherSideOfALinkLeavesNoReference) {
    for (bool sourceFirst : {true, false}) {
        SCOPED_TRACE(sourceFirst);
        TTestSeries* source = Make("Source");
        TTestSeries* dependent = Make("Dependent");
        source->AddY(1);
        dependent->SetDataSource(source);
        if (sourceFirst) {
            delete source;
            EXPECT_EQ(dependent->DataSources().Count(), 0);
            EXPECT_EQ(dependent->Count(), 0);
            delete dependent;
        } else {
            delete dependent;
            EXPECT_EQ(source->DependentSeries().Count(), 0);
            source->AddY(2);  // tells nobody
            delete source;
        }
    }
}

// A dependent that frees itself in its own event, while its source tells it of a change, is
// not used again; the other dependent follows the source all the same.
TEST_F(DataSourcesTest, ADependentFreedInItsOwnEventLeavesTheOthersFollowing) {
    // The dependent deletes itself inside its own handler, on Clear or on the add, while the
    // source is still telling its dependents; the other must still follow and the chart keep two
    // series.
    for (const bool onClear : {true, false}) {
        SCOPED_TRACE(onClear);
        TTestSeries* source = Make("Source");
        source->AddY(1);
        TTestSeries* leaving = Make("Leaving");
        TTestSeries* other = Make("Other");
        leaving->SetDataSource(source);
        other->SetDataSource(source);
        if (onClear)
            leaving->OnClearValues = [](TChartSeries& self) { delete &self; };
        else
            leaving->OnAfterAdd = [](TChartSeries& self, int) { delete &self; };
        if (onClear) source->Clear();
        source->AddY(5);
        EXPECT_EQ(Chart->SeriesCount(), 2);
        EXPECT_EQ(source->DependentSeries().Count(), 1);
        EXPECT_EQ(Ys(*other), Ys(*source));
        delete source;
        delete other;
    }
}

TEST_F(DataSourcesTest, OneSourceIsStoredAsDataSourceAndSeveralAsDataSources) {
    TMemoryStream stream;
    {
        TTestChart chart(nullptr);
        auto make = [&](const char* name) {
            auto* s = new TTestSeries(&chart);
            s->SetName(name);
            chart.AddSeries(s);
            return s;
        };
        TTestSeries* a = make("A");
        TTestSeries* b = make("B");
        TTestSeries* one = make("One");
        TTestSeries* sum = make("Sum");
        a->AddY(1);
        a->AddY(2);
        b->AddY(10);
        one->SetDataSource(a);
        sum->SetFunction(new TAddTeeFunction(&chart));
        sum->DataSources().AddSource(a);
        sum->DataSources().AddSource(b);
        a->DataEnteredByHand = b->DataEnteredByHand = true;
        WriteComponentToStream(stream, &chart);
    }
    // Only the points entered by hand are stored; the others are computed again.
    const std::string bytes(stream.Memory(), size_t(stream.Size()));
    // Counts each match of the marker bytes followed by Data, searching again one byte past each
    // match; two matches mean only A and B, entered by hand, wrote their points.
    size_t stored = 0;
    for (size_t at = bytes.find("\x04"
                                "Data");
         at != std::string::npos; at = bytes.find("\x04"
                                                  "Data",
                                                  at + 1))
        ++stored;
    EXPECT_EQ(stored, 2u);

    // The function class must be registered so reading the stream can create Sum's function from
    // its class name.
    RegisterClasses({&TAddTeeFunction::StaticClass()});
    TTestChart copy(nullptr);
    stream.SetPosition(0);
    ReadComponentFromStream(stream, &copy);
    ASSERT_EQ(copy.SeriesCount(), 4);
    // Series come back in the order they were added: A, B, One, Sum.
    TChartSeries* a = copy.GetSeries(0);
    TChartSeries* one = copy.GetSeries(2);
    TChartSeries* sum = copy.GetSeries(3);
    EXPECT_EQ(one->DataSource(), a);
    ASSERT_EQ(sum->DataSources().Count(), 2);
    EXPECT_EQ(sum->DataSources()[1], copy.GetSeries(1));
    ASSERT_NE(sum->Function(), nullptr);
    EXPECT_EQ(sum->Function()->ClassName(), "TAddTeeFunction");
    EXPECT_EQ(a->DependentSeries().Count(), 2);
    EXPECT_EQ(Ys(*one), (std::vector<double>{1, 2}));
    // The sum adds point by point: 1+10 = 11, then 2 alone since B has no second point.
    EXPECT_EQ(Ys(*sum), (std::vector<double>{11, 2}));
}

// A function over several sources: a source that leaves (taken out of the list or freed) leaves
// the result of the others; the first one leaving takes every source with it.
TEST_F(DataSourcesTest, AFunctionOverSeveralSourcesFollowsEachSourceLeaving) {
    // first picks which of the sum's two sources leaves, free whether it is deleted or only taken
    // out of the list.
    const struct {
        const char* what;
        bool first;
        bool free;
    } cases[] = {
        {"second taken out", false, false},
        {"second freed", false, true},
        {"first taken out", true, false},
        {"first freed", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TComponent form(nullptr);
        auto* chart = new TTestChart(&form);
        auto make = [&](const char* name) {
            auto* s = new TTestSeries(&form);
            s->SetName(name);
            chart->AddSeries(s);
            return s;
        };
        TTestSeries* a = make("A");
        TTestSeries* b = make("B");
        TTestSeries* sum = make("Sum");
        TTestSeries* follower = make("Follower");
        for (double v : {1, 2}) a->AddY(v);
        for (double v : {10, 20, 30}) b->AddY(v);
        sum->SetFunction(new TAddTeeFunction(&form));
        sum->DataSources().AddSource(a);
        sum->DataSources().AddSource(b);
        follower->SetDataSource(sum);
        // Pointwise sum of A (1, 2) and B (10, 20, 30) gives 11, 22, 30; the follower copies the
        // sum.
        ASSERT_EQ(Ys(*sum), (std::vector<double>{11, 22, 30}));
        ASSERT_EQ(Ys(*follower), Ys(*sum));
        TTestSeries* going = c.first ? a : b;
        TTestSeries* staying = c.first ? b : a;
        if (c.free)
            delete going;
        else
            sum->DataSources().Remove(going);
        // Losing the first source empties both the list and the result; losing the second leaves A
        // alone, whose sum is 1+2 = 3.
        if (c.first) {
            EXPECT_EQ(sum->DataSources().Count(), 0);
            EXPECT_EQ(Ys(*sum), std::vector<double>{});
        } else {
            EXPECT_EQ(sum->DataSources().Count(), 1);
            EXPECT_EQ(Ys(*sum), std::vector<double>{3});
        }
        EXPECT_EQ(Ys(*follower), Ys(*sum));
        // The one that stays feeds the sum only while it is still a source.
        staying->AddY(100);
        staying->BeginUpdate();
        staying->EndUpdate();
        // Once A's update ends its 1, 2, 100 sum to 103; after the first source left, B adds
        // nothing to the emptied sum.
        EXPECT_EQ(Ys(*sum), c.first ? std::vector<double>{} : std::vector<double>{103});
        EXPECT_EQ(Ys(*follower), Ys(*sum));
        // A source that was only taken out is still alive and is deleted here; the chart goes
        // last, after the series it holds.
        if (!c.free) delete going;
        delete staying;
        delete chart;
    }
}

}  // namespace

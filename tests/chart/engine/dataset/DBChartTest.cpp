// The dataset-bound chart over a small in-memory table: refills on open, post and close, the
// grouping keywords, null values, the walk's abort and errors, the timer setting, series bound
// through a data source, and the watchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/dataset/DBChart.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataPacketFile.h"
#include "platform/db/DateTimeField.h"
#include "platform/db/NumericField.h"
#include "platform/db/StringField.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Timer.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/SeriesValues.h"

namespace {

using TTestDBChart = TDBChart;

struct TRow {
    double Xi;
    double T;  // NaN: null
    const char* Name;
    double Date;
    double Amount;
};

struct DBChartTest : ::testing::Test {
    TFormatSettingsGuard Locale{TFormatSettings{}};
    TComponent Form{nullptr};
    TClientDataSet Table;
    TFloatField* Xi;
    TFloatField* T;
    TStringField* Name;
    TDateTimeField* Date;
    TFloatField* Amount;
    TTestDBChart* Chart;

    DBChartTest() {
        RegisterTestChartClasses();
        Xi = Table.AddField<TFloatField>("Xi");
        T = Table.AddField<TFloatField>("T");
        Name = Table.AddField<TStringField>("Name", 20);
        Date = Table.AddField<TDateTimeField>("Date");
        Amount = Table.AddField<TFloatField>("Amount");
        Table.CreateDataSet();
        Chart = new TTestDBChart(&Form);
    }
    ~DBChartTest() override { delete Chart; }

    void Add(const TRow& r) {
        Table.Append();
        Xi->SetAsFloat(r.Xi);
        if (r.T == r.T) T->SetAsFloat(r.T);
        Name->SetAsString(r.Name);
        Date->SetAsDateTime(r.Date);
        Amount->SetAsFloat(r.Amount);
        Table.Post();
    }
    // Four records out of Xi order, over January and February 2021.
    void Fill() {
        const double jan4 = EncodeDate(2021, 1, 4), feb1 = EncodeDate(2021, 2, 1);
        Add({3, 30, "b", jan4, 10});
        Add({1, 10, "a", jan4 + 1, 20});
        Add({2, 20, "c", feb1, 6});
        Add({4, 40, "b", feb1 + 2, 2});
    }
    TTestSeries* Bind(TComponent* source, const std::string& x, const std::string& y,
                      const std::string& labels = {}) {
        auto* s = new TTestSeries(&Form);
        Chart->AddSeries(s);
        s->XValues().SetValueSource(x);
        s->YValues().SetValueSource(y);
        s->SetXLabelsSource(labels);
        s->SetDataSource(source);
        return s;
    }
};

std::vector<std::string> Labels(const TChartSeries& s) {
    std::vector<std::string> v;
    for (int i = 0; i < s.Count(); ++i) v.push_back(s.PointLabel(i));
    return v;
}

TEST_F(DBChartTest, BoundTableFillsSortedEmptiesOnCloseAndFollowsOpenAndPost) {
    Fill();
    TTestSeries* s = Bind(&Table, "Xi", "T");
    EXPECT_EQ(Xs(*s), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Ys(*s), (std::vector<double>{10, 20, 30, 40}));
    Table.Close();
    EXPECT_EQ(s->Count(), 0);
    // An in-memory table reopens empty; each posted record refills the series.
    Table.CreateDataSet();
    Fill();
    EXPECT_EQ(Ys(*s), (std::vector<double>{10, 20, 30, 40}));
    Add({0, 5, "z", 1, 1});
    EXPECT_EQ(Ys(*s), (std::vector<double>{5, 10, 20, 30, 40}));
    // Without AutoRefresh nothing follows the dataset.
    Chart->AutoRefresh = false;
    Table.Close();
    EXPECT_EQ(s->Count(), 5);
    Table.CreateDataSet();
    Add({0, 5, "z", 1, 1});
    EXPECT_EQ(s->Count(), 5);
}

// A table read from a file opens with its records already in, so a series bound to it fills.
TEST_F(DBChartTest, ATableLoadedFromAPacketFillsItsBoundSeries) {
    Fill();
    TDataPacketFile file(Table);
    const std::string bytes = file.SaveToBytes();
    TTestSeries* s = Bind(&Table, "Xi", "T");
    Table.Close();
    EXPECT_EQ(s->Count(), 0);
    file.LoadFromBytes(bytes);
    EXPECT_EQ(Ys(*s), (std::vector<double>{10, 20, 30, 40}));
}

TEST_F(DBChartTest, KeywordsGroupRecordsIntoOnePointPerLabel) {
    struct Case {
        const char* labels;
        const char* values;
        std::vector<std::string> expectLabels;
        std::vector<double> expectValues;
    } cases[] = {
        {"#MONTH#Date", "#SUM#Amount", {"Jan/21", "Feb/21"}, {30, 8}},
        {"#month#Date", "#AVG#Amount", {"Jan/21", "Feb/21"}, {15, 4}},
        {"#MONTH#Date", "#HIGH#Amount", {"Jan/21", "Feb/21"}, {20, 6}},
        {"#QUARTER#Date", "#LOW#Amount", {"1/2021"}, {2}},
        {"#YEAR#Date", "#COUNT#Amount", {"2021"}, {4}},
        {"#WEEK#Date", "#SUM#Amount", {"1/2021", "5/2021"}, {30, 8}},
        {"#WEEKDAY#Date", "#COUNT#Amount", {"Mon", "Tue", "Wed"}, {2, 1, 1}},
        {"#DAY#Date", "#SUM#Amount", {"04/Jan", "05/Jan", "01/Feb", "03/Feb"}, {10, 20, 6, 2}},
        {"#SORTDES#Name", "#COUNT#Xi", {"c", "b", "a"}, {1, 2, 1}},
        {"#SORTASC#Name", "#SUM#Amount", {"a", "b", "c"}, {20, 12, 6}},
        {"Name", "#SUM#Amount", {"b", "a", "c"}, {12, 20, 6}},
    };
    Fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.labels) + " " + c.values);
        auto* s = new TTestSeries(&Form);
        Chart->AddSeries(s);
        s->YValues().SetValueSource(c.values);
        s->SetXLabelsSource(c.labels);
        s->SetDataSource(&Table);
        EXPECT_EQ(Labels(*s), c.expectLabels);
        EXPECT_EQ(Ys(*s), c.expectValues);
        // Point colours are automatic again (an average's counts are gone).
        for (int i = 0; i < s->Count(); ++i) EXPECT_EQ(s->StoredPointColor(i), clDefault);
        delete s;
    }
}

TEST_F(DBChartTest, DateGroupLabels) {
    struct Case {
        int y, m, d, hour, grouping;
        const char* expect;
    } cases[] = {
        {2021, 1, 3, 0, 2, "53/2020"},   {2021, 1, 4, 0, 2, "1/2021"},
        {2008, 12, 29, 0, 2, "1/2009"},  {2020, 12, 31, 0, 2, "53/2020"},
        {2021, 3, 7, 15, 0, "07 15:00"}, {2021, 3, 7, 15, 1, "07/Mar"},
        {2021, 3, 7, 15, 3, "Sun"},      {2021, 12, 7, 0, 4, "Dec/21"},
        {2021, 12, 7, 0, 5, "4/2021"},   {1999, 12, 7, 0, 6, "1999"},
    };
    for (const Case& c : cases) {
        const double date = EncodeDate(c.y, c.m, c.d) + EncodeTime(c.hour, 25, 0, 0);
        EXPECT_EQ(DateGroupLabel(date, c.grouping), c.expect)
            << c.y << "-" << c.m << "-" << c.d << " grouping " << c.grouping;
    }
    // The calendar's first and last day fall in groups; a day past either end (the last half
    // millisecond of 31 December 9999 rounds into one) and a value that is no day fall in none.
    const double last = EncodeDate(9999, 12, 31);
    for (int grouping = 0; grouping <= 6; ++grouping) {
        for (const double inside : {EncodeDate(1, 1, 1), last + 0.5})
            EXPECT_TRUE(DateGroupLabel(inside, grouping).has_value())
                << inside << " grouping " << grouping;
        for (const double outside : {last + 1, last + 0.9999999999, EncodeDate(1, 1, 1) - 1, 3e6,
                                     -700000.0, double(NAN), double(INFINITY)})
            EXPECT_FALSE(DateGroupLabel(outside, grouping).has_value())
                << outside << " grouping " << grouping;
    }
}

// Records of the 19th century grouped by hour: each falls in its own day and hour. Before 30
// December 1899 a plain fraction added to the day counts backwards: 1 January 1850 06:00 would
// show as "02 18:00" and join the records of that hour.
TEST_F(DBChartTest, RecordsBeforeEighteenNinetyNineGroupUnderTheirOwnHour) {
    const double jan1 = EncodeDate(1850, 1, 1), dec29 = EncodeDate(1899, 12, 29);
    const struct {
        double Date;
        double Amount;
    } records[] = {
        {jan1 - EncodeTime(6, 0, 0, 0), 10},       // 1 January 1850 06:00
        {jan1 + 1 - EncodeTime(18, 0, 0, 0), 20},  // 2 January 1850 18:00
        {dec29 - EncodeTime(6, 0, 0, 0), 4},       // 29 December 1899 06:00
        {EncodeTime(18, 0, 0, 0), 2},              // 30 December 1899 18:00
    };
    for (const auto& r : records) Add({1, 1, "a", r.Date, r.Amount});
    Table.First();
    TTestSeries* s = Bind(&Table, "", "#SUM#Amount", "#HOUR#Date");
    EXPECT_EQ(Labels(*s),
              (std::vector<std::string>{"01 06:00", "02 18:00", "29 06:00", "30 18:00"}));
    EXPECT_EQ(Ys(*s), (std::vector<double>{10, 20, 4, 2}));
}

// A record whose date is empty (null) under a date grouping is no record of 30 December 1899 (the
// null field's date reads 0): it makes no "1899" year, "Dec/99" month and so on, a group of
// amounts that belong to no date.
TEST_F(DBChartTest, ARecordWithoutADateFallsInNoDateGroup) {
    Fill();
    Table.Append();
    Xi->SetAsFloat(5);
    Name->SetAsString("n");
    Amount->SetAsFloat(1000);
    Table.Post();
    ASSERT_TRUE(Date->IsNull());
    const struct {
        const char* labels;
        const char* wrong;
    } cases[] = {{"#YEAR#Date", "1899"},
                 {"#MONTH#Date", "Dec/99"},
                 {"#DAY#Date", "30/Dec"},
                 {"#QUARTER#Date", "4/1899"},
                 {"#WEEK#Date", "52/1899"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labels);
        Table.First();
        TTestSeries* s = Bind(&Table, "", "#SUM#Amount", c.labels);
        const std::vector<std::string> labels = Labels(*s);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), c.wrong), 0);
        // Its amount is not lost: it stands as a point of its own, under the empty field's text.
        const auto undated = std::find(labels.begin(), labels.end(), "");
        ASSERT_NE(undated, labels.end());
        EXPECT_EQ(Ys(*s)[size_t(undated - labels.begin())], 1000);
        delete s;
    }
}

TEST_F(DBChartTest, KeywordPrefixParsing) {
    struct Case {
        const char *text, *keyword, *field;
    } cases[] = {{"#SUM#Amount", "SUM", "Amount"},
                 {"Amount", "", "Amount"},
                 {"##Amount", "", "##Amount"},
                 {"#SUM", "", "#SUM"},
                 {"#X#", "X", ""}};
    for (const Case& c : cases) {
        std::string keyword, field;
        SplitFieldKeyword(c.text, keyword, field);
        EXPECT_EQ(keyword, c.keyword) << c.text;
        EXPECT_EQ(field, c.field) << c.text;
    }
}

TEST_F(DBChartTest, NullValueMakesNullPointAndSeveralFieldsGivePointsPerField) {
    Add({1, NAN, "a", 1, 7});
    Add({2, 5, "b", 1, 8});
    TTestSeries* s = Bind(&Table, "Xi", "T");
    ASSERT_EQ(s->Count(), 2);
    EXPECT_TRUE(s->IsNullValue(0));
    EXPECT_FALSE(s->IsNullValue(1));

    auto* multi = new TTestSeries(&Form);
    Chart->AddSeries(multi);
    multi->YValues().SetValueSource("T;Amount");
    multi->SetDataSource(&Table);
    EXPECT_EQ(Labels(*multi), (std::vector<std::string>{"T", "Amount", "T", "Amount"}));
    EXPECT_EQ(Ys(*multi), (std::vector<double>{0, 7, 5, 8}));
    EXPECT_TRUE(multi->IsNullValue(0));
}

// A record whose date lies outside the calendar (past the year 9999, before the year 1; a file
// or a computed field may hold one) has no month, week or day to group by. The walk still groups
// every other record as it would without it, for each grouping, and nothing escapes the refresh.
TEST_F(DBChartTest, ADateOutsideTheCalendarLeavesTheOtherRecordsGrouped) {
    Fill();
    const struct {
        const char* labels;
        std::vector<std::pair<std::string, double>> expect;
    } cases[] = {
        {"#MONTH#Date", {{"Jan/21", 30}, {"Feb/21", 8}}},
        {"#YEAR#Date", {{"2021", 38}}},
        {"#WEEK#Date", {{"1/2021", 30}, {"5/2021", 8}}},
        {"#WEEKDAY#Date", {{"Mon", 16}, {"Tue", 20}, {"Wed", 2}}},
        {"#DAY#Date", {{"04/Jan", 10}, {"05/Jan", 20}, {"01/Feb", 6}, {"03/Feb", 2}}},
        {"#HOUR#Date", {{"04 00:00", 10}, {"05 00:00", 20}, {"01 00:00", 6}, {"03 00:00", 2}}},
        {"#QUARTER#Date", {{"1/2021", 38}}},
    };
    for (const double outside : {3e6, -700000.0}) {
        Add({5, 50, "d", outside, 1000});
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.labels) + " with a date at " + std::to_string(outside));
            Table.First();
            auto* s = new TTestSeries(&Form);
            Chart->AddSeries(s);
            s->YValues().SetValueSource("#SUM#Amount");
            s->SetXLabelsSource(c.labels);
            std::string escaped;
            try {
                s->SetDataSource(&Table);
            } catch (const Exception& e) {
                escaped = e.Message();
            }
            EXPECT_EQ(escaped, "");
            const std::vector<std::string> labels = Labels(*s);
            for (const auto& [label, sum] : c.expect) {
                const auto at = std::find(labels.begin(), labels.end(), label);
                ASSERT_NE(at, labels.end()) << label;
                EXPECT_EQ(Ys(*s)[size_t(at - labels.begin())], sum) << label;
            }
            // The record outside stands apart (under the field's text), its amount not lost.
            const std::vector<double> ys = Ys(*s);
            EXPECT_EQ(std::count(ys.begin(), ys.end(), 1000.0), 1);
            EXPECT_EQ(ys.size(), c.expect.size() + 1);
            EXPECT_FALSE(Chart->Refreshing());
            EXPECT_EQ(Table.RecNo(), 1);
            delete s;
        }
        Table.Last();
        Table.Delete();
    }
}

TEST_F(DBChartTest, AbortKeepsEarlierPointsAndErrorsRestoreEverything) {
    Fill();
    Table.First();
    Table.Next();
    const int recNo = Table.RecNo();
    int records = 0;
    Chart->OnProcessRecord = [&](TCustomDBChart& sender, TDataSet* d) {
        EXPECT_TRUE(sender.Refreshing());
        EXPECT_TRUE(d->ControlsDisabled());
        EXPECT_EQ(ScreenCursorShape(), crHourGlass);
        // Inside a refresh, another is refused.
        sender.RefreshDataSet(d, nullptr);
        if (++records == 3) throw EAbort("");
    };
    TTestSeries* s = Bind(&Table, "Xi", "T");
    EXPECT_EQ(Ys(*s), (std::vector<double>{10, 30}));
    EXPECT_EQ(Table.RecNo(), recNo);
    EXPECT_FALSE(Table.ControlsDisabled());

    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {"unknown field",
         [&] {
             s->YValues().SetValueSource("Nope");
             Chart->LoadSeriesFromSource(s);
         },
         "Field 'Nope' not found"},
        {"handler error",
         [&] {
             s->YValues().SetValueSource("T");
             Chart->OnProcessRecord = [](TCustomDBChart&, TDataSet*) { throw Exception("boom"); };
             Chart->LoadSeriesFromSource(s);
         },
         "boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        try {
            c.act();
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_FALSE(Chart->Refreshing());
        EXPECT_TRUE(Chart->AutoRepaint());
        EXPECT_EQ(ScreenCursorShape(), crDefault);
        EXPECT_EQ(Table.RecNo(), recNo);
        EXPECT_FALSE(Table.ControlsDisabled());
    }
}

// A handler of each record may free a series of the chart (a plot it no longer wants): the walk
// goes on for the series that are left and fills them, touching nothing of the freed one (the
// memory check entry runs this). The freed series is bound before or after the one kept, to the
// table (refilled by the walk) or through a data source (fed the current record, which the
// handler is given first), and freed at the handler's first or second call.
TEST_F(DBChartTest, ASeriesFreedWhileTheRecordsAreWalkedLeavesTheOthersFilled) {
    Fill();
    TDataSource source(nullptr);
    source.SetDataSet(&Table);
    struct Case {
        bool freedFirst;
        bool throughSource;
        int freedAtCall;
    };
    for (const Case& c : {Case{true, false, 2}, Case{false, false, 2}, Case{true, true, 1},
                          Case{false, true, 1}, Case{true, true, 2}, Case{false, true, 2}}) {
        SCOPED_TRACE(std::string(c.freedFirst ? "bound first" : "bound second") +
                     (c.throughSource ? ", through a data source" : ", to the table") +
                     ", freed at call " + std::to_string(c.freedAtCall));
        Table.First();
        TTestSeries* freed = nullptr;
        const auto bindFreed = [&] {
            freed = c.throughSource ? Bind(&source, "", "Amount") : Bind(&Table, "Xi", "Amount");
        };
        if (c.freedFirst) bindFreed();
        TTestSeries* kept = Bind(&Table, "Xi", "T");
        if (!c.freedFirst) bindFreed();
        int calls = 0;
        Chart->OnProcessRecord = [&](TCustomDBChart&, TDataSet*) {
            if (++calls == c.freedAtCall) TObject::Free(freed);
        };
        Chart->RefreshDataSet(&Table, nullptr);
        Chart->OnProcessRecord = nullptr;
        ASSERT_EQ(Chart->SeriesCount(), 1);
        EXPECT_EQ(Chart->GetSeries(0), kept);
        EXPECT_EQ(Ys(*kept), (std::vector<double>{10, 20, 30, 40}));
        EXPECT_EQ(Table.RecNo(), 1);
        EXPECT_FALSE(Chart->Refreshing());
        TObject::Free(kept);
    }
}

TEST_F(DBChartTest, RefreshIntervalRangeAndTimer) {
    for (int bad : {61, -1}) {
        try {
            Chart->SetRefreshInterval(bad);
            ADD_FAILURE() << bad;
        } catch (const DBChartException& e) {
            EXPECT_EQ(e.Message(), "Refresh Interval must be between 0 and 60");
        }
        EXPECT_EQ(Chart->RefreshInterval(), 0);
    }
    EXPECT_EQ(Chart->RefreshTimer(), nullptr);
    Chart->SetRefreshInterval(5);
    ASSERT_NE(Chart->RefreshTimer(), nullptr);
    EXPECT_TRUE(Chart->RefreshTimer()->Enabled());
    EXPECT_EQ(Chart->RefreshTimer()->Interval(), 5000);

    // A tick refills, and a tick that fails leaves the timer running.
    Fill();
    TTestSeries* s = Bind(&Table, "Xi", "T");
    Chart->RefreshAll();
    EXPECT_EQ(s->Count(), 4);
    Chart->OnProcessRecord = [](TCustomDBChart&, TDataSet*) { throw Exception("tick"); };
    EXPECT_THROW(Chart->RefreshAll(), Exception);
    EXPECT_TRUE(Chart->RefreshTimer()->Enabled());

    auto* copy = new TTestDBChart(&Form);
    copy->Assign(Chart);
    EXPECT_EQ(copy->RefreshInterval(), 5);
    ASSERT_NE(copy->RefreshTimer(), nullptr);
    // The settings travel through a stream too; the interval through its setter.
    Chart->AutoRefresh = false;
    Chart->ShowGlassCursor = false;
    TMemoryStream stream;
    WriteComponentToStream(stream, Chart);
    TTestDBChart read(nullptr);
    stream.SetPosition(0);
    ReadComponentFromStream(stream, &read);
    EXPECT_FALSE(read.AutoRefresh);
    EXPECT_FALSE(read.ShowGlassCursor);
    EXPECT_EQ(read.RefreshInterval(), 5);
    ASSERT_NE(read.RefreshTimer(), nullptr);
    Chart->SetRefreshInterval(0);
    EXPECT_FALSE(Chart->RefreshTimer()->Enabled());
    delete copy;
}

TEST_F(DBChartTest, SeriesThroughDataSourceGainsCurrentRecordUntilNextFullRefill) {
    Fill();
    TDataSource source(nullptr);
    source.SetDataSet(&Table);
    Table.First();
    TTestSeries* s = Bind(&source, "", "T");
    EXPECT_EQ(Ys(*s), (std::vector<double>{30}));
    EXPECT_EQ(Labels(*s), (std::vector<std::string>{"T"}));
    Table.Next();
    Table.Next();
    EXPECT_EQ(Ys(*s), (std::vector<double>{30, 10, 20}));
    // A table-bound series on the same table does not take those points away.
    TTestSeries* direct = Bind(&Table, "Xi", "T");
    Table.Next();
    EXPECT_EQ(Ys(*s), (std::vector<double>{30, 10, 20, 40}));
    EXPECT_EQ(direct->Count(), 4);
    Chart->LoadSeriesFromSource(s);
    EXPECT_EQ(Ys(*s), (std::vector<double>{40}));
    // Closing keeps the points of a series fed through a data source.
    Table.Close();
    EXPECT_EQ(s->Count(), 1);
    EXPECT_EQ(direct->Count(), 0);
}

// A record appended and posted while series are bound both ways, in either order: the walk of
// the table waits for the post (it would leave the new record), so the record is kept, the
// series bound to the table gets it and the one fed through the data source follows the moves.
TEST_F(DBChartTest, AppendingWhileBoundBothWaysKeepsTheRecord) {
    for (const bool sourceFirst : {true, false}) {
        SCOPED_TRACE(sourceFirst ? "data source first" : "table first");
        Table.Close();
        Table.CreateDataSet();
        Fill();
        TDataSource source(nullptr);
        source.SetDataSet(&Table);
        Table.First();
        TTestSeries* fed = nullptr;
        TTestSeries* direct = nullptr;
        if (sourceFirst) fed = Bind(&source, "", "T");
        direct = Bind(&Table, "Xi", "T");
        if (!sourceFirst) fed = Bind(&source, "", "T");
        Table.Next();
        EXPECT_EQ(Ys(*fed), (std::vector<double>{30, 10}));
        ASSERT_NO_THROW(Add({5, 50, "e", 1, 9}));
        EXPECT_EQ(Table.RecordCount(), 5);
        EXPECT_EQ(Ys(*direct), (std::vector<double>{10, 20, 30, 40, 50}));
        EXPECT_EQ(fed->Count() > 0 ? Ys(*fed).back() : 0.0, 50);
        Table.First();
        EXPECT_EQ(Ys(*fed).back(), 30);
        fed->SetDataSource(nullptr);
        direct->SetDataSource(nullptr);
        Chart->RemoveSeries(fed);
        Chart->RemoveSeries(direct);
    }
}

// Fed one record at a time, an average is the mean of the records its label was given so far,
// in the series' own colour.
TEST_F(DBChartTest, AnAverageFedThroughADataSourceShowsMeansNotSums) {
    Fill();
    TDataSource source(nullptr);
    source.SetDataSet(&Table);
    Table.First();
    TTestSeries* s = Bind(&source, "", "#AVG#Amount", "Name");
    for (int i = 0; i < 3; ++i) Table.Next();
    EXPECT_EQ(Labels(*s), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Ys(*s), (std::vector<double>{6, 20, 6}));
    for (int i = 0; i < s->Count(); ++i) EXPECT_EQ(s->StoredPointColor(i), clDefault);
    // Refilled, the series starts again from the current record.
    Chart->LoadSeriesFromSource(s);
    Table.Prior();
    Table.Prior();
    Table.Prior();
    EXPECT_EQ(Labels(*s), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(Ys(*s), (std::vector<double>{6, 6, 20}));
}

TEST_F(DBChartTest, WatcherStaysWhileAnotherSeriesUsesTheTable) {
    Fill();
    TTestSeries* a = Bind(&Table, "Xi", "T");
    TTestSeries* b = Bind(&Table, "Xi", "Amount");
    EXPECT_EQ(Chart->Watchers().Count(), 1);
    a->SetDataSource(nullptr);
    EXPECT_EQ(Chart->Watchers().Count(), 1);
    Add({5, 50, "e", 1, 9});
    EXPECT_EQ(b->Count(), 5);
    b->SetDataSource(nullptr);
    EXPECT_EQ(Chart->Watchers().Count(), 0);
}

TEST_F(DBChartTest, SourcesAndFieldsOfTheChart) {
    Fill();
    TTestDBChart other(nullptr);
    auto* s = new TTestSeries(&Form);
    other.AddSeries(s);
    try {
        Chart->LoadSeriesFromSource(s);
        ADD_FAILURE();
    } catch (const ChartException& e) {
        EXPECT_EQ(e.Message(), "Series.ParentChart is not myself!");
    }
    TDataSource source(nullptr);
    EXPECT_TRUE(Chart->AcceptsDataSource(s, &Table));
    EXPECT_TRUE(Chart->AcceptsDataSource(s, &source));
    TTestSeries* bound = Bind(&Table, "Xi", "T");
    std::vector<std::string> names;
    EXPECT_TRUE(Chart->ListSourceFields(bound, [&](const std::string& n) { names.push_back(n); }));
    EXPECT_EQ(names, (std::vector<std::string>{"Xi", "T", "Name", "Date", "Amount"}));
    EXPECT_FALSE(Chart->ListSourceFields(s, [](const std::string&) {}));
    names.clear();
    EXPECT_TRUE(Chart->ListValueSources(bound->YValues(),
                                        [&](const std::string& n) { names.push_back(n); }));
    EXPECT_EQ(names.size(), 5u);
    delete s;
}

}  // namespace

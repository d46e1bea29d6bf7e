#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataPacketFile.h"
#include "platform/db/DateTimeField.h"
#include "platform/rtl/Streams.h"
#include "tests/platform/db/DataSetFixtures.h"

namespace {

// Titles with their children, walked through the datasets' own cursors.
std::string Contents(TNestedTables& t) {
    std::string text;
    for (t.master.First(); !t.master.Eof(); t.master.Next())
        text += t.Title->AsString() + " [" + t.Children() + "] ";
    return text;
}

}  // namespace

TEST(DataPacketFile, DatasetWithNestedTablesRoundTrips) {
    TNestedTables a;
    a.AddMaster("second");
    a.AddPoint(2.5, 1);
    a.AddPoint(-1, 0.125);
    a.AddTag("x");
    a.master.Post();
    a.AddMaster("First");  // index order differs from insertion order
    a.AddMaster("empty");
    a.master.First();
    a.AddTag("only tag");
    a.master.Post();

    TMemoryStream stream;
    a.master.SaveToStream(stream);
    stream.SetPosition(0);
    TNestedTables b;
    b.master.LoadFromStream(stream);
    EXPECT_EQ(Contents(b), "First [| only tag] empty [|] second [-1:0.125 2.5:1 | x] ");
    EXPECT_EQ(Contents(b), Contents(a));
    EXPECT_EQ(b.master.ChangeCount(), 0);
    // The file order is the insertion order, so the bytes come back the same.
    EXPECT_EQ(TDataPacketFile(b.master).SaveToBytes(), TDataPacketFile(a.master).SaveToBytes());
}

TEST(DataPacketFile, FailedLoadLeavesTheDatasetClosed) {
    TNestedTables a;
    a.AddMaster("one");
    a.AddPoint(1, 1);
    a.master.Post();
    const std::string bytes = TDataPacketFile(a.master).SaveToBytes();

    TNestedTables b;
    TDataPacketFile file(b.master);
    EXPECT_THROW(file.LoadFromBytes(std::string_view(bytes).substr(0, bytes.size() - 3)),
                 EDataPacketError);
    EXPECT_FALSE(b.master.Active());
    EXPECT_THROW(file.SaveToBytes(), EDatabaseError);
    file.LoadFromBytes(bytes);  // and the same dataset loads a good packet afterwards
    EXPECT_EQ(Contents(b), Contents(a));
}

// A date field may hold a number that is no day (a computed value, an imported one): the grid
// shows it as that number, and the table saved and read back shows it again, not as "NAN" (which,
// in a chart grouped by date, would move the records into the group of the NaN dates). A day too
// far out for the file's milliseconds (a double's count of them) comes back as the infinity of its
// side, as files written before hold it.
TEST(DataPacketFile, DatesThatAreNoDaysReadBackAsSaved) {
    const double max = std::numeric_limits<double>::max();
    const struct {
        double Saved, Read;
    } cases[] = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}, {1e300, 1e300},
                 {-1e300, -1e300},     {max, INFINITY},        {-max, -INFINITY}};
    TClientDataSet table;
    auto* date = table.AddField<TDateTimeField>("Date");
    table.CreateDataSet();
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        table.Append();
        date->SetAsDateTime(c.Read);
        expected.push_back(date->AsString());
        date->SetAsDateTime(c.Saved);
        table.Post();
    }
    TDataPacketFile file(table);
    const std::string bytes = file.SaveToBytes();
    table.Close();
    file.LoadFromBytes(bytes);
    std::vector<std::string> back;
    for (table.First(); !table.Eof(); table.Next()) back.push_back(date->AsString());
    EXPECT_EQ(back, expected);
}

namespace {

// A date field holding a whole number of days far before the calendar (a computed value, an
// imported one) reads back as the number it showed. So far out, the file's milliseconds hold the
// midnight only to their own spacing, and a count just short of it must not read as the end of
// the day before, which a negative date would then take two days off (-1000000000002).
TEST(DataPacketFile, AWholeDayFarBeforeTheCalendarReadsBackAsShown) {
    TClientDataSet table;
    auto* date = table.AddField<TDateTimeField>("Date");
    table.CreateDataSet();
    std::vector<std::string> shown;
    for (const double v : {-8.6e11, -1e12, -3.5e12, -4.3e12}) {
        table.Append();
        date->SetAsDateTime(v);
        table.Post();
        shown.push_back(date->AsString());
    }
    TDataPacketFile file(table);
    const std::string bytes = file.SaveToBytes();
    table.Close();
    file.LoadFromBytes(bytes);
    std::vector<std::string> back;
    for (table.First(); !table.Eof(); table.Next()) back.push_back(date->AsString());
    EXPECT_EQ(back, shown);
}

}  // namespace

#include "chart/engine/series/SeriesDataStream.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCopyRead.h"
#include "chart/engine/series/SeriesMarks.h"
#include "platform/classes/Filer.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Streams.h"

// The three tests look at every point: a position, colour or label that sits beyond the first
// points would otherwise not be saved at all, and the file would read back without it.
bool SeriesHasExplicitXValues(const TChartSeries& series) {
    const int n = series.Count();
    if (!series.UsesPositionList || n == 0) return false;
    const TChartValueList& positions = series.NotMandatoryValueList();
    if (positions[0] != 0 || positions[n - 1] != n - 1) return true;
    for (int i = 0; i < n; ++i)
        if (positions[i] != i) return true;
    return false;
}

bool SeriesHasPointColors(const TChartSeries& series) {
    if (!series.HasPointColors()) return false;
    for (int i = 0; i < series.Count(); ++i) {
        const TColor c = series.StoredPointColor(i);
        if (c != clDefault && c != series.SeriesColor()) return true;
    }
    return false;
}

bool SeriesHasLabels(const TChartSeries& series) {
    const TLabelsList& labels = series.Labels();
    for (int i = 0; i < std::min(series.Count(), labels.Count()); ++i)
        if (!labels.Label(i).empty()) return true;
    return false;
}

uint8_t SeriesDataFlags(const TChartSeries& series) {
    uint8_t flags = 0;
    if (SeriesHasExplicitXValues(series)) flags |= sdfPositions;
    if (SeriesHasPointColors(series)) flags |= sdfColors;
    if (SeriesHasLabels(series)) flags |= sdfLabels;
    if (series.Marks()->Positions().ExistCustom()) flags |= sdfMarkPositions;
    return flags;
}

namespace {

template <class T>
T ReadRaw(TStream& stream) {
    T value;
    stream.ReadBuffer(&value, sizeof(T));
    return value;
}

template <class T>
void WriteRaw(TStream& stream, T value) {
    stream.WriteBuffer(&value, sizeof(T));
}

void WritePoint(TStream& stream, const TPoint& p) {
    WriteRaw<int32_t>(stream, p.X);
    WriteRaw<int32_t>(stream, p.Y);
}

TPoint ReadPoint(TStream& stream) {
    const int32_t x = ReadRaw<int32_t>(stream);
    return TPoint{x, ReadRaw<int32_t>(stream)};
}

}  // namespace

void WriteMarkPositionRecord(TStream& stream, const TSeriesMarkPosition& p) {
    WritePoint(stream, p.ArrowFrom);
    WriteRaw<uint8_t>(stream, p.ArrowFix ? 1 : 0);
    WritePoint(stream, p.ArrowTo);
    WriteRaw<uint8_t>(stream, p.Custom ? 1 : 0);
    WriteRaw<int32_t>(stream, p.Height);
    WritePoint(stream, p.LeftTop);
    WriteRaw<int32_t>(stream, p.Width);
}

void ReadMarkPositionRecord(TStream& stream, TSeriesMarkPosition& p) {
    p.ArrowFrom = ReadPoint(stream);
    p.ArrowFix = ReadRaw<uint8_t>(stream) != 0;
    p.ArrowTo = ReadPoint(stream);
    p.Custom = ReadRaw<uint8_t>(stream) != 0;
    p.Height = ReadRaw<int32_t>(stream);
    p.LeftTop = ReadPoint(stream);
    p.Width = ReadRaw<int32_t>(stream);
}

void TChartSeries::WriteDataStream(TStream& stream) {
    const TSeriesCopyRead reading(this);  // the series' own values and colours are written
    const uint8_t flags = SeriesDataFlags(*this);
    const int n = Count();
    WriteRaw<uint8_t>(stream, flags);
    WriteRaw<int32_t>(stream, n);
    const TChartValueList& positions = NotMandatoryValueList();
    const TChartValueList& values = MandatoryValueList();
    for (int i = 0; i < n; ++i) {
        if (flags & sdfPositions) WriteRaw<double>(stream, positions[i]);
        WriteRaw<double>(stream, values[i]);
        if (flags & sdfColors) WriteRaw<uint32_t>(stream, uint32_t(StoredPointColor(i)));
        if (flags & sdfLabels) {
            // A longer label keeps as much as its length byte can say, rather than the length
            // modulo 256 (a label of 300 characters would keep 44).
            std::string text = Utf8ToCp1252(FLabels.Label(i));
            if (text.size() > MaxStoredLabelLength) text.resize(MaxStoredLabelLength);
            WriteRaw<uint8_t>(stream, uint8_t(text.size()));
            stream.WriteBuffer(text.data(), int64_t(text.size()));
        }
        for (int j = 2; j < FValueLists.Count(); ++j)
            WriteRaw<double>(stream, (*FValueLists.ValueList(j))[i]);
        // A point without a position gets an empty one, which the marks keep.
        if (flags & sdfMarkPositions)
            WriteMarkPositionRecord(stream, FMarks->Positions().Ensure(i));
    }
}

namespace {
// The points of a block come in the order they were saved, which is the series' order: a list
// whose Order was set without sorting its values keeps them as they were, and so does a series
// that mirrors its stored values. The lists append while the block is read, then take their
// Order back without sorting. The Order is the one read with the settings before the block: a
// series whose Clear sets an Order of its own (a grid puts X in grid order) keeps the stored one.
class TStoredOrderScope {
public:
    explicit TStoredOrderScope(TChartValueLists& lists) : FLists(lists) {
        for (int j = 0; j < lists.Count(); ++j) {
            FOrders.push_back(lists.ValueList(j)->Order());
            lists.ValueList(j)->SetOrder(loNone);
        }
    }
    ~TStoredOrderScope() {
        for (int j = 0; j < int(FOrders.size()) && j < FLists.Count(); ++j)
            FLists.ValueList(j)->SetOrder(FOrders[size_t(j)]);
    }
    TStoredOrderScope(const TStoredOrderScope&) = delete;
    TStoredOrderScope& operator=(const TStoredOrderScope&) = delete;

private:
    TChartValueLists& FLists;
    std::vector<TChartListOrder> FOrders;
};
}  // namespace

void TChartSeries::ReadDataStream(TStream& stream) {
    const TStoredOrderScope storedOrder(FValueLists);
    Clear();
    BeginUpdate();
    // The block is trusted: one that ends before its count of points is complete keeps the
    // points read before and fails nothing (a damaged file still opens with what it holds). The
    // chart and dependents hear of the points once.
    try {
        const uint8_t flags = ReadRaw<uint8_t>(stream);
        const int32_t n = ReadRaw<int32_t>(stream);
        for (int32_t i = 0; i < n; ++i) {
            const double p = flags & sdfPositions ? ReadRaw<double>(stream) : double(i);
            const double v = ReadRaw<double>(stream);
            const TColor color = flags & sdfColors ? TColor(ReadRaw<uint32_t>(stream)) : clDefault;
            std::string label;
            if (flags & sdfLabels) {
                std::string bytes(ReadRaw<uint8_t>(stream), '\0');
                stream.ReadBuffer(bytes.data(), int64_t(bytes.size()));
                label = Cp1252ToUtf8(bytes);
            }
            for (int j = 2; j < FValueLists.Count(); ++j)
                FValueLists.ValueList(j)->TempValue = ReadRaw<double>(stream);
            // Read whole before anything is added: a record cut short adds no point.
            TSeriesMarkPosition mark;
            if (flags & sdfMarkPositions) ReadMarkPositionRecord(stream, mark);
            // The record holds every list's value: the plain append, not a type's own rules
            // for new points (a Gantt task would lose its successor).
            if (FYMandatory)
                TChartSeries::AddXYPoint(p, v, label, color);
            else
                TChartSeries::AddXYPoint(v, p, label, color);
            if (flags & sdfMarkPositions) {
                TSeriesMarksPositions& positions = FMarks->Positions();
                positions.Ensure(positions.Count()) = mark;
            }
        }
    } catch (const EReadError&) {
        // The end of the block: no further points.
    } catch (...) {
        DataEnteredByHand = true;
        EndUpdate();
        throw;
    }
    DataEnteredByHand = true;
    EndUpdate();
}

void TChartSeries::DefineDataProperty(TFiler& filer) {
    filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { ReadDataStream(s); },
        [this](TStream& s) { WriteDataStream(s); },
        AlwaysStoreData || (DataEnteredByHand && !NeverStoreData));
}

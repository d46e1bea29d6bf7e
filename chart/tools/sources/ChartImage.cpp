#include "chart/tools/sources/ChartImage.h"

#include <functional>
#include <memory>
#include <utility>

#include "chart/engine/panel/Chart.h"
#include "chart/export/ChartStream.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/Streams.h"

TChartImage::TChartImage() = default;

TChartImage::~TChartImage() {
    if (FOwnsChart) delete FChart;
}

TChart* TChartImage::Chart() const {
    if (!FChart) {
        FChart = new TChart(nullptr);
        FChart->SetBufferedDisplay(false);
        FOwnsChart = true;
    }
    return FChart;
}

void TChartImage::SetChart(TChart* value) {
    if (FOwnsChart && FChart != value) delete FChart;
    FBorrowWatch.reset();
    FChart = value;
    FOwnsChart = false;
    if (value)
        FBorrowWatch = std::make_unique<TComponentWatch>(*value, [this] {
            FChart = nullptr;
            FOwnsChart = true;
        });
    Changed();
}

void TChartImage::Assign(const TPersistent* source) {
    if (!source) return;
    if (auto* other = dynamic_cast<const TChartImage*>(source)) {
        if (!other->FChart || other == this) return;
        // Through the chart stream: the chart's own assignment copies its settings but not its
        // series, and a copied picture must show the same chart.
        TMemoryStream stream;
        WriteChartStream(*other->FChart, stream, true, false);
        stream.SetPosition(0);
        LoadFromStream(stream);
        Changed();
        return;
    }
    TGraphic::Assign(source);
}

int TChartImage::Width() const { return Chart()->Width(); }
void TChartImage::SetWidth(int value) { Chart()->SetWidth(value); }
int TChartImage::Height() const { return Chart()->Height(); }
void TChartImage::SetHeight(int value) { Chart()->SetHeight(value); }

void TChartImage::SetTransparent(bool value) {
    TChart* chart = Chart();
    if (value) {
        if (!FColorKept && chart->Color() != clNone) {
            FKeptColor = chart->Color();
            FColorKept = true;
        }
        chart->SetColor(clNone);
    } else if (chart->Color() == clNone) {
        chart->SetColor(FColorKept ? FKeptColor : clWhite);
        FColorKept = false;
    }
    TGraphic::SetTransparent(value);
}

// A chart stream holds only what differs from a new chart, and reading it frees no more than
// the series and tools of the chart it goes into: read into the chart a former load or copy left,
// the picture would show the loaded chart mixed with that one's title, axes, groups and view.
// The picture's own chart is therefore read afresh, in one pass, and replaces the old one only
// once the stream was read whole; a borrowed chart stays its giver's and is read into as it is.
void TChartImage::LoadFromStream(TStream& stream) {
    if (FChart && !FOwnsChart) {
        ReadChartStream(*FChart, stream);
        FChart->SetBufferedDisplay(false);
        return;
    }
    auto fresh = std::make_unique<TChart>(nullptr);
    ReadNewChartStream(*fresh, stream);
    fresh->SetBufferedDisplay(false);
    delete FChart;
    FChart = fresh.release();
    FOwnsChart = true;
    if (Transparent()) {
        FColorKept = false;
        SetTransparent(true);
    }
}

void TChartImage::SaveToStream(TStream& stream) { WriteChartStream(*Chart(), stream, true, false); }

void TChartImage::SaveToFile(const std::string& fileName) {
    WriteChartFile(*Chart(), fileName, true, false);
}

void TChartImage::Draw(TCanvas& canvas, const TRect& rect) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(rect);
    Chart()->Draw(&canvas, rect);
}

void RegisterChartImageFormat() {
    RegisterFileFormat("tee", "DarEzaro", &TChartImage::StaticClass());
}

void UnregisterChartImageFormat() { UnregisterGraphicClass(&TChartImage::StaticClass()); }

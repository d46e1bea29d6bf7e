// The chart picture (.tee): the file opened through the picture registry by its extension, as any
// picture of the program is (a back image, a brush, an image series), drawn at two sizes, saved
// and loaded back to the same bytes; then the same file imported through the chart editor's
// brush dialog and the colour grid's "Load picture".
#include <string>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/series/ColorGridEditor.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/tools/sources/ChartImage.h"
#include "fuzz/ChartFuzzing.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzSupport.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordingDialogService.h"

namespace {

std::string Saved(TGraphic& graphic) {
    TMemoryStream out;
    graphic.SaveToStream(out);
    return StreamBytes(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareChartFuzzing();
    const std::string fileName = FuzzFolder().File("picture.tee");
    WriteFuzzFile(fileName, data, size);
    TRecordingDialogService dialogs;
    return RunFuzzInput([&] {
        TPicture picture;
        picture.LoadFromFile(fileName);
        TGraphic* graphic = picture.Graphic();
        FuzzCheck(graphic != nullptr, "a loaded picture has no graphic");
        {
            TBitmap target(120, 90);
            target.Canvas()->StretchDraw(TRect{0, 0, 120, 90}, graphic);
            TBitmap small(7, 5);
            small.Canvas()->StretchDraw(TRect{0, 0, 7, 5}, graphic);
        }
        // A picture that reads saves: the writer's refusal is a fault, not the reader's answer.
        const std::string first =
            MustAccept("the chart picture writer", [&] { return Saved(*graphic); });
        TChartImage back;
        MustAccept("the chart picture reader", [&] {
            TMemoryStream in;
            FillStream(in, first.data(), first.size());
            back.LoadFromStream(in);
            return 0;
        });
        FuzzCheck(Saved(back) == first, "a chart picture read back saves other bytes");
        // The editor's imports of the same file.
        TForm window(nullptr);
        auto* chart = new TChart(&window);
        chart->SetParent(&window);
        auto* dialog = new TBrushDialog(&window);
        dialog->TheBrush = chart->BackWall()->Brush();
        dialogs.FileAnswers.push_back({fileName, 0});
        dialog->Button1->Click();
        RethrowEscapedEventException();
        auto* grid = new TColorGridSeries(&window);
        chart->AddSeries(grid);
        auto* editor = new TColorGridEditor(&window);
        editor->SetTagObject(grid);
        editor->SetParent(&window);
        window.Show();
        editor->Show();
        dialogs.FileAnswers.push_back({fileName, 0});
        editor->Button2->Click();
        RethrowEscapedEventException();
        DrawChartSmall(*chart);
    });
}

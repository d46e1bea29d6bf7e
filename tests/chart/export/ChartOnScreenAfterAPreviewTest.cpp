// A chart on the screen shown in a print preview, then used on its own window again: the preview
// draws it into the paper's box from inside the preview's own paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "chart/export/PrintPreview.h"
#include "platform/ui/Form.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// The preview draws the chart into a picture at the paper's detail from inside its own paint, a
// pass inside another that lays the chart out for the paper; the window, told to paint again,
// lays it out for itself before the user's next click.
TEST(ChartOnScreenAfterAPreview, ItsPointIsTakenWhereTheWindowShowsIt) {
    // The preview's detail: finer than the screen (a larger picture), and coarser.
    for (const int detail : {-100, 50})
        for (const bool asBitmap : {false, true}) {
            SCOPED_TRACE(std::string(asBitmap ? "preview as bitmap" : "preview as metafile") +
                         ", detail " + std::to_string(detail));
            TShownToolChart shown;
            shown.Chart->SetPrintResolution(detail);
            shown.Series->Clear();
            shown.Series->AddXYPoint(30, 70);
            const std::vector<QPoint> drawn =
                shown.DrawnPixels([&](TColor c) { shown.Series->SetSeriesColor(c); });
            ASSERT_FALSE(drawn.empty());
            QPoint middle;
            for (const QPoint& p : drawn) middle += p;
            middle /= int(drawn.size());
            std::vector<int> taken;
            shown.Series->OnClick = [&](TChartSeries&, int index, TMouseButton, TShiftState, int,
                                        int) { taken.push_back(index); };
            shown.Click(middle);
            ASSERT_EQ(taken, std::vector<int>{0});

            TForm previewForm{nullptr};
            previewForm.SetBounds(560, 50, 300, 400);
            auto* preview = new TTeePreviewPanel(&previewForm);
            preview->SetParent(&previewForm);
            preview->SetBounds(0, 0, 300, 400);
            preview->SetAsBitmap(asBitmap);
            preview->SetPanel(shown.Chart);
            previewForm.Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(previewForm.Widget()->windowHandle()));
            preview->Repaint();
            QApplication::processEvents();
            previewForm.Hide();

            TUserInput::Activate(&shown.Form);
            QApplication::processEvents();
            taken.clear();
            shown.Click(middle);
            EXPECT_EQ(taken, std::vector<int>{0});
            preview->SetPanel(nullptr);
        }
}

}  // namespace

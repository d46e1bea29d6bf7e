/*
 * Builds the variant pop-up and the gallery panel's code that opens it and applies its choice.
 * ShowSubGallery drops any earlier pop-up, dims the focused sample and places a new
 * TSubGalleryForm under that sample. It fills the pop-up's panel with variants of the sample's
 * first series class, fits the height to the rows, keeps the form inside the work area and shows
 * it modally. A pick in the pop-up reaches ApplySubChoice on the outer panel through
 * OnSelectedChart, which rebuilds the focused sample and closes the pop-up with OK, and that OK is
 * what fires OnSubSelected.
 */
#include "chart/editors/gallery/SubGalleryForm.h"

#include <algorithm>
#include <array>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCreation.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"

TSubGalleryForm::TSubGalleryForm(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsNone);
    SetBounds(0, 0, 300, 200);
    ArrowPanel = MakeControl<TPanel>(this);
    ArrowPanel->SetAlign(alTop);
    ArrowPanel->SetBevelOuter(bvNone);
    ArrowPanel->SetHeight(12);
    ArrowBox = MakeControl<TPaintBox>(ArrowPanel, 4, 2, 8, 8);
    ArrowBox->OnPaint = [this](TObject*) { PaintArrow(); };
    // A click on the arrow strip also ends with OK, so OnSubSelected fires even when no variant
    // was picked.
    const auto closeOk = [this](TObject*) { SetModalResult(mrOk); };
    ArrowPanel->OnClick = closeOk;
    ArrowBox->OnClick = closeOk;
    Gallery = MakeControl<TChartGalleryPanel>(this);
    Gallery->SetAlign(alClient);
    Gallery->DisplaySub = false;
    Gallery->IsSubPanel = true;
    // Keys anywhere in the pop-up: Escape cancels it, the others go to the variants.
    SetKeyPreview(true);
    // Setting the key to 0 stops the grid and form from handling Escape again.
    OnKeyDown = [this](TObject*, int& key, TShiftState shift) {
        if (key == VK_ESCAPE) {
            SetModalResult(mrCancel);
            key = 0;
            return;
        }
        Gallery->HandleKey(key, shift);
    };
    DoCreate();
}

TSubGalleryForm::~TSubGalleryForm() = default;

void TSubGalleryForm::PaintArrow() {
    TCanvas* canvas = ArrowBox->Canvas();
    const std::array<TPoint, 3> corners{{{0, 8}, {4, 0}, {9, 8}}};
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBlack);
    canvas->Polygon(corners);
}

void TChartGalleryPanel::ShowSubGallery() {
    // The variants come from the sample's first series, so a sample with no series has nothing to
    // list.
    if (!FSelectedChart || FSelectedChart->SeriesCount() == 0) return;
    TGalleryChart* focused = FSelectedChart;
    // Only one pop-up lives at a time: FSubGallery always refers to the latest one, and
    // ApplySubChoice closes it through that field.
    if (FSubGallery) {
        TObject::Free(FSubGallery);
        FSubGallery = nullptr;
    }
    DimChart(focused);

    auto* form = new TSubGalleryForm(this);
    FSubGallery = form;
    // This is the focused sample's bottom-left corner in screen coordinates; the pop-up starts
    // there at the outer panel's size, and its height is refitted below.
    const TPoint corner = focused->ClientToScreen({0, focused->Height()});
    form->SetBounds(corner.X, corner.Y, Width(), Height());
    form->Realign();
    TChartGalleryPanel* sub = form->Gallery;
    sub->SetView3D(FView3D);
    sub->SetSmooth(FSmooth);
    sub->OnSelectedChart = [this, sub](TObject*) { ApplySubChoice(*sub); };

    TChartSeries* first = focused->GetSeries(0);
    sub->ShowVariantsOf(&first->ClassType(), focused->SeriesCount());
    const int columns = std::max(1, sub->NumCols());
    // The row count is rounded up, so 7 variants in 3 columns give (7 + 2) / 3 = 3 rows and a
    // height of 3 * CellHeight + 8. The max(1, …) keeps the division off zero.
    const int rows = (sub->Charts().Count() + columns - 1) / columns;
    form->SetHeight(rows * sub->CellHeight() + 8);
    sub->SetNumRows(rows);
    sub->ShowSelectedLooks();

    // Kept inside the work area, ending two pixels inside it.
    const TRect area = Screen()->WorkAreaRect();
    int left = form->Left();
    int top = form->Top();
    // Only the right and bottom edges are pulled back. For example, with a right edge of 1920, a
    // width of 400 and a left of 1700, the left becomes 1518.
    if (left + form->Width() > area.Right) left = area.Right - form->Width() - 2;
    if (top + form->Height() > area.Bottom) top = area.Bottom - form->Height() - 2;
    form->SetBounds(left, top, form->Width(), form->Height());
    // The keys go to the focused variant once the pop-up is up.
    form->OnShow = [sub](TObject*) { sub->ShowSelectedLooks(); };
    if (form->ShowModal() == mrOk && OnSubSelected) OnSubSelected(this);
    ShowSelectedLooks();
}

void TChartGalleryPanel::ApplySubChoice(TChartGalleryPanel& subPanel) {
    TGalleryChart* chart = FSelectedChart;
    // The variant is the picked sample's position in the pop-up, or -1 when nothing is picked.
    const int variant = subPanel.Charts().IndexOf(subPanel.SelectedChart());
    if (!chart || variant < 0 || chart->SeriesCount() == 0) return;
    chart->SetTag(variant);
    if (variant > 0) {
        for (int i = 0; i < chart->SeriesCount(); ++i)
            chart->GetSeries(i)->ApplyGalleryVariant(chart->GetSeries(i), variant);
    } else {
        // The plain type: its series made anew, so that nothing of another variant stays; a
        // function's sample stays the function's.
        const TChartSeries& first = *chart->GetSeries(0);
        const TClass seriesClass = &first.ClassType();
        const TClass functionClass = first.Function() ? &first.Function()->ClassType() : nullptr;
        const int count = chart->SeriesCount();
        // The class, function and count are read before the series are freed, because the first
        // series goes too and SeriesCount changes.
        chart->FreeSeriesOfClass(nullptr);
        for (int i = 0; i < count; ++i)
            CreateChartSeries(nullptr, chart, seriesClass, functionClass);
        DressSample(*chart, functionClass);
    }
    // This makes ShowModal in ShowSubGallery return mrOk.
    if (FSubGallery) FSubGallery->SetModalResult(mrOk);
}

#include "workbench/windows/TargetingWindow.h"

#include <chrono>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "engine/Global.h"
#include "engine/Launchers.h"
#include "engine/NearDetector.h"
#include "engine/Preprocess.h"
#include "engine/Trace.h"
#include "engine/VC.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/SpinEdit.h"
#include "workbench/TargetingView.h"
#include "workbench/windows/ControlBuilding.h"
#include "workbench/windows/MainWindow.h"
#include "workbench/windows/WorkbenchCharts.h"

namespace {

constexpr int MaxRays = 100000;

// The current condition's parameters 1..4, extended as the shared area keeps them.
std::array<long double, 4> CurrentParams() {
    std::array<long double, 4> params{};
    for (int p = 1; p <= 4; ++p) params[size_t(p - 1)] = Shared.VCParams[p][Shared.CurVC];
    return params;
}

}  // namespace

TFTargeting::TFTargeting(TComponent* owner) : TForm(owner) {
    SetCaption(Shared.ProgramTitle + ": Targeting");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 760, 520);
    Constraints()->SetMinWidth(600);
    Constraints()->SetMinHeight(450);

    pRight = MakeControl<TPanel>(this, alRight);
    pRight->SetWidth(170);
    pRight->SetBevelOuter(bvNone);
    edNR = MakeControl<TLabeledEdit>(pRight);
    edNR->EditLabel()->SetCaption("Number of Rays:");
    edNR->SetBounds(10, 28, 150, 23);
    edNR->SetText("1000");
    pVC = MakeControl<TPanel>(pRight);
    pVC->SetBounds(4, 60, 162, 56);
    pVC->SetBevelOuter(bvNone);
    Label1 = MakeControl<TLabel>(pVC);
    Label1->SetCaption("Viewing Conditions #: ");
    Label1->SetBounds(6, 4, 150, 16);
    seiVC = MakeControl<TSpinEdit>(pVC);
    seiVC->SetBounds(6, 24, 80, 23);
    seiVC->SetMinValue(1);
    seiVC->SetHint("Change Viewing Conditions Number");
    seiVC->SetShowHint(true);
    btnTrace = MakeButton(pRight, 10, 124, 150, "Trace", "Copy, Save, and Print Graph");
    btnClose = MakeControl<TBitBtn>(pRight);
    btnClose->SetKind(bkClose);
    btnClose->SetBounds(10, 160, 150, 27);

    PageControl1 = MakeControl<TPageControl>(this, alClient);
    // The program's own name stands before the editor's role here, as in every dialog caption.
    ce = MakeWorkbenchChartEditor(this, Shared.ProgramTitle + ": Edit Graph");
    auto chartPage = [this](const char* caption, const char* vertical) {
        TTabSheet* sheet = new TTabSheet(this);
        sheet->SetPageControl(PageControl1);
        sheet->SetCaption(caption);
        TChart* chart = MakeControl<TChart>(sheet, alClient);
        SetUpWorkbenchChart(*chart, 0, "Double-click to edit");
        EditOnDoubleClick(*chart, *ce);
        chart->SetColorPaletteIndex(5);
        SetUpAxis(*chart->BottomAxis(), "Z", "###0.#########");
        SetUpAxis(*chart->LeftAxis(), vertical, "   ###0.#########", true);
        chart->OnAfterDraw = [this, chart](TObject*) { DrawRays(*chart); };
        return chart;
    };
    chYZ = chartPage("YZ Plane", "Y");
    chXZ = chartPage("XZ Plane", "X");
    FCharts = {chYZ, chXZ};
    seUpper = AddProfileSeries(this, *chYZ, clDefault);
    seLower = AddProfileSeries(this, *chYZ, clDefault);
    Point3DSeries1 = AddProfileSeries(this, *chXZ, clDefault);
    Point3DSeries2 = AddProfileSeries(this, *chXZ, clDefault);
    PageControl1->SetActivePageIndex(0);

    pVC->SetVisible(Shared.VCCount > 1);
    seiVC->SetMaxValue(Shared.VCCount);
    seiVC->SetValue(1);
    Shared.CurVC = uint8_t(seiVC->Value());
    Shared.RayLauncher = LauncherOfKind(Shared.CurViewIndex);

    seiVC->OnChange = [this](TObject*) { seiVCChange(); };
    btnTrace->OnClick = [this](TObject*) { btnTraceClick(); };
    OnShow = [this](TObject*) { FormShow(); };
    OnResize = [this](TObject*) { FormResize(); };
    DoCreate();
}

TFTargeting::~TFTargeting() {
    // Later draws of the charts, while they go, trace nothing.
    for (TChart* chart : FCharts) chart->OnAfterDraw = nullptr;
}

void TFTargeting::FormShow() { seiVCChange(); }

void TFTargeting::FormResize() {
    // A new size changes the scales, not the rays, nor the condition they were traced for.
    RebuildView();
}

void TFTargeting::seiVCChange() {
    const int v = seiVC->Value();
    if (v < 1 || v > 201) RaiseRangeError();
    // The condition is taken with a count the view accepts, and only then: a refused count leaves
    // the view, its title and its rays (also a trace still going) on the condition they show.
    int count = 0;
    if (!TryStrToInt(Trim(edNR->Text()), count)) {
        ShowMessage("Invalid value for Number of Rays");
        return;
    }
    if (count < 1 || count > MaxRays) {
        ShowMessage("Number of Rays must be from 1 to " + std::to_string(MaxRays));
        return;
    }
    FRayCount = count;
    Shared.CurVC = uint8_t(v);
    RebuildView();
    TraceRays();
}

void TFTargeting::RebuildView() {
    const std::array<std::pair<TPoint3DSeries*, TPoint3DSeries*>, 2> outlines = {
        std::pair{seUpper, seLower}, std::pair{Point3DSeries1, Point3DSeries2}};
    for (const auto& [upper, lower] : outlines) {
        upper->Clear();
        lower->Clear();
        AddOutline(*upper, *lower);
    }
    const std::array<long double, 4> params = CurrentParams();
    const TTargetingRanges ranges = TargetingRanges(Shared.CurViewIndex, params, OutlineBounds(),
                                                    Shared.NodeZ[Shared.NodeCount]);
    // Each projection at equal scales over its own vertical range, so that the XZ plane keeps
    // equal scales too where the YZ range is the wider one. Limits no axis can hold (a condition
    // far out) are told on the chart rather than drawn as an empty view.
    for (auto [chart, bounds] :
         {std::pair{chYZ, ranges.YZBounds()}, std::pair{chXZ, ranges.XZBounds()}}) {
        const bool fits = FixEqualScales(*chart, bounds) != TScaleFit::OutOfRange;
        ShowChartProblem(*chart, fits ? "" : OutOfDrawingRangeText);
    }
    const auto title = TargetingTitle(
        Shared.CurDatasetName, Shared.CurViewIndex,
        {double(params[0]), double(params[1]), double(params[2]), double(params[3])});
    for (TChart* chart : FCharts) SetChartTitle(*chart, {title[0], title[1]});
}

void TFTargeting::TraceRays() {
    const unsigned number = ++FTraceNumber;
    struct TGoing {
        int& Count;
        explicit TGoing(int& count) : Count(count) { ++Count; }
        ~TGoing() { --Count; }
    } going(FTracesGoing);
    FRays.clear();
    FRayFailure.clear();
    std::string message;
    FGeometryPrepared = PreprocessGeometry(message);
    // A near detector that hardly sees the aperture would search for ever for its first ray:
    // the window says so instead, whatever condition the shared area holds.
    if (FGeometryPrepared && !CheckNearDetectors(message)) {
        FRayFailure = message;
    } else if (FGeometryPrepared) {
        FRays.reserve(size_t(FRayCount));
        // How long the window's input waits at most while rays are traced.
        constexpr auto kPumpInterval = std::chrono::milliseconds(40);
        auto lastPump = std::chrono::steady_clock::now();
        for (int i = 0; i < FRayCount; ++i) {
            Real x0, y0, z0, x1, y1, z1;
            if (!TraceFirstBounce(x0, y0, z0, x1, y1, z1, message)) {
                FRayFailure = message;
                break;
            }
            FRays.push_back(
                {double(x0), double(y0), double(z0), double(x1), double(y1), double(z1)});
            if (std::chrono::steady_clock::now() - lastPump < kPumpInterval) continue;
            // The charts show the rays so far; a click may start another trace, or close.
            for (TChart* chart : FCharts) chart->Invalidate();
            TApplication::ProcessMessages();
            if (number != FTraceNumber) return;  // the newer trace has drawn its own rays
            if (ModalResult() != mrNone || !Visible()) break;
            lastPump = std::chrono::steady_clock::now();
        }
    }
    for (TChart* chart : FCharts) chart->Invalidate();
}

void TFTargeting::DrawRays(TChart& chart) {
    TCanvas3D& canvas = *chart.Canvas3D();
    const TChartAxis& h = *chart.BottomAxis();
    const TChartAxis& v = *chart.LeftAxis();
    const bool yz = &chart == chYZ;
    if (Shared.CurViewIndex == 3) {
        // The detector disk edge-on, one pixel right of its plane.
        const std::array<long double, 4> p = CurrentParams();
        const double centre = yz ? double(p[0]) : 0, rd = double(p[1]);
        const int x = h.PixelOfValue(double(Shared.NodeZ[Shared.NodeCount] + p[2])) + 1;
        canvas.Pen()->SetColor(clNavy);
        canvas.Pen()->SetWidth(2);
        canvas.Pen()->SetStyle(psSolid);
        canvas.MovePenTo(x, v.PixelOfValue(centre + rd));
        canvas.DrawLineTo(x, v.PixelOfValue(centre - rd));
    }
    if (!FGeometryPrepared) return;
    canvas.Pen()->SetColor(clRed);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetStyle(psSolid);
    canvas.Font()->SetColor(clRed);
    canvas.Font()->SetStyle({fsBold});
    for (const TTracedRay& r : FRays) {
        const double v0 = yz ? r.Y0 : r.X0;
        double h1 = r.Z1, v1 = yz ? r.Y1 : r.X1;
        ClipRayEnd(r.Z0, v0, h1, v1, h.Minimum(), h.Maximum(), v.Minimum(), v.Maximum());
        canvas.MovePenTo(h.PixelOfValue(r.Z0), v.PixelOfValue(v0));
        canvas.DrawLineTo(h.PixelOfValue(h1), v.PixelOfValue(v1));
    }
    if (!FRayFailure.empty()) {
        canvas.SetTextAlignment(TA_LEFT | TA_TOP);
        canvas.DrawTextAt((chart.Width() - canvas.MeasureTextWidth(FRayFailure)) / 2, 5,
                          FRayFailure);
    }
}

void ConnectTargetingView(TFMainDB& main) {
    main.ShowTargetingView = [&main] {
        TFTargeting view(&main);
        view.ShowModal();
    };
}

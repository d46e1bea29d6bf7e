#pragma once
// `TFTargeting`, the targeting view: where the rays of one viewing condition of the current
// dataset first strike the cavity wall, drawn as segments from their start to their first hit on
// the YZ and the XZ projection of the cavity, both at equal scales. It works on the engine's
// shared area as the Targeting command left it (name, kind, outline, viewing conditions, a run
// prepared) and stores nothing. The rays are traced once for each condition and count chosen (on
// the engine's single-thread path, the window kept alive meanwhile) and every draw of either chart
// draws those same rays over it.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class TBitBtn;
class TButton;
class TChart;
class TChartEditor;
class TLabel;
class TLabeledEdit;
class TPageControl;
class TPanel;
class TPoint3DSeries;
class TSpinEdit;

class TFTargeting : public TForm {
    KV_DECLARE_CLASS(TFTargeting, TForm)
public:
    explicit TFTargeting(TComponent* owner);
    ~TFTargeting() override;

    TPageControl* PageControl1;
    TChart *chYZ, *chXZ;
    TChartEditor* ce;
    TPoint3DSeries *seUpper, *seLower, *Point3DSeries1, *Point3DSeries2;
    TPanel* pRight;
    TLabeledEdit* edNR;
    TPanel* pVC;
    TLabel* Label1;
    TSpinEdit* seiVC;
    TButton* btnTrace;
    TBitBtn* btnClose;

    // The number of rays each trace takes (1..100000).
    int RayCount() const { return FRayCount; }

    // The rays of the last trace (fewer than RayCount when one failed or the trace was left).
    int TracedRayCount() const { return int(FRays.size()); }
    // Whether a trace is going on (the window's input is handled between its rays).
    bool Tracing() const { return FTracesGoing > 0; }

    // Takes the viewing condition and the typed ray count, then rebuilds the view and traces its
    // rays; a count that is not a whole number from 1 to 100000 is refused with a message and
    // changes nothing, the condition shown included.
    void seiVCChange();
    void btnTraceClick() { seiVCChange(); }
    // Outline, ranges, equal scales and titles of both charts for the current condition.
    void RebuildView();
    // Traces RayCount rays of the current condition to their first hit, until one fails. The
    // window's input is handled every few hundredths of a second meanwhile: a newer trace, or the
    // window closing, ends this one.
    void TraceRays();
    // The rays on one draw of the chart: the detector of the Integrated kind, then the traced
    // rays in red, then the text of the ray that failed at the chart's top.
    void DrawRays(TChart& chart);

private:
    void FormShow();
    void FormResize();

    // A ray's start point and first hit.
    struct TTracedRay {
        double X0, Y0, Z0, X1, Y1, Z1;
    };

    int FRayCount = 1000;
    std::array<TChart*, 2> FCharts{};
    std::vector<TTracedRay> FRays;
    std::string FRayFailure;         // the text of the ray that ended the trace, if any
    bool FGeometryPrepared = false;  // false: the charts show the outline only
    unsigned FTraceNumber = 0;       // counts the traces begun, so that a newer one is seen
    int FTracesGoing = 0;            // a newer trace begins inside an older one's input
};

// Makes the main window's Targeting command show the view modally over it.
class TFMainDB;
void ConnectTargetingView(TFMainDB& main);

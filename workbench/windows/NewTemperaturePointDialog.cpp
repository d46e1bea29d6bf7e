/*
 * A modal dialog for adding one temperature point. A scroll bar picks Xi from 0 to 1 in steps of
 * 0.00001, and XiToPoint turns that Xi into Z, Y and a surface number, which fill read-only edits.
 * A mark on the main window's points chart, passed in as floatingPoint, follows the same position.
 * The constructor turns the mark on and the destructor turns it off and clears it. Append reads
 * the shown Xi text back as a number and passes it to AppendTemperaturePoint, and the dialog stays
 * open for further points.
 */
#include "workbench/windows/NewTemperaturePointDialog.h"

#include "chart/engine/standard/PointSeries.h"
#include "engine/CavityOutline.h"
#include "engine/Global.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "workbench/DatasetDatabase.h"
#include "workbench/TemperatureEdits.h"
#include "workbench/windows/ControlBuilding.h"

namespace {

// Fixed format with precision 8 and 5 decimals, so a scroll position of 12345 shows as 0.12345.
std::string Fixed5(long double v) { return FloatToStrF(v, ffFixed, 8, 5); }

}  // namespace

TFNewTPoint::TFNewTPoint(TComponent* owner, TDatasetDatabase& db, TPointSeries& floatingPoint)
    : TForm(owner), FDb(db), FFloatingPoint(floatingPoint) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(Shared.ProgramTitle + ": Add New Point");
    SetBounds(0, 0, 420, 210);
    sbXi = MakeControl<TScrollBar>(this);
    sbXi->SetBounds(10, 10, 395, 20);
    sbXi->SetMin(0);
    // With 0.00001 per step, positions 0 to 100000 cover Xi from 0 to 1.
    sbXi->SetMax(100000);
    sbXi->SetHint("Place New Temperature Point");
    sbXi->SetShowHint(true);
    auto edit = [&](int left, int top, const char* label) {
        TLabeledEdit* e = MakeControl<TLabeledEdit>(this);
        e->SetLabelPosition(lpLeft);
        e->EditLabel()->SetCaption(label);
        e->SetBounds(left, top, 100, 23);
        e->SetReadOnly(true);
        e->SetColor(clMoneyGreen);
        return e;
    };
    edXi = edit(90, 44, "Xi: ");
    edXi->SetHint("Continuous Coordinate along Generatrix from 0 to 1");
    edXi->SetShowHint(true);
    edZ = edit(90, 76, "Z: ");
    edR = edit(90, 108, "Y: ");
    edIsf = edit(300, 44, "Surface #: ");
    btnAppend = MakeButton(this, 220, 140, 90, "Append", "Append New Temperature Point");
    btnClose = MakeControl<TBitBtn>(this);
    btnClose->SetKind(bkClose);
    btnClose->SetBounds(315, 140, 90, 27);
    sbXi->OnChange = [this](TObject*) { sbXiChange(); };
    btnAppend->OnClick = [this](TObject*) { btnAppendClick(); };
    sbXi->SetPosition(0);
    // Called directly because setting the position the bar already holds raises no OnChange, so
    // the edits and the mark would otherwise stay empty.
    sbXiChange();
    FFloatingPoint.SetActive(true);
    DoCreate();
}

// However the dialog ends, the mark goes with it.
TFNewTPoint::~TFNewTPoint() {
    FFloatingPoint.SetActive(false);
    FFloatingPoint.Clear();
}

void TFNewTPoint::sbXiChange() {
    // Without a cavity there is nothing to convert. The bar is pinned at 0 and the coordinate
    // edits are blanked.
    if (FDb.cdsCavity.IsEmpty()) {
        if (sbXi->Position() != 0) sbXi->SetPosition(0);
        for (TLabeledEdit* e : {edXi, edZ, edR}) e->SetText("");
        return;
    }
    const Real xi = sbXi->Position() * 0.00001L;
    Real z = 0, y = 0;
    int32_t surface = 0;
    std::string message;
    // When the conversion fails, the edits and the mark keep the last good point and the message
    // is dropped.
    if (!XiToPoint(xi, z, y, surface, message)) return;
    edXi->SetText(Fixed5(xi));
    edZ->SetText(Fixed5(z));
    edR->SetText(Fixed5(y));
    edIsf->SetText(std::to_string(surface));
    FFloatingPoint.Clear();
    FFloatingPoint.AddXYPoint(double(z), double(y));
}

void TFNewTPoint::btnAppendClick() {
    // The text shown is the value stored, so the point has 5 decimals.
    double xi = 0;
    // Text that does not parse, such as an edit blanked for an empty cavity, appends nothing.
    if (!TryStrToFloat(edXi->Text(), xi)) return;
    AppendTemperaturePoint(FDb, xi);
}

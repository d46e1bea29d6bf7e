#include "chart/tools/annotation/PageNumToolEditor.h"

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UpDown.h"

TPageNumToolEdit::TPageNumToolEdit(TComponent* owner) : TAnnotationToolEdit(owner) {
    const auto tool = [this] { return PageTool(); };
    TabPaging = MakeTabSheet(this, PageControl1, "Paging");
    CBButtons = MakeCheckBox(TabPaging, 8, 8, 150, "&Show buttons");
    BindCheckBox(*this, CBButtons, tool, &TPageNumTool::ShowButtons, &TPageNumTool::SetShowButtons);
    MakeLabel(TabPaging, 8, 38, "Button &width:");
    // The width has no range of its own: the arrows run from 0 to 100, as up-down controls do.
    const TUpDownEdit width = MakeUpDownEdit(TabPaging, 90, 34, 45, 0, 100);
    EWidth = width.Edit;
    UDButtonWidth = width.UpDown;
    // A width held past 100 (from a file or from code) is one of wider buttons: the arrows then
    // step on from it up to the tool's own bound, where the range widened only to the width held
    // would stop the arrow outward at once. A form opened on a width within 0 to 100 keeps that
    // range for what is typed. Loaded before the width, which is then shown within the range.
    AddBinding([this] {
        if (const TPageNumTool* tool = PageTool();
            tool && tool->ButtonWidth() > UDButtonWidth->Max())
            UDButtonWidth->SetMax(TPageNumTool::MaxButtonWidth);
    });
    BindUpDownEdit(*this, width, tool, &TPageNumTool::ButtonWidth, &TPageNumTool::SetButtonWidth);
    BEnabled = MakeControl<TButtonGradient>(TabPaging, 8, 66, 120, 25);
    BEnabled->SetCaption("&Enabled button");
    BDisabled = MakeControl<TButtonGradient>(TabPaging, 8, 96, 120, 25);
    BDisabled->SetCaption("&Disabled button");
    BBorder = MakeControl<TButtonPen>(TabPaging, 8, 126, 120, 25);
    BBorder->SetCaption("&Border...");
    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1);
    Timer1->OnTimer = [this](TObject*) {
        Timer1->SetEnabled(false);
        PageControl1->SetActivePage(TabPaging);
    };
}

TPageNumToolEdit::~TPageNumToolEdit() = default;

TPageNumTool* TPageNumToolEdit::PageTool() const { return dynamic_cast<TPageNumTool*>(Tool()); }

void TPageNumToolEdit::DoShow() {
    TAnnotationToolEdit::DoShow();
    if (TPageNumTool* tool = PageTool()) {
        BEnabled->LinkGradient(tool->EnabledButton());
        BDisabled->LinkGradient(tool->DisabledButton());
        BBorder->LinkPen(tool->ButtonPen());
    }
    Timer1->SetEnabled(true);
}

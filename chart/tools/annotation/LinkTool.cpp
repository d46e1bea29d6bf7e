#include "chart/tools/annotation/LinkTool.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/ShownChart.h"
#include "chart/tools/sources/UrlStreamCache.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"

namespace {

constexpr TColor LinkColor = 0x800000;

}  // namespace

TLinkTool::TLinkTool(TComponent* owner) : TAnnotationTool(owner) {
    SetCursor(crHandPoint);
    TTextShape& shape = *Shape();
    shape.SetTransparent(true);
    shape.Shadow()->SetVisible(false);
    shape.Font()->SetColor(LinkColor);
    shape.Font()->SetStyle({fsUnderline});
}

// The chart's hint is its own setting, saved with it: the link's hint never stays in its place,
// neither after the mouse left the chart straight from the link nor after the tool went.
TLinkTool::~TLinkTool() {
    if (FHintShown && ParentChart()) HideLinkHint();
}

void TLinkTool::ChartDrawEvent(TChartToolEvent event) {
    TAnnotationTool::ChartDrawEvent(event);
    if (event == cteMouseLeave && FHintShown && ParentChart()) HideLinkHint();
}

void TLinkTool::SetURL(const std::string& value) {
    if (value == FURL) return;
    FURL = value;
    if (Text().empty() && !FURL.empty()) SetText(FURL);
}

std::string TLinkTool::Target() const {
    std::string target = Trim(FURL);
    if (!target.empty()) return target;
    const std::string text = Trim(Text());
    const std::string upper = UpperCase(text);
    // A web address typed without its scheme, or a text the program takes for an address
    // wherever it reads one (a secure one too).
    if (upper.starts_with("WWW.") || IsUrlName(text)) return text;
    return {};
}

void TLinkTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                int x, int y) {
    if (!AnnotationMouseEvent(kind, button, shift, x, y)) return;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    if (kind == cmeDown && button == mbLeft && Clicked(x, y)) {
        if (std::string target = Target(); !target.empty()) {
            // The desktop's handler takes web addresses with their scheme only.
            if (UpperCase(target).starts_with("WWW.")) target.insert(0, "http://");
            ShellOpenDocument(target);
        }
        chart->SetCancelMouse(true);
    } else if (kind == cmeMove) {
        if (Clicked(x, y)) {
            if (FHint != chart->Hint()) ShowLinkHint(x, y);
        } else if (chart->Hint() == FHint) {
            HideLinkHint();
        }
    }
}

void TLinkTool::ShowLinkHint(int x, int y) {
    TCustomAxisPanel* chart = ParentChart();
    if (Application) Application->CancelHint();
    chart->SetShowHint(true);
    FSavedHint = chart->Hint();
    chart->SetHint(FHint);
    FHintShown = true;
    ShowChartHint(*chart, FHint, x, y);
}

void TLinkTool::HideLinkHint() {
    if (Application) Application->CancelHint();
    ParentChart()->SetHint(FSavedHint);
    FHintShown = false;
}

void TLinkTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TLinkTool*>(source)) {
        FHint = other->FHint;
        FURL = other->FURL;
    }
    TAnnotationTool::Assign(source);
}

void TLinkTool::Publish(TPublisher<TLinkTool>& p) {
    using T = TLinkTool;
    p.Inherited("Cursor").Default(crHandPoint);
    p.String("Hint", &T::Hint, &T::SetHint);
    p.String("URL", &T::URL, &T::SetURL);
}

/*
 * Extends the annotation editor with a Banner page for scrolling and blinking. The page is bound
 * through Banner(), which casts the edited tool and gives null when it is not a banner tool. The
 * base constructor has already built its own pages, so this page is added after them, and DoShow
 * moves it to the front and shows it.
 */
#include "chart/tools/annotation/BannerEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/tools/annotation/BannerTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PageControl.h"

TBannerEditor::TBannerEditor(TComponent* owner) : TAnnotationToolEdit(owner) {
    using T = TBannerTool;
    const auto tool = [this] { return Banner(); };
    TabBanner = MakeTabSheet(this, PageControl1, "Banner");
    CBScroll = MakeCheckBox(TabBanner, 8, 8, 120, "&Scroll");
    BindCheckBox(*this, CBScroll, tool, &T::Scroll, &T::SetScroll);
    MakeLabel(TabBanner, 8, 36, "Scroll &delay:");
    // Each delay runs from 1 to 32000, so none can be set to zero from here.
    const TUpDownEdit delay = MakeUpDownEdit(TabBanner, 110, 32, 55, 1, 32000);
    Edit2 = delay.Edit;
    UDDelay = delay.UpDown;
    BindUpDownEdit(*this, delay, tool, &T::ScrollDelay, &T::SetScrollDelay);
    MakeLabel(TabBanner, 8, 64, "Scroll d&irection:");
    CBDirection = MakeComboBox(TabBanner, 110, 60, 110, {"Right to Left", "Left to Right"});
    BindComboBox(*this, CBDirection, tool, &T::ScrollDirection, &T::SetScrollDirection);
    CBBlink = MakeCheckBox(TabBanner, 8, 96, 120, "&Blink");
    BindCheckBox(*this, CBBlink, tool, &T::Blink, &T::SetBlink);
    MakeLabel(TabBanner, 8, 124, "Blink &delay on:");
    const TUpDownEdit on = MakeUpDownEdit(TabBanner, 110, 120, 55, 1, 32000);
    Edit3 = on.Edit;
    UDBlinkOn = on.UpDown;
    BindUpDownEdit(*this, on, tool, &T::BlinkDelayOn, &T::SetBlinkDelayOn);
    MakeLabel(TabBanner, 8, 152, "Blink &delay off:");
    const TUpDownEdit off = MakeUpDownEdit(TabBanner, 110, 148, 55, 1, 32000);
    Edit4 = off.Edit;
    UDBlinkOff = off.UpDown;
    BindUpDownEdit(*this, off, tool, &T::BlinkDelayOff, &T::SetBlinkDelayOff);
}

TBannerEditor::~TBannerEditor() = default;

TBannerTool* TBannerEditor::Banner() const { return dynamic_cast<TBannerTool*>(Tool()); }

void TBannerEditor::DoShow() {
    // The base DoShow loads the tool first, and on the first show that embeds the shape pages. The
    // banner page is then put first and made active.
    TAnnotationToolEdit::DoShow();
    TabBanner->SetPageIndex(0);
    PageControl1->SetActivePage(TabBanner);
}

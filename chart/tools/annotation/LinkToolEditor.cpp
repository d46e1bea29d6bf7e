#include "chart/tools/annotation/LinkToolEditor.h"

#include "chart/tools/annotation/LinkTool.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Timer.h"

TLinkToolEditor::TLinkToolEditor(TComponent* owner) : TAnnotationToolEdit(owner) {
    TabLink = MakeTabSheet(this, PageControl1, "Link");
    MakeLabel(TabLink, 8, 12, "&URL:");
    // The edits end inside the tools page's editor place.
    EURL = MakeControl<TEdit>(TabLink, 60, 8, 228, 21);
    MakeLabel(TabLink, 8, 42, "&Hint:");
    EHint = MakeControl<TEdit>(TabLink, 60, 38, 228, 21);
    MakeLabel(TabLink, 8, 72, "&Text:");
    EText = MakeControl<TEdit>(TabLink, 60, 68, 228, 21);
    EURL->OnChange = [this](TObject*) {
        TLinkTool* link = Link();
        if (!link || Loading()) return;
        // Every keystroke reaches the link: a text that came from the address (or none) follows
        // the whole address as it is typed, not its first letter; the user's own text stays.
        const bool follows = link->Text().empty() || link->Text() == link->URL();
        link->SetURL(EURL->Text());
        if (follows && link->Text() != link->URL()) link->SetText(link->URL());
        auto loading = LoadGuard();
        EText->SetText(link->Text());
    };
    EHint->OnChange = [this](TObject*) {
        if (TLinkTool* link = Link(); link && !Loading()) link->SetHint(EHint->Text());
    };
    EText->OnChange = [this](TObject*) {
        if (TLinkTool* link = Link(); link && !Loading()) link->SetText(EText->Text());
    };
    Timer1 = new TTimer(this);
    Timer1->SetInterval(1);
    Timer1->OnTimer = [this](TObject*) {
        Timer1->SetEnabled(false);
        PageControl1->SetActivePage(TabLink);
    };
}

TLinkToolEditor::~TLinkToolEditor() = default;

TLinkTool* TLinkToolEditor::Link() const { return dynamic_cast<TLinkTool*>(Tool()); }

void TLinkToolEditor::DoShow() {
    TAnnotationToolEdit::DoShow();
    TLinkTool* link = Link();
    if (!link) return;
    auto loading = LoadGuard();
    EText->SetText(link->Text());
    EURL->SetText(link->URL());
    EHint->SetText(link->Hint());
}

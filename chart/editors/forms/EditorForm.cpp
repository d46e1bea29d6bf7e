#include "chart/editors/forms/EditorForm.h"

#include "chart/engine/panel/ChartTools.h"
#include "chart/foundation/TeeButtons.h"

namespace {

// Every button of the tree of components owned by owner.
void ForgetLinkedButtons(TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* component = owner.Components(i);
        if (auto* button = dynamic_cast<TTeeButton*>(component)) {
            button->LinkToProperty(nullptr, "");
            if (auto* color = dynamic_cast<TButtonColor*>(button)) color->ColorQuery = nullptr;
            button->SetEnabled(false);
        }
        ForgetLinkedButtons(*component);
    }
}

}  // namespace

TEditorForm::TEditorForm(TComponent* owner) : TForm(owner) {}

TEditorForm::TEditorForm(TComponent* owner, bool loadingUntilLoaded)
    : TForm(owner), FLoading(loadingUntilLoaded) {}

TEditorForm::~TEditorForm() = default;

void TEditorForm::AddBinding(std::function<void()> load) {
    FBindingLoads.push_back(std::move(load));
}

void TEditorForm::LoadBindings() {
    auto loading = LoadGuard();
    for (const auto& load : FBindingLoads) load();
}

void TEditorForm::DoShow() {
    if (auto* tool = dynamic_cast<TTeeCustomTool*>(TagObject())) WatchEdited(tool);
    TForm::DoShow();
}

void TEditorForm::WatchEdited(TComponent* edited) {
    FEdited = edited;
    if (edited) FreeNotification(edited);
}

void TEditorForm::LetGoOfEdited(TComponent* edited) {
    if (FEdited == edited) FEdited = nullptr;
    if (TagObject() == edited) SetTagObject(nullptr);
    ForgetLinkedButtons(*this);
    EditedFreed();
}

void TEditorForm::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    if (operation == opRemove && component && component == FEdited) LetGoOfEdited(component);
}

#include "chart/editors/forms/EditorForm.h"

#include "chart/engine/panel/ChartElement.h"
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

// Every form in the tree of components owned by owner that edits edited (every form, when all
// is true) lets go of it: a page embedded in the form, shown or not, keeps its own pointers to
// the freed component or to the parts of it it edits (a pen, a pointer).
void LetEmbeddedFormsGo(TComponent& owner, TComponent* edited, bool all,
                        const std::function<void(TEditorForm&)>& letGo) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* component = owner.Components(i);
        auto* form = dynamic_cast<TEditorForm*>(component);
        if (form && (all || form->TagObject() == edited))
            letGo(*form);
        else
            LetEmbeddedFormsGo(*component, edited, all, letGo);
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

void TEditorForm::ShowingChanged() {
    // Every form passes here when it shows, whether its own DoShow reaches this class's or not.
    if (Showing() && WatchesTaggedElement()) WatchTaggedElement();
    TForm::ShowingChanged();
}

void TEditorForm::WatchTaggedElement() {
    // Each series form and the pages it embeds keep raw pointers to their series: watching it
    // here, for every class, lets each of them go when the series is freed while the form is
    // open (by the program, or from another window).
    if (auto* element = dynamic_cast<TCustomChartElement*>(TagObject());
        element && element != FEdited)
        WatchEdited(element);
}

void TEditorForm::WatchEdited(TComponent* edited) {
    FEdited = edited;
    if (edited) FreeNotification(edited);
}

void TEditorForm::LetGoOfEdited(TComponent* edited) {
    if (FEdited == edited) FEdited = nullptr;
    // The form's own element freed takes every part its embedded pages edit along; a component
    // the element only refers to (a tool's series) takes only the pages that edit it.
    const bool whole = TagObject() == edited;
    if (whole) SetTagObject(nullptr);
    ForgetLinkedButtons(*this);
    LetEmbeddedFormsGo(*this, edited, whole,
                       [edited](TEditorForm& form) { form.LetGoOfEdited(edited); });
    EditedFreed();
}

void TEditorForm::EditedFreed() {
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(false);
}

void TEditorForm::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    if (operation == opRemove && component && component == FEdited) LetGoOfEdited(component);
}

#include "chart/editors/forms/EditorForm.h"

#include <vector>

#include "chart/foundation/TeeButtons.h"

namespace {

// Every button of the tree of components owned by owner.
void CollectButtons(TComponent& owner, std::vector<TTeeButton*>& buttons) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* component = owner.Components(i);
        if (auto* button = dynamic_cast<TTeeButton*>(component)) buttons.push_back(button);
        CollectButtons(*component, buttons);
    }
}

// Every button of the tree lets go of what it links to, then is disabled: a disabled button
// repaints at once, and that paint may take the buttons beside it along, which must not draw
// what they still linked to.
void ForgetLinkedButtons(TComponent& owner) {
    std::vector<TTeeButton*> buttons;
    CollectButtons(owner, buttons);
    for (TTeeButton* button : buttons) {
        button->LinkToProperty(nullptr, "");
        if (auto* color = dynamic_cast<TButtonColor*>(button)) color->ColorQuery = nullptr;
    }
    for (TTeeButton* button : buttons) button->SetEnabled(false);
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

// Every form of the tree of controls under parent that no component owns (a page its host made
// unowned and frees itself, as a font editor on a sheet) and that edits edited (every such form,
// when all is true) lets go of it, as the owned ones above do. A form met here walks its own tree
// when it lets go.
void LetUnownedFormsGo(TWinControl& parent, TComponent* edited, bool all,
                       const std::function<void(TEditorForm&)>& letGo) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child) continue;
        if (auto* form = dynamic_cast<TEditorForm*>(child)) {
            if (!form->Owner() && (all || form->TagObject() == edited)) letGo(*form);
            continue;
        }
        LetUnownedFormsGo(*child, edited, all, letGo);
    }
}

// Every form in the tree of components owned by owner that shows modal (but skip) ends as
// Cancel would; an editor form lets go of what it edits first (letGo).
void EndModalForms(TComponent& owner, const TEditorForm* skip,
                   const std::function<void(TEditorForm&)>& letGo) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* component = owner.Components(i);
        auto* form = dynamic_cast<TForm*>(component);
        if (form && form != skip && form->Modal()) {
            if (auto* editor = dynamic_cast<TEditorForm*>(form))
                letGo(*editor);
            else
                form->SetModalResult(mrCancel);
        }
        EndModalForms(*component, skip, letGo);
    }
}

// The window form is in: its topmost parent, or form itself.
TComponent& WindowOf(TControl& form) {
    TControl* top = &form;
    while (top->Parent()) top = top->Parent();
    return *top;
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

TComponent* TEditorForm::Edited() const {
    // A tag is taken once, when it comes: the watch then clears the tag with the component, so
    // the tag read here never names a freed one, and a component given by SetEdited beside the
    // tag (a series made for the chart in the tag) stays. Taking it on the first ask, not only
    // on showing, serves the form whose own DoShow runs before its showing is told.
    if (TObject* tag = TagObject(); tag != FTakenTag && WatchesTaggedElement()) {
        auto* self = const_cast<TEditorForm*>(this);
        self->FTakenTag = tag;
        if (auto* tagged = dynamic_cast<TComponent*>(tag)) self->SetEdited(tagged);
    }
    return FEdited;
}

void TEditorForm::ShowingChanged() {
    // Every form passes here when it shows, whether its own DoShow reaches this class's or not:
    // a form that never asks for its component still watches it.
    if (Showing()) Edited();
    TForm::ShowingChanged();
}

void TEditorForm::SetEdited(TComponent* edited) {
    // The tag of this moment is taken too: it does not replace the component given here.
    FTakenTag = TagObject();
    FEdited = edited;
    if (edited) FreeNotification(edited);
}

void TEditorForm::LetGoOfEdited(TComponent* edited) { LetGo(edited, false, true); }

void TEditorForm::LetGo(TComponent* edited, bool tagToo, bool window) {
    // The form's own component freed takes every part its tag and its embedded pages edit
    // along; a component it only refers to (a tool's series) takes only the pages that edit it.
    // A form reached as a page of the form whose component went edits a part of it: it lets go
    // of what it edits too.
    const bool whole = tagToo || TagObject() == edited || FEdited == edited;
    if (whole) FEdited = nullptr;
    if (whole) {
        SetTagObject(nullptr);
        FTakenTag = nullptr;
    }
    ForgetLinkedButtons(*this);
    // A dialog shown on a part of the component ends; the code that showed it finds the form
    // without the component when its loop has ended.
    if (Modal()) SetModalResult(mrCancel);
    if (window) EndModalDialogs();
    const auto letGo = [edited, whole](TEditorForm& form) { form.LetGo(edited, whole, false); };
    LetEmbeddedFormsGo(*this, edited, whole, letGo);
    LetUnownedFormsGo(*this, edited, whole, letGo);
    EditedFreed();
}

void TEditorForm::EndModalDialogs() {
    if (Modal()) SetModalResult(mrCancel);
    EndModalForms(WindowOf(*this), this,
                  [](TEditorForm& dialog) { dialog.LetGo(nullptr, true, false); });
}

void TEditorForm::CancelNow() {
    if (!FPutBack) PutBack();
    FPutBack = true;
    SetModalResult(mrCancel);
}

void TEditorForm::DoClose(TCloseAction& action) {
    if (Modal() && ModalResult() != mrOk && !FPutBack) PutBack();
    FPutBack = false;
    TForm::DoClose(action);
}

void TEditorForm::EditedFreed() {
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(false);
}

void TEditorForm::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    if (operation != opRemove || !component || component != FEdited) return;
    // A form on its way out only forgets it: its controls may be gone already.
    if (ComponentState().Contains(csDestroying))
        FEdited = nullptr;
    else
        LetGoOfEdited(component);
}

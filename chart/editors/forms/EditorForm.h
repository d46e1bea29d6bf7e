#pragma once
// The base of every editor form. It owns the load guard: while the form reads the edited object
// into its controls, Loading() is set and neither a binding nor a handler writes back, so that
// showing or loading a form never changes what it edits. It also keeps the form's bindings
// (EditorBindings.h), which LoadBindings reads in the order they were made.
#include <functional>
#include <vector>

#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Form.h"

class TEditorForm : public TForm {
    KV_DECLARE_CLASS(TEditorForm, TForm)
public:
    explicit TEditorForm(TComponent* owner);
    ~TEditorForm() override;

    bool Loading() const { return FLoading; }
    // Keeps load to run, under the guard, with every LoadBindings.
    void AddBinding(std::function<void()> load);

protected:
    // A form that stays quiet from its construction until its first load ends (LoadingDone).
    TEditorForm(TComponent* owner, bool loadingUntilLoaded);
    // Loading() is set until the returned guard ends; then it is what it was before.
    [[nodiscard]] TValueGuard<bool> LoadGuard() { return TValueGuard<bool>(FLoading, true); }
    // Ends the quiet a form keeps from its construction to its first load.
    void LoadingDone() { FLoading = false; }
    // Loads every bound control from its property, under the guard.
    void LoadBindings();

    // The editor of a series or a tool (the element in the tag) watches it from its showing on,
    // as a window or as a page embedded in another form, whatever its class.
    void ShowingChanged() override;
    // False for a form that chooses and follows the element it shows by itself.
    virtual bool WatchesTaggedElement() const { return true; }
    // Watches the edited component (none: nothing): once it is freed, the form lets go of it.
    void WatchEdited(TComponent* edited);
    // The edited component is being freed: the tag stops naming it; every pen, brush, gradient
    // and colour button of the form, wherever it sits (on a page, a panel, an embedded form),
    // lets go of what it linked to and is disabled; every form it embeds that edits the same
    // component lets go of it too; then EditedFreed runs.
    void LetGoOfEdited(TComponent* edited);
    // What a form keeps of the freed component by itself (a pointer, an embedded editor). By
    // default its controls are disabled: whatever they would change went with the component.
    virtual void EditedFreed();
    void Notification(TComponent* component, TOperation operation) override;

private:
    void WatchTaggedElement();

    TComponent* FEdited = nullptr;
    bool FLoading = false;
    std::vector<std::function<void()>> FBindingLoads;
};

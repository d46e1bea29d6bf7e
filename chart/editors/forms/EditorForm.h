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

    // A tool's editor (the tool in the tag) watches it from its showing on.
    void DoShow() override;
    // Watches the edited component (none: nothing): once it is freed, the form lets go of it.
    void WatchEdited(TComponent* edited);
    // The edited component is being freed: the tag stops naming it; every pen, brush, gradient
    // and colour button of the form, wherever it sits (on a page, a panel, an embedded form),
    // lets go of what it linked to and is disabled; then EditedFreed runs.
    void LetGoOfEdited(TComponent* edited);
    // What a form keeps of the freed component by itself (a pointer, an embedded editor).
    virtual void EditedFreed() {}
    void Notification(TComponent* component, TOperation operation) override;

private:
    TComponent* FEdited = nullptr;
    bool FLoading = false;
    std::vector<std::function<void()>> FBindingLoads;
};

#pragma once
// The base of every editor form. It holds the one pointer a form has to the component it edits
// (Edited): the form's watch clears it once that component is freed, so no form keeps a copy of
// its own that would outlive it. It owns the load guard: while the form reads the edited object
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

    // The component the form edits: the one its tag names (a series, a tool, a function, a
    // chart), taken and watched the first time it is asked for or the form shows after the tag
    // changed, or the one given to SetEdited since; none once it is freed. A tag naming no
    // component leaves it as it was.
    TComponent* Edited() const;
    template <class T>
    T* EditedAs() const {
        return dynamic_cast<T*>(Edited());
    }

    bool Loading() const { return FLoading; }
    // Keeps load to run, under the guard, with every LoadBindings.
    void AddBinding(std::function<void()> load);
    // Loads every bound control from its property, under the guard: when the form shows, and
    // when a form that holds it changed the edited object by a control of its own (a tool's
    // Active on the tools page, which may change other settings of the tool with it).
    void LoadBindings();

protected:
    // A form that stays quiet from its construction until its first load ends (LoadingDone).
    TEditorForm(TComponent* owner, bool loadingUntilLoaded);
    // Loading() is set until the returned guard ends; then it is what it was before.
    [[nodiscard]] TValueGuard<bool> LoadGuard() { return TValueGuard<bool>(FLoading, true); }
    // Ends the quiet a form keeps from its construction to its first load.
    void LoadingDone() { FLoading = false; }

    // The editor of a series or a tool (the element in the tag) watches it from its showing on,
    // as a window or as a page embedded in another form, whatever its class.
    void ShowingChanged() override;
    // False for a form that chooses and follows the element it shows by itself.
    virtual bool WatchesTaggedElement() const { return true; }
    // Makes edited (none: nothing) the edited component and watches it: once it is freed, the
    // form lets go of it. For a form whose tag names a part of its component (a pen, a pointer)
    // or that is given its component otherwise than by the tag.
    void SetEdited(TComponent* edited);
    // The edited component, or one it refers to, is being freed: the tag stops naming it (or the
    // part of it the tag named, when it is the edited one); every pen, brush, gradient and
    // colour button of the form, wherever it sits (on a page, a panel, an embedded form), lets
    // go of what it linked to and is disabled; every form it embeds that edits the same
    // component lets go of it too; the modal dialogs end (EndModalDialogs); then EditedFreed
    // runs.
    void LetGoOfEdited(TComponent* edited);
    // Ends, as Cancel would, the form itself when it shows modal and every modal dialog of its
    // window (a dialog is owned by the window it is shown from, or by the form): what such a
    // dialog edits is a part of what goes. An editor dialog among them lets go of what it edits
    // first, so that its Cancel puts nothing back into freed memory. The loops end at their next
    // turn, after the notification that brought this.
    void EndModalDialogs();
    // What a form keeps of the freed component by itself (a part it edits, an embedded editor).
    // By default its controls are disabled: whatever they would change went with the component.
    virtual void EditedFreed();
    // A dialog that writes each change at once, so that the chart shows it while the user works,
    // puts back here what it was shown with. It runs once the dialog ends modal any way but OK:
    // its Cancel button, Esc (which clicks Cancel) and its window's close button alike. What it
    // edits may have gone by then (EditedFreed let go of it): nothing is put back.
    virtual void PutBack() {}
    // The Cancel button's click: puts back at once, so that the dialog shows what it put back
    // while its loop ends, and ends the dialog; its closing then puts nothing back again.
    void CancelNow();
    void DoClose(TCloseAction& action) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    // window: the modal dialogs of the form's window end too (once, by the form told first).
    void LetGo(TComponent* edited, bool tagToo, bool window);

    TComponent* FEdited = nullptr;
    TObject* FTakenTag = nullptr;  // the tag last taken into FEdited, compared only
    bool FLoading = false;
    bool FPutBack = false;  // by Cancel, since the dialog showed
    std::vector<std::function<void()>> FBindingLoads;
};

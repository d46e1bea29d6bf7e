/*
 * Wires the edit through WireFloatEdit, with the form's loading state blocking writes. It adds a
 * binding that shows get's value in the edit, and leaves the text alone when get gives nothing.
 */
#include "chart/tools/ToolEditorFields.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorForm.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/Edit.h"

void BindFloatEdit(TEditorForm& form, TEdit* edit, std::function<std::optional<double>()> get,
                   std::function<void(double)> set) {
    // The form is captured by reference, so the form must outlive the edit's handlers.
    WireFloatEdit(edit, get, std::move(set), [&form] { return form.Loading(); });
    form.AddBinding([edit, get] {
        if (const auto value = get()) edit->SetText(FloatToStr(*value));
    });
}

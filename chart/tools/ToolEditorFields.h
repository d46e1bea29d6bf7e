#pragma once
// Fields the tools' editor forms share beyond the editor bindings: a real number typed as text,
// under the rule of typed numbers (WireFloatEdit: what is no finite number keeps the tool's
// value, and the edit left shows it), never written while the form loads. get gives nothing
// while the form has no object.
#include <functional>
#include <optional>

class TEdit;
class TEditorForm;

void BindFloatEdit(TEditorForm& form, TEdit* edit, std::function<std::optional<double>()> get,
                   std::function<void(double)> set);

#pragma once
// Paste and cut in an edit: what its menu and its keys (Ctrl+V, Ctrl+X, Shift+Insert,
// Shift+Delete) ask for.
#include <functional>

class TEdit;

// Paste and cut change the edit only while `allowed` answers true (always, without one).
void SetEditClipboardGuard(TEdit& edit, std::function<bool()> allowed);

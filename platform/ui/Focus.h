#pragma once
// The focus as the user moves it, beyond what a control offers itself.

class TControl;
class TWinControl;

// Moves the focus on as the Tab key does (the key goes to the control first): through its
// window's whole tab order, into and out of panels and groups.
void TabToNextControl(TWinControl& control);

// While a control's DoEnter runs: whether a press of the mouse brought the focus (not a key, its
// window, nor the program).
bool FocusComesFromMouse();

// Whether the control reads right to left (the application's or its own layout direction).
bool UseRightToLeftReading(const TControl& control);

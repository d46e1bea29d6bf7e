#pragma once
// Why a control is being entered.

// While a control's DoEnter runs: whether a press of the mouse brought the focus (not a key, its
// window, nor the program).
bool FocusComesFromMouse();

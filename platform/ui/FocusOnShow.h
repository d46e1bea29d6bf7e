#pragma once
// The control of a window not shown yet that takes the keyboard focus when the window is shown
// (where the window would otherwise give it to the first control of its tab order).
class TWinControl;

// Does nothing for a control that cannot take the focus (disabled); a control of a window that
// is showing takes the focus at once.
void FocusOnShow(TWinControl& control);

// As FocusOnShow, for an edit (or an editable combo box) the program moves the user into to type
// a new value: its text is selected, so that the first key typed replaces it, as when Tab or a
// label's access key brings the focus there. Focus given from code selects nothing by itself, and
// the keys would go after the text shown. In a window that shows, call it after the text is set:
// setting it unselects; in a window not shown yet, the text is selected as the focus arrives.
void FocusToReplaceText(TWinControl& control);

// As FocusOnShow, for the first control inside area, in the window's tab order, that a Tab could
// reach once the window shows (enabled, not hidden, not on a page behind another): the page
// control's tabs (and the arrows that scroll them) are passed over for the controls of the page
// they show. An edit found has its text selected, as FocusToReplaceText does. False when area
// holds none.
bool FocusFirstOnShow(TWinControl& area);

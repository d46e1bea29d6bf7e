#pragma once
// What the price functions' options forms share: reading an edit that goes with an up-down, a
// number typed as text, and the list of volume series a function may read.
#include "chart/editors/forms/EditorControls.h"

class TBaseFunctionEditor;
class TChartSeries;
class TComboBox;
class TEdit;
class TUpDown;

// The number typed in the up-down's edit, within its range, becomes its position, and the edit
// shows it; returns it, or held, the number the function keeps, while the up-down stands at what
// the form showed for held (brought into the range, rounded), so that an untouched up-down
// rewrites nothing. Text that is no whole number is refused as AppliedFloat refuses it: the
// up-down goes back to held and the Apply stops silently (the position may have followed the
// digits typed on the way).
double EditedPosition(TUpDown& upDown, double held);
int EditedPosition(TUpDown& upDown, int held);
// An up-down edit with a caption, each change enabling Apply.
TUpDownEdit MakeFunctionUpDown(TBaseFunctionEditor* form, int top, const char* caption, int min,
                               int max, int initial);
// A plain edit with a caption, each change enabling Apply.
TEdit* MakeFunctionEdit(TBaseFunctionEditor* form, int top, const char* caption,
                        const std::string& text);
// "(none)" and then the series of the function's chart other than its own series, each with
// its series; selects volume ("(none)" for none). The form is told when a listed series is freed
// (its free notification), so that it can take the series out of the list.
void FillVolumeCombo(TComboBox& combo, TBaseFunctionEditor& form, TChartSeries* volume);
// Takes series out of the list; the list shows "(none)" when series was the one chosen.
void ForgetVolume(TComboBox& combo, const TComponent* series);
// The series of the selected item; none for "(none)" or no selection.
TChartSeries* SelectedVolume(const TComboBox& combo);

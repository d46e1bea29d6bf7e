#include "controls/RzSpinEdit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "controls/RzOldPropReader.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextMeasurer.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/EditCaret.h"
#include "platform/ui/EditClipboard.h"
#include "platform/ui/Focus.h"

TRzSpinEdit::TRzSpinEdit(TComponent* owner) : TRzCustomEdit(owner) {
    SetAlignment(taRightJustify);
    FButtons = new TRzSpinButtons(this);
    FButtons->SetParent(this);
    FButtons->SetBounds(0, 0, FButtonWidth, FButtonWidth);
    FButtons->SetFocusControl(this);
    FButtons->OnUpRightClick = [this](TObject*) { StepUp(); };
    FButtons->OnDownLeftClick = [this](TObject*) { StepDown(); };
    SetText("0");
    SetBounds(Left(), Top(), 47, Height());
    // Pasted or cut text reaches the edit only while it may be edited by keys.
    SetEditClipboardGuard(*this, [this] { return FAllowKeyEdit && !ReadOnly(); });
}

TRzSpinEdit::~TRzSpinEdit() = default;

namespace {
// No value equals it, so a property with it as its default is always written.
constexpr long double kAlwaysStored = std::numeric_limits<long double>::quiet_NaN();
}  // namespace

void TRzSpinEdit::Publish(TPublisher<TRzSpinEdit>& p) {
    using E = TRzSpinEdit;
    p.Boolean("AllowBlank", &E::AllowBlank, &E::SetAllowBlank).Default(false);
    p.Boolean("AllowKeyEdit", &E::AllowKeyEdit, &E::SetAllowKeyEdit).Default(false);
    p.Enumeration("Alignment", AlignmentNames(), &E::Alignment, &E::SetAlignment)
        .Default(taRightJustify);
    p.Float("BlankValue", &E::BlankValue, &E::SetBlankValue).Default(kAlwaysStored);
    // Before the glyphs: a new direction drops them.
    p.Enumeration("Direction", SpinDirectionNames(), &E::Direction, &E::SetDirection)
        .Default(sdUpDown);
    p.Object("ButtonDownGlyph", &E::ButtonDownGlyph, &E::SetButtonDownGlyph).Stored([](const E& e) {
        return e.FButtons->CustomDownLeft();
    });
    p.Integer("ButtonDownNumGlyphs", &E::ButtonDownNumGlyphs, &E::SetButtonDownNumGlyphs)
        .Default(2)
        .Stored([](const E& e) { return e.FButtons->CustomDownLeft(); });
    p.Object("ButtonUpGlyph", &E::ButtonUpGlyph, &E::SetButtonUpGlyph).Stored([](const E& e) {
        return e.FButtons->CustomUpRight();
    });
    p.Integer("ButtonUpNumGlyphs", &E::ButtonUpNumGlyphs, &E::SetButtonUpNumGlyphs)
        .Default(2)
        .Stored([](const E& e) { return e.FButtons->CustomUpRight(); });
    p.Integer("ButtonWidth", &E::ButtonWidth, &E::SetButtonWidth).Default(17);
    p.Boolean("CheckRange", &E::CheckRange, &E::SetCheckRange).Default(false);
    p.Integer("Decimals", &E::Decimals, &E::SetDecimals).Default(0);
    p.Float("Increment", &E::Increment, &E::SetIncrement).Default(1.0L);
    p.Boolean("IntegersOnly", &E::IntegersOnly, &E::SetIntegersOnly).Default(true);
    // Min, Max and Value in this order: each step clamps against the bounds known so far.
    p.Float("Max", &E::Max, &E::SetMax).Default(kAlwaysStored);
    p.Float("Min", &E::Min, &E::SetMin).Default(kAlwaysStored);
    p.Enumeration("Orientation", OrientationNames(), &E::Orientation, &E::SetOrientation)
        .Default(orVertical);
    p.Float("PageSize", &E::PageSize, &E::SetPageSize).Default(10.0L);
    p.Float(
         "Value", [](const E& e) { return const_cast<E&>(e).Value(); }, &E::SetValue)
        .Default(kAlwaysStored);
}

// Old forms stored whether flat buttons took the parent's colour; they no longer do.
// The Value written for a blank edit that allows blanks is its BlankValue, which would read back
// shown; "Blank", written after it, empties the text again. Forms without it read as before.
void TRzSpinEdit::DefineProperties(TFiler& filer) {
    TRzCustomEdit::DefineProperties(filer);
    DefineDroppedProperty(filer, "FlatButtonParentColor", &TRzOldPropReader::SkipBoolean);
    filer.DefineProperty(
        "Blank",
        [this](TReader& r) {
            if (r.ReadBoolean() && FAllowBlank) SetText("");
        },
        [](TWriter& w) { w.WriteBoolean(true); }, FAllowBlank && Text().empty());
}

void TRzSpinEdit::Loaded() {
    TRzCustomEdit::Loaded();
    PositionButtons();
}

// --- Value and text.

long double TRzSpinEdit::Value() {
    if (Text().empty()) {
        if (FAllowBlank) return FBlankValue;
        SetText(FloatToStr(FMin));
    }
    long double value;
    return TryStrToFloat(Text(), value) ? value : FMin;
}

// Equal bounds switch the range off unless CheckRange asks for it.
long double TRzSpinEdit::ClampValue(long double value) const {
    if (FMax != FMin || FCheckRange) return std::clamp(value, FMin, std::max(FMin, FMax));
    return value;
}

// The clamped value rounded to Decimals digits may lie past the bound it was clamped to (Min 0.3
// shows "0", Min 1.04 with one decimal "1.0"), and the text is the value: the nearest value the
// digits show on the inside is taken instead, or, when no such value lies between the bounds,
// the bound with as many digits as it needs.
std::string TRzSpinEdit::ValueText(long double value) const {
    const long double clamped = ClampValue(value);
    std::string text = FloatToStrF(clamped, ffFixed, 18, FDecimals);
    if (FMax == FMin && !FCheckRange) return text;  // no range
    const long double low = FMin, high = std::max(FMin, FMax);
    long double shown;
    if (!TryStrToFloat(text, shown) || std::isnan(shown) || (shown >= low && shown <= high))
        return text;
    const long double unit = std::pow(10.0L, -std::min(FDecimals, 18));
    text = FloatToStrF(shown < low ? shown + unit : shown - unit, ffFixed, 18, FDecimals);
    if (TryStrToFloat(text, shown) && shown >= low && shown <= high) return text;
    return FloatToStr(clamped);
}

void TRzSpinEdit::SetValue(long double value) {
    int selLength = 0, caret = 0, oldLength = 0;
    const bool placed = Parent() != nullptr;
    if (placed) {
        selLength = EditSelLength(*this);
        caret = EditSelStart(*this);
        oldLength = int(Text().size());
    }
    SetText(ValueText(value));
    if (placed && selLength == 0) {
        const int newLength = int(Text().size());
        const int moved = newLength > oldLength   ? caret + 1
                          : newLength < oldLength ? caret - 1
                                                  : caret;
        SetEditSelStart(*this, std::clamp(moved, 0, newLength));
    }
}

int64_t TRzSpinEdit::GetIntValue() {
    // Twenty digits typed lie past the 64-bit range: the nearest end, never a range error at a
    // key (callers read the value at every change).
    const long double value = Value();
    constexpr long double top = 9223372036854775807.0L;
    if (std::isnan(value)) return 0;
    if (value >= top) return std::numeric_limits<int64_t>::max();
    if (value <= -top) return std::numeric_limits<int64_t>::min();
    return Round(value);
}

void TRzSpinEdit::SetIntValue(int64_t value) { SetValue(static_cast<long double>(value)); }

void TRzSpinEdit::SetMin(long double value) {
    if (value == FMin) return;
    FMin = value;
    if (value > FMax) FMax = value;
    ReapplyValue();
    Invalidate();
}

void TRzSpinEdit::SetMax(long double value) {
    if (value == FMax) return;
    FMax = value;
    if (value < FMin) FMin = value;
    ReapplyValue();
    Invalidate();
}

void TRzSpinEdit::SetDecimals(int value) {
    FDecimals = std::clamp(value, 0, 255);
    ReapplyValue();
}

void TRzSpinEdit::SetCheckRange(bool value) {
    FCheckRange = value;
    ReapplyValue();
}

void TRzSpinEdit::SetIntegersOnly(bool value) {
    FIntegersOnly = value;
    if (!value) return;
    FDecimals = 0;
    SetValue(static_cast<long double>(Round(Value())));
}

// --- Stepping.

bool TRzSpinEdit::DoChanging(long double newValue) {
    bool allow = true;
    if (OnChanging) OnChanging(this, newValue, allow);
    return allow;
}

void TRzSpinEdit::DoButtonClick(TSpinButtonType button) {
    if (OnButtonClick) OnButtonClick(this, button);
}

void TRzSpinEdit::Step(long double amount, TSpinButtonType button) {
    if (ReadOnly()) {
        RejectKey();
        return;
    }
    const long double next = Value() + amount;
    if (!DoChanging(next)) return;
    SetValue(next);
    DoButtonClick(button);
}

void TRzSpinEdit::IncValueBy(long double amount) { Step(amount, sbUp); }
void TRzSpinEdit::DecValueBy(long double amount) { Step(-amount, sbDown); }
void TRzSpinEdit::StepUp() { IncValueBy(FIncrement); }
void TRzSpinEdit::StepDown() { DecValueBy(FIncrement); }

// --- Keys, wheel and focus.

// Paste and cut by keyboard (Ctrl+V, Ctrl+X, Shift+Insert, Shift+Delete).
static bool IsPasteOrCut(int key, TShiftState shift) {
    if (shift.Contains(ssCtrl)) return key == 'V' || key == 'X';
    if (shift.Contains(ssShift)) return key == VK_INSERT || key == VK_DELETE;
    return false;
}

void TRzSpinEdit::KeyDown(int& key, TShiftState shift) {
    TRzCustomEdit::KeyDown(key, shift);
    // Pasted or cut text reaches the edit only while it may be edited by keys.
    if (IsPasteOrCut(key, shift) && (!FAllowKeyEdit || ReadOnly())) {
        key = 0;
        return;
    }
    switch (key) {
        case VK_DELETE:
            if (!FAllowKeyEdit) {
                key = 0;
                RejectKey();
            }
            break;
        case VK_PRIOR:
            IncValueBy(FPageSize);
            key = 0;
            break;
        case VK_NEXT:
            DecValueBy(FPageSize);
            key = 0;
            break;
        case VK_UP:
            StepUp();
            key = 0;
            break;
        case VK_DOWN:
            StepDown();
            key = 0;
            break;
        default:
            break;
    }
}

void TRzSpinEdit::KeyPress(char& key) {
    TRzCustomEdit::KeyPress(key);
    if (key == 0) return;
    if (!AcceptsChar(key)) {
        key = 0;
        RejectKey();
    }
}

bool TRzSpinEdit::AcceptsChar(char key) {
    const char separator = FormatSettings().DecimalSeparator;
    const unsigned char code = static_cast<unsigned char>(key);
    const bool control = code < 32 && key != '\r';
    const std::string& text = Text();
    const int selLength = EditSelLength(*this);
    bool accept = control || key == '+' || key == '-' || (key >= '0' && key <= '9') ||
                  (key == separator && !FIntegersOnly);
    if (accept && key == separator) {
        const bool none = text.find(separator) == std::string::npos;
        accept = none || (selLength > 0 && EditSelText(*this).find(separator) != std::string::npos);
    }
    if (accept && (key == '+' || key == '-')) {
        const bool noSign = text.find_first_of("+-") == std::string::npos;
        const bool allSelected = selLength > 0 && selLength == int(text.size());
        accept = (EditSelStart(*this) == 0 && noSign) || allSelected;
    }
    if (!FAllowKeyEdit && (key == '\b' || code >= 32)) accept = false;
    return accept;
}

bool TRzSpinEdit::MouseWheel(TShiftState shift, int wheelDelta, int x, int y) {
    TRzCustomEdit::MouseWheel(shift, wheelDelta, x, y);
    const long double amount = shift.Contains(ssCtrl) ? FPageSize : FIncrement;
    if (wheelDelta > 0)
        IncValueBy(amount);
    else if (wheelDelta < 0)
        DecValueBy(amount);
    return true;
}

// Entered by a key or by its window, the edit selects its text, so that typing replaces it.
void TRzSpinEdit::DoEnter() {
    TRzCustomEdit::DoEnter();
    UpdateEditMargins();
    if (!FocusComesFromMouse()) SelectAll();
}

// Leaving the edit always shows the clamped, formatted value (a blank may stay blank).
void TRzSpinEdit::DoExit() {
    TRzCustomEdit::DoExit();
    UpdateEditMargins();
    if (FAllowBlank && Text().empty()) return;
    long double value;
    SetValue(TryStrToFloat(Text(), value) ? value : FMin);
}

// --- Layout and the buttons' state.

void TRzSpinEdit::SetBounds(int left, int top, int width, int height) {
    TRzCustomEdit::SetBounds(left, top, width, height);
    if (FButtons) PositionButtons();
}

TRect SpinButtonsBounds(const TSpinButtonsLook& look, int buttonsWidth, int width, int height) {
    const int w = buttonsWidth;
    if (look.RightToLeft) return Bounds(0, 0, w, height - 4);
    if (!look.FramedOr3D) return Bounds(width - w - 1, 1, w, height - 2);
    if (!look.Themed) return Bounds(width - w - 4, 0, w, height - 4);
    if (!look.VistaOrLater) return Bounds(width - w - 3, -1, w, height - 2);
    return Bounds(width - w - 3, look.Vertical ? 0 : -1, w, height - 3);
}

// The platform's edit always has its sunken 3-D border, two pixels wide, inside which its client
// area lies; the buttons are children of the whole edit, so they move by the border.
constexpr int kSpinEditBorder = 2;

void TRzSpinEdit::PositionButtons() {
    if (ComponentState().Contains(csLoading)) return;
    // Too short for its font, the edit first grows; the resize places the buttons.
    const int minimum = FontTextMeasurer().Metrics(*Font()).Height() + 2;
    if (Height() < minimum && !FRaisingHeight) {
        // Constraints may hold it lower; then the buttons take the height it got.
        TValueGuard<bool> raising(FRaisingHeight, true);
        SetBounds(Left(), Top(), Width(), minimum);
        if (Height() >= minimum) return;
    }
    TSpinButtonsLook look;
    look.RightToLeft = UseRightToLeftReading(*this);
    look.FramedOr3D = true;
    look.Themed = UseThemedFrame();
    look.VistaOrLater = WindowsVersionAtLeast(wvWinVista);
    look.Vertical = Orientation() == orVertical;
    const TRect r = SpinButtonsBounds(look, FButtons->Width(), Width(), Height());
    FButtons->SetBounds(r.Left + kSpinEditBorder, r.Top + kSpinEditBorder, r.Width(),
                        std::max(r.Height(), 0));
    UpdateEditMargins();
}

// The margin on the buttons' side keeps the text clear of them.
void TRzSpinEdit::UpdateEditMargins() {
    if (ReadOnly()) {
        SetEditMargins(*this, 0, 0);
    } else if (!ComponentState().Contains(csLoading)) {
        const int margin = FButtons->Width() + 2;
        if (UseRightToLeftReading(*this))
            SetEditMargins(*this, margin, 0);
        else
            SetEditMargins(*this, 0, margin);
    }
}

TRect TRzSpinEdit::GetInteriorRect() const {
    TRect r = ClientRect();
    if (!ReadOnly()) r.Right -= FButtons->Width() + 2;
    return r;
}

void TRzSpinEdit::SetButtonWidth(int value) {
    if (value == FButtonWidth) return;
    FButtonWidth = std::max(value, 0);
    const int width = Orientation() == orVertical ? FButtonWidth : 2 * FButtonWidth;
    FButtons->SetBounds(FButtons->Left(), FButtons->Top(), width, FButtons->Height());
    PositionButtons();
    Invalidate();
}

void TRzSpinEdit::SetOrientation(TOrientation value) {
    FButtons->SetOrientation(value);
    PositionButtons();
}

TRzControlButton* TRzSpinEdit::GetButton(TSpinButtonType button) const {
    return button == sbUp ? FButtons->UpRightButton() : FButtons->DownLeftButton();
}

void TRzSpinEdit::SetFlatButtons(bool value) {
    TRzCustomEdit::SetFlatButtons(value);
    FButtons->SetFlat(value);
    PositionButtons();
}

void TRzSpinEdit::SetFrameStyle(TFrameStyle value) {
    TRzCustomEdit::SetFrameStyle(value);
    PositionButtons();
}

void TRzSpinEdit::ReadOnlyChanged() {
    TRzCustomEdit::ReadOnlyChanged();
    FButtons->SetVisible(!ReadOnly());
    PositionButtons();
}

void TRzSpinEdit::SetEnabled(bool value) {
    TRzCustomEdit::SetEnabled(value);
    if (!FButtons) return;
    FButtons->SetEnabled(value);
    if (FlatButtons()) FButtons->SetButtonsColor(Color());
    UpdateEditMargins();
}

// A new font may need a taller edit; the margins and the buttons follow.
void TRzSpinEdit::FontChanged() {
    TRzCustomEdit::FontChanged();
    if (!FButtons) return;
    FButtons->SetEnabled(Enabled());
    PositionButtons();
}

void TRzSpinEdit::ColorChanged() {
    TRzCustomEdit::ColorChanged();
    if (FButtons) FButtons->SetButtonsColor(Color());
}

// Flat buttons light up in FlatButtonColor while the edit is focused or the state that changed
// has just turned on.
void TRzSpinEdit::UpdateFrameState(bool focusState, bool value) {
    TRzCustomEdit::UpdateFrameState(focusState, value);
    if (!FlatButtons()) return;
    const bool active = value || FocusState();
    FButtons->SetButtonsColor(active ? FlatButtonColor() : Color());
}

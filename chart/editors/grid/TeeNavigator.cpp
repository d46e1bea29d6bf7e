/*
 * Builds the button bar the navigators share: nine flat speed buttons with glyphs drawn at
 * construction, a layout that spreads the bar's width over the visible buttons, and a focused
 * button moved by the arrow keys and pressed by the space bar. A press goes from a button's
 * OnClick to the virtual BtnClick, which a derived navigator overrides and ends by calling the
 * base one to enable the buttons again and raise OnButtonClicked. A button held down repeats its
 * click from a timer. The bar listens to one panel and drops it when the panel is freed.
 */
#include "chart/editors/grid/TeeNavigator.h"

#include <algorithm>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/MouseHold.h"
#include "platform/ui/Timer.h"

namespace {

// Indexed by TTeeNavigateBtn; RefreshHints uses these wherever Hints gives no non-empty text.
const char* const DefaultHints[TeeNavButtonCount] = {"First",  "Prior", "Next", "Last",  "Insert",
                                                     "Delete", "Edit",  "Post", "Cancel"};

// The two 16 by 16 images of a button's glyph, normal then disabled, drawn here rather than
// loaded: arrows for the moves, plus and minus for insert and delete, an up arrow for edit, a
// tick for post and a cross for cancel.
void DrawGlyph(TCanvas& c, TTeeNavigateBtn index, int left, TColor color) {
    // Pen and brush share the colour so each polygon is filled solid.
    c.Pen()->SetColor(color);
    c.Brush()->SetColor(color);
    auto triangle = [&](int tipX, int baseX) {
        // The triangle points towards tipX: triangle(5, 9) has its tip at x 5 and points left,
        // triangle(10, 6) points right.
        const TPoint p[] = {{left + tipX, 8}, {left + baseX, 4}, {left + baseX, 12}};
        c.Polygon(p);
    };
    auto bar = [&](int x1, int y1, int x2, int y2) {
        c.FillRect(Rect(left + x1, y1, left + x2, y2));
    };
    switch (index) {
        case nbFirst:
            bar(4, 4, 6, 13);
            triangle(6, 10);
            break;
        case nbPrior:
            triangle(5, 9);
            break;
        case nbNext:
            triangle(10, 6);
            break;
        case nbLast:
            triangle(9, 5);
            bar(10, 4, 12, 13);
            break;
        case nbInsert:
            bar(4, 7, 13, 9);
            bar(7, 4, 9, 13);
            break;
        case nbDelete:
            bar(4, 7, 13, 9);
            break;
        case nbEdit: {
            const TPoint p[] = {{left + 8, 4}, {left + 4, 10}, {left + 12, 10}};
            c.Polygon(p);
            break;
        }
        case nbPost:
            // Two strokes one pixel apart make the tick and the cross two pixels thick.
            for (int i = 0; i < 2; ++i) {
                c.MoveTo(left + 4, 8 + i);
                c.LineTo(left + 7, 11 + i);
                c.LineTo(left + 13, 5 + i);
            }
            break;
        case nbCancel:
            for (int i = 0; i < 2; ++i) {
                c.MoveTo(left + 4 + i, 4);
                c.LineTo(left + 13 + i, 13);
                c.MoveTo(left + 12 + i, 4);
                c.LineTo(left + 3 + i, 13);
            }
            break;
    }
}

std::unique_ptr<TBitmap> MakeGlyph(TTeeNavigateBtn index) {
    // Two 16-pixel images side by side, which SetNumGlyphs(2) tells the button to split.
    auto bmp = std::make_unique<TBitmap>(32, 16);
    TCanvas& c = *bmp->Canvas();
    // The bottom-left pixel's colour is the glyph's transparent one.
    c.Brush()->SetColor(clOlive);
    c.FillRect(Rect(0, 0, 32, 16));
    DrawGlyph(c, index, 0, clBlack);
    DrawGlyph(c, index, 16, clGray);
    return bmp;
}

}  // namespace

TTeeNavigatorLayout LayoutTeeNavigator(int width, int height,
                                       const std::array<bool, TeeNavButtonCount>& visible,
                                       bool aligned, bool singleBorder) {
    TTeeNavigatorLayout out;
    // At least one, so a bar with every button hidden does not divide by zero.
    const int n = std::max<int>(1, int(std::count(visible.begin(), visible.end(), true)));
    int w = std::max(width, n * TeeNavMinButtonWidth);
    const int h = std::max(height, TeeNavMinButtonHeight);
    const int b = w / n;
    // An unaligned bar shrinks to a whole number of buttons; an aligned one keeps its width and
    // the remainder is handed out through acc. Example, with 100 not below the minimum: n 3, b 33,
    // extra 1, acc starts at 1; the first button takes acc to 0 and stays 33, the second to -1,
    // which becomes 2 and widens it to 34, the third to 1, so the widths are 33, 34, 33.
    if (!aligned) w = n * b;
    const int extra = w - n * b;
    // The pixels that do not divide evenly go one by one to the buttons an accumulator picks,
    // so they spread over the bar rather than gather at one end.
    int acc = n / 2;
    int x = 0;
    for (int i = 0; i < TeeNavButtonCount; ++i) {
        if (!visible[size_t(i)]) {
            // A hidden button is parked just past the bar's right edge, where it cannot be seen.
            out.Buttons[size_t(i)] = Rect(w + 1, 0, w + 1 + b, h);
            continue;
        }
        int bw = b;
        if (extra != 0) {
            acc -= extra;
            if (acc < 0) {
                acc += n;
                ++bw;
            }
        }
        // A single border leaves the buttons 4 pixels shorter than the bar.
        out.Buttons[size_t(i)] = Rect(x, 0, x + bw, singleBorder ? h - 4 : h);
        x += bw;
    }
    out.Width = w;
    out.Height = h;
    return out;
}

// --- TTeeNavButton.

TTeeNavButton::TTeeNavButton(TComponent* owner) : TSpeedButton(owner) {}

TTeeNavButton::~TTeeNavButton() = default;  // the timer is owned by the button

void TTeeNavButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    inherited::MouseDown(button, shift, x, y);
    if (auto* bar = dynamic_cast<TCustomTeeNavigator*>(Parent())) bar->ButtonPressed(*this);
    // A press that did not leave the button held down starts no repeat.
    if (!HeldDown()) return;
    if (!FRepeatTimer) {
        FRepeatTimer = new TTimer(this);
        FRepeatTimer->OnTimer = [this](TObject*) { RepeatTick(); };
    }
    // The first repeat comes after 400 ms; RepeatTick then shortens the interval to 100 ms.
    FRepeatTimer->SetInterval(400);
    FRepeatTimer->SetEnabled(true);
}

void TTeeNavButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The timer stops before the release is handled, so no tick follows it.
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    inherited::MouseUp(button, shift, x, y);
}

void TTeeNavButton::MouseHoldLost() {
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    inherited::MouseHoldLost();
}

void TTeeNavButton::RepeatTick() {
    if (!FRepeatTimer) return;
    FRepeatTimer->SetInterval(100);
    // Only while the button shows pressed: held, with the pointer on it (slid off, it waits
    // for the pointer to come back), and enabled (the last page or row reached disables it);
    // no longer once the release cannot come to it (the window lost the input or the mouse).
    if (!HeldDown() || !Enabled()) return;
    if (!MouseHoldReachable(*this)) {
        MouseHoldLost();
        return;
    }
    try {
        Click();
    } catch (...) {
        // A click that throws stops the repeating, so the failure is not raised again every 100
        // ms, and then passes on to the caller.
        FRepeatTimer->SetEnabled(false);
        throw;
    }
}

void TTeeNavButton::Paint() {
    inherited::Paint();
    auto* bar = dynamic_cast<TCustomTeeNavigator*>(Parent());
    // The dotted focus rectangle is drawn only on the focused button of a bar that holds the
    // focus.
    if (!bar || !bar->Focused() || bar->FocusedButton() != int(Index)) return;
    TCanvas& c = *Canvas();
    TRect r = Rect(3, 3, Width() - 3, Height() - 3);
    // Held down, the rectangle shifts one pixel right and down.
    if (HeldDown()) r = Rect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1);
    c.Brush()->SetStyle(bsClear);
    c.Pen()->SetColor(clBlack);
    c.Pen()->SetStyle(psDot);
    c.Rectangle(r);
    c.Pen()->SetStyle(psSolid);
}

// --- TCustomTeeNavigator.

TCustomTeeNavigator::TCustomTeeNavigator(TComponent* owner) : TCustomPanelNoCaption(owner) {
    FHints = std::make_unique<TStringList>();
    // Any change to the hint list puts the hints on the buttons again.
    FHints->OnChange = [this](TStrings*) { RefreshHints(); };
    CreateButtons();
    RefreshHints();
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    // Runs through this class's SetBounds, which lays the buttons out, as they exist by now,
    // unless the bar is loading.
    SetBounds(Left(), Top(), 241, 25);
    // The bar takes the focus when one of its enabled buttons is pressed (ButtonPressed), not
    // from the press itself: the control the focus left then (an edit being stored) may enable
    // a button that was greyed when the user pressed it.
    SetFocusOnPress(false);
}

// Detaching the panel removes the bar from the panel's listeners and free notifications.
TCustomTeeNavigator::~TCustomTeeNavigator() { SetPanel(nullptr); }

void TCustomTeeNavigator::CreateButtons() {
    int x = 0;
    for (int i = 0; i < TeeNavButtonCount; ++i) {
        auto* b = new TTeeNavButton(this);
        b->Index = TTeeNavigateBtn(i);
        b->SetFlat(true);
        // Buttons start disabled until EnableButtons turns them on.
        b->SetEnabled(false);
        b->SetBounds(x, 0, TeeNavMinButtonWidth, TeeNavMinButtonHeight);
        std::unique_ptr<TBitmap> glyph = MakeGlyph(b->Index);
        b->SetGlyph(glyph.get());
        b->SetNumGlyphs(2);
        // Each click goes to the virtual BtnClick with the button's index, so a derived navigator
        // acts on it.
        b->OnClick = [this, b](TObject*) { BtnClick(b->Index); };
        b->SetParent(this);
        FButtons[size_t(i)] = b;
        x += TeeNavMinButtonWidth;
    }
    // A plain bar moves only.
    for (int i = nbInsert; i <= nbCancel; ++i) FButtons[size_t(i)]->SetVisible(false);
}

void TCustomTeeNavigator::SetHints(const TStringList* value) {
    if (value) FHints->Assign(*value);
}

// Defaults go on first, so an entry emptied or removed from Hints brings the default back.
void TCustomTeeNavigator::RefreshHints() {
    for (int i = 0; i < TeeNavButtonCount; ++i)
        if (FButtons[size_t(i)]) FButtons[size_t(i)]->SetHint(DefaultHints[i]);
    const int n = std::min(FHints->Count(), TeeNavButtonCount);
    for (int i = 0; i < n; ++i)
        if (!(*FHints)[i].empty() && FButtons[size_t(i)])
            FButtons[size_t(i)]->SetHint((*FHints)[i]);
}

void TCustomTeeNavigator::SetSingleBorder(bool value) {
    if (value == FSingleBorder) return;
    FSingleBorder = value;
    ApplyLayout();
}

void TCustomTeeNavigator::SetButtonVisible(TTeeNavigateBtn index, bool visible) {
    FButtons[size_t(index)]->SetVisible(visible);
    ApplyLayout();
}

void TCustomTeeNavigator::SetBounds(int left, int top, int width, int height) {
    // Bounds are taken as given while laying out, since inherited::SetBounds may lead to Resize
    // and back here; before the buttons exist; and while loading, where Loaded lays the bar out
    // afterwards.
    if (FLayingOut || !FButtons[0] || ComponentState().Contains(csLoading)) {
        inherited::SetBounds(left, top, width, height);
        return;
    }
    std::array<bool, TeeNavButtonCount> visible{};
    for (int i = 0; i < TeeNavButtonCount; ++i) visible[size_t(i)] = FButtons[size_t(i)]->Visible();
    const TTeeNavigatorLayout l =
        LayoutTeeNavigator(width, height, visible, Align() != alNone, FSingleBorder);
    FLayingOut = true;
    inherited::SetBounds(left, top, l.Width, l.Height);
    for (int i = 0; i < TeeNavButtonCount; ++i) {
        TRect r = l.Buttons[size_t(i)];
        // Hidden buttons are parked past the width the bar actually took.
        if (!visible[size_t(i)]) r = Rect(Width() + 1, 0, Width() + 1 + r.Width(), Height());
        FButtons[size_t(i)]->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    FLayingOut = false;
    int visibleCount = int(std::count(visible.begin(), visible.end(), true));
    // Example: a bar 241 pixels wide with 4 visible buttons gives a FButtonWidth of 60.
    FButtonWidth = l.Width / std::max(1, visibleCount);
}

void TCustomTeeNavigator::ApplyLayout() { SetBounds(Left(), Top(), Width(), Height()); }

void TCustomTeeNavigator::Resize() {
    inherited::Resize();
    // A resize made outside the layout lays the buttons out again for the new size.
    if (!FLayingOut) ApplyLayout();
}

void TCustomTeeNavigator::Loaded() {
    inherited::Loaded();
    ApplyLayout();
    RefreshHints();
    // The enabling that SetEnabled skips while loading is done here, once the bar is complete.
    EnableButtons();
}

void TCustomTeeNavigator::SetEnabled(bool value) {
    inherited::SetEnabled(value);
    if (!ComponentState().Contains(csLoading)) EnableButtons();
}

void TCustomTeeNavigator::SetPanel(TCustomTeePanel* panel) {
    if (panel == FPanel) return;
    if (FPanel) {
        FPanel->RemoveFreeNotification(this);
        // A panel being freed has dropped its listeners already.
        if (!FPanel->ComponentState().Contains(csDestroying)) FPanel->RemoveListener(this);
    }
    FPanel = panel;
    if (FPanel) {
        FPanel->FreeNotification(this);
        FPanel->Listeners().Add(this);
    }
    EnableButtons();
}

void TCustomTeeNavigator::Notification(TComponent* component, TOperation operation) {
    inherited::Notification(component, operation);
    // A panel being freed is dropped through SetPanel, which then skips RemoveListener because the
    // panel is already destroying.
    if (operation == opRemove && component == FPanel) SetPanel(nullptr);
}

void TCustomTeeNavigator::BtnClick(TTeeNavigateBtn index) {
    EnableButtons();
    if (OnButtonClicked) OnButtonClicked(index);
}

void TCustomTeeNavigator::ButtonPressed(TTeeNavButton& button) {
    const int old = FFocusedButton;
    FFocusedButton = int(button.Index);
    // The press moves the focus to the bar only when PressTakesFocus allows it, so a derived bar
    // can leave an edit running; a bar already focused repaints the old and new buttons instead,
    // moving the focus rectangle.
    if (TabStop() && !Focused() && CanFocus() && PressTakesFocus(button.Index)) {
        SetFocus();
    } else if (Focused() && old != FFocusedButton) {
        FButtons[size_t(old)]->Invalidate();
        button.Invalidate();
    }
}

// Hidden buttons are skipped, and past either end nothing changes. Example: with Insert to Cancel
// hidden and Last focused, a step right runs past the last index and the focus stays on Last.
void TCustomTeeNavigator::MoveFocus(int step) {
    int i = FFocusedButton;
    do {
        i += step;
    } while (i >= 0 && i < TeeNavButtonCount && !FButtons[size_t(i)]->Visible());
    if (i < 0 || i >= TeeNavButtonCount || i == FFocusedButton) return;
    const int old = FFocusedButton;
    FFocusedButton = i;
    FButtons[size_t(old)]->Invalidate();
    FButtons[size_t(i)]->Invalidate();
}

void TCustomTeeNavigator::KeyDown(int& key, TShiftState shift) {
    inherited::KeyDown(key, shift);
    if (key == VK_SPACE) {
        TTeeNavButton* b = FButtons[size_t(FFocusedButton)];
        // Space presses the focused button only when it is enabled.
        if (b->Enabled()) b->Click();
    } else if (key == VK_LEFT) {
        MoveFocus(-1);
    } else if (key == VK_RIGHT) {
        MoveFocus(1);
    }
}

void TCustomTeeNavigator::DoEnter() {
    inherited::DoEnter();
    // Repainting the focused button shows its focus rectangle on entry and hides it again on exit.
    FButtons[size_t(FFocusedButton)]->Invalidate();
}

void TCustomTeeNavigator::DoExit() {
    inherited::DoExit();
    FButtons[size_t(FFocusedButton)]->Invalidate();
}

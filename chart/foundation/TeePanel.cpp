/*
 * Holds the chart panel: a caption-less bevelled panel base, a list of event listeners, and the
 * chart panel that owns a 3D canvas, view options, shadow, border pen and panning state. Each
 * setter compares with the current value and invalidates only on a change. Invalidate marks the
 * canvas buffer dirty and repaints unless AutoRepaint is off, which the constructor and canvas
 * replacement use to hold repaints back. Mouse input goes to the base control first and is then
 * broadcast as a TTeeMouseEvent to listeners, any of which can stop it through the cancel flag.
 * DefineProperties streams the print margins and reads a BorderStyle property it never writes.
 */
#include "chart/foundation/TeePanel.h"

#include <algorithm>

#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/foundation/ZoomPanning.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicsLimits.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Mouse.h"

// Read by ClipAllowed: these decide whether clipping is used while printing or while recording a
// metafile.
bool PrintClipEnabled = true;
bool MetafileClipEnabled = true;
bool PrintPanelDecoration = false;
// Off by default, so EraseBackground skips the base class's erase.
bool PanelEraseBackground = false;

// --- Listener list.

int TTeeEventListeners::IndexOf(IPanelListener* Listener) const {
    // Matches by pointer identity and answers -1 when the listener is absent.
    auto it = std::find(FItems.begin(), FItems.end(), Listener);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// A listener already present is not added twice: its existing index is returned, so the list holds
// each pointer once.
int TTeeEventListeners::Add(IPanelListener* Listener) {
    const int i = IndexOf(Listener);
    if (i >= 0) return i;
    FItems.push_back(Listener);
    return Count() - 1;
}

// Answers the index the listener had, or -1 when it was not listed, which leaves the list
// unchanged.
int TTeeEventListeners::Remove(IPanelListener* Listener) {
    const int i = IndexOf(Listener);
    if (i >= 0) FItems.erase(FItems.begin() + i);
    return i;
}

// --- The caption-less panel.

TCustomPanelNoCaption::TCustomPanelNoCaption(TComponent* owner) : TCustomControl(owner) {
    SetColor(clBtnFace);
}
TCustomPanelNoCaption::~TCustomPanelNoCaption() = default;

void TCustomPanelNoCaption::SetBevelInner(TBevelCut value) {
    if (value == FBevelInner) return;
    FBevelInner = value;
    Invalidate();
}
void TCustomPanelNoCaption::SetBevelOuter(TBevelCut value) {
    if (value == FBevelOuter) return;
    FBevelOuter = value;
    Invalidate();
}
// Clamps to the range 0 to MaxFrameWidth: -3 gives 0.
int BoundedFrameWidth(int value) { return std::clamp(value, 0, MaxFrameWidth); }

void TCustomPanelNoCaption::SetBevelWidth(int value) {
    // A width of 0 is clamped to 0 and then raised to 1.
    value = std::max(1, BoundedFrameWidth(value));  // a bevel is one pixel wide at least
    if (value == FBevelWidth) return;
    FBevelWidth = value;
    Invalidate();
}
void TCustomPanelNoCaption::SetBorderWidth(int value) {
    value = BoundedFrameWidth(value);
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    Invalidate();
}

// --- The chart panel.

TCustomTeePanel::TCustomTeePanel(TComponent* owner) : TCustomPanelNoCaption(owner) {
    // Settings are built with repaints held back, so that creation paints nothing.
    FAutoRepaint = false;
    // Keeps the position and gives a default size of 400 by 250.
    SetBounds(Left(), Top(), 400, 250);
    // A change to the view options calls Repaint3D.
    FView3DOptions = std::make_unique<TView3DOptions>([this] { Repaint3D(); });
    FCanvas = std::make_unique<TTeeCanvas3D>();
    // The 3D canvas draws through the control's own canvas.
    FCanvas->BindCanvas(Canvas());
    // MouseLeave restores this cursor.
    FSavedCursor = Cursor();
    FPanning = std::make_unique<TZoomPanning>();
    // The shadow and border report changes through SettingChanged, which invalidates.
    auto changed = [this](TObject* sender) { SettingChanged(sender); };
    FShadow = std::make_unique<TTeeShadow>(changed);
    FBorder = std::make_unique<TChartHiddenPen>(changed);
    FBorder->SetEndStyle(esFlat);
    FAutoRepaint = true;
}

TCustomTeePanel::~TCustomTeePanel() = default;

void TCustomTeePanel::SettingChanged(TObject*) { Invalidate(); }

// With AutoRepaint off, neither is the buffer marked dirty nor the window invalidated.
void TCustomTeePanel::Invalidate() {
    if (!FAutoRepaint) return;
    if (FCanvas) FCanvas->MarkDirty();
    TCustomPanelNoCaption::Invalidate();
}

TRect TCustomTeePanel::GetPanelRect() const {
    // A panel without a parent uses its own size from the origin instead of a client rectangle.
    if (Parent()) return ClientRect();
    return TRect{0, 0, Width(), Height()};
}

TRect TCustomTeePanel::BoundedPanelRect() const {
    const TRect r = GetPanelRect();
    // Keeps the top-left corner and cuts the size to what BoundedRasterSize allows.
    const TSize size = BoundedRasterSize(r.Width(), r.Height());
    return TRect{r.Left, r.Top, r.Left + size.cx, r.Top + size.cy};
}

void TCustomTeePanel::SetBorder(const TChartHiddenPen* value) { FBorder->Assign(value); }

void TCustomTeePanel::SetBorderRound(int value) {
    // Capped at MaxBorderRound from above only.
    value = std::min(value, MaxBorderRound);
    if (value == FBorderRound) return;
    FBorderRound = value;
    // While loading, the region waits for Loaded.
    if (!ComponentState().Contains(csLoading)) ApplyRoundRegion();
    Invalidate();
}

TPoint TCustomTeePanel::GetMouseClientPos() const { return ScreenToClient(Mouse()->CursorPos()); }

void TCustomTeePanel::ApplyRoundRegion() {
    // FApplyingRegion, held true by the guard for the call's duration, makes a nested call return
    // at once. A panel without a parent is not shaped.
    if (FApplyingRegion || !Parent()) return;
    const TValueGuard<bool> applying(FApplyingRegion, true);
    SetRoundWindowRegion(FBorderRound);
}

void TCustomTeePanel::Resize() {
    // The buffer holds the picture at the former size: the next paint draws the chart anew at
    // this one, whether or not the window system repaints the whole window after a resize
    // (off screen it does not), and even while AutoRepaint keeps changes from repainting. First,
    // so that a resize handler that draws the chart leaves a clean buffer of the new size.
    if (FCanvas) FCanvas->MarkDirty();
    Invalidate();
    TCustomPanelNoCaption::Resize();
    // The rounded region is set again for the new size, except while loading, when Loaded does it.
    if (FBorderRound > 0 && !ComponentState().Contains(csLoading)) ApplyRoundRegion();
}

void TCustomTeePanel::AssignTo(TPersistent* dest) const {
    // A graphic or picture target gets the chart rendered to a bitmap. Other targets go to the
    // base class.
    if (dynamic_cast<TGraphic*>(dest) || dynamic_cast<TPicture*>(dest)) {
        // Drawing changes only the surface's buffer, not the panel's settings.
        const std::unique_ptr<TBitmap> image = const_cast<TCustomTeePanel*>(this)->RenderToBitmap();
        dest->Assign(image.get());
        return;
    }
    TCustomPanelNoCaption::AssignTo(dest);
}

bool TCustomTeePanel::BufferedDisplay() const { return FCanvas->GetBufferedDisplay(); }
void TCustomTeePanel::SetBufferedDisplay(bool value) { FCanvas->SetBufferedDisplay(value); }
bool TCustomTeePanel::Monochrome() const { return FCanvas->GetMonochrome(); }
void TCustomTeePanel::SetMonochrome(bool value) { FCanvas->SetMonochrome(value); }

// The index is used as given: Assign passes 0 to 3.
void TCustomTeePanel::SetMargin(int index, int value) { SetIntegerValue(FMargins[index], value); }

void TCustomTeePanel::SetMarginUnits(TTeeUnits value) {
    if (value == FMarginUnits) return;
    FMarginUnits = value;
    Invalidate();
}

void TCustomTeePanel::SetShadow(const TTeeShadow* value) { FShadow->Assign(value); }

void TCustomTeePanel::SetView3DOptions(const TView3DOptions* value) {
    FView3DOptions->Assign(value);
}

void TCustomTeePanel::SetView3D(bool value) {
    if (value == FView3D) return;
    // Listeners hear of the switch only when the value changed, after the panel is invalidated.
    SetBooleanValue(FView3D, value);
    TTeeView3DEvent event;
    BroadcastTeeEvent(&event);
}

void TCustomTeePanel::SetStringValue(std::string& Field, const std::string& Value) {
    if (Field == Value) return;
    Field = Value;
    Invalidate();
}
void TCustomTeePanel::SetDoubleValue(double& Field, double Value) {
    if (Field == Value) return;
    Field = Value;
    Invalidate();
}
void TCustomTeePanel::SetColorValue(TColor& Field, TColor Value) {
    if (Field == Value) return;
    Field = Value;
    Invalidate();
}
void TCustomTeePanel::SetBooleanValue(bool& Field, bool Value) {
    if (Field == Value) return;
    Field = Value;
    Invalidate();
}
void TCustomTeePanel::SetIntegerValue(int& Field, int Value) {
    if (Field == Value) return;
    Field = Value;
    Invalidate();
}

void TCustomTeePanel::ApplyBrush(TColor Colour, const TChartBrush* Brush, TColor BackColor) {
    // A hatch in the colour of its background would vanish.
    if (Brush->Style() != bsSolid && Colour == BackColor)
        Colour = BackColor == clBlack ? clWhite : clBlack;
    FCanvas->UseBrushColors(Brush, Colour, BackColor);
}

bool TCustomTeePanel::ClipAllowed() const {
    // A canvas that turns freely never clips. Otherwise printing and metafile recording follow
    // their global flags.
    if (FCanvas->SupportsFreeRotation()) return false;
    if (FPrinting) return PrintClipEnabled;
    if (FCanvas->RecordingMetafile()) return MetafileClipEnabled;
    return true;
}

void TCustomTeePanel::ReplaceCanvas(std::unique_ptr<TCanvas3D> NewCanvas) {
    // A null canvas is ignored and the current one stays.
    if (!NewCanvas) return;
    NewCanvas->BindCanvas(Canvas());
    if (FCanvas) {
        // Settings are copied with repaints held back, then a single Invalidate follows the swap.
        TAutoRepaintGuard hold(*this);
        NewCanvas->CopySettingsFrom(*FCanvas);
    }
    FCanvas = std::move(NewCanvas);
    Invalidate();
}

void TCustomTeePanel::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TCustomTeePanel*>(source);
    // A source that is not a chart panel is handled by the base class.
    if (!other) {
        TCustomPanelNoCaption::Assign(source);
        return;
    }
    SetBorder(other->Border());
    SetBorderRound(other->BorderRound());
    SetBufferedDisplay(other->BufferedDisplay());
    // The print settings are copied directly and trigger no repaint.
    FPrintMargins = other->FPrintMargins;
    FPrintProportional = other->FPrintProportional;
    FPrintResolution = other->FPrintResolution;
    for (int i = 0; i < 4; ++i) SetMargin(i, other->Margin(i));
    SetMarginUnits(other->MarginUnits());
    SetMonochrome(other->Monochrome());
    SetShadow(other->Shadow());
    SetView3D(other->View3D());
    SetView3DOptions(other->View3DOptions());
    SetColor(other->Color());
    SetBevelOuter(other->BevelOuter());
    SetBevelInner(other->BevelInner());
    SetBevelWidth(other->BevelWidth());
    SetBorderWidth(other->BorderWidth());
}

void TCustomTeePanel::Loaded() {
    TCustomPanelNoCaption::Loaded();
    // The cursor is saved again, since loading may have changed it. The region SetBorderRound
    // skipped while loading is applied now.
    FSavedCursor = Cursor();
    if (FBorderRound > 0) ApplyRoundRegion();
}

void TCustomTeePanel::DefineProperties(TFiler& filer) {
    TCustomPanelNoCaption::DefineProperties(filer);
    const TRect& m = FPrintMargins;
    // 15 on every side is the default, and the margins are written only when they differ from it.
    const bool custom = m.Left != 15 || m.Top != 15 || m.Right != 15 || m.Bottom != 15;
    filer.DefineProperty(
        "PrintMargins",
        [this](TReader& reader) {
            reader.ReadListBegin();
            // Read in the same order the writer uses: left, top, right, bottom.
            int* sides[4] = {&FPrintMargins.Left, &FPrintMargins.Top, &FPrintMargins.Right,
                             &FPrintMargins.Bottom};
            for (int* side : sides) *side = static_cast<int>(reader.ReadInteger());
            reader.ReadListEnd();
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            writer.WriteInteger(FPrintMargins.Left);
            writer.WriteInteger(FPrintMargins.Top);
            writer.WriteInteger(FPrintMargins.Right);
            writer.WriteInteger(FPrintMargins.Bottom);
            writer.WriteListEnd();
        },
        custom);
    // Read only (no writer, never stored): the ident bsSingle shows the border pen, and any other
    // ident hides it.
    filer.DefineProperty(
        "BorderStyle",
        [this](TReader& reader) { FBorder->SetVisible(reader.ReadIdent() == "bsSingle"); }, nullptr,
        false);
}

// --- Events to listeners.

TTeeEvent* TCustomTeePanel::BroadcastTeeEvent(TTeeEvent* Event) {
    // While the panel is being destroyed no listener is called, and the event comes back without a
    // sender.
    if (ComponentState().Contains(csDestroying)) return Event;
    Event->Sender = this;
    const bool isMouse = dynamic_cast<TTeeMouseEvent*>(Event) != nullptr;
    // A listener may add or remove listeners while it handles the event: go through the list
    // as it was, skipping any that left meanwhile, so that no one misses the event because an
    // earlier one removed itself.
    std::vector<IPanelListener*> snapshot;
    snapshot.reserve(FListeners.Count());
    for (int i = 0; i < FListeners.Count(); ++i) snapshot.push_back(FListeners[i]);
    for (IPanelListener* listener : snapshot) {
        if (FListeners.IndexOf(listener) < 0) continue;
        listener->HandleTeeEvent(Event);
        // Only mouse events can be stopped: once a listener sets the cancel flag, later listeners
        // do not get it.
        if (isMouse && FCancelMouse) break;
    }
    return Event;
}

void TCustomTeePanel::BroadcastMouseEvent(TTeeMouseEventKind Kind, TMouseButton Button,
                                          TShiftState Shift, int X, int Y) {
    // With no listeners, no event is built.
    if (FListeners.Count() == 0) return;
    TTeeMouseEvent event;
    event.Kind = Kind;
    event.Button = Button;
    event.Shift = Shift;
    event.X = X;
    event.Y = Y;
    BroadcastTeeEvent(&event);
}

void TCustomTeePanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Cleared for each press, so an earlier cancellation does not carry over.
    FCancelMouse = false;
    TCustomPanelNoCaption::MouseDown(button, shift, x, y);
    BroadcastMouseEvent(tmeDown, button, shift, x, y);
}

// The flag is left as the mouse-down's listeners set it: a cancelled press cancels its release.
void TCustomTeePanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomPanelNoCaption::MouseUp(button, shift, x, y);
    BroadcastMouseEvent(tmeUp, button, shift, x, y);
}

void TCustomTeePanel::MouseMove(TShiftState shift, int x, int y) {
    FCancelMouse = false;
    TCustomPanelNoCaption::MouseMove(shift, x, y);
    // A move has no button, so the event carries mbLeft.
    BroadcastMouseEvent(tmeMove, mbLeft, shift, x, y);
}

void TCustomTeePanel::DblClick() {
    FCancelMouse = false;
    TCustomPanelNoCaption::DblClick();
    // A handler that set CancelMouse ends the double click here; nothing follows it.
}

void TCustomTeePanel::ColorChanged() {
    TCustomPanelNoCaption::ColorChanged();
    // clNone makes the panel see-through.
    SetSeeThrough(Color() == clNone);
}

void TCustomTeePanel::EraseBackground() {
    if (PanelEraseBackground) TCustomPanelNoCaption::EraseBackground();
}

void TCustomTeePanel::SysColorChange() {
    TCustomPanelNoCaption::SysColorChange();
    Invalidate();
}

void TCustomTeePanel::MouseLeave() {
    // Leaving the panel ends any panning and restores the cursor saved at creation or after
    // loading.
    SetCursor(FSavedCursor);
    FPanning->Active = false;
    TCustomPanelNoCaption::MouseLeave();
}

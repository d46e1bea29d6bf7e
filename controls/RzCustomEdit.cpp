/*
 * Gives an edit control a background colour chosen from its state (disabled, focused, read-only or
 * normal), plus an optional frame and drop-down button drawn over it by an overlay painter. Each
 * colour setter stores its value and calls UpdateColors only while its state is showing.
 * UpdateColors raises FUpdatingColor around its own SetColor calls, so ColorChanged can tell them
 * apart from colours set from outside, which become the normal colour. Focus and mouse events go
 * through UpdateFrameState, which records the flag, repaints the frame when the look depends on
 * it, and recolours. Publish skips storing any setting a frame controller feeds, and
 * DefineProperties maps an older frame setting onto the current ones.
 */
#include "controls/RzCustomEdit.h"

#include "controls/RzFrameController.h"
#include "controls/RzOldPropReader.h"
#include "platform/classes/Publisher.h"
#include "platform/ui/EditCaret.h"
#include "platform/ui/Focus.h"
#include "platform/ui/OverlayPainter.h"

// The name tables Publish uses for enumerated and set settings; each is a function-local static,
// so it is built once, on the first call.
const TEnumInfo& FrameStyleNames() {
    static const TEnumInfo names{"fsNone",    "fsFlat",       "fsGroove",   "fsBump",
                                 "fsLowered", "fsButtonDown", "fsRaised",   "fsButtonUp",
                                 "fsStatus",  "fsPopup",      "fsFlatBold", "fsFlatRounded"};
    return names;
}
const TEnumInfo& SideNames() {
    static const TEnumInfo names{"sdLeft", "sdTop", "sdRight", "sdBottom"};
    return names;
}
const TEnumInfo& FrameControllerNotificationNames() {
    static const TEnumInfo names{"fcpColor",
                                 "fcpFocusColor",
                                 "fcpDisabledColor",
                                 "fcpReadOnlyColor",
                                 "fcpReadOnlyColorOnFocus",
                                 "fcpParentColor",
                                 "fcpFlatButtonColor",
                                 "fcpFlatButtons",
                                 "fcpFrameColor",
                                 "fcpFrameHotColor",
                                 "fcpFrameHotTrack",
                                 "fcpFrameHotStyle",
                                 "fcpFrameSides",
                                 "fcpFrameStyle",
                                 "fcpFrameVisible",
                                 "fcpFramingPreference"};
    return names;
}
const TEnumInfo& FramingPreferenceNames() {
    static const TEnumInfo names{"fpCustomFraming", "fpXPThemes"};
    return names;
}

TRzCustomEdit::TRzCustomEdit(TComponent* owner) : TEdit(owner), TRzFrameControllerLink(this) {
    // clWindow is also the Default that Publish gives Color.
    SetColor(clWindow);
    // The toolkit's edit has no border of its own to paint in; the frame is drawn over it.
    SetOverlayPainter(*this, [this](TCanvas& canvas) { PaintFrame(canvas); });
}

TRzCustomEdit::~TRzCustomEdit() { SetFrameController(nullptr); }

void TRzCustomEdit::Notification(TComponent* component, TOperation operation) {
    TEdit::Notification(component, operation);
    FrameControllerNotification(component, operation);
}

// True only when a controller is attached and its notification set includes this setting; with no
// controller, every setting belongs to the edit.
bool TRzCustomEdit::ControllerFeeds(TRzFrameControllerPropertyConnection setting) const {
    return FrameController() && FrameControllerNotifications().Contains(setting);
}

void TRzCustomEdit::Publish(TPublisher<TRzCustomEdit>& p) {
    using E = TRzCustomEdit;
    // A setting the frame controller feeds is the controller's to store.
    auto own = [](TRzFrameControllerPropertyConnection setting) {
        // The setting is captured by value, so each property's predicate tests its own setting and
        // no other.
        return [setting](const E& e) { return !e.ControllerFeeds(setting); };
    };
    p.Boolean("BeepOnInvalidKey", &E::BeepOnInvalidKey, &E::SetBeepOnInvalidKey).Default(true);
    // A disabled edit shows DisabledColor, which is not its colour.
    p.Color("Color", &TControl::Color, &TControl::SetColor)
        .Default(clWindow)
        .Stored([](const E& e) {
            // Color is stored only when three things hold: the edit does not follow its parent's
            // colour, the controller does not feed it, and the edit is enabled.
            return !e.ParentColor() && !e.ControllerFeeds(fcpColor) && e.Enabled();
        });
    p.Color("DisabledColor", &E::DisabledColor, &E::SetDisabledColor)
        .Default(clBtnFace)
        .Stored(own(fcpDisabledColor));
    p.Color("FlatButtonColor", &E::FlatButtonColor, &E::SetFlatButtonColor).Default(clBtnFace);
    p.Boolean("FlatButtons", &E::FlatButtons, &E::SetFlatButtons)
        .Default(false)
        .Stored(own(fcpFlatButtons));
    // FocusColor has no Default. It is written only when it differs from Color after ColorToRGB
    // resolves both, which fits ColorChanged: a focus colour equal to the normal colour follows it
    // anyway.
    p.Color("FocusColor", &E::FocusColor, &E::SetFocusColor).Stored([](const E& e) {
        return !e.ControllerFeeds(fcpFocusColor) &&
               ColorToRGB(e.FocusColor()) != ColorToRGB(e.Color());
    });
    p.Component("FrameController", &E::FrameController, &E::SetFrameController);
    p.Set("FrameControllerNotifications", FrameControllerNotificationNames(),
          &E::FrameControllerNotifications, &E::SetFrameControllerNotifications)
        .Default(int64_t(fcpAllSettings.Mask()));
    p.Color("FrameColor", &E::FrameColor, &E::SetFrameColor)
        .Default(clBtnShadow)
        .Stored(own(fcpFrameColor));
    p.Color("FrameHotColor", &E::FrameHotColor, &E::SetFrameHotColor)
        .Default(clBtnShadow)
        .Stored(own(fcpFrameHotColor));
    p.Enumeration("FrameHotStyle", FrameStyleNames(), &E::FrameHotStyle, &E::SetFrameHotStyle)
        .Default(fsFlatBold)
        .Stored(own(fcpFrameHotStyle));
    p.Boolean("FrameHotTrack", &E::FrameHotTrack, &E::SetFrameHotTrack)
        .Default(false)
        .Stored(own(fcpFrameHotTrack));
    p.Set("FrameSides", SideNames(), &E::FrameSides, &E::SetFrameSides)
        .Default(int64_t(sdAllSides.Mask()))
        .Stored(own(fcpFrameSides));
    p.Enumeration("FrameStyle", FrameStyleNames(), &E::FrameStyle, &E::SetFrameStyle)
        .Default(fsFlat)
        .Stored(own(fcpFrameStyle));
    p.Boolean("FrameVisible", &E::FrameVisible, &E::SetFrameVisible)
        .Default(false)
        .Stored(own(fcpFrameVisible));
    p.Enumeration("FramingPreference", FramingPreferenceNames(), &E::FramingPreference,
                  &E::SetFramingPreference)
        .Default(fpXPThemes)
        .Stored(own(fcpFramingPreference));
    p.Boolean("ReadOnly", &E::ReadOnly, &E::SetReadOnly).Default(false);
    p.Color("ReadOnlyColor", &E::ReadOnlyColor, &E::SetReadOnlyColor)
        .Default(clInfoBk)
        .Stored(own(fcpReadOnlyColor));
    p.Boolean("ReadOnlyColorOnFocus", &E::ReadOnlyColorOnFocus, &E::SetReadOnlyColorOnFocus)
        .Default(false)
        .Stored(own(fcpReadOnlyColorOnFocus));
    p.Boolean("TabOnEnter", &E::TabOnEnter, &E::SetTabOnEnter).Default(false);
    p.String("TextHint", &E::TextHint, &E::SetTextHint);
    p.Boolean("TextHintVisibleOnFocus", &E::TextHintVisibleOnFocus, &E::SetTextHintVisibleOnFocus)
        .Default(false);
}

// Old forms stored a flat frame as "FrameFlat": it hot-tracked with a sunken look.
void TRzCustomEdit::DefineProperties(TFiler& filer) {
    TEdit::DefineProperties(filer);
    // The first callback takes the old flat flag. It always sets hot tracking, and only a true
    // flag replaces both frame styles. The second callback passes an old hot style straight
    // through.
    DefineOldFrameProperties(
        filer,
        [this](bool flat) {
            // Turning hot tracking on also makes the frame visible and, outside loading,
            // all-sided; during a form read the stored sides stay.
            SetFrameHotTrack(flat);
            if (!flat) return;
            SetFrameStyle(fsStatus);
            SetFrameHotStyle(fsLowered);
        },
        [this](TFrameStyle style) { SetFrameHotStyle(style); });
}

void TRzCustomEdit::Loaded() {
    // UpdateColors returns early while the form loads, so the colours are first applied here,
    // after the base Loaded.
    TEdit::Loaded();
    UpdateColors();
    // Marks the edit unfocused, repaints if hot tracking or the flat button needs it, and
    // recolours.
    UpdateFrameState(true, false);
}

// The cue is the themed edit's cue banner; with the classic look, the only one here, the edit
// shows none.
void TRzCustomEdit::ApplyTextHint() {}

void TRzCustomEdit::SetTextHint(const std::string& value) {
    // Equal text returns early. While loading, only the field changes and ApplyTextHint is not
    // called.
    if (value == FTextHint) return;
    FTextHint = value;
    if (!Loading()) ApplyTextHint();
}

void TRzCustomEdit::SetTextHintVisibleOnFocus(bool value) {
    if (value == FTextHintVisibleOnFocus) return;
    FTextHintVisibleOnFocus = value;
    if (!Loading()) ApplyTextHint();
}

void TRzCustomEdit::ValidateError() {
    // This method always throws. If OnValidateError fills in a message, that message is thrown
    // without a beep; otherwise the edit beeps and throws the stock invalid-value message.
    std::string message;
    if (OnValidateError) OnValidateError(this, message);
    if (!message.empty()) throw EDBEditError(message);
    Beep();
    throw EDBEditError(SInvalidEditValue);
}

void TRzCustomEdit::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    SetEditAlignment(*this, value);
}

// --- Colours.

void TRzCustomEdit::UpdateColors() {
    // Skipped while loading; Loaded calls it once reading is done.
    if (Loading()) return;
    // The flag tells ColorChanged that the SetColor below shows a state colour, not a new normal
    // colour. Without it, every focus change would overwrite FNormalColor.
    FUpdatingColor = true;
    // Precedence: disabled, then focused, then read-only, then normal. An edit that is focused and
    // read-only shows ReadOnlyColor only when ReadOnlyColorOnFocus is set; for example, an
    // enabled, focused, read-only edit with the flag off shows FocusColor.
    if (!Enabled())
        SetColor(FDisabledColor);
    else if (FFocused)
        SetColor(ReadOnly() && FReadOnlyColorOnFocus ? FReadOnlyColor : FFocusColor);
    else if (ReadOnly())
        SetColor(FReadOnlyColor);
    else
        SetColor(FNormalColor);
    FUpdatingColor = false;
}

// A colour set from outside becomes the normal colour; the focus colour moves along while the
// two were the same.
void TRzCustomEdit::ColorChanged() {
    TEdit::ColorChanged();
    // Colours that UpdateColors applied stop here.
    if (FUpdatingColor) return;
    // This compares against the old normal colour, before it is replaced. For example, with both
    // at clWindow, setting clYellow moves both to clYellow; with FocusColor at clAqua, only the
    // normal colour changes.
    if (FFocusColor == FNormalColor) FFocusColor = Color();
    FNormalColor = Color();
    // PaintFrame passes Color to the custom frame only, so a themed frame needs no repaint.
    if (FFrameVisible && !UseThemedFrame()) RepaintFrame();
}

void TRzCustomEdit::SetDisabledColor(TColor value) {
    // Each state-colour setter recolours only when its state is showing; otherwise the value waits
    // for the next UpdateColors.
    FDisabledColor = value;
    if (!Enabled()) UpdateColors();
}

void TRzCustomEdit::SetFocusColor(TColor value) {
    FFocusColor = value;
    if (FFocused) UpdateColors();
}

void TRzCustomEdit::SetReadOnlyColor(TColor value) {
    FReadOnlyColor = value;
    if (ReadOnly()) UpdateColors();
}

void TRzCustomEdit::SetReadOnlyColorOnFocus(bool value) {
    if (value == FReadOnlyColorOnFocus) return;
    FReadOnlyColorOnFocus = value;
    // Recolours in any state; when the edit is not both focused and read-only, UpdateColors picks
    // the same colour as before.
    UpdateColors();
}

void TRzCustomEdit::SetEnabled(bool value) {
    // Enabled is the first test in UpdateColors, so any change recolours and repaints the frame.
    TEdit::SetEnabled(value);
    UpdateColors();
    RepaintFrame();
}

void TRzCustomEdit::SetReadOnly(bool value) {
    // Equal values return early, so ReadOnlyChanged runs only on a real change.
    if (value == ReadOnly()) return;
    TEdit::SetReadOnly(value);
    ReadOnlyChanged();
}

void TRzCustomEdit::ReadOnlyChanged() {
    // Making the edit read-only hides the drop button. Clearing read-only restores it only while
    // the edit is enabled.
    if (ReadOnly())
        HideDropButton();
    else if (Enabled())
        RestoreDropButton();
    UpdateColors();
    RepaintFrame();
}

void TRzCustomEdit::SetFlatButtons(bool value) { FFlatButtons = value; }

// --- Frame.

void TRzCustomEdit::SetFrameColor(TColor value) {
    // Every frame setter follows the same pattern: skip an equal value, store, and repaint the
    // overlay.
    if (value == FFrameColor) return;
    FFrameColor = value;
    RepaintFrame();
}

void TRzCustomEdit::SetFrameHotColor(TColor value) {
    if (value == FFrameHotColor) return;
    FFrameHotColor = value;
    RepaintFrame();
}

void TRzCustomEdit::SetFrameHotStyle(TFrameStyle value) {
    if (value == FFrameHotStyle) return;
    FFrameHotStyle = value;
    RepaintFrame();
}

void TRzCustomEdit::SetFrameSides(TSides value) {
    if (value == FFrameSides) return;
    FFrameSides = value;
    RepaintFrame();
}

void TRzCustomEdit::SetFrameStyle(TFrameStyle value) {
    if (value == FFrameStyle) return;
    FFrameStyle = value;
    RepaintFrame();
}

// Hot tracking needs a visible frame on every side.
void TRzCustomEdit::SetFrameHotTrack(bool value) {
    if (value == FFrameHotTrack) return;
    FFrameHotTrack = value;
    // Only turning hot tracking on forces a visible frame; turning it off leaves visibility and
    // sides as they were.
    if (value) {
        SetFrameVisible(true);
        // A form read keeps the sides it stores.
        if (!Loading()) FFrameSides = sdAllSides;
    }
    RepaintFrame();
    Invalidate();
}

void TRzCustomEdit::SetFrameVisible(bool value) {
    if (value == FFrameVisible) return;
    FFrameVisible = value;
    RepaintFrame();
}

void TRzCustomEdit::SetFramingPreference(TFramingPreference value) {
    if (value == FFramingPreference) return;
    FFramingPreference = value;
    // Only a switch to custom framing repaints the overlay.
    if (value == fpCustomFraming) RepaintFrame();
}

void TRzCustomEdit::RepaintFrame() { InvalidateOverlay(*this); }

TFrameStyle TRzCustomEdit::CurrentFrameStyle() const {
    // Hot tracking with focus or the mouse over the edit gives the hot style. For example, hot
    // tracking on, unfocused, with the mouse over gives FFrameHotStyle. CurrentFrameColor chooses
    // the same way.
    return FFrameHotTrack && (FFocused || FMouseOver) ? FFrameHotStyle : FFrameStyle;
}

TColor TRzCustomEdit::CurrentFrameColor() const {
    return FFrameHotTrack && (FFocused || FMouseOver) ? FFrameHotColor : FFrameColor;
}

void TRzCustomEdit::PaintFrame(TCanvas& canvas) {
    // The frame is drawn only when it is visible and not themed, and it is given the current
    // Color. The drop button is drawn whether or not the frame is.
    if (FFrameVisible && !UseThemedFrame())
        PaintEditFrame(canvas, Width(), Height(), CurrentFrameStyle(), Color(), CurrentFrameColor(),
                       FFrameSides);
    if (FDropButtonShown) DrawDropButton(canvas, DropButtonRect());
}

// --- Focus, mouse and keys.

void TRzCustomEdit::UpdateFrameState(bool focusState, bool value) {
    (focusState ? FFocused : FMouseOver) = value;
    // A flat drop-down button lights up with the edit.
    const bool button = FDropButtonShown && FFlatButtons && FButtonState == dbsNormal;
    // focusState decides which flag was set above: true means FFocused, false means FMouseOver.
    // The overlay is repainted only if hot tracking or a shown flat button in its normal state
    // depends on that flag; the colours are always updated, since focus affects them.
    if (FFrameHotTrack || button) RepaintFrame();
    UpdateColors();
}

void TRzCustomEdit::DoEnter() {
    // Focus and colour are set before the base DoEnter. DoExit reverses the order: it runs the
    // base DoExit first and releases the drop button before clearing focus.
    UpdateFrameState(true, true);
    TEdit::DoEnter();
}

void TRzCustomEdit::DoExit() {
    TEdit::DoExit();
    ReleaseDropButton();
    UpdateFrameState(true, false);
}

void TRzCustomEdit::MouseEnter() {
    TEdit::MouseEnter();
    UpdateFrameState(false, true);
}

void TRzCustomEdit::MouseLeave() {
    TEdit::MouseLeave();
    UpdateFrameState(false, false);
}

void TRzCustomEdit::KeyPress(char& key) {
    // With TabOnEnter on, Enter is zeroed and focus moves on, so the base edit never receives it.
    if (FTabOnEnter && key == '\r') {
        key = 0;
        FocusNextControl();
        return;
    }
    TEdit::KeyPress(key);
}

void TRzCustomEdit::RejectKey() {
    // An invalid key only beeps, and only when BeepOnInvalidKey is set.
    if (FBeepOnInvalidKey) Beep();
}

// As the Tab key: through the window's whole tab order, out of a panel the edit sits in.
void TRzCustomEdit::FocusNextControl() { TabToNextControl(*this); }

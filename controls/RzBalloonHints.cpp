/*
 * Holds the balloon settings, copies them all onto a hint window when one is linked, and forwards
 * each later change through its setter. Built at run time outside the designer, it registers
 * itself, saves the application's hint window class and installs the balloon window class. The
 * destructor unregisters it, puts the saved class back and then unlinks. The linked window is
 * watched with a free notification, so a freed window clears the pointer before any setter can
 * reach it. The two pauses live in the application at run time and in the component only at design
 * time or without an application.
 */
#include "controls/RzBalloonHints.h"

#include <utility>

#include "controls/RzBalloonHintWindow.h"
#include "controls/RzOldPropReader.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Application.h"

namespace {
const TEnumInfo& HintCornerNames() {
    static const TEnumInfo names{"hcLowerRight", "hcLowerLeft", "hcUpperLeft", "hcUpperRight",
                                 "hcNone"};
    return names;
}
}  // namespace

TRzBalloonHints::TRzBalloonHints(TComponent* owner)
    : TComponent(owner),
      FBitmaps(std::make_unique<TRzBalloonBitmaps>()),
      FFont(std::make_unique<TFont>()) {
    FFont->SetName("Tahoma");
    FFont->SetSize(8);
    FFont->SetColor(clInfoText);
    // Without an application the pauses keep their initial 500 and 50.
    if (Application) {
        FHintPause = Application->HintPause();
        FHintShortPause = Application->HintShortPause();
    }
    // A change inside the font reaches the linked window as a whole new font.
    FFont->OnChange = [this](TObject*) {
        if (FHintWindow) FHintWindow->SetFont(FFont.get());
    };
    // Nothing is installed here, so FInstalled stays false and the destructor neither unregisters
    // nor restores a class.
    if (ComponentState().Contains(csDesigning) || !Application) return;
    RegisterBalloonHints(this);
    // Saved before the balloon class replaces it, so the destructor can reinstall exactly this
    // class.
    FFormerHintWindowClass = Application->HintWindowClass();
    // Registration has to come first: the window made for the new class links itself to the latest
    // registered component, which must already be this one.
    InstallHintWindowClass([] { return std::make_unique<TRzBalloonHintWindow>(); });
    FInstalled = true;
}

TRzBalloonHints::~TRzBalloonHints() {
    if (FInstalled) {
        UnregisterBalloonHints(this);
        // With the application gone there is nothing to put back.
        if (Application) InstallHintWindowClass(std::move(FFormerHintWindowClass));
    }
    // Unlinking takes the bitmaps off the window before FBitmaps is destroyed with this component.
    LinkHintWindow(nullptr);
}

void TRzBalloonHints::InstallHintWindowClass(THintWindowClass windowClass) {
    // The earlier state is put back, so hints that were off stay off after the class change.
    const bool show = Application->ShowHint();
    Application->SetShowHint(false);
    Application->SetHintWindowClass(std::move(windowClass));
    Application->SetShowHint(show);
}

void TRzBalloonHints::Publish(TPublisher<TRzBalloonHints>& p) {
    using B = TRzBalloonHints;
    p.Enumeration("Alignment", AlignmentNames(), &B::Alignment, &B::SetAlignment)
        .Default(taLeftJustify);
    // The bitmaps and the font are always written, as they are.
    p.Object("Bitmaps", &B::Bitmaps);
    p.Integer("CaptionWidth", &B::CaptionWidth, &B::SetCaptionWidth).Default(100);
    // The stored defaults differ from the initial values, so the initial ones are written.
    p.Integer("CenterThreshold", &B::CenterThreshold, &B::SetCenterThreshold).Default(80);
    p.Color("Color", &B::Color, &B::SetColor).Default(clInfoBk);
    p.Enumeration("Corner", HintCornerNames(), &B::Corner, &B::SetCorner).Default(hcUpperRight);
    p.Object("Font", &B::Font, &B::SetFont);
    p.Color("FrameColor", &B::FrameColor, &B::SetFrameColor).Default(clInfoText);
    p.Integer("HintPause", &B::GetHintPause, &B::SetHintPause).Default(500);
    p.Integer("HintShortPause", &B::GetHintShortPause, &B::SetHintShortPause).Default(0);
    p.Boolean("ShowBalloon", &B::ShowBalloon, &B::SetShowBalloon).Default(true);
}

void TRzBalloonHints::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    DefineDroppedProperty(filer, "BalloonStyle", &TRzOldPropReader::SkipIdent);
    DefineDroppedProperty(filer, "Shadow", &TRzOldPropReader::SkipBoolean);
}

void TRzBalloonHints::LinkHintWindow(TRzCustomHintWindow* window) {
    // The previous window loses the notification and the pointer to this component's bitmaps.
    // Relinking the same window removes and then re-adds both.
    if (FHintWindow) {
        FHintWindow->RemoveFreeNotification(this);
        FHintWindow->SetBitmaps(nullptr);
    }
    FHintWindow = window;
    if (!window) return;
    // Asked for before the settings are copied, so that a window freed later clears FHintWindow
    // through Notification.
    window->FreeNotification(this);
    window->SetCaptionWidth(FCaptionWidth);
    window->SetColor(FColor);
    window->SetCorner(FCorner);
    window->SetShowBalloon(FShowBalloon);
    window->SetAlignment(FAlignment);
    window->SetBitmaps(FBitmaps.get());
    window->OnSetHintWinSize = FOnSetHintWinSize;
    window->OnSetHintRect = FOnSetHintRect;
    window->SetFont(FFont.get());
}

void TRzBalloonHints::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // The window is already being freed, so only the pointer is dropped; the bitmaps need no
    // detaching.
    if (operation == opRemove && component == FHintWindow) FHintWindow = nullptr;
}

void TRzBalloonHints::SetAlignment(TAlignment value) {
    FAlignment = value;
    if (FHintWindow) FHintWindow->SetAlignment(value);
}

void TRzBalloonHints::SetCaptionWidth(int value) {
    FCaptionWidth = value;
    if (FHintWindow) FHintWindow->SetCaptionWidth(value);
}

void TRzBalloonHints::SetCenterThreshold(int value) {
    FCenterThreshold = value;
    if (FHintWindow) FHintWindow->SetCenterThreshold(value);
}

void TRzBalloonHints::SetColor(TColor value) {
    FColor = value;
    if (FHintWindow) FHintWindow->SetColor(value);
}

void TRzBalloonHints::SetCorner(TRzHintCorner value) {
    FCorner = value;
    if (FHintWindow) FHintWindow->SetCorner(value);
}

// The font is copied rather than shared. Assign changes FFont, and its OnChange handler passes it
// on to the linked window, so no direct call is needed here.
void TRzBalloonHints::SetFont(const TFont* value) { FFont->Assign(value); }

void TRzBalloonHints::SetFrameColor(TColor value) {
    FFrameColor = value;
    if (FHintWindow) FHintWindow->SetFrameColor(value);
}

void TRzBalloonHints::SetShowBalloon(bool value) {
    FShowBalloon = value;
    if (FHintWindow) FHintWindow->SetShowBalloon(value);
}

void TRzBalloonHints::SetOnSetHintWinSize(TSetHintWinSizeEvent value) {
    FOnSetHintWinSize = std::move(value);
    if (FHintWindow) FHintWindow->OnSetHintWinSize = FOnSetHintWinSize;
}

void TRzBalloonHints::SetOnSetHintRect(TSetHintRectEvent value) {
    FOnSetHintRect = std::move(value);
    if (FHintWindow) FHintWindow->OnSetHintRect = FOnSetHintRect;
}

namespace {
// At run time the pauses are the application's, so a form that does not store them leaves
// the application's values alone.
bool UsesApplication(const TComponent& c) {
    return Application && !c.ComponentState().Contains(csDesigning);
}
}  // namespace

int TRzBalloonHints::GetHintPause() const {
    // At run time, setting 300 changes the application's pause and leaves FHintPause at its
    // earlier value; reading then returns 300 from the application.
    return UsesApplication(*this) ? Application->HintPause() : FHintPause;
}

void TRzBalloonHints::SetHintPause(int value) {
    if (UsesApplication(*this))
        Application->SetHintPause(value);
    else
        FHintPause = value;
}

int TRzBalloonHints::GetHintShortPause() const {
    return UsesApplication(*this) ? Application->HintShortPause() : FHintShortPause;
}

void TRzBalloonHints::SetHintShortPause(int value) {
    if (UsesApplication(*this))
        Application->SetHintShortPause(value);
    else
        FHintShortPause = value;
}

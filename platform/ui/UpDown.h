#pragma once
// Up and down arrows that step Position between Min and Max; bound to an edit (Associate) they
// sit at its right edge and show Position in it, and a number typed into the edit is the
// position: each step starts from it, and Position reads it. The Up and Down keys in the edit
// step as the arrows do; Enter, or leaving the edit, shows the position there (a number typed past
// the range shows as the end it was brought to, and text that is no whole number gives back the
// position the edit had when the user came into it).
#include <optional>
#include <string_view>

#include "platform/ui/Control.h"

class QObject;

enum TUDBtnType { btNext, btPrev };

// The whole number a text stands for, of any number of digits: past the integers, the end it
// passes; none for text that is no whole number ("", "-", "1.5", "1e3").
std::optional<int> TypedWholeNumber(std::string_view text);

class TUpDown : public TWinControl {
    KV_DECLARE_CLASS(TUpDown, TWinControl)
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    TWinControl* Associate() const { return FAssociate; }
    void SetAssociate(TWinControl* value);
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }
    // A step past one end of the range goes on from the other end.
    bool Wrap() const { return FWrap; }
    void SetWrap(bool value) { FWrap = value; }
    // Bound to an edit, the number the edit holds (typed or stepped), brought within Min..Max;
    // the last position when the edit holds no number.
    int Position() const;
    // Brought within Min..Max; shown in the associate.
    void SetPosition(int value);
    // Shows a number an object holds as it is: the range set (Min, Max) widens to it, for this
    // number alone (the next one shown starts again from the range set), so that a form shows what
    // is stored, leaves it so until the user edits, and an arrow steps from there. The range only
    // bounds what the user types: a size or a place set in code or laid out on a large chart may
    // lie past it.
    void ShowHeldValue(int value);

    // What a click on an arrow does: one Increment up (btNext) or down, then OnClick.
    void Step(TUDBtnType button);
    // A number past the range in the associate becomes the end it was brought to; text that is
    // no whole number gives back the last position not typed: set (by the program or the
    // arrows) or held when the user came into the edit.
    void ShowPosition();
    // The user came into the associate: the position to give back (ShowPosition).
    void Entered();
    // Text that is no whole number, or a number past either end, stays in the associate as typed
    // when it is left, for a form that refuses it with a message of its own.
    bool KeepsOtherText() const { return FKeepsOtherText; }
    void SetKeepsOtherText(bool value) { FKeepsOtherText = value; }
    // Shown and enabled: only then do its keys step and does it rewrite the associate.
    bool Active() const;

    TNotifyEvent OnChange;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    // A held arrow lets go without another step.
    void MouseHoldLost() override;

private:
    // The number the edit holds, outside the range too; the last position without one.
    int Shown() const;
    // The edit's text changed: a number in it is the new position.
    void AssociateTyped();
    // The user has typed into the associate since coming in (or pressing Enter there).
    bool TypedSinceEntered() const;

    TWinControl* FAssociate = nullptr;
    QObject* FKeys = nullptr;  // the associate's key filter, owned by the arrows' widget
    int FMin = 0;
    int FMax = 100;
    // The range as set, before a held number widened it.
    int FRangeMin = 0;
    int FRangeMax = 100;
    int FIncrement = 1;
    int FPosition = 0;
    int FEntered = 0;
    bool FWrap = false;
    bool FKeepsOtherText = false;
};

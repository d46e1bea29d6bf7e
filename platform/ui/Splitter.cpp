/*
 * Drives a drag that resizes a neighbouring control. MouseDown finds that control and records the
 * press position and its starting size. Each MouseMove turns the mouse position into a clamped
 * size that OnCanResize may change or refuse, then either applies it at once (rsUpdate) or moves a
 * grey line widget to preview it. MouseUp applies the last accepted size and fires OnMoved.
 * FControl, FDownPos, FStartSize, FNewSize and FLine live only from press to release, and EndDrag
 * resets them when the drag ends early.
 */
#include "platform/ui/Splitter.h"

#include <QWidget>
#include <algorithm>

#include "platform/classes/Publisher.h"

namespace {
const TEnumInfo& ResizeStyleNames() {
    static const TEnumInfo names{"rsNone", "rsLine", "rsUpdate", "rsPattern"};
    return names;
}
}  // namespace

void TSplitter::Publish(TPublisher<TSplitter>& p) {
    p.Enumeration("Align", AlignNames(), &TSplitter::Align, &TSplitter::SetAlign).Default(alLeft);
    p.Integer("Cursor", &TSplitter::Cursor, &TSplitter::SetCursor).Default(crHSplit);
    p.Integer("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize).Default(30);
    p.Enumeration("ResizeStyle", ResizeStyleNames(), &TSplitter::ResizeStyle,
                  &TSplitter::SetResizeStyle)
        .Default(rsPattern);
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    // A 3-pixel-wide bar, with defaults that match those Publish declares.
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

TSplitter::~TSplitter() { delete FLine; }

void TSplitter::SetParent(TWinControl* parent) {
    // The line lives in the former parent, and the control resized is one of its own.
    if (parent != Parent()) EndDrag();
    TGraphicControl::SetParent(parent);
}

// With no drag in progress both pointers are already null, so each step does nothing.
void TSplitter::EndDrag() {
    delete FLine;
    FLine = nullptr;
    if (FControl) RemoveFreeNotification(FControl);
    FControl = nullptr;
}

void TSplitter::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // FControl is cleared before EndDrag, so EndDrag does not remove a free notification from a
    // component that is going away.
    if (operation == opRemove && component && component == FControl) {
        FControl = nullptr;
        EndDrag();
    }
}

// Takes a visible sibling with the same Align whose far edge meets the splitter's near edge; the
// first in control order wins. An alLeft splitter at Left 120 takes an alLeft control at Left 0
// with Width 120. Any other Align yields null, and the press then starts no drag.
TControl* TSplitter::FindControl() const {
    if (!Parent()) return nullptr;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        TControl* c = Parent()->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        const bool touches = Align() == alLeft     ? c->Left() + c->Width() == Left()
                             : Align() == alRight  ? c->Left() == Left() + Width()
                             : Align() == alTop    ? c->Top() + c->Height() == Top()
                             : Align() == alBottom ? c->Top() == Top() + Height()
                                                   : false;
        if (touches) return c;
    }
    return nullptr;
}

int TSplitter::NewSize(int pos) const {
    // For alLeft, a press at 100 and a mouse at 130 with a start size of 80 gives 110. For alRight
    // the sign flips, so moving left by 20 grows the control by 20.
    const int delta = pos - FDownPos;
    const bool growsWithPos = Align() == alLeft || Align() == alTop;
    int size = FStartSize + (growsWithPos ? delta : -delta);
    // What the other controls aligned on this axis take; the rest must keep MinSize.
    int taken = 0;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        TControl* c = Parent()->Controls(i);
        // Only FControl is skipped, so the splitter's own width or height counts as taken.
        if (c == FControl || !c->Visible()) continue;
        const TAlign a = c->Align();
        if (Vertical() && (a == alLeft || a == alRight)) taken += c->Width();
        if (!Vertical() && (a == alTop || a == alBottom)) taken += c->Height();
    }
    const int room = (Vertical() ? Parent()->ClientWidth() : Parent()->ClientHeight()) - taken;
    // The upper bound is never below FMinSize, which keeps clamp's bounds in order. With client
    // width 400 and 3 taken, sizes run 30..367; with too little room the size is pinned at
    // FMinSize.
    return std::clamp(size, FMinSize, std::max(room - FMinSize, FMinSize));
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    // Clears any line and watched control left over from that earlier press.
    EndDrag();  // a press without the release of the one before
    FControl = FindControl();
    if (!FControl) return;
    FreeNotification(FControl);
    FDownPos = ParentPos(x, y);
    FStartSize = FNewSize = Vertical() ? FControl->Width() : FControl->Height();
    if (FResizeStyle == rsLine || FResizeStyle == rsPattern) ShowLine(FNewSize);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!FControl) return;
    int size = NewSize(ParentPos(x, y));
    bool accept = true;
    // The handler gets size by reference and may replace it; the replaced value is what is stored
    // and shown.
    if (OnCanResize) Fire([&] { OnCanResize(this, size, accept); });
    // The handler may have freed the control: the drag has ended then.
    if (!FControl || !accept || size == FNewSize) return;
    FNewSize = size;
    // With rsNone neither branch runs: only FNewSize follows the mouse, and the release applies
    // it.
    if (FResizeStyle == rsUpdate) ApplySize(size);
    if (FResizeStyle == rsLine || FResizeStyle == rsPattern) ShowLine(size);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (button != mbLeft || !FControl) return;
    delete FLine;  // the line lives for one drag
    FLine = nullptr;
    ApplySize(FNewSize);
    EndDrag();
    // OnMoved runs after the drag state is cleared, so a handler sees no drag in progress.
    if (OnMoved) Fire([this] { OnMoved(this); });
}

void TSplitter::ApplySize(int size) {
    if (Vertical())
        FControl->SetWidth(size);
    else
        FControl->SetHeight(size);
}

void TSplitter::ShowLine(int size) {
    if (!FLine) {
        // A child of the parent's widget, so its geometry is in the same coordinates as the
        // splitter's bounds.
        FLine = new QWidget(Parent()->Widget());
        // Mouse events pass through the line instead of being taken by it.
        FLine->setAttribute(Qt::WA_TransparentForMouseEvents);
        FLine->setAutoFillBackground(true);
        QPalette palette = FLine->palette();
        palette.setColor(QPalette::Window, Qt::darkGray);
        FLine->setPalette(palette);
    }
    // The line is placed at the control's outer edge plus the new size. With alRight, the
    // control's Right at 400, size 90 and a 3-wide splitter, it lands at x 307.
    const TRect c = FControl->BoundsRect();
    switch (Align()) {
        case alLeft:
            FLine->setGeometry(c.Left + size, Top(), Width(), Height());
            break;
        case alRight:
            FLine->setGeometry(c.Right - size - Width(), Top(), Width(), Height());
            break;
        case alTop:
            FLine->setGeometry(Left(), c.Top + size, Width(), Height());
            break;
        default:
            FLine->setGeometry(Left(), c.Bottom - size - Height(), Width(), Height());
            break;
    }
    // Raised so that siblings laid over the same area do not hide it.
    FLine->raise();
    FLine->show();
}

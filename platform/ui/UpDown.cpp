#include "platform/ui/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <limits>

#include "platform/rtl/NumberText.h"
#include "platform/ui/MouseHold.h"

namespace {

// The associate's keys and focus as the up-down sees them: Up and Down step as the arrows do, and
// Enter or leaving the edit shows the position a typed number stands for. Enter goes on to the
// edit and its form (a default button still answers it).
class TUpDownKeys : public QObject {
public:
    TUpDownKeys(TUpDown* upDown, QObject* parent) : QObject(parent), FUpDown(upDown) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            // A hidden or disabled up-down is not there for the user: its keys go to the edit.
            if (!FUpDown->Active()) return false;
            if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                FUpDown->Step(key->key() == Qt::Key_Up ? btNext : btPrev);
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                FUpDown->ShowPosition();
                FUpDown->Entered();  // as though the edit were left and come into again
            }
        } else if (event->type() == QEvent::FocusOut) {
            FUpDown->ShowPosition();
        } else if (event->type() == QEvent::FocusIn) {
            FUpDown->Entered();
        }
        return false;
    }

private:
    TUpDown* FUpDown;
};

// One arrow: the toolkit's repeating button, which steps again for as long as it takes itself for
// down. The release of a hold that went to another window never comes to it: its hold ends when
// the window is left (MouseHoldLost), and at the latest before the next step once the release can
// no longer come (MouseHold.h).
class TUpDownArrow : public QToolButton {
public:
    explicit TUpDownArrow(const TUpDown& upDown) : FUpDown(upDown) {}

    // Up again without a step: the release the user gave elsewhere, given outside the arrow.
    void EndHold() {
        if (!isDown()) return;
        setDown(false);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (isDown() && !MouseHoldReachable(FUpDown)) {
            EndHold();
            return;
        }
        QToolButton::timerEvent(event);
    }

private:
    const TUpDown& FUpDown;
};

}  // namespace

std::optional<int> TypedWholeNumber(std::string_view text) {
    int value = 0;
    if (TryStrToInt(text, value)) return value;
    // A run of digits too long for an integer (TryStrToInt takes blanks around a number too).
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    const size_t start = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (start == t.size()) return std::nullopt;
    for (size_t i = start; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
    return t[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner, new QWidget) {
    auto* layout = new QVBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (TUDBtnType type : {btNext, btPrev}) {
        auto* arrow = new TUpDownArrow(*this);
        arrow->setArrowType(type == btNext ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        arrow->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(arrow);
        QObject::connect(arrow, &QToolButton::clicked, [this, type] { Step(type); });
    }
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 17, 21);
}

void TUpDown::MouseHoldLost() {
    TWinControl::MouseHoldLost();
    // Its only buttons are its two arrows.
    for (auto* arrow : Widget()->findChildren<QToolButton*>())
        static_cast<TUpDownArrow*>(arrow)->EndHold();
}

TUpDown::~TUpDown() {
    if (!FAssociate) return;
    FAssociate->RemoveFreeNotification(this);
    QObject::disconnect(FAssociate->Widget(), nullptr, Widget(), nullptr);
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == FAssociate) {
        FAssociate = nullptr;
        delete FKeys;
        FKeys = nullptr;
    }
    TWinControl::Notification(component, operation);
}

void TUpDown::SetAssociate(TWinControl* value) {
    if (FAssociate) {
        FAssociate->RemoveFreeNotification(this);
        QObject::disconnect(FAssociate->Widget(), nullptr, Widget(), nullptr);
        delete FKeys;
        FKeys = nullptr;
    }
    FAssociate = value;
    if (!value) return;
    value->FreeNotification(this);
    // A number typed into the edit moves the position as a step does, and tells OnChange.
    if (auto* line = qobject_cast<QLineEdit*>(value->Widget())) {
        QObject::connect(line, &QLineEdit::textChanged, Widget(), [this] { AssociateTyped(); });
        // Owned by the arrows' widget, so that it goes with them.
        FKeys = new TUpDownKeys(this, Widget());
        line->installEventFilter(FKeys);
    }
    // The arrows take the right end of the edit.
    SetParent(value->Parent());
    value->SetWidth(value->Width() - Width());
    SetBounds(value->Left() + value->Width(), value->Top(), Width(), value->Height());
    value->SetText(std::to_string(FPosition));
}

// A new range keeps the number the edit holds (typed or not), brought within it.
void TUpDown::SetMin(int value) {
    FMin = FRangeMin = value;
    SetPosition(Shown());
}

void TUpDown::SetMax(int value) {
    FMax = FRangeMax = value;
    SetPosition(Shown());
}

void TUpDown::SetPosition(int value) {
    value = std::clamp(value, std::min(FMin, FMax), std::max(FMin, FMax));
    const bool changed = value != Shown();
    FPosition = value;
    // What the user typing into the edit gives back on leaving is what it held when they came
    // in: a form that shows again what a number on the way stored (the "1" of "1e400", the "-1"
    // of "-1e400" brought to 0) does not make that number the one to give back.
    if (!TypedSinceEntered()) FEntered = value;
    if (FAssociate) FAssociate->SetText(std::to_string(value));
    if (changed && OnChange) Fire([this] { OnChange(this); });
}

void TUpDown::ShowHeldValue(int value) {
    // Widened for this number alone: the up-down shows one object after another (the items of a
    // list beside it), and a number past the range held by one is no range for the next.
    FMin = FRangeMin;
    FMax = FRangeMax;
    // A reversed range widens at the ends it has.
    int& low = FMin <= FMax ? FMin : FMax;
    int& high = FMin <= FMax ? FMax : FMin;
    low = std::min(low, value);
    high = std::max(high, value);
    SetPosition(value);
}

bool TUpDown::Active() const { return Visible() && Enabled(); }

bool TUpDown::TypedSinceEntered() const {
    auto* line = FAssociate ? qobject_cast<QLineEdit*>(FAssociate->Widget()) : nullptr;
    return line && line->hasFocus() && line->isModified();
}

void TUpDown::Entered() {
    FEntered = Position();
    if (auto* line = FAssociate ? qobject_cast<QLineEdit*>(FAssociate->Widget()) : nullptr)
        line->setModified(false);
}

void TUpDown::ShowPosition() {
    // A hidden or disabled up-down leaves the edit alone: the edit then holds another quantity
    // (a form may use one edit for a counted number and for a free one).
    if (!Active() || !FAssociate) return;
    // A form that refuses such text itself finds it as typed: text that is no whole number, and
    // a number past either end (brought to the end, it would be taken without a word).
    if (FKeepsOtherText) return;
    const auto typed = TypedWholeNumber(FAssociate->Text());
    // Text that is no whole number gives back what the edit held when the user came in: not
    // a number on the way to it (the "1" of "1e3"), and no text on show beside the position.
    if (!typed) {
        SetPosition(FEntered);
        return;
    }
    if (*typed != Position()) FAssociate->SetText(std::to_string(Position()));
}

int TUpDown::Shown() const {
    if (!FAssociate) return FPosition;
    return TypedWholeNumber(FAssociate->Text()).value_or(FPosition);
}

void TUpDown::AssociateTyped() {
    if (!FAssociate) return;
    const auto typed = TypedWholeNumber(FAssociate->Text());
    if (!typed) return;
    const int value = std::clamp(*typed, std::min(FMin, FMax), std::max(FMin, FMax));
    if (value == FPosition) return;
    FPosition = value;
    if (OnChange) Fire([this] { OnChange(this); });
}

int TUpDown::Position() const {
    return std::clamp(Shown(), std::min(FMin, FMax), std::max(FMin, FMax));
}

void TUpDown::Step(TUDBtnType button) {
    // Summed wide: a number held near the end of an int (read from a file) is stepped without
    // wrapping round to the other end; the range then stops it as at any end.
    const long long from = Position();
    const long long to = button == btNext ? from + FIncrement : from - FIncrement;
    if (FWrap && to > FMax) {
        SetPosition(FMin);
    } else if (FWrap && to < FMin) {
        SetPosition(FMax);
    } else {
        SetPosition(static_cast<int>(std::clamp<long long>(to, INT_MIN, INT_MAX)));
    }
    FEntered = FPosition;  // a step is the user's own: it is what leaving gives back
    Click();
}

#include "platform/ui/ScrollBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimerEvent>
#include <algorithm>

#include "platform/ui/MouseHold.h"

namespace {

// The toolkit's bar, which repeats the step of an arrow or of the track held until its release.
// The release of a hold that went to another window never comes to it: its hold ends when the
// window is left (MouseHoldLost), and at the latest before the next step once the release can no
// longer come (MouseHold.h).
class TBarWidget : public QScrollBar {
public:
    explicit TBarWidget(const TScrollBar& control)
        : QScrollBar(Qt::Horizontal), FControl(control) {}

    // The release the user gave elsewhere: the repeat stops, a thumb held is let go where it is.
    void EndHold() {
        if (repeatAction() == SliderNoAction && !isSliderDown()) return;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (repeatAction() != SliderNoAction && !MouseHoldReachable(FControl)) {
            EndHold();
            return;
        }
        QScrollBar::timerEvent(event);
    }

private:
    const TScrollBar& FControl;
};

QScrollBar* Bar(QWidget* w) { return static_cast<QScrollBar*>(w); }

}  // namespace

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner, new TBarWidget(*this)) {
    // A scroll bar control is a tab stop: the Tab key and its label's access key reach it, and
    // its arrow keys move it (the toolkit's bar otherwise never takes the focus).
    Widget()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(Bar(Widget()), &QScrollBar::valueChanged, [this](int value) {
        if (FApplying || value == FPosition) return;
        FPosition = value;
        if (OnChange) Fire([this] { OnChange(this); });
    });
    Apply();
    SetBounds(0, 0, 121, 17);
}

TScrollBar::~TScrollBar() = default;

void TScrollBar::MouseHoldLost() {
    TWinControl::MouseHoldLost();
    static_cast<TBarWidget*>(Widget())->EndHold();
}

void TScrollBar::SetKind(TScrollBarKind value) {
    if (value == FKind) return;
    FKind = value;
    Bar(Widget())->setOrientation(value == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
    SetBounds(Left(), Top(), Height(), Width());
}

void TScrollBar::SetPageSize(int value) {
    FPageSize = std::max(value, 0);
    SetParams(FPosition, FMin, FMax);
}

void TScrollBar::SetSmallChange(int value) {
    FSmallChange = value;
    Apply();
}

void TScrollBar::SetLargeChange(int value) {
    FLargeChange = value;
    Apply();
}

void TScrollBar::SetParams(int position, int min, int max) {
    if (max < min) throw EInvalidOperation("Scroll bar property out of range");
    int last = std::max(min, max - std::max(FPageSize - 1, 0));
    position = std::clamp(position, min, last);
    bool changed = position != FPosition;
    FMin = min;
    FMax = max;
    FPosition = position;
    Apply();
    if (changed && OnChange) Fire([this] { OnChange(this); });
}

bool TScrollBar::ToolkitEvent(QEvent* event) {
    if (TWinControl::ToolkitEvent(event)) return true;
    // The toolkit's bar turns its arrow keys round (so that Up moves a vertical thumb up), which
    // also turns Left and Right round on a horizontal one: they step here the way they point.
    if (event->type() != QEvent::KeyPress || FKind != sbHorizontal) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    const bool towardsMax = (key == Qt::Key_Right) != Widget()->isRightToLeft();
    Bar(Widget())->triggerAction(towardsMax ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
    return true;
}

void TScrollBar::Apply() {
    FApplying = true;
    QScrollBar* bar = Bar(Widget());
    bar->setRange(FMin, std::max(FMin, FMax - std::max(FPageSize - 1, 0)));
    bar->setPageStep(FPageSize > 0 ? FPageSize : FLargeChange);
    bar->setSingleStep(FSmallChange);
    bar->setValue(FPosition);
    FApplying = false;
}

#include "platform/ui/ScrollBar.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace {
QScrollBar* Bar(QWidget* w) { return static_cast<QScrollBar*>(w); }
}  // namespace

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner, new QScrollBar(Qt::Horizontal)) {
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

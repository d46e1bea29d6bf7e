/*
 * A scroll area whose content widget is sized by hand to cover every visible child, so that the
 * area shows its own bars only where the content overflows the view. Each child's widget is moved
 * into the content and watched by TWatcher, and every move, resize, show or hide of a child, every
 * insert or removal, and every resize or showing change of the box ends in UpdateRange, which
 * resizes the content to ScrollRect. ClientRect predicts which bars that content needs, so aligned
 * children are laid out in the view left beside them. While FWatcher is null (during the base
 * construction, and after the destructor resets it) ClientRect falls back to the base and
 * UpdateRange does nothing.
 */
#include "platform/ui/ScrollBox.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/ui/SizeConstraints.h"

namespace {
// The cast holds because the constructor hands a QScrollArea to the base.
QScrollArea& AreaOf(const TScrollBox& box) { return *static_cast<QScrollArea*>(box.Widget()); }
}  // namespace

// A child moved, grew or was shown or hidden by the toolkit: the scrolled area follows.
class TScrollBox::TWatcher : public QObject {
public:
    explicit TWatcher(TScrollBox& box) : FBox(box) {}
    // Only observes: returning false lets the child still receive each event.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                FBox.UpdateRange();
                break;
            default:
                break;
        }
        return false;
    }

private:
    TScrollBox& FBox;
};

TScrollBox::TScrollBox(TComponent* owner)
    : TWinControl(owner, new QScrollArea), FWatcher(std::make_unique<TWatcher>(*this)) {
    QScrollArea& area = AreaOf(*this);
    area.setFrameShape(QFrame::NoFrame);
    // The content keeps the size UpdateRange gives it instead of being stretched to the viewport,
    // and that size is what decides the bars.
    area.setWidgetResizable(false);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    area.setWidget(content);
    // Neither the content nor the viewport paints a background of its own, so what lies behind the
    // box shows through.
    area.viewport()->setAutoFillBackground(false);
    SetBounds(0, 0, 185, 41);
}

// The watcher goes first: the children let go below must not call back into a box half gone.
TScrollBox::~TScrollBox() { FWatcher.reset(); }

TPoint TScrollBox::ContentExtent() const {
    int right = 0, bottom = 0;
    // Hidden children take no room; an aligned child counts from the origin, so only its minimum
    // size matters.
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible()) continue;
        if (c->Align() == alNone) {
            right = std::max(right, c->Left() + c->Width());
            bottom = std::max(bottom, c->Top() + c->Height());
        } else {
            right = std::max(right, c->Constraints()->MinWidth());
            bottom = std::max(bottom, c->Constraints()->MinHeight());
        }
    }
    return {right, bottom};
}

// A bar takes room from the other side, which may then need its own bar too.
TRect TScrollBox::ClientRect() const {
    if (!FWatcher) return TWinControl::ClientRect();
    // The thickness one bar takes from the view, as the current style draws it.
    const int bar = Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Widget());
    const TPoint extent = ContentExtent();
    int width = Width(), height = Height();
    // Example with a bar of 16: box 100 x 100, content 90 x 105 gives vertical only, so width
    // becomes 84; the content's 90 then exceeds 84, so the horizontal bar comes too and height
    // becomes 84, giving 84 x 84.
    bool horizontal = extent.X > width, vertical = extent.Y > height;
    if (horizontal) height -= bar;
    if (!vertical && extent.Y > height) vertical = true;
    if (vertical) width -= bar;
    if (!horizontal && extent.X > width) height -= bar;
    return Rect(0, 0, std::max(width, 0), std::max(height, 0));
}

TRect TScrollBox::ScrollRect() const {
    const TRect view = ClientRect();
    const TPoint extent = ContentExtent();
    TPoint size{std::max(view.Width(), extent.X), std::max(view.Height(), extent.Y)};
    // What an aligned child took beyond its minimum is part of the area too.
    for (int i = 0; i < ControlCount(); ++i)
        if (const TControl* c = Controls(i); c->Visible()) {
            size.X = std::max(size.X, c->Left() + c->Width());
            size.Y = std::max(size.Y, c->Top() + c->Height());
        }
    return Rect(0, 0, size.X, size.Y);
}

TPoint TScrollBox::ScrollPosition() const {
    const QScrollArea& area = AreaOf(*this);
    return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
}

void TScrollBox::ScrollInView(const TControl& control) {
    QScrollArea& area = AreaOf(*this);
    // A control outside the content is left alone and nothing scrolls.
    if (area.widget()->isAncestorOf(control.Widget()))
        area.ensureWidgetVisible(control.Widget(), 0, 0);
}

void TScrollBox::InsertControl(TControl* control) {
    TWinControl::InsertControl(control);
    // The child's widget goes into the scrolled content, where its place is counted from.
    QWidget* widget = control->Widget();
    // Its place is now counted from the content's origin, which moves as the view scrolls.
    widget->setParent(AreaOf(*this).widget());
    widget->setGeometry(control->Left(), control->Top(), control->Width(), control->Height());
    // The toolkit hides a widget whose parent changes, so its visibility is set again here.
    widget->setVisible(control->Visible());
    // Watched from here on, so the toolkit's own moves of the child also resize the content.
    widget->installEventFilter(FWatcher.get());
    UpdateRange();
}

void TScrollBox::RemoveControl(TControl* control) {
    // Skipped once the destructor has reset the watcher; otherwise the filter comes off first, so
    // the child's later moves no longer reach this box.
    if (FWatcher) control->Widget()->removeEventFilter(FWatcher.get());
    TWinControl::RemoveControl(control);
    UpdateRange();
}

void TScrollBox::Resize() {
    TWinControl::Resize();
    UpdateRange();
}

void TScrollBox::ShowingChanged() {
    // Aligned children take their places first, so the range counts where they now stand.
    Realign();
    UpdateRange();
}

void TScrollBox::UpdateRange() {
    if (!FWatcher) return;
    const TRect area = ScrollRect();
    // Resizing the content is what makes the scroll area show, hide and set the range of its bars.
    AreaOf(*this).widget()->resize(area.Width(), area.Height());
}

#pragma once
// A box that shows what it holds through a view no larger than itself, with a scroll bar on each
// side where that does not fit: a page laid out for a larger place stays whole in a small one,
// and the bars, the wheel and the focus moving to a control out of view bring each part in.
#include <memory>

#include "platform/ui/Control.h"

class TScrollBox : public TWinControl {
    KV_DECLARE_CLASS(TScrollBox, TWinControl)
public:
    explicit TScrollBox(TComponent* owner);
    ~TScrollBox() override;

    // The view: the box less the scroll bars its content needs. An aligned child fills it, and
    // no less than its constraints' minimum size.
    TRect ClientRect() const override;
    // The whole area the children take, from the content's origin: never less than the view.
    TRect ScrollRect() const;
    // The content's point at the view's top-left corner.
    TPoint ScrollPosition() const;
    // Scrolls the least that brings the control (a child, or one inside a child) into view.
    void ScrollInView(const TControl& control);

protected:
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
    void Resize() override;
    void ShowingChanged() override;

private:
    class TWatcher;
    // The extent of the children: aligned ones by their minimum size.
    TPoint ContentExtent() const;
    // Gives the content its size, after the children moved or the box was resized.
    void UpdateRange();
    std::unique_ptr<TWatcher> FWatcher;
};

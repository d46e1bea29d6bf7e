/*
 * A frameless tool-tip widget that paints a bitmap and is cut to a region, with both kept in
 * TImpl. The widget holds references to that picture and to the owner's OnMouse, so it paints
 * whatever the picture holds at the time and reports to whatever filter is set at the time.
 * SetShape turns the region's rectangles into a widget mask; mouse events become TMouseMessage
 * values and reach OnMouse through DispatchEvent.
 */
#include "platform/ui/ShapedWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Region.h"
#include "platform/ui/Application.h"
#include "platform/ui/ToolkitInput.h"

namespace {
class TShapedWidget : public QWidget {
public:
    TShapedWidget(const TBitmap& picture, const TMouseFilter& onMouse)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint),
          FPicture(picture),
          FOnMouse(onMouse) {
        // The window appears without taking activation from the window that has it.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        // Moves are reported also while no button is held.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // An empty picture leaves the window unpainted.
        if (FPicture.Empty()) return;
        QPainter painter(this);
        painter.drawImage(0, 0, FPicture.Image());
    }
    void mousePressEvent(QMouseEvent* e) override { Report(mmPress, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { Report(mmDoubleClick, e); }
    void mouseMoveEvent(QMouseEvent* e) override { Report(mmMove, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Report(mmRelease, e); }

private:
    void Report(TMouseMessageKind kind, QMouseEvent* e) {
        if (!FOnMouse) return;
        const QPoint p = e->position().toPoint();
        const TMouseMessage message = MouseMessageOf(kind, int(e->button()), int(e->modifiers()),
                                                     int(e->buttons()), Point(p.x(), p.y()));
        DispatchEvent([&] { FOnMouse(message); });
    }

    const TBitmap& FPicture;
    const TMouseFilter& FOnMouse;
};
}  // namespace

struct TShapedWindow::TImpl {
    // The picture is declared before the widget, so it exists before the widget takes a reference
    // to it and outlives it on destruction.
    explicit TImpl(const TMouseFilter& onMouse) : widget(picture, onMouse) {}
    TBitmap picture;
    TRegion shape;
    TShapedWidget widget;
};

// OnMouse is declared before FImpl, so it is already built when the widget binds to it.
TShapedWindow::TShapedWindow() : FImpl(std::make_unique<TImpl>(OnMouse)) {}

TShapedWindow::~TShapedWindow() = default;

TRect TShapedWindow::BoundsRect() const {
    const QRect g = FImpl->widget.geometry();
    // TRect takes right and bottom here, one past the last pixel: a 10 x 5 window at (2, 3) gives
    // (2, 3, 12, 8).
    return Rect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
}

void TShapedWindow::SetBoundsRect(const TRect& r) {
    FImpl->widget.setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

const TRegion& TShapedWindow::Shape() const { return FImpl->shape; }

void TShapedWindow::SetShape(const TRegion& region) {
    FImpl->shape = region;
    // Without a mask the whole rectangle is the window.
    if (region.IsEmpty()) {
        FImpl->widget.clearMask();
        return;
    }
    QRegion mask;
    for (const TRect& r : region.Rects()) mask += QRect(r.Left, r.Top, r.Width(), r.Height());
    FImpl->widget.setMask(mask);
}

void TShapedWindow::SetPicture(const TBitmap& picture) {
    FImpl->picture.Assign(&picture);
    FImpl->widget.update();
}

const TBitmap& TShapedWindow::Picture() const { return FImpl->picture; }

void TShapedWindow::Show() { FImpl->widget.show(); }

void TShapedWindow::Hide() { FImpl->widget.hide(); }

bool TShapedWindow::Visible() const { return FImpl->widget.isVisible(); }

bool TShapedWindow::UnderPointer() const { return FImpl->widget.underMouse(); }

QWidget* TShapedWindow::Widget() const { return &FImpl->widget; }

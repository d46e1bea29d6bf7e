/*
 * Shows a picture inside a widget whose paint event asks the image for a destination rectangle,
 * has DrawPicture paint into a bitmap of that size, and then copies the bitmap onto the widget. If
 * a descendant hands back a bitmap of another size, PlacedRect places that size by the same rules.
 * Each setter of Stretch, Center and Proportional, and each change of the picture, only schedules
 * a repaint through PictureChanged. The widget keeps a back pointer to its image, set in the
 * constructor and cleared in the destructor, so a paint that comes after the image is gone draws
 * nothing.
 */
#include "platform/ui/Image.h"

#include <QPainter>
#include <QWidget>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/Picture.h"

// Draws the picture through a bitmap of the destination's size, so that every graphic class
// draws the way it does on any canvas.
class TImageWidget : public QWidget {
public:
    TImage* image = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        // A null image means the image's destructor has already run, so there is nothing to draw.
        TGraphic* graphic = image ? image->Picture()->Graphic() : nullptr;
        if (!graphic || graphic->Empty()) return;
        TRect dest = image->DestRect();
        if (dest.IsEmpty()) return;
        TBitmap buffer(dest.Width(), dest.Height());
        image->DrawPicture(buffer);
        QPainter painter(this);
        // The base DrawPicture leaves the buffer at its size, so this branch is the usual one.
        if (buffer.Width() == dest.Width() && buffer.Height() == dest.Height()) {
            painter.drawImage(dest.Left, dest.Top, buffer.Image());
            return;
        }
        // The descendant painted a picture of another size (a filter grew or turned it): it is
        // placed as a picture of that size would be, stretched, centred or scaled as set.
        const TRect placed = image->PlacedRect(buffer.Width(), buffer.Height());
        if (placed.IsEmpty()) return;
        // The buffer is scaled into the placed rectangle, so it is filtered rather than drawn with
        // blocky pixels.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(placed.Left, placed.Top, placed.Width(), placed.Height()),
                          buffer.Image());
    }
};

TImage::TImage(TComponent* owner)
    : TControl(owner, new TImageWidget), FPicture(std::make_unique<TPicture>()) {
    static_cast<TImageWidget*>(Widget())->image = this;
    // Any change to the picture, including Assign through SetPicture, ends in a repaint.
    FPicture->OnChange = [this](TObject*) { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() {
    // A paint event that arrives after this finds no image and returns at once.
    static_cast<TImageWidget*>(Widget())->image = nullptr;
    // The callback captures this, so it is cut before the picture is freed with the image.
    FPicture->OnChange = nullptr;
}

void TImage::SetPicture(const TPicture* value) { FPicture->Assign(value); }

void TImage::DrawPicture(TBitmap& Buffer) {
    Buffer.Canvas()->StretchDraw(Rect(0, 0, Buffer.Width(), Buffer.Height()), FPicture->Graphic());
}

void TImage::SetStretch(bool value) {
    FStretch = value;
    PictureChanged();
}

void TImage::SetCenter(bool value) {
    FCenter = value;
    PictureChanged();
}

void TImage::SetProportional(bool value) {
    FProportional = value;
    PictureChanged();
}

void TImage::PictureChanged() { Widget()->update(); }

TRect TImage::DestRect() const { return PlacedRect(FPicture->Width(), FPicture->Height()); }

// Example: a 100x80 control with Proportional on and a 200x100 picture scales because 200 > 100;
// aspect 2, w=100, h=50, and centred gives x=0, y=15. A 50x40 picture with only Proportional on
// keeps its own size. Stretch without Proportional always fills the control.
TRect TImage::PlacedRect(int w, int h) const {
    int cw = Width(), ch = Height();
    if (FStretch || (FProportional && (w > cw || h > ch))) {
        // A zero width or height would divide by zero in the aspect, so such a picture is
        // stretched over the whole control instead.
        if (FProportional && w > 0 && h > 0) {
            double aspect = double(w) / h;
            if (w > h) {
                w = cw;
                h = int(cw / aspect);
                if (h > ch) {
                    h = ch;
                    w = int(ch * aspect);
                }
            } else {
                // Example of a tall picture: 50x200 in 100x80 gives aspect 0.25, h=80, w=20, which
                // fits, so no second fit is needed.
                h = ch;
                w = int(ch * aspect);
                if (w > cw) {
                    w = cw;
                    h = int(cw / aspect);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    // A picture larger than the control gets a negative offset, so centring crops it equally on
    // both sides.
    int x = FCenter ? (cw - w) / 2 : 0, y = FCenter ? (ch - h) / 2 : 0;
    return Rect(x, y, x + w, y + h);
}

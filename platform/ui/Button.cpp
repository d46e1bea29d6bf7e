#include "platform/ui/Button.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/DragOperation.h"
#include "platform/ui/Form.h"

// The toolkit's button with the owner's overlay painted over it.
class TButtonWidget : public QPushButton {
public:
    TButton* button = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (button) button->PaintOverlayOn(*this);
    }

public:
    // The face paintEvent draws, in the button's present state, into an image of its size.
    void PaintFace(QImage& image) {
        QStylePainter painter(&image, this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

void TButton::PaintOverlayOn(QWidget& widget) {
    const TRect r = OverlayRect();
    if (r.IsEmpty()) return;
    TBitmap overlay(widget.width(), widget.height());
    // The overlay starts as the face under it: where the symbol draws nothing (no colour, no
    // outline) the button shows through, not the blank bitmap's white.
    static_cast<TButtonWidget&>(widget).PaintFace(overlay.Image());
    PaintOverlay(overlay);
    QPainter painter(&widget);
    painter.drawImage(QPoint(r.Left, r.Top), overlay.Image(),
                      QRect(r.Left, r.Top, r.Width(), r.Height()));
}

TButton::TButton(TComponent* owner) : TWinControl(owner, new TButtonWidget) {
    static_cast<TButtonWidget*>(Widget())->button = this;
    auto* button = static_cast<QPushButton*>(Widget());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
    SetBounds(0, 0, 75, 25);
}

TButton::~TButton() { static_cast<TButtonWidget*>(Widget())->button = nullptr; }

void TButton::SetDefault(bool value) {
    FDefault = value;
    static_cast<QPushButton*>(Widget())->setDefault(value);
}

void TButton::TextChanged() {
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(Caption()));
}

void TButton::Click() {
    if (FModalResult != mrNone)
        if (TForm* form = ParentForm()) form->SetModalResult(FModalResult);
    TWinControl::Click();
}

// Enter presses the button that has the keyboard focus, as a click does; the default button takes
// it while the focus is on a control that is no button (an edit, a list, a check box).
bool TButton::AnswersEnter() const {
    QWidget* focus = Widget()->window()->focusWidget();
    if (focus == Widget()) return true;
    return FDefault && !dynamic_cast<TButton*>(ControlOfToolkitWidget(focus));
}

bool TButton::DialogKey(int key) {
    if ((key == VK_RETURN && AnswersEnter()) || (key == VK_ESCAPE && FCancel)) {
        Click();
        return true;
    }
    return false;
}

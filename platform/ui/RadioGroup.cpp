#include "platform/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>
#include <functional>

namespace {

// The group keeps the exclusion itself, so the toolkit's arrow keys would only walk the tab
// order, out of the group, and check nothing: here they go to the group, which chooses.
class TGroupRadioButton : public QRadioButton {
public:
    TGroupRadioButton(const QString& text, QWidget* parent, std::function<bool(int)> arrow)
        : QRadioButton(text, parent), FArrow(std::move(arrow)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->modifiers() == Qt::NoModifier && FArrow(e->key())) return;
        QRadioButton::keyPressEvent(e);
    }

private:
    std::function<bool(int)> FArrow;
};

}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner)
    : TGroupBox(owner), FItems(std::make_unique<TStringList>()) {
    FItems->OnChange = [this](TStrings*) { ItemsChanged(); };
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::ItemsChanged() {
    for (QRadioButton* b : FButtons) delete b;
    FButtons.clear();
    for (int i = 0; i < FItems->Count(); ++i) {
        auto* button = new TGroupRadioButton(QString::fromStdString(FItems->Get(i)), Widget(),
                                             [this, i](int key) { return ArrowKey(i, key); });
        // Exclusion is ours: ItemIndex -1 must be able to clear every button.
        button->setAutoExclusive(false);
        QObject::connect(button, &QRadioButton::clicked, [this, i] { ButtonClicked(i); });
        button->show();
        FButtons.push_back(button);
    }
    FItemIndex = std::min(FItemIndex, FItems->Count() - 1);
    ShowItemIndex();
    ArrangeButtons();
}

void TRadioGroup::ShowItemIndex() {
    // As in any radio group, Tab comes into the group on the chosen item (the first when none
    // is) and goes on past the group; the arrows move within it.
    const int tabbed = std::max(FItemIndex, 0);
    for (size_t i = 0; i < FButtons.size(); ++i) {
        FButtons[i]->setChecked(int(i) == FItemIndex);
        FButtons[i]->setFocusPolicy(int(i) == tabbed ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TRadioGroup::ButtonClicked(int index) {
    if (index == FItemIndex) {
        ShowItemIndex();  // a click on the checked button leaves it checked
        return;
    }
    FItemIndex = index;
    ShowItemIndex();
    Click();
}

// Down and Right choose the next item that can be chosen, Up and Left the one before, round
// the ends, and the focus follows; false for any other key.
bool TRadioGroup::ArrowKey(int from, int key) {
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
    if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
    if (step == 0) return false;
    const int count = int(FButtons.size());
    for (int i = (from + step + count) % count; i != from; i = (i + step + count) % count) {
        if (!FButtons[i]->isEnabled() || FButtons[i]->isHidden()) continue;
        FButtons[i]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        ButtonClicked(i);
        break;
    }
    return true;
}

void TRadioGroup::SetItemIndex(int value) {
    value = std::clamp(value, -1, FItems->Count() - 1);
    if (value == FItemIndex) return;
    FItemIndex = value;
    ShowItemIndex();
    Click();
}

void TRadioGroup::SetColumns(int value) {
    value = std::clamp(value, 1, 16);
    if (value == FColumns) return;
    FColumns = value;
    ArrangeButtons();
}

void TRadioGroup::TextChanged() {
    TGroupBox::TextChanged();
    ArrangeButtons();
}

void TRadioGroup::FontChanged() {
    TGroupBox::FontChanged();
    ArrangeButtons();
}

void TRadioGroup::Resize() {
    ArrangeButtons();
    TGroupBox::Resize();
}

// Where the group's frame leaves room for the items: below its top line. The style draws that
// line where it likes (some below the caption's height, with a highlight under it), so the group
// finds it in a drawing of its own frame: the first row, near its right end, that differs from
// the row above the frame.
int TRadioGroup::ItemsTop() const {
    QWidget* w = Widget();
    const int top = std::max(ClientRect().Top, w->contentsRect().top());
    if (w->width() < 8 || w->height() < 2) return top;
    // A stand-alone copy is drawn: drawing the group itself would make its window take the
    // toolkit's default size when it has not been shown yet.
    QGroupBox copy(static_cast<QGroupBox*>(w)->title());
    copy.setFont(w->font());
    copy.setStyle(w->style());
    copy.resize(w->size());
    QImage frame(w->size(), QImage::Format_RGB32);
    frame.fill(Qt::white);
    copy.render(&frame, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int x = w->width() - 6;
    for (int y = 1; y < w->height() / 2; ++y)
        if (frame.pixel(x, y) != frame.pixel(x, 0)) return std::max(top, y + 3);
    return top;
}

void TRadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    TRect r = ClientRect();
    r.Top = std::min(ItemsTop(), r.Bottom);
    r.Left += 6;
    int count = int(FButtons.size());
    int rows = (count + FColumns - 1) / FColumns;
    int columnWidth = std::max(r.Width() / FColumns, 1);
    int rowHeight = std::max(r.Height() / rows, 1);
    for (int i = 0; i < count; ++i) {
        int column = i / rows, row = i % rows;
        FButtons[size_t(i)]->setGeometry(r.Left + column * columnWidth, r.Top + row * rowHeight,
                                         columnWidth - 6, rowHeight);
    }
}

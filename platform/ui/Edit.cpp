#include "platform/ui/Edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "platform/ui/EditClipboard.h"
#include "platform/ui/Label.h"

namespace {

// The toolkit's line edit, whose paste and cut, from its menu or its keys, happen only while the
// edit's guard allows them (SetEditClipboardGuard).
class TLineEditWidget : public QLineEdit {
public:
    std::function<bool()> Allowed;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        Guard(*menu, QLineEdit::tr("&Paste"), &QLineEdit::paste);
        Guard(*menu, QLineEdit::tr("Cu&t"), &QLineEdit::cut);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
    void keyPressEvent(QKeyEvent* event) override {
        if ((event == QKeySequence::Paste || event == QKeySequence::Cut) && Allowed && !Allowed()) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    // The menu's action of that text (its short cut follows a tab) asks the guard first, and is
    // shown disabled while the guard refuses: a command offered does what it says.
    void Guard(QMenu& menu, const QString& text, void (QLineEdit::*operation)()) {
        for (QAction* action : menu.actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) != text) continue;
            if (Allowed && !Allowed()) action->setEnabled(false);
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, this, [this, operation] {
                if (!Allowed || Allowed()) (this->*operation)();
            });
        }
    }
};

}  // namespace

void SetEditClipboardGuard(TEdit& edit, std::function<bool()> allowed) {
    static_cast<TLineEditWidget*>(edit.Widget())->Allowed = std::move(allowed);
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new TLineEditWidget) {
    QObject::connect(static_cast<QLineEdit*>(Widget()), &QLineEdit::textChanged,
                     [this](const QString& text) {
                         StoreText(text.toStdString());
                         Change();
                     });
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

TEdit::~TEdit() = default;

void TEdit::SetReadOnly(bool value) {
    FReadOnly = value;
    static_cast<QLineEdit*>(Widget())->setReadOnly(value);
}

void TEdit::SetMaxLength(int value) {
    FMaxLength = value;
    static_cast<QLineEdit*>(Widget())->setMaxLength(value > 0 ? value : 32767);
}

void TEdit::SelectAll() { static_cast<QLineEdit*>(Widget())->selectAll(); }

void TEdit::TextChanged() {
    // The widget's change signal stores the text and fires OnChange.
    std::string text = Text();
    static_cast<QLineEdit*>(Widget())->setText(QString::fromStdString(text));
}

void TEdit::Change() {
    if (OnChange) Fire([this] { OnChange(this); });
}

namespace {

// The label of a labelled edit: whenever its text or font gives it a new size, the edit places
// it again, so that a longer caption on the left grows away from the field, not over it.
class TBoundLabel : public TLabel {
public:
    explicit TBoundLabel(TLabeledEdit* edit) : TLabel(edit), FEdit(edit) {}

protected:
    void AdjustBounds() override {
        TLabel::AdjustBounds();
        FEdit->PlaceLabel();
    }

private:
    TLabeledEdit* FEdit;
};

}  // namespace

TLabeledEdit::TLabeledEdit(TComponent* owner) : TEdit(owner), FEditLabel(new TBoundLabel(this)) {
    FEditLabel->SetName("SubLabel");
}

TLabeledEdit::~TLabeledEdit() = default;

void TLabeledEdit::SetLabelPosition(TLabelPosition value) {
    FLabelPosition = value;
    PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int value) {
    FLabelSpacing = value;
    PlaceLabel();
}

void TLabeledEdit::SetParent(TWinControl* parent) {
    TEdit::SetParent(parent);
    FEditLabel->SetParent(parent);
    PlaceLabel();
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
    TEdit::SetBounds(left, top, width, height);
    PlaceLabel();
}

void TLabeledEdit::SetVisible(bool value) {
    TEdit::SetVisible(value);
    FEditLabel->SetVisible(value);
}

void TLabeledEdit::SetEnabled(bool value) {
    TEdit::SetEnabled(value);
    FEditLabel->SetEnabled(value);
}

void TLabeledEdit::PlaceLabel() {
    if (!FEditLabel) return;  // still being made
    TLabel* l = FEditLabel;
    switch (FLabelPosition) {
        case lpAbove:
            l->SetBounds(Left(), Top() - l->Height() - FLabelSpacing, l->Width(), l->Height());
            break;
        case lpBelow:
            l->SetBounds(Left(), Top() + Height() + FLabelSpacing, l->Width(), l->Height());
            break;
        case lpLeft:
            l->SetBounds(Left() - l->Width() - FLabelSpacing, Top() + (Height() - l->Height()) / 2,
                         l->Width(), l->Height());
            break;
        case lpRight:
            l->SetBounds(Left() + Width() + FLabelSpacing, Top() + (Height() - l->Height()) / 2,
                         l->Width(), l->Height());
            break;
    }
}

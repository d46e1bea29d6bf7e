#include "tests/app/FormWalk.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A control met on the walk and its widget, which is gone once the control is freed (a click may
// free controls the walk has still to reach).
struct TMet {
    TControl* Control;
    QPointer<QWidget> Widget;
    bool Alive() const { return !Widget.isNull(); }
    bool Reachable() const { return Alive() && Widget->isVisible() && Widget->isEnabled(); }
};

std::vector<TMet> ChildrenOf(TWinControl& parent) {
    std::vector<TMet> children;
    for (int i = 0; i < parent.ControlCount(); ++i)
        children.push_back({parent.Controls(i), parent.Controls(i)->Widget()});
    return children;
}

// A control the walk goes into rather than clicks: one that holds others (a radio group's
// buttons are its own, it is clicked whole).
bool HoldsControls(TControl* c) {
    auto* win = dynamic_cast<TWinControl*>(c);
    return win && win->ControlCount() > 0 && !dynamic_cast<TRadioGroup*>(c);
}

int Work(TForm& form, TWinControl& area);

void Act(TForm& form, TControl* c) {
    if (dynamic_cast<TEdit*>(c) || dynamic_cast<TMemo*>(c)) {
        if (TUserInput::Activate(&form)) TUserInput::Type(c, "7");
    } else if (dynamic_cast<TComboBox*>(c)) {
        TUserInput().Click(c);
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        if (TUserInput::FocusIn(c)) TUserInput::Key(c, Qt::Key_Down);
    } else {
        TUserInput().Click(c);
    }
}

// Each tab of the page control clicked, and the page it brings to the front worked.
int WorkPages(TForm& form, TPageControl& pages, const QPointer<QWidget>& alive) {
    int worked = 0;
    auto* bar = pages.Widget()->findChild<QTabBar*>();
    for (int tab = 0; bar && alive && tab < bar->count(); ++tab) {
        if (!bar->isVisible() || !bar->isEnabled()) break;
        const QPoint at = bar->mapTo(pages.Widget(), bar->tabRect(tab).center());
        TUserInput().Click(&pages, at);
        if (!alive) break;
        if (TTabSheet* page = pages.ActivePage()) worked += Work(form, *page);
    }
    return worked;
}

int Work(TForm& form, TWinControl& area) {
    int worked = 0;
    for (const TMet& met : ChildrenOf(area)) {
        if (!met.Reachable()) continue;
        if (auto* pages = dynamic_cast<TPageControl*>(met.Control)) {
            worked += WorkPages(form, *pages, met.Widget);
        } else if (HoldsControls(met.Control)) {
            worked += Work(form, static_cast<TWinControl&>(*met.Control));
        } else if (!dynamic_cast<TLabel*>(met.Control)) {
            Act(form, met.Control);
            ++worked;
        }
    }
    return worked;
}

}  // namespace

TDialogCloser::TDialogCloser() : FWalkedIn(QApplication::activeModalWidget()) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != FWalkedIn)
            modal->close();
    });
    FTimer.start(5);
}

int WorkEveryControl(TForm& form, TWinControl* area) {
    TDialogCloser closer;
    return Work(form, area ? *area : form);
}

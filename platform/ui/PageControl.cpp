/*
 * Keeps tab sheets as children of its own widget, in page order in FPages, and shows one tab for
 * each page whose tab is visible, with tabPages mapping a tab's index to its page. Any change to a
 * page's parent, index, tab visibility or caption calls UpdateTabs, which rebuilds every tab,
 * selects the active page's tab and shows only the active page. LayOutPages sizes the bar, the
 * frame and all pages to DisplayRect. A click reaches TabClicked through currentChanged, which
 * asks OnChanging, switches and fires OnChange. FUpdatingTabs keeps the bar's own index changes
 * during a rebuild from counting as clicks.
 */
#include "platform/ui/PageControl.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

#include "platform/graphics/ToolkitColor.h"
#include "platform/rtl/ValueGuard.h"

namespace {
// The frame around the display area, in pixels.
constexpr int FrameWidth = 2;

// A tab bar that draws the tabs the page control marks on the highlight colour, over the
// toolkit's own drawing of the tab.
class THighlightTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    // Asked with each tab's index while painting; left empty, the toolkit's drawing alone is
    // shown.
    std::function<bool(int)> IsHighlighted;

protected:
    void paintEvent(QPaintEvent* event) override {
        QTabBar::paintEvent(event);
        if (!IsHighlighted) return;
        QPainter painter(this);
        for (int i = 0; i < count(); ++i) {
            if (!IsHighlighted(i)) continue;
            // The tab's rectangle inset by 3 pixels on the left, top and right and by 1 at the
            // bottom.
            const QRect inner = tabRect(i).adjusted(3, 3, -3, -1);
            painter.fillRect(inner, ToolkitColor(clHighlight));
            painter.setPen(ToolkitColor(clHighlightText));
            // TextShowMnemonic shows an ampersand as an underline under the next letter.
            painter.drawText(inner, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        }
    }
};
}  // namespace

// A tab bar over a framed display area laid out by hand: the pages are children of the page
// control's own widget, so their bounds are in its coordinates and are set whether shown or not.
struct TPageControl::TImpl {
    // Shown only while at least one tab is visible.
    QTabBar* tabs;
    QFrame* frame;
    std::vector<TTabSheet*> tabPages;  // the page of each tab
};

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, new QWidget) {}

// Leaving the page control first drops the sheet from its page lists before the sheet is gone.
TTabSheet::~TTabSheet() { SetParent(nullptr); }

void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

void TTabSheet::SetParent(TWinControl* parent) {
    TWinControl::SetParent(parent);
    // A parent that is not a page control leaves FPageControl null, and PageIndex then gives -1.
    FPageControl = dynamic_cast<TPageControl*>(parent);
    // Gives the new page the display area's bounds.
    if (FPageControl) FPageControl->LayOutPages();
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
    if (!FPageControl) return;
    auto& pages = FPageControl->FPages;
    std::erase(pages, this);
    // Clamped against the list without this page: with three pages, a move to index 7 puts it
    // last, at 2.
    value = std::clamp(value, 0, int(pages.size()));
    pages.insert(pages.begin() + value, this);
    FPageControl->UpdateTabs();
}

void TTabSheet::SetTabVisible(bool value) {
    if (value == FTabVisible) return;
    FTabVisible = value;
    if (FPageControl) FPageControl->UpdateTabs();
}

void TTabSheet::SetHighlighted(bool value) {
    if (value == FHighlighted) return;
    FHighlighted = value;
    // A repaint alone is enough, since highlighting adds or removes no tab.
    if (FPageControl) FPageControl->FImpl->tabs->update();
}

void TTabSheet::TextChanged() {
    if (FPageControl) FPageControl->UpdateTabs();
}

TPageControl::TPageControl(TComponent* owner)
    : TWinControl(owner, new QWidget), FImpl(std::make_unique<TImpl>()) {
    auto* tabs = new THighlightTabBar(Widget());
    tabs->IsHighlighted = [this](int tab) {
        // Guards against a tab index that tabPages does not reach.
        return tab < int(FImpl->tabPages.size()) && FImpl->tabPages[size_t(tab)]->Highlighted();
    };
    FImpl->tabs = tabs;
    FImpl->frame = new QFrame(Widget());
    FImpl->frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    FImpl->frame->setLineWidth(FrameWidth);
    // Puts the frame under the bar and the pages, which share the same parent widget.
    FImpl->frame->lower();
    // currentChanged also fires as UpdateTabs removes and adds tabs; TabClicked ignores those
    // through FUpdatingTabs.
    QObject::connect(FImpl->tabs, &QTabBar::currentChanged, [this](int i) { TabClicked(i); });
    SetBounds(0, 0, 289, 193);
    LayOutPages();
}

TPageControl::~TPageControl() {
    // The pages go first, while the widget that holds theirs still stands.
    DestroyComponents();
    while (!FPages.empty()) FPages.back()->SetParent(nullptr);
}

TRect TPageControl::DisplayRect() const {
    // With no visible tab the bar takes no height, and the display starts just inside the frame.
    const int tabHeight = FImpl->tabPages.empty() ? 0 : FImpl->tabs->sizeHint().height();
    TRect r = ClientRect();
    // The right and bottom edges never pass the left and top, so a control smaller than its frame
    // gets an empty area: with a client width of 3, Right is max(1, 2) = 2, a width of 0.
    return Rect(r.Left + FrameWidth, r.Top + tabHeight + FrameWidth,
                std::max(r.Right - FrameWidth, r.Left + FrameWidth),
                std::max(r.Bottom - FrameWidth, r.Top + tabHeight + FrameWidth));
}

void TPageControl::LayOutPages() {
    const TRect display = DisplayRect();
    const int tabHeight = display.Top - FrameWidth;
    FImpl->tabs->setGeometry(0, 0, Width(), tabHeight);
    FImpl->frame->setGeometry(0, tabHeight, Width(), std::max(Height() - tabHeight, 0));
    // Every page gets the same bounds, shown or not, so showing a page later needs no layout.
    for (TTabSheet* page : FPages)
        page->SetBounds(display.Left, display.Top, display.Width(), display.Height());
}

void TPageControl::ShowActivePage() {
    // The page that goes is hidden before the new one shows, so that what it holds sees the
    // change in that order.
    for (TTabSheet* page : FPages)
        if (page != FActivePage) page->Widget()->hide();
    if (FActivePage) {
        FActivePage->Widget()->show();
        // Raised over the frame, which shares its parent.
        FActivePage->Widget()->raise();
    }
}

void TPageControl::Resize() {
    LayOutPages();
    TWinControl::Resize();
}

void TPageControl::InsertControl(TControl* control) {
    auto* page = dynamic_cast<TTabSheet*>(control);
    TWinControl::InsertControl(control);
    if (!page) return;
    FPages.push_back(page);
    // The first page inserted becomes the active one.
    if (!FActivePage) FActivePage = page;
    UpdateTabs();
}

void TPageControl::RemoveControl(TControl* control) {
    if (auto* page = dynamic_cast<TTabSheet*>(control)) {
        std::erase(FPages, page);
        // Cleared here, so the page no longer answers to this control.
        page->FPageControl = nullptr;
        // Losing the active page makes the first remaining page active, or none.
        if (FActivePage == page) FActivePage = FPages.empty() ? nullptr : FPages.front();
        UpdateTabs();
    }
    TWinControl::RemoveControl(control);
}

void TPageControl::UpdateTabs() {
    // While the flag is set, the bar's currentChanged signals during the rebuild are not taken as
    // clicks.
    TValueGuard<bool> updating(FUpdatingTabs, true);
    const bool hadTabs = !FImpl->tabPages.empty();
    while (FImpl->tabs->count() > 0) FImpl->tabs->removeTab(0);
    FImpl->tabPages.clear();
    for (TTabSheet* page : FPages) {
        if (!page->TabVisible()) continue;
        FImpl->tabs->addTab(QString::fromStdString(page->Caption()));
        FImpl->tabPages.push_back(page);
    }
    auto tab = std::find(FImpl->tabPages.begin(), FImpl->tabPages.end(), FActivePage);
    // When the active page's tab is hidden, this sets no current tab, and the bar keeps the index
    // its rebuild left.
    if (tab != FImpl->tabPages.end())
        FImpl->tabs->setCurrentIndex(int(tab - FImpl->tabPages.begin()));
    FImpl->tabs->setVisible(!FImpl->tabPages.empty());
    // A new layout is needed only when the bar appears or disappears, since only then does the
    // display area's top move.
    if (hadTabs != !FImpl->tabPages.empty()) LayOutPages();
    ShowActivePage();
}

void TPageControl::TabClicked(int tabIndex) {
    // Drops signals from rebuilds and indexes outside the tabs, such as -1 when the last tab goes.
    if (FUpdatingTabs || tabIndex < 0 || tabIndex >= int(FImpl->tabPages.size())) return;
    TTabSheet* page = FImpl->tabPages[size_t(tabIndex)];
    if (page == FActivePage) return;
    bool allow = true;
    // allow starts true, and the handler may set it false to keep the current page.
    if (OnChanging) Fire([this, &allow] { OnChanging(this, allow); });
    if (!allow) {
        // The tab bar has moved already: back to the tab of the page that stays.
        TValueGuard<bool> updating(FUpdatingTabs, true);
        auto tab = std::find(FImpl->tabPages.begin(), FImpl->tabPages.end(), FActivePage);
        if (tab != FImpl->tabPages.end())
            FImpl->tabs->setCurrentIndex(int(tab - FImpl->tabPages.begin()));
        return;
    }
    FActivePage = page;
    ShowActivePage();
    if (OnChange) Fire([this] { OnChange(this); });
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another page control is ignored; nullptr is accepted and leaves no page shown.
    if (page && page->FPageControl != this) return;
    if (page == FActivePage) return;
    FActivePage = page;
    // UpdateTabs moves the bar's current tab too; a change from code fires neither OnChanging nor
    // OnChange.
    UpdateTabs();
}

int TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int value) {
    // An index outside the pages, -1 included, clears the active page.
    SetActivePage(value >= 0 && value < PageCount() ? FPages[size_t(value)] : nullptr);
}

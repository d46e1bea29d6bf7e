/*
 * Checks TPageControl and its TTabSheets against the Qt tab bar inside it. It covers sheet sizing
 * before showing and on resize, OnChanging refusing a user's tab click while code changes fire
 * nothing, and only the active sheet showing. It also covers OnShow and OnHide of embedded forms,
 * a sheet taken out and put back, and highlighted tabs. The helpers find the QTabBar among the
 * control's Qt children and click a tab's centre; TPagesFixture adds three sheets in order, with
 * page indices 0 to 2.
 */
#include <gtest/gtest.h>

#include <QTabBar>
#include <QWidget>

#include "platform/graphics/Colors.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// Takes the first QTabBar found among the page control's widget's descendants.
QTabBar* TabBarOf(TPageControl* pages) { return pages->Widget()->findChild<QTabBar*>(); }

void ClickTab(TPageControl* pages, int tab) {
    QTabBar* bar = TabBarOf(pages);
    TUserInput input;
    // tabRect is in the tab bar's coordinates, so its centre is mapped into the page control's
    // widget before the click.
    input.Click(pages, bar->mapTo(pages->Widget(), bar->tabRect(tab).center()));
}

// A form wide enough to show every tab of its page control.
struct TPagesFixture {
    TForm form{nullptr};
    TPageControl* pages = new TPageControl(&form);
    std::vector<TTabSheet*> sheets;
    TPagesFixture() {
        form.SetBounds(0, 0, 420, 320);
        pages->SetParent(&form);
        for (const char* caption : {"Cavity", "Temperatures", "Wavelengths"}) {
            auto* sheet = new TTabSheet(&form);
            sheet->SetPageControl(pages);
            sheet->SetCaption(caption);
            sheets.push_back(sheet);
        }
    }
};

TEST(PageControl, EverySheetTakesTheDisplayAreaBeforeTheFormIsShown) {
    TPagesFixture f;
    auto* plot = new TPanel(&f.form);  // laid out on a page that is not current
    plot->SetParent(f.sheets[2]);
    plot->SetAlign(alClient);
    f.pages->SetBounds(0, 0, 400, 300);
    ASSERT_FALSE(f.form.Showing());
    const TRect display = f.pages->DisplayRect();
    // More than the frame alone, so the tabs lie above the display area.
    EXPECT_GT(display.Top, 2);  // below the tabs
    EXPECT_GT(display.Width(), 380);
    // Every sheet, current or not, has exactly the display rectangle.
    for (TTabSheet* sheet : f.sheets) EXPECT_EQ(sheet->BoundsRect(), display) << sheet->Caption();
    EXPECT_EQ(plot->Width(), display.Width());
    EXPECT_EQ(plot->Height(), display.Height());

    f.pages->SetBounds(0, 0, 500, 350);  // and each resize after
    EXPECT_EQ(f.sheets[1]->Width(), f.pages->DisplayRect().Width());
    EXPECT_EQ(plot->Height(), f.pages->DisplayRect().Height());

    // A page control without tabs gives the pages the whole area inside the frame.
    for (TTabSheet* sheet : f.sheets) sheet->SetTabVisible(false);
    // A 500 by 350 control with a 2-pixel frame on each side leaves Rect(2, 2, 498, 348).
    EXPECT_EQ(f.sheets[0]->BoundsRect(), Rect(2, 2, 498, 348));
    EXPECT_EQ(f.sheets[2]->BoundsRect(), Rect(2, 2, 498, 348));
}

TEST(PageControl, OnChangingMayKeepThePage) {
    TPagesFixture f;
    f.form.Show();
    bool allow = false;
    int changes = 0;
    f.pages->OnChanging = [&](TObject*, bool& allowChange) { allowChange = allow; };
    f.pages->OnChange = [&](TObject*) { ++changes; };
    f.pages->SetBounds(0, 0, 400, 300);
    // Refused: the page and the tab bar stay on sheet 0, and OnChange is not called.
    ClickTab(f.pages, 2);
    EXPECT_EQ(f.pages->ActivePage(), f.sheets[0]);
    EXPECT_EQ(TabBarOf(f.pages)->currentIndex(), 0);
    EXPECT_EQ(changes, 0);
    allow = true;
    ClickTab(f.pages, 2);
    EXPECT_EQ(f.pages->ActivePage(), f.sheets[2]);
    EXPECT_EQ(changes, 1);
}

TEST(PageControl, OnlyTheActivePageShows) {
    TPagesFixture f;
    f.form.Show();
    f.pages->SetActivePageIndex(1);
    EXPECT_FALSE(f.sheets[0]->Showing());
    EXPECT_TRUE(f.sheets[1]->Showing());
    EXPECT_FALSE(f.sheets[2]->Showing());
    // With no active page, every sheet is hidden.
    f.pages->SetActivePage(nullptr);
    for (TTabSheet* sheet : f.sheets) EXPECT_FALSE(sheet->Showing());
}

TEST(PageControl, EmbeddedFormsGetOnShowEachTimeTheirSheetShows) {
    TPagesFixture f;
    std::vector<std::string> log;
    auto embed = [&](TTabSheet* sheet, const std::string& name) {
        auto* inner = new TForm(&f.form);
        inner->SetBorderStyle(bsNone);
        inner->SetParent(sheet);
        inner->SetAlign(alClient);
        inner->OnShow = [&log, name](TObject*) { log.push_back("show " + name); };
        inner->OnHide = [&log, name](TObject*) { log.push_back("hide " + name); };
        // Shown before the outer form is, so OnShow waits until the sheet itself shows.
        inner->Show();
        return inner;
    };
    TForm* first = embed(f.sheets[0], "first");
    embed(f.sheets[1], "second");
    EXPECT_TRUE(log.empty());  // nothing shows before the form does
    f.form.Show();
    // Only the active sheet 0 shows, so only the first inner form hears OnShow.
    EXPECT_EQ(log, std::vector<std::string>{"show first"});
    // alClient makes the inner form fill its sheet from the sheet's origin.
    EXPECT_EQ(first->BoundsRect(), Rect(0, 0, f.sheets[0]->Width(), f.sheets[0]->Height()));

    log.clear();
    ClickTab(f.pages, 1);  // the user goes to the second page and back
    ClickTab(f.pages, 0);
    f.pages->SetActivePageIndex(1);  // and code does the same
    f.pages->SetActivePageIndex(0);
    // Each switch hides the old page's form before showing the new one's, the same for tab clicks
    // as for code.
    EXPECT_EQ(log,
              (std::vector<std::string>{"hide first", "show second", "hide second", "show first",
                                        "hide first", "show second", "hide second", "show first"}));
}

TEST(PageControl, TheUserChangesPagesAndOnChangingMayRefuse) {
    TPagesFixture f;
    f.pages->SetBounds(0, 0, 400, 300);
    bool allow = true;
    std::vector<std::string> seen;
    f.pages->OnChanging = [&](TObject*, bool& a) {
        // Runs before the change, so ActivePage is still the page being left.
        seen.push_back("changing from " + f.pages->ActivePage()->Caption());
        a = allow;
    };
    f.pages->OnChange = [&](TObject*) {
        seen.push_back("change to " + f.pages->ActivePage()->Caption());
    };
    f.form.Show();
    ClickTab(f.pages, 2);
    EXPECT_EQ(f.pages->ActivePage(), f.sheets[2]);
    allow = false;
    ClickTab(f.pages, 1);  // refused: the page stays, and so does its tab
    EXPECT_EQ(f.pages->ActivePage(), f.sheets[2]);
    // The tab bar goes back to the kept page's tab, index 2.
    EXPECT_EQ(TabBarOf(f.pages)->currentIndex(), 2);
    EXPECT_TRUE(f.sheets[2]->Showing());
    EXPECT_FALSE(f.sheets[1]->Showing());
    ClickTab(f.pages, 2);            // the tab of the page already shown asks nothing
    f.pages->SetActivePageIndex(0);  // from code: no events
    EXPECT_EQ(TabBarOf(f.pages)->currentIndex(), 0);
    // Three entries: the accepted change from Cavity to Wavelengths, the refused one asked from
    // Wavelengths with no change after it, and nothing for the current tab or for code.
    EXPECT_EQ(seen, (std::vector<std::string>{"changing from Cavity", "change to Wavelengths",
                                              "changing from Wavelengths"}));

    // With a hidden tab before it, a refusal still goes back to the right tab.
    allow = true;
    // With sheet 0's tab hidden, sheet 2 has tab index 1 and tab 0 belongs to Temperatures.
    f.sheets[0]->SetTabVisible(false);
    f.pages->SetActivePage(f.sheets[2]);
    allow = false;
    ClickTab(f.pages, 0);
    EXPECT_EQ(f.pages->ActivePage(), f.sheets[2]);
    // The refusal restores tab index 1, not page index 2.
    EXPECT_EQ(TabBarOf(f.pages)->currentIndex(), 1);
}

TEST(PageControl, APageTakenOutComesBackToItsPlace) {
    TPagesFixture f;
    f.pages->SetActivePage(f.sheets[1]);
    TPanel panel(nullptr);
    f.sheets[0]->SetParent(&panel);  // a page shown elsewhere for a while
    // Parented elsewhere, the sheet leaves the page control: it has no page index, two pages
    // remain, and the active page is kept.
    EXPECT_EQ(f.sheets[0]->PageIndex(), -1);
    EXPECT_EQ(f.pages->PageCount(), 2);
    EXPECT_EQ(f.pages->ActivePage(), f.sheets[1]);
    f.sheets[0]->SetPageControl(f.pages);
    // SetPageIndex(0) puts the returned sheet first again, so tab 0 shows its caption.
    f.sheets[0]->SetPageIndex(0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.pages->Pages(i), f.sheets[size_t(i)]);
    EXPECT_EQ(TabBarOf(f.pages)->tabText(0), "Cavity");
    // Sheet 1 stays active, and its tab is index 1 again now that sheet 0 is back before it.
    EXPECT_EQ(TabBarOf(f.pages)->currentIndex(), 1);
    f.sheets[0]->SetPageIndex(9);
    // An index past the end puts the sheet last, at 2.
    EXPECT_EQ(f.sheets[0]->PageIndex(), 2);
}

TEST(PageControl, HighlightedTabsAreDrawnOnTheHighlightColour) {
    TPagesFixture f;
    f.pages->SetBounds(0, 0, 400, 300);
    f.form.Show();
    QTabBar* bar = TabBarOf(f.pages);
    const TColor rgb = ColorToRGB(clHighlight);
    // Splits the TColor for Qt, with red in the low byte and green and blue above it.
    const QColor highlight(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    // A point inside the tab, clear of its text and its edges.
    auto pixelOf = [&](int tab) {
        const QRect r = bar->tabRect(tab);
        return bar->grab().toImage().pixelColor(r.left() + 4, r.top() + 4);
    };
    for (int tab = 0; tab < 3; ++tab) EXPECT_NE(pixelOf(tab), highlight) << tab;
    f.sheets[1]->SetHighlighted(true);  // not the active page: highlighting is per tab
    EXPECT_TRUE(f.sheets[1]->Highlighted());
    EXPECT_EQ(pixelOf(1), highlight);
    EXPECT_NE(pixelOf(0), highlight);
    f.sheets[1]->SetHighlighted(false);
    EXPECT_NE(pixelOf(1), highlight);
}

}  // namespace

/*
 * Checks TListBox on a shown form: multi-selection by plain, Shift and Ctrl clicks and by code,
 * keyboard focus that chooses no item, owner-drawn items checked by their screen pixels and found
 * by position, sorting and double clicks. TListFixture builds a list of ten items and counts
 * OnClick calls. It clicks at the middle of an item's ItemRect on the viewport, where Qt takes the
 * mouse and paints the rows.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// A list box of ten items "a0".."a9" on a shown form, 121 by 97.
struct TListFixture {
    TForm form{nullptr};
    TListBox* list;
    int clicks = 0;

    TListFixture() {
        list = new TListBox(&form);
        list->SetParent(&form);
        for (int i = 0; i < 10; ++i) list->Items()->Add("a" + std::to_string(i));
        // The handler captures this, so the fixture must stay where it was built; each test makes
        // it as a local.
        list->OnClick = [this](TObject*) { ++clicks; };
        form.Show();
    }
    QWidget* Viewport() const { return static_cast<QListWidget*>(list->Widget())->viewport(); }
    // The middle of an item, in the viewport's coordinates (those of ItemRect).
    QPoint Middle(int index) const {
        TRect r = list->ItemRect(index);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Click(int index, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        TUserInput().Click(Viewport(), Middle(index), Qt::LeftButton, mods);
    }
    std::vector<int> SelectedItems() const {
        std::vector<int> selected;
        for (int i = 0; i < list->Count(); ++i)
            if (list->Selected(i)) selected.push_back(i);
        return selected;
    }
    // Packs the grabbed pixel with red in the low byte and blue in the high byte, so it compares
    // with ColorToRGB results; pure red gives 0x0000FF.
    TColor PixelOnScreen(int x, int y) const {
        QColor c = Viewport()->grab().toImage().pixelColor(x, y);
        return TColor(c.red() | c.green() << 8 | c.blue() << 16);
    }
};

TEST(ListBox, MultiSelectFollowsShiftAndCtrlClicks) {
    const struct {
        bool extended;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
        std::vector<int> selected;
    } cases[] = {
        {true, {{1, Qt::NoModifier}, {3, Qt::ControlModifier}}, {1, 3}},
        {true, {{1, Qt::NoModifier}, {3, Qt::NoModifier}, {5, Qt::ShiftModifier}}, {3, 4, 5}},
        {true, {{2, Qt::NoModifier}, {6, Qt::ControlModifier}, {2, Qt::ControlModifier}}, {6}},
        {false, {{1, Qt::NoModifier}, {3, Qt::NoModifier}, {1, Qt::NoModifier}}, {3}},
    };
    // Extended: Ctrl toggles one item and Shift extends from the last plain click, so 3 then
    // Shift+5 gives 3 to 5, and a second Ctrl click on 2 drops it. Simple mode toggles on each
    // plain click: 1 on, 3 on, 1 off leaves only 3.
    for (const auto& c : cases) {
        TListFixture f;
        f.list->SetMultiSelect(true);
        f.list->SetExtendedSelect(c.extended);
        for (auto [index, mods] : c.clicks) f.Click(index, mods);
        EXPECT_EQ(f.SelectedItems(), c.selected) << c.extended << " " << c.clicks.size();
        EXPECT_EQ(f.list->SelCount(), int(c.selected.size()));
        // ItemIndex follows the last clicked item, even when that click took its mark away.
        EXPECT_EQ(f.list->ItemIndex(), c.clicks.back().first);
        EXPECT_GE(f.clicks, 1);
    }

    // From code: no OnClick, and the marks stay when an item is added.
    TListFixture f;
    f.list->SetMultiSelect(true);
    f.list->SetSelected(2, true);
    f.list->SetSelected(7, true);
    f.list->SetItemIndex(7);
    f.list->Items()->Add("a10");
    EXPECT_EQ(f.SelectedItems(), (std::vector<int>{2, 7}));
    EXPECT_EQ(f.clicks, 0);
    // After adding a10 the list has eleven items, 0 to 10, so 11 is one past the end.
    EXPECT_THROW(f.list->SetSelected(11, true), EListError);
}

// A list with no item chosen keeps none when the keyboard brings the focus to it, also after its
// items change under the focus; the first Down chooses the first item, as the user's choice.
TEST(ListBox, TheFocusAloneChoosesNoItem) {
    TListFixture f;
    auto* other = new TListBox(&f.form);
    other->SetParent(&f.form);
    other->SetBounds(130, 0, 100, 90);
    TUserInput::Activate(f.form.Widget());
    for (bool refilled : {false, true}) {
        SCOPED_TRACE(refilled ? "refilled" : "as built");
        f.clicks = 0;
        // The other list takes the focus first in each round, so TabTo then brings the focus to
        // this list by the keyboard.
        other->SetFocus();
        if (refilled) {
            f.list->Items()->Clear();
            for (int i = 0; i < 3; ++i) f.list->Items()->Add("b" + std::to_string(i));
            f.list->SetItemIndex(-1);
        }
        ASSERT_TRUE(TUserInput::TabTo(f.list));
        EXPECT_EQ(f.list->ItemIndex(), -1);
        EXPECT_EQ(f.clicks, 0);
        TUserInput::Key(f.list, Qt::Key_Down);
        EXPECT_EQ(f.list->ItemIndex(), 0);
        // The first Down counts as the user's choice: it chooses item 0 and fires OnClick once.
        EXPECT_EQ(f.clicks, 1);
        f.list->SetItemIndex(-1);
    }
}

TEST(ListBox, OwnerDrawnItemsAreMeasuredDrawnAndFoundByPosition) {
    TListFixture f;
    TListBox* list = f.list;
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(20);
    std::vector<TOwnerDrawState> states(10);
    list->OnDrawItem = [&](TWinControl* control, int index, const TRect& r, TOwnerDrawState s) {
        EXPECT_EQ(control, list);
        states[size_t(index)] = s;
        TCanvas* canvas = list->Canvas();
        if (index == 2) canvas->Brush()->SetColor(clRed);  // others keep the prepared colour
        canvas->FillRect(r);
    };
    list->SetItemIndex(1);
    EXPECT_EQ(list->ItemRect(1).Top, 20);
    EXPECT_EQ(list->ItemRect(1).Height(), 20);
    // Each row is 20 high, so item i spans 20 times i to 20 times i plus 20: y 10 is item 0 in the
    // window colour, y 30 is the selected item 1, and y 50 is item 2 painted red.
    EXPECT_EQ(f.PixelOnScreen(10, 50), ColorToRGB(clRed));
    EXPECT_EQ(f.PixelOnScreen(10, 30), ColorToRGB(clHighlight));  // the selected item
    EXPECT_EQ(f.PixelOnScreen(10, 10), ColorToRGB(clWindow));
    EXPECT_TRUE(states[1].Contains(odSelected));
    EXPECT_FALSE(states[2].Contains(odSelected));

    const struct {
        TPoint at;
        bool existing;
        int index;
    } positions[] = {{Point(5, 45), true, 2}, {Point(5, 0), false, 0}, {Point(5, 500), false, -1}};
    // Here y 45 falls in item 2, y 0 with existing false gives item 0, and y 500 lies below the
    // 97-pixel client area, so it gives -1 even with existing false.
    for (const auto& p : positions) EXPECT_EQ(list->ItemAtPos(p.at, p.existing), p.index) << p.at.Y;
    list->SetTopIndex(4);
    EXPECT_EQ(list->TopIndex(), 4);
    EXPECT_EQ(list->ItemAtPos(Point(5, 5), true), 4);
    // Below the last item: Count, or -1 for an existing one.
    list->Items()->Clear();
    list->Items()->Add("only");
    EXPECT_EQ(list->ItemAtPos(Point(5, 50), false), 1);
    EXPECT_EQ(list->ItemAtPos(Point(5, 50), true), -1);

    // Variable heights come from OnMeasureItem; without OnDrawItem the text is written.
    list->SetStyle(lbOwnerDrawVariable);
    list->OnMeasureItem = [](TWinControl*, int index, int& height) {
        EXPECT_EQ(height, 20);
        height = 10 + 5 * index;
    };
    for (const char* item : {"b1", "b2"}) list->Items()->Add(item);
    // The handler starts from ItemHeight 20 and sets 10 plus 5 times index, making items 0 and 1
    // 10 and 15 high, so item 2 spans 25 to 45.
    EXPECT_EQ(list->ItemRect(2), Rect(0, 25, list->ClientWidth(), 45));
}

TEST(ListBox, SortedItemsAndDoubleClicks) {
    TListFixture f;
    int doubles = 0;
    f.list->OnDblClick = [&](TObject*) { ++doubles; };
    f.list->Items()->Add("A5");
    f.list->SetSorted(true);
    EXPECT_EQ(f.list->Items()->Get(0), "a0");
    // Sorting ignores case and keeps equal keys in the order added, so A5, added last, sorts right
    // after a5 at index 6.
    EXPECT_EQ(f.list->Items()->Get(6), "A5");  // after "a5", case aside, in the order added
    EXPECT_EQ(static_cast<QListWidget*>(f.list->Widget())->item(6)->text(), "A5");
    TUserInput().DoubleClick(f.Viewport(), f.Middle(3));
    EXPECT_EQ(doubles, 1);
}

}  // namespace

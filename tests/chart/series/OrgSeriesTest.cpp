// The organisation chart: boxes of a fixed size laid out row by row under their parents with
// both connector styles, a tree as deep as a file can make it, what is left out of the layout,
// deleting a box with the boxes below it (also when parents loop back), the items that follow the
// points, and the series as the program meets it: from its gallery entry, through its editor,
// written and read back.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/text/OrgSeries.h"
#include "chart/series/text/OrgSeriesEditor.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/series/ChartText.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class OrgSeriesTest : public PriceChartFixture {
protected:
    // Boxes 61 x 20 pixels (an even Right - Left, so that centres fall on whole pixels), one
    // per parent index; without shadows, whose edges are lines too.
    TOrgSeries* Tree(const std::vector<int>& parents) {
        auto* s = Add<TOrgSeries>();
        s->Format()->SetAutoSize(false);
        s->Format()->SetShapeBounds(TRect{0, 0, 60, 19});
        s->Format()->Shadow()->SetVisible(false);
        for (size_t i = 0; i < parents.size(); ++i)
            s->Add(std::string(1, char('A' + i)), parents[i]);
        return s;
    }
    static std::vector<std::string> LabelsOf(const TOrgSeries& s) {
        std::vector<std::string> out;
        for (int i = 0; i < s.Count(); ++i) out.push_back(s.PointLabel(i));
        return out;
    }
    static std::vector<int> ParentsOf(const TOrgSeries& s) {
        std::vector<int> out;
        for (int i = 0; i < s.Count(); ++i) out.push_back(s.ParentOf(i));
        return out;
    }
    static TRect Box(const TOrgSeries& s, int i) {
        return s.Items()->Item(i)->Format()->ShapeBounds();
    }
    // Each connector as "x0 y0 x1 y1", in drawing order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        const std::vector<std::string> ops = Ops({"MoveTo", "LineTo"});
        for (size_t i = 0; i + 1 < ops.size(); i += 2)
            out.push_back(ops[i].substr(7) + " " + ops[i + 1].substr(7));
        return out;
    }
};

// A root, two children, and one child under the second: the chart rectangle (100, 20, 700,
// 280) centres the root on x = 400; rows are 20 high and 16 apart, boxes 8 apart.
TEST_F(OrgSeriesTest, KnownTreeLaidOutWithBothConnectorStyles) {
    TOrgSeries* s = Tree({-1, 0, 0, 2});
    const TRect expected[] = {
        {370, 20, 430, 39}, {335, 56, 395, 75}, {404, 56, 464, 75}, {404, 92, 464, 111}};
    struct TCase {
        TOrgLineStyle Style;
        std::vector<std::string> Lines;
    };
    const TCase cases[] = {
        // The parent's stem to the level 8 above the row, a stem per child, the bar; the single
        // child gets one straight line from its parent's bottom.
        {lsSquared,
         {"400 39 400 48", "365 48 365 56", "434 48 434 56", "365 48 434 48", "434 75 434 92"}},
        {lsDiagonal, {"365 56 400 39", "434 56 400 39", "434 92 434 75"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Style);
        s->SetLineStyle(c.Style);
        DrawPoints(*s);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Box(*s, i), expected[i]);
            EXPECT_TRUE(s->WasLaidOut(i));
            EXPECT_EQ(s->PointXPixel(i), expected[i].Left + 30);
            EXPECT_EQ(s->PointYPixel(i), expected[i].Bottom);
            EXPECT_EQ(s->ValueIndexAt(expected[i].Right, expected[i].Bottom), i);
        }
        EXPECT_EQ(Lines(), c.Lines);
        EXPECT_EQ(CallsOf("Rectangle").size(), 4u);
    }
    EXPECT_EQ(s->ValueIndexAt(400, 45), -1);  // between the rows
    EXPECT_FALSE(s->UsesAxes());
}

TEST_F(OrgSeriesTest, HiddenOrphanedAndLoopingBoxesAreNotLaidOut) {
    // Two boxes at the top; a hidden child of the first with a child of its own; a box whose
    // parent does not exist; a box that is its own parent; two that are each other's.
    TOrgSeries* s = Tree({-1, -1, 0, 2, 17, 5, 7, 6});
    s->Items()->Item(2)->Format()->SetVisible(false);
    DrawPoints(*s);
    EXPECT_EQ(Box(*s, 0), (TRect{335, 20, 395, 39}));
    EXPECT_EQ(Box(*s, 1), (TRect{404, 20, 464, 39}));
    for (int i = 0; i < s->Count(); ++i) EXPECT_EQ(s->WasLaidOut(i), i < 2) << i;
    EXPECT_EQ(CallsOf("Rectangle").size(), 2u);
    EXPECT_TRUE(Lines().empty());            // no connector between boxes at the top
    EXPECT_EQ(s->ValueIndexAt(10, 10), -1);  // where the boxes not laid out were sized
}

// A chain of boxes, each the child of the one before, as deep as a file can make it: every row
// is laid out under its parent, without one call per level exhausting the stack.
TEST_F(OrgSeriesTest, DeepTreeIsLaidOutRowByRow) {
    constexpr int depth = 100000;
    std::vector<int> parents(depth);
    for (int i = 0; i < depth; ++i) parents[size_t(i)] = i - 1;
    TOrgSeries* s = Tree(parents);
    s->Pen()->SetVisible(false);
    DrawPoints(*s);
    for (int i : {0, 1, depth / 2, depth - 1}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s->WasLaidOut(i));
        EXPECT_EQ(Box(*s, i), (TRect{370, 20 + 36 * i, 430, 39 + 36 * i}));
    }
}

// Gaps and box sizes as large (or as small) as a file holds: they come back bounded, and the
// rows still run from left to right and downwards instead of wrapping round to the other side.
TEST_F(OrgSeriesTest, HugeGapsAndSizesFromAFileLayOutInOrder) {
    const char* const huge = "2147483647";
    const char* const least = "-2147483648";
    struct TCase {
        const char* Property;
        const char* Value;
    };
    const TCase cases[] = {
        {"Spacing.Horizontal", huge}, {"Spacing.Vertical", huge}, {"Format.Width", huge},
        {"Format.Height", huge},      {"Format.Width", least},    {"Format.Height", least},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Property) + " = " + c.Value);
        Chart->FreeSeriesOfClass(&TOrgSeries::StaticClass());
        // Two boxes at the top, two under the first, one under the last of those.
        Tree({-1, -1, 0, 0, 3});
        // The gaps are saved only when not the usual ones; each box's size is saved.
        const std::string text = ChartText(*Chart);
        const std::string anchor = "    YValues.Order = loNone\r\n";
        ReadChartText(*Chart,
                      std::string(c.Property).starts_with("Spacing")
                          ? ReplacedOnce(text, anchor,
                                         anchor + "    " + c.Property + " = " + c.Value + "\r\n")
                          : WithProperty(text, c.Property, c.Value, true));
        ASSERT_EQ(Chart->SeriesCount(), 1);
        auto& s = static_cast<TOrgSeries&>(*Chart->GetSeries(0));
        EXPECT_LE(s.Spacing()->Horizontal(), 32767);
        EXPECT_LE(s.Spacing()->Vertical(), 32767);
        DrawPoints(s);
        for (int i = 0; i < s.Count(); ++i) {
            SCOPED_TRACE(i);
            const TRect r = Box(s, i);
            EXPECT_TRUE(s.WasLaidOut(i));
            EXPECT_GE(r.Right - r.Left, -1);  // a width of 0 at the least
            EXPECT_LE(r.Right - r.Left, 32766);
            EXPECT_GE(r.Bottom - r.Top, -1);
        }
        for (const auto& [before, after] : {std::pair{0, 1}, std::pair{2, 3}})
            EXPECT_GT(Box(s, after).Left, Box(s, before).Left);
        for (const auto& [parent, child] : {std::pair{0, 2}, std::pair{3, 4}})
            EXPECT_GT(Box(s, child).Top, Box(s, parent).Top);
    }
}

TEST_F(OrgSeriesTest, DeletingABoxDeletesTheBoxesBelowItAndRenumbersTheParents) {
    struct TCase {
        const char* Name;
        std::vector<int> Parents;
        int Deleted;
        std::vector<std::string> Labels;
        std::vector<int> ParentsAfter;
    };
    const TCase cases[] = {
        {"subtree in the middle",
         {-1, 0, 0, 1, 2, 3, -1, 6},
         1,
         {"A", "C", "E", "G", "H"},
         {-1, 0, 1, -1, 3}},
        {"a leaf", {-1, 0, 0}, 1, {"A", "C"}, {-1, 0}},
        {"children before their parent", {2, -1, 1}, 1, {}, {}},
        {"a child before its parent, the parent deleted", {2, -1, 1}, 2, {"B"}, {-1}},
        {"a parent loop", {1, 0, -1, 3}, 0, {"C", "D"}, {-1, 1}},
        {"its own parent", {-1, 1, 0}, 1, {"A", "C"}, {-1, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Chart->FreeSeriesOfClass(&TOrgSeries::StaticClass());
        TOrgSeries* s = Tree(c.Parents);
        // Each item marked by its box's width, to follow it.
        for (int i = 0; i < s->Count(); ++i) s->Items()->Item(i)->Format()->SetWidth(100 + i);
        s->Delete(c.Deleted);
        EXPECT_EQ(LabelsOf(*s), c.Labels);
        EXPECT_EQ(ParentsOf(*s), c.ParentsAfter);
        ASSERT_EQ(s->Items()->Count(), s->Count());
        for (int i = 0; i < s->Count(); ++i)
            EXPECT_EQ(s->Items()->Item(i)->Format()->Width(), 100 + (c.Labels[size_t(i)][0] - 'A'));
    }
    TOrgSeries* s = Tree({-1});
    EXPECT_THROW(s->Delete(1), ChartException);
    EXPECT_EQ(s->Count(), 1);
}

TEST_F(OrgSeriesTest, ItemsFollowThePoints) {
    auto* s = Add<TOrgSeries>();
    s->Format()->SetColor(clYellow);
    EXPECT_EQ(s->Add("top", -1), 0);
    EXPECT_EQ(s->Add("below", 0), 1);
    // A point added the plain way gets an item as well, the empty ones before it filled in.
    s->AddXYPoint(2, 0, "third");
    ASSERT_EQ(s->Items()->Count(), 3);
    EXPECT_EQ(s->Items()->Item(2)->Format()->Text(), "third");
    EXPECT_EQ(s->Items()->Item(1)->Format()->Color(), clYellow);
    EXPECT_EQ(s->Items()->Item(1)->Format()->TextAlignment(), taCenter);
    EXPECT_EQ(s->Items()->Item(1)->Format()->ParentChart(), Chart);
    s->Items()->Item(0)->Format()->SetWidth(11);
    s->Items()->Item(2)->Format()->SetWidth(33);
    s->ExchangePoints(0, 2);
    EXPECT_EQ(s->Items()->Item(0)->Format()->Width(), 33);
    EXPECT_EQ(s->Items()->Item(2)->Format()->Width(), 11);
    auto* other = Add<TOrgSeries>();
    EXPECT_TRUE(s->AcceptsAsSource(other));
    EXPECT_FALSE(s->AcceptsAsSource(Add<TLineSeries>()));
    s->Clear();
    EXPECT_EQ(s->Items()->Count(), 0);
}

class OrgGalleryTest : public ::testing::Test {
protected:
    TSeriesLibraryStartup Library;
};

TEST_F(OrgGalleryTest, FromTheGalleryThroughItsFormAndTheStream) {
    TTeeSeriesType* e = FindGalleryEntry("Org.Chart");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(*e->PageText, "Extended");
    EXPECT_EQ(e->SampleSeriesCount, 1);
    TGalleryRoundTrip trip(*e);
    auto* s = static_cast<TOrgSeries*>(trip.Series);
    ASSERT_EQ(s->Count(), 6);
    EXPECT_EQ(s->Items()->Count(), 6);
    EXPECT_EQ((std::vector<int>{-1, 0, 0, 0, 2, 3}), [&] {
        std::vector<int> p;
        for (int i = 0; i < s->Count(); ++i) p.push_back(s->ParentOf(i));
        return p;
    }());
    EXPECT_TRUE(s->PointLabel(2).ends_with("\rProduct Manager\rUSA")) << s->PointLabel(2);
    trip.Draw();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(s->WasLaidOut(i)) << i;

    const std::string before = ChartSnapshot(*trip.Chart);
    auto* form = dynamic_cast<TOrgSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ChartSnapshot(*trip.Chart), before);  // loading wrote nothing back
    EXPECT_FALSE(form->PageNode->Visible());        // nothing selected yet

    // The tree, depth first: each line the first line of its label, one space a level.
    EXPECT_EQ(form->NodeIndexes(), (std::vector<int>{0, 1, 2, 4, 3, 5}));
    const int levels[] = {0, 1, 1, 2, 1, 2};
    for (int line = 0; line < 6; ++line) {
        const int index = form->NodeIndexes()[size_t(line)];
        const std::string label = s->PointLabel(index);
        EXPECT_EQ(form->LBNodes->Items()->Strings(line),
                  std::string(size_t(levels[line]), ' ') + label.substr(0, label.find('\r')));
    }

    form->CBLineStyle->SetItemIndex(1);
    form->CBLineStyle->OnChange(form->CBLineStyle);
    EXPECT_EQ(s->LineStyle(), lsDiagonal);
    form->SelectNode(2);
    EXPECT_TRUE(form->PageNode->Visible());
    form->WidthEdit.Edit->SetText("90");
    TOrgShape* format = s->Items()->Item(2)->Format();
    EXPECT_EQ(format->Width(), 90);
    EXPECT_FALSE(format->AutoSize());
    EXPECT_FALSE(form->CBAutoSize->Checked());

    // "+" adds a box under the selected one and selects it; "-" deletes it again.
    form->BAdd->Click();
    ASSERT_EQ(s->Count(), 7);
    EXPECT_EQ(s->PointLabel(6), "#6");
    EXPECT_EQ(s->ParentOf(6), 2);
    EXPECT_EQ(form->SelectedNode(), 6);
    form->BAdd->Click();
    EXPECT_EQ(s->ParentOf(7), 6);
    form->SelectNode(6);
    form->BDelete->Click();
    EXPECT_EQ(s->Count(), 6);
    EXPECT_EQ(form->SelectedNode(), 5);

    trip.Draw();
    trip.ExpectStreamsBackEqual();
    EXPECT_NE(ChartSnapshot(*trip.Chart).find("Items"), std::string::npos);
    EXPECT_NE(ChartSnapshot(*trip.Chart).find("Width = 90"), std::string::npos);
}

// The form lists a chain of boxes as deep as a file can make it, each box once, depth first,
// the indent stopping at a width no list shows.
TEST_F(OrgGalleryTest, FormListsADeepTree) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Org.Chart"));
    auto* s = static_cast<TOrgSeries*>(trip.Series);
    s->Clear();
    constexpr int depth = 100000;
    for (int i = 0; i < depth; ++i) s->Add("Box" + std::to_string(i), i - 1);
    auto* form = dynamic_cast<TOrgSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->NodeIndexes().size(), size_t(depth));
    for (int line : {0, 3, depth - 1}) {
        EXPECT_EQ(form->NodeIndexes()[size_t(line)], line);
        EXPECT_EQ(form->LBNodes->Items()->Strings(line),
                  std::string(size_t(std::min(line, 256)), ' ') + "Box" + std::to_string(line));
    }
}

// The form as the user works it: the line style chosen and the spacing stepped with the keys, a
// box picked in the list with the keys, one added and its text typed, its alignment, width and
// visibility changed, another deleted with its boxes, by the mouse; the form opened again shows
// it all and the chart read back draws the same.
TEST_F(OrgGalleryTest, TheFormFollowsKeysAndClicks) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Org.Chart"));
    auto* s = static_cast<TOrgSeries*>(trip.Series);
    TForm* opened = trip.OpenEditor();
    auto* form = dynamic_cast<TOrgSeriesEditor*>(opened);
    ASSERT_NE(form, nullptr);
    auto click = [](TControl* c) {
        TUserInput().Click(c, QPoint(c->Widget()->width() / 2, c->Widget()->height() / 2));
    };
    TFormKeys keys(&trip.Window);

    ASSERT_TRUE(keys.TabTo(form->CBLineStyle));
    TUserInput::Key(form->CBLineStyle, Qt::Key_Down);
    EXPECT_EQ(s->LineStyle(), lsDiagonal);
    ASSERT_TRUE(keys.TabTo(form->SBHoriz));
    TUserInput::Key(form->SBHoriz, Qt::Key_Right);
    EXPECT_EQ(s->Spacing()->Horizontal(), 9);
    ASSERT_TRUE(keys.TabTo(form->SBVert));
    TUserInput::Key(form->SBVert, Qt::Key_Left);
    EXPECT_EQ(s->Spacing()->Vertical(), 15);

    keys.Page(form->TabNodes);
    // The third line: "Product Manager", box 2.
    keys.Click(form->LBNodes);
    TUserInput::Key(form->LBNodes, Qt::Key_Home);
    TUserInput::Key(form->LBNodes, Qt::Key_Down);
    TUserInput::Key(form->LBNodes, Qt::Key_Down);
    ASSERT_EQ(form->SelectedNode(), 2);
    EXPECT_TRUE(form->PageNode->Visible());
    click(form->BAdd);
    ASSERT_EQ(s->Count(), 7);
    EXPECT_EQ(s->ParentOf(6), 2);
    ASSERT_EQ(form->SelectedNode(), 6);
    TUserInput::Type(form->MemoText, "Clerk");
    EXPECT_EQ(s->PointLabel(6), "Clerk");
    TOrgShape* format = s->Items()->Item(6)->Format();
    EXPECT_EQ(format->Text(), "Clerk");
    EXPECT_EQ(form->LBNodes->Items()->Strings(form->LBNodes->ItemIndex()), "  Clerk");
    // The alignments' list opened with a click, the next one chosen with the keys.
    keys.Click(form->CBTextAlign);
    TUserInput::Key(form->CBTextAlign, Qt::Key_Down);
    TUserInput::Enter(form->CBTextAlign);
    EXPECT_EQ(format->TextAlignment(), taRightJustify);
    keys.Page(form->TabSize);
    TUserInput::Type(form->WidthEdit.Edit, "90");
    TUserInput::Tab(form->WidthEdit.Edit);
    EXPECT_EQ(format->Width(), 90);
    EXPECT_FALSE(format->AutoSize());
    keys.Page(form->TabText);
    TUserInput().Click(form->CBVisible, QPoint(6, form->CBVisible->Widget()->height() / 2));
    EXPECT_FALSE(format->Visible());

    // "Human Relations" (box 3, the fifth line) and "Assistant" below it, deleted.
    keys.Click(form->LBNodes);
    TUserInput::Key(form->LBNodes, Qt::Key_Home);
    for (int i = 0; i < 5; ++i) TUserInput::Key(form->LBNodes, Qt::Key_Down);
    ASSERT_EQ(form->SelectedNode(), 3);
    click(form->BDelete);
    ASSERT_EQ(s->Count(), 5);
    EXPECT_EQ(s->PointLabel(4), "Clerk");
    EXPECT_EQ(s->ParentOf(4), 2);

    TObject::Free(opened);
    opened = trip.OpenEditor();
    form = dynamic_cast<TOrgSeriesEditor*>(opened);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBLineStyle->ItemIndex(), int(lsDiagonal));
    EXPECT_EQ(form->SBHoriz->Position(), 9);
    EXPECT_EQ(form->SBVert->Position(), 15);
    EXPECT_EQ(form->LBNodes->Count(), 5);
    form->SelectNode(4);
    ASSERT_EQ(form->MemoText->Lines()->Count(), 1);
    EXPECT_EQ(form->MemoText->Lines()->Strings(0), "Clerk");
    EXPECT_EQ(form->CBTextAlign->ItemIndex(), 2);
    EXPECT_FALSE(form->CBVisible->Checked());
    EXPECT_EQ(form->WidthEdit.Edit->Text(), "90");
    EXPECT_FALSE(form->CBAutoSize->Checked());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    EXPECT_EQ(trip.PixelsDifferingFrom(*trip.ReadBack(owner)), 0);
}

// On an empty chart the first box added is a top-level one, the next goes under it; once the
// last box is deleted "-" is disabled.
TEST_F(OrgGalleryTest, TheFormBuildsATreeFromNothing) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Org.Chart"));
    auto* s = static_cast<TOrgSeries*>(trip.Series);
    s->Clear();
    auto* form = dynamic_cast<TOrgSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    form->PageControl1->SetActivePage(form->TabNodes);
    EXPECT_FALSE(form->BDelete->Enabled());
    auto click = [](TControl* c) {
        TUserInput().Click(c, QPoint(c->Widget()->width() / 2, c->Widget()->height() / 2));
    };
    click(form->BAdd);
    click(form->BAdd);
    ASSERT_EQ(s->Count(), 2);
    EXPECT_EQ(s->ParentOf(0), -1);
    EXPECT_EQ(s->ParentOf(1), 0);
    EXPECT_EQ(s->PointLabel(0), "#0");
    EXPECT_EQ(form->LBNodes->Items()->Strings(1), " #1");
    form->SelectNode(0);
    click(form->BDelete);
    EXPECT_EQ(s->Count(), 0);
    EXPECT_EQ(form->LBNodes->Count(), 0);
    EXPECT_FALSE(form->BDelete->Enabled());
    EXPECT_FALSE(form->PageNode->Visible());
}

}  // namespace

namespace {

// With marks shown, a box that is not laid out (its format hidden, or its parent no box) shows
// no mark either: only the boxes drawn have their texts written. A box drawn with its mark and
// then hidden takes its mark with it: a click where the mark stood finds none.
TEST_F(OrgSeriesTest, BoxesNotLaidOutShowNoMarks) {
    TOrgSeries* s = Tree({-1, 0, 0, 9});
    s->Marks()->SetVisible(true);
    Draw();
    const TRect box = s->Items()->Item(2)->Format()->ShapeBounds();
    const TPoint markOf2{(box.Left + box.Right) / 2, box.Bottom - 3};
    ASSERT_EQ(s->Marks()->MarkAtPoint(markOf2.X, markOf2.Y), 2);

    s->Items()->Item(2)->Format()->SetVisible(false);
    Draw();
    for (const TCanvas3DCall& c : CallsOf("Text"))
        EXPECT_TRUE(c.Text == "A" || c.Text == "B")
            << "'" << c.Text << "' written at " << c.Args[0] << ", " << c.Args[1];
    EXPECT_EQ(s->Marks()->MarkAtPoint(markOf2.X, markOf2.Y), -1);
}

// A box sized to markup holding a picture, its pen hidden, holds the picture's last row on its
// face: the picture fills its line to the foot, which words never ink, and a face filled with no
// pen stops a row short of the box.
TEST(OrgSeriesMarkup, ABoxSizedToAPictureHoldsItsLastRowOnItsFace) {
    RegisterStandardGraphicFormats();
    TBitmap red(12, 8);
    red.SetPixelFormat(pf24bit);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            unsigned char* p = red.ScanLine(y) + x * 3;  // blue, green, red
            p[0] = 0, p[1] = 0, p[2] = 255;
        }
    TMemoryStream bytes;
    red.SaveToStream(bytes);
    const std::string stored(static_cast<const char*>(bytes.Memory()), size_t(bytes.Size()));
    SetMarkupImageHooks([](const std::string&) { return std::make_unique<TBitmap>(); },
                        [&](const std::string&, TMemoryStream& stream) {
                            stream.WriteBuffer(stored.data(), int64_t(stored.size()));
                            return 0;
                        });
    for (const bool pen : {false, true}) {
        SCOPED_TRACE(pen ? "pen shown" : "pen hidden");
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(false);
        chart->SetColor(clWhite);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
        chart->SetAxisVisible(false);
        auto* series = new TOrgSeries(&form);
        chart->AddSeries(series);
        series->Add("<IMG SRC=a.bmp WIDTH=60 HEIGHT=40>", -1);
        TOrgShape& box = *series->Items()->Item(0)->Format();
        box.SetTextFormat(ttfHtml);
        box.SetColor(clYellow);
        box.Pen()->SetVisible(pen);
        box.Pen()->SetColor(clBlue);
        box.Shadow()->SetVisible(false);
        TBitmap target(400, 300);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
        int faceBottom = -1, redBottom = -1, reds = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const unsigned char* p = target.ScanLine(y) + x * 3;
                if (p[0] < 40 && p[1] > 220 && p[2] > 220) faceBottom = y;
                if (p[0] < 40 && p[1] < 40 && p[2] > 220) {
                    ++reds;
                    redBottom = y;
                }
            }
        EXPECT_EQ(reds, 60 * 40);
        EXPECT_LE(redBottom, faceBottom);
    }
    SetMarkupImageHooks(nullptr, nullptr);
}

}  // namespace

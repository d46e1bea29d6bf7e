// The banner's scrolling and blinking on the manual clock, and the link's address, its click
// (opened through a recording opener, the chart's other handling stopped), its hint; both
// streamed and edited.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/annotation/BannerEditor.h"
#include "chart/tools/annotation/BannerTool.h"
#include "chart/tools/annotation/LinkTool.h"
#include "chart/tools/annotation/LinkToolEditor.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

TEST(BannerTool, ScrollsAtOnceRightToLeftAndBlinksOnlyWhenAsked) {
    TToolBench bench;
    auto* banner = bench.AddTool<TBannerTool>();
    banner->SetText("Banner text");
    bench.Render();
    const int width = banner->Width();
    ASSERT_GT(width, 0);
    EXPECT_TRUE(banner->Scroll());
    EXPECT_FALSE(banner->Blink());
    bench.Clock.Advance(49);
    EXPECT_EQ(banner->ScrollOffset(), 0);
    bench.Clock.Advance(1);
    EXPECT_EQ(banner->ScrollOffset(), -5);
    bench.Clock.Advance(100);
    EXPECT_EQ(banner->ScrollOffset(), -15);
    EXPECT_EQ(banner->TextHorizOffset(), -15 + width);
    // Past twice the width it starts again.
    bench.Clock.Advance(50 * (2 * width / 5));
    EXPECT_GE(banner->ScrollOffset(), -2 * width);
    EXPECT_LE(banner->ScrollOffset(), 0);
    // A new direction starts from home.
    banner->SetScrollDirection(sdLeftRight);
    EXPECT_EQ(banner->ScrollOffset(), 0);
    bench.Clock.Advance(50);
    EXPECT_EQ(banner->ScrollOffset(), 5);
    EXPECT_EQ(banner->TextHorizOffset(), 5 - width);
    banner->SetScroll(false);
    EXPECT_EQ(banner->TextHorizOffset(), 0);
    EXPECT_TRUE(banner->Shown());
}

// A width near INT_MAX (from a file): twice it overflowed, the limit came out negative and the
// text went home at every step.
TEST(BannerTool, AHugeWidthStillScrolls) {
    TToolBench bench;
    auto* banner = bench.AddTool<TBannerTool>();
    banner->SetText("Banner text");
    for (TScrollDirection direction : {sdRightLeft, sdLeftRight}) {
        banner->SetScrollDirection(direction);
        banner->SetWidth(INT_MAX);
        bench.Clock.Advance(100);
        EXPECT_EQ(banner->ScrollOffset(), direction == sdLeftRight ? 10 : -10);
    }
}

TEST(BannerTool, BlinksOnAndOffForItsOwnDelays) {
    TToolBench bench;
    auto* banner = bench.AddTool<TBannerTool>();
    banner->SetText("Blink");
    banner->SetScroll(false);
    banner->SetBlinkDelayOn(1000);
    banner->SetBlinkDelayOff(250);
    bench.Render();
    const std::vector<uint8_t> shown = bench.FrontPixels();
    banner->SetBlink(true);
    const struct {
        int Advance;
        bool Shown;
    } steps[] = {{999, true}, {1, false}, {249, false}, {1, true}, {999, true}, {1, false}};
    for (const auto& s : steps) {
        bench.Clock.Advance(s.Advance);
        EXPECT_EQ(banner->Shown(), s.Shown) << "at " << bench.Clock.Now();
    }
    bench.Render();
    EXPECT_NE(bench.FrontPixels(), shown);
    bench.Clock.Advance(250);
    bench.Render();
    EXPECT_EQ(bench.FrontPixels(), shown);
}

// A blinking banner read from a file whose hidden or shown time is 0 keeps blinking (it went at
// the first blink and never came back).
TEST(BannerTool, AZeroBlinkDelayFromAFileStillBlinks) {
    for (const char* delay : {"BlinkDelayOff", "BlinkDelayOn"}) {
        SCOPED_TRACE(delay);
        TToolBench bench;
        auto* written = bench.AddTool<TBannerTool>();
        written->SetText("Blink");
        written->SetScroll(false);
        written->SetBlinkDelayOn(1000);
        written->SetBlinkDelayOff(1000);
        written->SetBlink(true);
        std::string text = BenchChartText(bench);
        const std::string stored = std::string(delay) + " = ";
        const size_t at = text.find(stored + "1000");
        // Both delays are at their default and not written: the zero goes in beside Blink.
        if (at == std::string::npos) {
            const size_t blink = text.find("Blink = True");
            ASSERT_NE(blink, std::string::npos) << text;
            text.insert(blink, stored + "0\n");
        } else {
            text.replace(at, stored.size() + 4, stored + "0");
        }
        TMemoryStream stream;
        stream.WriteBuffer(text.data(), int64_t(text.size()));
        stream.SetPosition(0);
        ReadChartStream(bench.Chart(), stream);
        ASSERT_EQ(bench.Chart().Tools().Count(), 1);
        auto* read = dynamic_cast<TBannerTool*>(bench.Chart().Tools()[0]);
        ASSERT_NE(read, nullptr);
        bench.Render();
        const std::vector<uint8_t> first = bench.FrontPixels();
        // Within five seconds the picture changes and comes back, as a blinking text does. A
        // phase of no time lasts a millisecond: the clock goes by those, the chart is drawn at
        // each change of phase.
        bool changed = false, back = false;
        bool shown = read->Shown();
        for (int ms = 0; ms < 5000 && !back; ++ms) {
            bench.Clock.Advance(1);
            if (read->Shown() == shown) continue;
            shown = read->Shown();
            bench.Render();
            const bool same = bench.FrontPixels() == first;
            if (!same) changed = true;
            if (changed && same) back = true;
        }
        EXPECT_TRUE(changed);
        EXPECT_TRUE(back);
    }
}

TEST(BannerTool, BlinkSwitchedOffWhileHiddenShowsTheTextAgain) {
    TToolBench bench;
    auto* banner = bench.AddTool<TBannerTool>();
    banner->SetText("Blink");
    banner->SetScroll(false);
    banner->SetBlinkDelayOff(250);
    bench.Render();
    const std::vector<uint8_t> shown = bench.FrontPixels();
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TBannerEditor>(bench, *banner, owner);
    const auto click = [](TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); };
    click(editor->CBBlink);
    ASSERT_TRUE(banner->Blink());
    bench.Clock.Advance(1000);
    ASSERT_FALSE(banner->Shown());
    click(editor->CBBlink);
    EXPECT_FALSE(banner->Blink());
    EXPECT_TRUE(banner->Shown());
    bench.Render();
    EXPECT_EQ(bench.FrontPixels(), shown);
    bench.Clock.Advance(5000);
    EXPECT_TRUE(banner->Shown());
    // On again: shown for the whole delay first.
    click(editor->CBBlink);
    bench.Clock.Advance(999);
    EXPECT_TRUE(banner->Shown());
    bench.Clock.Advance(1);
    EXPECT_FALSE(banner->Shown());
}

// A blinking banner whose shown time is not the default 1000 ms: set before the blinking is
// switched on, copied (Clone on the Tools page), or read from a file, the text stays shown for
// its own delay the first time too, then blinks at its own delays.
TEST(BannerTool, ABlinkingBannerShowsForItsOwnDelayFromTheStart) {
    TToolBench bench;
    auto* banner = bench.AddTool<TBannerTool>();
    banner->SetText("Blink");
    banner->SetScroll(false);
    banner->SetBlinkDelayOn(300);
    banner->SetBlinkDelayOff(250);
    banner->SetBlink(true);
    auto* copy = bench.AddTool<TBannerTool>();
    copy->Assign(banner);
    TComponent owner(nullptr);
    auto* read = dynamic_cast<TBannerTool*>(ReadBackTool(bench, *banner, true, owner));
    ASSERT_NE(read, nullptr);
    const struct {
        const char* Name;
        TBannerTool* Banner;
    } banners[] = {{"set", banner}, {"copied", copy}, {"read back", read}};
    const struct {
        int Advance;
        bool Shown;
    } steps[] = {{299, true}, {1, false}, {249, false}, {1, true}};
    for (const auto& s : steps) {
        bench.Clock.Advance(s.Advance);
        for (const auto& b : banners)
            EXPECT_EQ(b.Banner->Shown(), s.Shown) << b.Name << " at " << bench.Clock.Now();
    }
}

// A banner caught in its hidden phase takes the settings of one that does not blink (Assign, as
// a copy is made): the text shows, as the other's does, and stays.
TEST(BannerTool, ABannerHiddenWhenItTakesASteadyOnesSettingsShowsItsText) {
    TToolBench bench;
    auto* banner = bench.AddTool<TBannerTool>();
    banner->SetText("Blink");
    banner->SetScroll(false);
    bench.Render();
    const std::vector<uint8_t> shown = bench.FrontPixels();
    banner->SetBlinkDelayOn(300);
    banner->SetBlinkDelayOff(250);
    banner->SetBlink(true);
    bench.Clock.Advance(300);
    ASSERT_FALSE(banner->Shown());
    TBannerTool steady(nullptr);
    steady.SetText("Blink");
    steady.SetScroll(false);
    banner->Assign(&steady);
    EXPECT_FALSE(banner->Blink());
    bench.Clock.Advance(1000);
    bench.Render();
    EXPECT_TRUE(banner->Shown());
    EXPECT_TRUE(bench.FrontPixels() == shown) << "the text is not drawn";
}

TEST(BannerTool, StreamedAndEdited) {
    TToolBench bench;
    auto* banner = bench.AddTool<TBannerTool>();
    banner->SetText("News");
    banner->SetBlink(true);
    banner->SetBlinkDelayOn(700);
    banner->SetBlinkDelayOff(300);
    banner->SetScroll(false);
    banner->SetScrollDelay(80);
    banner->SetScrollDirection(sdLeftRight);
    ExpectToolRoundTrips(bench, *banner);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TBannerEditor>(bench, *banner, owner);
    EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabBanner);
    EXPECT_EQ(editor->TabBanner->PageIndex(), 0);
    EXPECT_TRUE(editor->CBBlink->Checked());
    EXPECT_EQ(editor->Edit3->Text(), "700");
    editor->CBScroll->SetChecked(true);
    EXPECT_TRUE(banner->Scroll());
    editor->Edit2->SetText("120");
    EXPECT_EQ(banner->ScrollDelay(), 120);
}

// Notes the addresses instead of opening them.
class TRecordingOpener : public IDocumentOpener {
public:
    TRecordingOpener() : FFormer(SetDocumentOpener(this)) {}
    ~TRecordingOpener() override { SetDocumentOpener(FFormer); }
    bool Open(const std::string& address) override {
        Opened.push_back(address);
        return true;
    }
    std::vector<std::string> Opened;

private:
    IDocumentOpener* FFormer;
};

TEST(LinkTool, AddressTextAndTarget) {
    TToolBench bench;
    auto* link = bench.AddTool<TLinkTool>();
    link->SetURL("https://example.org/a");
    EXPECT_EQ(link->Text(), "https://example.org/a");
    link->SetText("Example");
    link->SetURL("https://example.org/b");
    EXPECT_EQ(link->Text(), "Example");
    const struct {
        const char* URL;
        const char* Text;
        const char* Target;
    } cases[] = {
        {"  https://a.example  ", "Anything", "https://a.example"},
        {"", "  www.Example.org ", "www.Example.org"},
        {"", "HTTP://Q.example", "HTTP://Q.example"},
        {"", "http://q.example", "http://q.example"},
        {"", "Example", ""},
    };
    for (const auto& c : cases) {
        auto* l = bench.AddTool<TLinkTool>();
        l->SetText(c.Text);
        l->SetURL(c.URL);
        EXPECT_EQ(l->Target(), c.Target) << c.Text;
    }
}

TEST(LinkTool, AClickOpensTheAddressAndStopsTheChartsOwnHandling) {
    TToolBench bench;
    TRecordingOpener opener;
    auto* link = bench.AddTool<TLinkTool>();
    link->SetText(" www.example.org ");
    link->SetHint("Go there");
    bench.Render();
    const TRect box = link->ShapeBounds();
    const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
    // The hint while over it, the chart's own back outside.
    bench.Chart().SetHint("chart hint");
    bench.Move(x, y);
    EXPECT_EQ(bench.Chart().Hint(), "Go there");
    ASSERT_FALSE(bench.Hints.Shown.empty());
    EXPECT_EQ(bench.Hints.Shown.back().HintStr, "Go there");
    bench.Move(300, 250);
    EXPECT_EQ(bench.Chart().Hint(), "chart hint");
    bench.Press(x, y);
    bench.Release(x, y);
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{"http://www.example.org"}));
    // An ordinary word opens nothing, and the click is still the link's.
    link->SetText("Example");
    bench.Render();
    const TRect word = link->ShapeBounds();
    bench.Drag(word.Left + 2, word.Top + 2, 250, 200);
    EXPECT_EQ(opener.Opened.size(), 1u);
    EXPECT_EQ(bench.Bottom().Minimum(), 0);
}

// A link without an address whose text is a secure web address opens it when clicked, as one
// whose text is a plain web address does, and as the program takes such a text for an address
// wherever it reads one.
TEST(LinkTool, AClickOnASecureAddressTextOpensIt) {
    const struct {
        const char* Text;
        const char* Opened;
    } cases[] = {{"https://example.org/page", "https://example.org/page"},
                 {"  HTTPS://Example.org  ", "HTTPS://Example.org"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TToolBench bench;
        TRecordingOpener opener;
        auto* link = bench.AddTool<TLinkTool>();
        link->SetText(c.Text);
        bench.Render();
        const TRect box = link->ShapeBounds();
        const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
        bench.Press(x, y);
        bench.Release(x, y);
        EXPECT_EQ(opener.Opened, (std::vector<std::string>{c.Opened}));
    }
}

// A link in a chart inside another (a sub-chart) is drawn at its place in that chart, which is
// drawn at its bounds in the outer one; a click on the link there opens it. The link was sought
// at its box as a place in the outer chart's pixels, so the click opened nothing and started the
// inner chart's zoom instead.
TEST(LinkTool, AClickOnALinkInAnInnerChartOpensItWhereItIsDrawn) {
    TToolBench bench;
    TRecordingOpener opener;
    auto* sub = bench.AddTool<TSubChartTool>();
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(100, 80, 200, 150);
    auto* link = new TLinkTool(&bench.Form());
    link->SetParentChart(inner);
    link->SetText("www.example.org");
    link->Shape()->SetCustomPosition(true);
    link->Shape()->SetLeft(20);
    link->Shape()->SetTop(30);
    bench.Render();
    const TRect box = link->ShapeBounds();
    const TRect drawn{box.Left + 100, box.Top + 80, box.Right + 100, box.Bottom + 80};
    int linkPixels = 0;
    for (int y = drawn.Top; y <= drawn.Bottom; ++y)
        for (int x = drawn.Left; x <= drawn.Right; ++x)
            linkPixels += bench.FrontPixel(x, y) == TColor(0x800000);
    ASSERT_GT(linkPixels, 0) << "the link is not drawn there";
    const int x = (drawn.Left + drawn.Right) / 2, y = (drawn.Top + drawn.Bottom) / 2;
    bench.Press(x, y);
    bench.Release(x, y);
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{"http://www.example.org"}));
}

// The chart's hint is its own, saved with it: leaving the chart straight from the link, or the
// link freed while its hint shows, gives it back; the link's hint once stayed and was saved.
TEST(LinkTool, TheChartsHintComesBackWhenTheMouseLeavesOrTheLinkGoes) {
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "link freed" : "mouse left the chart");
        TToolBench bench;
        auto* link = bench.AddTool<TLinkTool>();
        link->SetText("Example");
        link->SetHint("Go there");
        bench.Render();
        const TRect box = link->ShapeBounds();
        bench.Chart().SetHint("chart hint");
        bench.Move((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
        ASSERT_EQ(bench.Chart().Hint(), "Go there");
        if (freed)
            TObject::Free(link);
        else
            bench.Leave();
        EXPECT_EQ(bench.Chart().Hint(), "chart hint");
        TComponent owner(nullptr);
        TChart* saved = ReadBackChart(bench, false, owner);
        EXPECT_EQ(saved->Hint(), "chart hint");
    }
}

// Typing an address into the editor's "&URL:" box: the link's text, empty before, follows the
// whole address, not its first letter, and the "&Text:" box shows it; a text of the user's own
// stays.
TEST(LinkTool, TheTextFollowsTheAddressTypedIntoTheEditor) {
    TToolBench bench;
    auto* link = bench.AddTool<TLinkTool>();
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TLinkToolEditor>(bench, *link, owner);
    bench.Clock.Advance(1);  // the Link page comes to the front
    const auto type = [&](const QString& text) {
        editor->EURL->SetFocus();
        for (const QChar ch : text)
            TUserInput::Key(editor->EURL, ch.toUpper().unicode(), QString(ch));
    };
    type("http://a.example");
    EXPECT_EQ(link->URL(), "http://a.example");
    EXPECT_EQ(link->Text(), "http://a.example");
    EXPECT_EQ(editor->EText->Text(), "http://a.example");
    TUserInput::Key(editor->EURL, Qt::Key_Backspace);
    EXPECT_EQ(link->Text(), "http://a.exampl");
    // A text of the user's own is kept.
    editor->EText->SetText("Example");
    type("e");
    EXPECT_EQ(link->URL(), "http://a.example");
    EXPECT_EQ(link->Text(), "Example");
    EXPECT_EQ(editor->EText->Text(), "Example");
}

TEST(LinkTool, LooksLikeALinkStreamedAndEdited) {
    TToolBench bench;
    auto* link = bench.AddTool<TLinkTool>();
    EXPECT_EQ(link->Cursor(), -21);
    EXPECT_TRUE(link->Shape()->Transparent());
    EXPECT_EQ(link->Shape()->Font()->Color(), TColor(0x800000));
    link->SetURL("https://example.org");
    link->SetHint("A hint");
    ExpectToolRoundTrips(bench, *link);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TLinkToolEditor>(bench, *link, owner);
    EXPECT_EQ(editor->EURL->Text(), "https://example.org");
    EXPECT_EQ(editor->EHint->Text(), "A hint");
    bench.Clock.Advance(1);
    EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabLink);
    editor->EHint->SetText("Another");
    EXPECT_EQ(link->Hint(), "Another");
    editor->EText->SetText("Text");
    EXPECT_EQ(link->Text(), "Text");
}

}  // namespace

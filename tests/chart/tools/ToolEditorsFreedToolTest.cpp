// An editor of a tool may outlive the tool. Once the tool is freed, every pen, brush, gradient and
// colour button of the editor, wherever it sits (on a tab page, a panel, a group), lets go of the
// tool's part and is disabled, and a click or a paint of it touches nothing; the other controls
// write nowhere. Run under valgrind's memcheck too, where a read of the freed tool is an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/MarginsEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/AnnotationToolEditor.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/PageNumToolEditor.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorBandToolEditor.h"
#include "chart/tools/data/DataTableEditor.h"
#include "chart/tools/data/DataTableTool.h"
#include "chart/tools/fill/SeriesRegionEditor.h"
#include "chart/tools/fill/SeriesRegionTool.h"
#include "chart/tools/financial/FibonacciEditor.h"
#include "chart/tools/financial/FibonacciTool.h"
#include "chart/tools/legend/ExtraLegendEditor.h"
#include "chart/tools/legend/ExtraLegendTool.h"
#include "chart/tools/legend/LegendPaletteEditor.h"
#include "chart/tools/legend/LegendPaletteTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/CursorToolEditor.h"
#include "chart/tools/overlay/LightTool.h"
#include "chart/tools/overlay/LightToolEditor.h"
#include "chart/tools/view/Text3DEditor.h"
#include "chart/tools/view/Text3DTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragOperation.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// The buttons of the tree of components owner owns.
void CollectButtons(TComponent& owner, std::vector<TTeeButton*>& buttons) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* button = dynamic_cast<TTeeButton*>(owner.Components(i)))
            buttons.push_back(button);
        CollectButtons(*owner.Components(i), buttons);
    }
}

// Every page of the editor's page controls brought to the front in turn, so that each is
// painted and each page made on demand exists.
void ShowEveryPage(TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* pages = dynamic_cast<TPageControl*>(owner.Components(i)))
            for (int p = 0; p < pages->PageCount(); ++p) {
                pages->SetActivePage(pages->Pages(p));
                if (pages->OnChange) pages->OnChange(pages);
                pages->Repaint();
            }
        ShowEveryPage(*owner.Components(i));
    }
}

// The control brought into view as the user does before clicking it: the tab of each page that
// holds it clicked, the outer first, and the wheel turned over a scroll box until it shows whole.
void BringIntoView(TControl* c) {
    std::vector<TWinControl*> holders;
    for (TWinControl* p = c->Parent(); p; p = p->Parent()) holders.insert(holders.begin(), p);
    for (TWinControl* holder : holders) {
        if (auto* sheet = dynamic_cast<TTabSheet*>(holder)) {
            if (sheet->PageControl() && sheet->PageControl()->ActivePage() != sheet)
                TUserInput::ClickTab(sheet);
        } else if (auto* box = dynamic_cast<TScrollBox*>(holder)) {
            const TRect view = box->ClientRect();
            for (int turn = 0; turn < 40; ++turn) {
                const TPoint top = box->ScreenToClient(c->ClientToScreen(TPoint{0, 0}));
                if (top.Y >= view.Top && top.Y + c->Height() <= view.Bottom) break;
                TUserInput().Wheel(box, QPoint(view.Width() / 2, view.Height() / 2),
                                   top.Y < view.Top ? 120 : -120);
            }
        }
    }
}

// True when the button shows where TToolsPageDriver::Click presses it.
bool ShowsWhereClicked(TControl* c) {
    QWidget* w = c->Widget();
    if (!w->isVisible()) return false;
    QWidget* top = w->window();
    QWidget* under = top->childAt(w->mapTo(top, QPoint(6, c->Height() / 2)));
    return under && (under == w || w->isAncestorOf(under));
}

struct TFreedToolCase {
    const char* Name;
    // The tool, in the bench's chart, and its editor shown on it, owned by owner.
    std::function<TComponent*(TToolBench&, TComponent* tool, TComponent& owner)> Editor;
    std::function<TComponent*(TToolBench&)> Tool;
    // What the user does with the editor's own controls once the tool is gone.
    std::function<void(TComponent* editor)> Afterwards;
};

template <class TTool>
std::function<TComponent*(TToolBench&)> Made(std::function<void(TTool&, TToolBench&)> setUp = {}) {
    return [setUp](TToolBench& bench) {
        TTool* tool = bench.AddTool<TTool>();
        if (setUp) setUp(*tool, bench);
        return tool;
    };
}

template <class TEditor>
TComponent* Shown(TToolBench& bench, TComponent* tool, TComponent& owner) {
    return ShowToolEditor<TEditor>(bench, *tool, owner);
}

template <class TTool>
void OnTheSeries(TTool& tool, TToolBench& bench) {
    tool.SetSeries(bench.AddSeries({{10, 10}, {50, 60}, {90, 30}}));
}

TEST(ToolEditorFreedTest, EveryButtonLetsGoOfAFreedToolsParts) {
    const TFreedToolCase cases[] = {
        {"light", Shown<TLightToolEditor>, Made<TLightTool>(),
         [](TComponent* e) {
             auto* editor = static_cast<TLightToolEditor*>(e);
             TUserInput::Key(editor->TBFactor, Qt::Key_Right);
             editor->TBFactor->SetPosition(70);
         }},
        {"page number", Shown<TPageNumToolEdit>, Made<TPageNumTool>(),
         [](TComponent* e) { TUserInput::Type(static_cast<TPageNumToolEdit*>(e)->EWidth, "25"); }},
        {"legend palette",
         Shown<TLegendPaletteEditor>,
         Made<TLegendPaletteTool>(OnTheSeries<TLegendPaletteTool>),
         {}},
        {"series region",
         Shown<TSeriesRegionEditor>,
         Made<TSeriesRegionTool>(OnTheSeries<TSeriesRegionTool>),
         {}},
        {"cursor", Shown<TCursorToolEditor>, Made<TCursorTool>(OnTheSeries<TCursorTool>), {}},
        {"colour band",
         Shown<TColorBandToolEditor>,
         Made<TColorBandTool>([](TColorBandTool& t, TToolBench& b) { t.SetAxis(&b.Left()); }),
         {}},
        {"data table", Shown<TDataTableEditor>, Made<TDataTableTool>(), {}},
        {"extra legend",
         Shown<TExtraLegendEditor>,
         Made<TExtraLegendTool>(OnTheSeries<TExtraLegendTool>),
         {}},
        {"fibonacci",
         Shown<TFibonacciEditor>,
         Made<TFibonacciTool>(OnTheSeries<TFibonacciTool>),
         {}},
        // Its Margins tab, an editor form of its own, is disabled with the rest: a click on an
        // arrow there steps no margin of the freed box.
        {"annotation", Shown<TAnnotationToolEdit>, Made<TAnnotationTool>(),
         [](TComponent* e) {
             TMarginsEditor* margins = static_cast<TAnnotationToolEdit*>(e)->MarginsEditor;
             const std::string shown = margins->ELeft->Text();
             TUserInput().Click(margins->UDLeft, QPoint(margins->UDLeft->Width() / 2, 3));
             EXPECT_EQ(margins->ELeft->Text(), shown);
             EXPECT_FALSE(margins->ELeft->Enabled());
         }},
    };
    // The editor disables its controls, its page controls with them, once the tool is gone: the
    // user clicks only the buttons that show then. The first round clicks those; each further
    // round, on a new tool and editor, shows the next button not clicked yet (its pages brought
    // up, scrolled to) before the tool is freed. The editor is built alike each time, so a button
    // is known by its place among the buttons.
    for (const TFreedToolCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<bool> clicked;        // by place among the buttons left once the tool is gone
        std::vector<size_t> placeBefore;  // the place of each of those while the tool lived
        for (int round = 0;; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            TToolBench bench;
            TComponent owner(nullptr);
            TComponent* tool = c.Tool(bench);
            TComponent* editor = c.Editor(bench, tool, owner);
            std::vector<TTeeButton*> before;
            if (round == 0) ShowEveryPage(*editor);
            CollectButtons(*editor, before);
            if (round == 0) {
                int linked = 0;
                for (TTeeButton* button : before) linked += button->LinkedObject() != nullptr;
                if (!before.empty()) {
                    EXPECT_GT(linked, 0);
                }
            }
            const size_t next =
                size_t(std::find(clicked.begin(), clicked.end(), false) - clicked.begin());
            if (round > 0) {
                ASSERT_LT(next, placeBefore.size());
                ASSERT_LT(placeBefore[next], before.size());
                BringIntoView(before[placeBefore[next]]);
            }

            TObject::Free(tool);
            std::vector<TTeeButton*> buttons;
            CollectButtons(*editor, buttons);
            if (round == 0) {
                clicked.assign(buttons.size(), false);
                for (TTeeButton* button : buttons)
                    placeBefore.push_back(
                        size_t(std::find(before.begin(), before.end(), button) - before.begin()));
            }
            ASSERT_EQ(buttons.size(), clicked.size());
            for (size_t i = 0; i < buttons.size(); ++i) {
                TTeeButton* button = buttons[i];
                if (round == 0) {
                    EXPECT_EQ(button->LinkedObject(), nullptr) << button->Caption();
                    EXPECT_FALSE(button->Enabled()) << button->Caption();
                }
                if (!clicked[i] && ((round > 0 && i == next) || ShowsWhereClicked(button))) {
                    TToolsPageDriver::Click(button);  // no dialog on a freed part
                    clicked[i] = true;
                }
                button->Repaint();
            }
            if (round == 0) {
                ShowEveryPage(*editor);
                if (c.Afterwards) c.Afterwards(editor);
            }
            bench.Render();
            if (std::find(clicked.begin(), clicked.end(), false) == clicked.end()) break;
        }
    }
}

// Every font editor a tool's editor embeds (the 3-D text's font, the data table's text and
// legend fonts), its page shown and "Edit..." clicked: the tool is freed while the platform's
// font dialog shows, and what the dialog then writes reaches nothing (under memcheck: no freed
// font is written).
TEST(ToolEditorFreedTest, AFontDialogOutlivingItsToolWritesNothing) {
    TRecordingDialogService dialogs;
    const struct {
        const char* Name;
        std::function<TComponent*(TToolBench&)> Tool;
        std::function<TComponent*(TToolBench&, TComponent*, TComponent&)> Editor;
    } cases[] = {
        {"3-D text", Made<TText3DTool>(), Shown<TText3DEditor>},
        {"data table", Made<TDataTableTool>(), Shown<TDataTableEditor>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (size_t which = 0;; ++which) {
            TToolBench bench;
            TComponent owner(nullptr);
            TComponent* tool = c.Tool(bench);
            auto* editor = static_cast<TForm*>(c.Editor(bench, tool, owner));
            std::vector<TTeeFontEditor*> fonts;
            for (QWidget* w : editor->Widget()->findChildren<QWidget*>())
                if (auto* e = dynamic_cast<TTeeFontEditor*>(ControlOfToolkitWidget(w)))
                    fonts.push_back(e);
            if (which == 0) {
                ASSERT_FALSE(fonts.empty());
            }
            if (which >= fonts.size()) break;
            TTeeFontEditor* font = fonts[which];
            BringIntoView(font->Button3);
            ASSERT_TRUE(font->Button3->Widget()->isVisible());
            dialogs.FontAnswers.push_back([&tool](TFont& f) {
                TObject::Free(std::exchange(tool, nullptr));
                f.SetSize(31);  // the dialog writes what was chosen once it has closed
                return true;
            });
            TUserInput().Click(font->Button3, QPoint(6, font->Button3->Height() / 2));
            EXPECT_TRUE(dialogs.FontAnswers.empty());
            EXPECT_EQ(tool, nullptr);
            bench.Render();
        }
    }
}

}  // namespace

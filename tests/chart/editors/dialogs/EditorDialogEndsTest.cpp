// The editor dialogs that write each change at once, so that the chart shows it while the user
// works: only OK keeps what was changed. Cancel, Esc and the window's close button each give back
// the chart the dialog was opened on, as saved and as drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentBytes.h"

namespace {

// How the user ends a dialog; OK is the one way that keeps the changes.
enum class TEnd { Ok, Cancel, Esc, CloseButton };

// The user's part in one dialog: the changes made through its controls, and its two buttons.
struct TDialogUse {
    std::function<void()> Change;
    TButton* Ok;
    TButton* Cancel;
};

struct EditorDialogEnds : ChartPageFixture<> {
    EditorDialogEnds() {
        AddParabola("Series1");
        chart->Title()->Text()->Add("Title");
        // A wall the brush's pattern shows on.
        chart->BackWall()->SetTransparent(false);
        chart->BackWall()->SetColor(clYellow);
        window.Show();
    }

    // Opens, through open, the dialog of class TDialog from the window; inside it, use tells the
    // changes and the buttons, and the dialog is ended as end says. The picture drawn while the
    // dialog showed, for the check that the changes were there to see.
    template <class TDialog>
    QImage EndDialog(const std::function<void()>& open,
                     const std::function<TDialogUse(TDialog&)>& use, TEnd end) {
        QImage during;
        TModalRunner<TDialog> runner(&window, [&](TDialog& d) {
            ASSERT_TRUE(TUserInput::Activate(&d));
            const TDialogUse u = use(d);
            u.Change();
            during = ShownChartPicture(*chart);
            switch (end) {
                case TEnd::Ok:
                    TUserInput().Click(u.Ok);
                    break;
                case TEnd::Cancel:
                    TUserInput().Click(u.Cancel);
                    break;
                case TEnd::Esc:
                    TUserInput::Escape(&d);
                    break;
                case TEnd::CloseButton:
                    d.Widget()->close();
                    break;
            }
        });
        open();
        EXPECT_TRUE(runner.Ran());
        return during;
    }

    template <class TButtonClass, class TPart>
    void ClickButtonOn(TPart* part) {
        auto* button = new TButtonClass(&window);
        button->SetParent(&window);
        button->SetBounds(320, 0, 100, 25);
        button->LinkToProperty(part, "");
        button->Click();
        TObject::Free(button);
    }
};

struct TDialogCase {
    const char* Name;
    std::function<QImage(EditorDialogEnds&, TEnd)> Run;
};

const TDialogCase Dialogs[] = {
    {"the pen dialog on the back wall's pen",
     [](EditorDialogEnds& t, TEnd end) {
         return t.EndDialog<TPenDialog>(
             [&] { t.ClickButtonOn<TButtonPen>(t.chart->BackWall()->Pen()); },
             [](TPenDialog& d) {
                 return TDialogUse{[&d] { TUserInput::TypeAndTab(d.SEWidth, "6"); }, d.BOk,
                                   d.BCancel};
             },
             end);
     }},
    {"the brush dialog on the back wall's brush",
     [](EditorDialogEnds& t, TEnd end) {
         return t.EndDialog<TBrushDialog>(
             [&] { t.ClickButtonOn<TButtonBrush>(t.chart->BackWall()->Brush()); },
             [](TBrushDialog& d) {
                 return TDialogUse{[&d] {
                                       // "Diagonal Cross", then a see-through back.
                                       TUserInput().Click(d.LStyle, QPoint(20, 7 * 16 + 8));
                                       TUserInput().Click(d.CBTransp, QPoint(6, 8));
                                   },
                                   d.Button2, d.Button3};
             },
             end);
     }},
    {"the gradient editor on the back wall's gradient",
     [](EditorDialogEnds& t, TEnd end) {
         return t.EndDialog<TTeeGradientEditor>(
             [&] { t.ClickButtonOn<TButtonGradient>(t.chart->BackWall()->Gradient()); },
             [](TTeeGradientEditor& e) {
                 return TDialogUse{[&e] {
                                       TUserInput().Click(e.CBVisible, QPoint(6, 8));
                                       TUserInput().Click(e.BSwap);
                                   },
                                   e.BOk, e.BCancel};
             },
             end);
     }},
    {"the font dialog on the title's font",
     [](EditorDialogEnds& t, TEnd end) {
         return t.EndDialog<TTeeFontEditor>(
             [&] { ShowFontEditor(&t.window, t.chart->Title()->Font()); },
             [](TTeeFontEditor& e) {
                 return TDialogUse{[&e] {
                                       TUserInput().Click(e.CBBold, QPoint(6, 8));
                                       TUserInput::TypeAndTab(e.ESize, "24");
                                   },
                                   e.Button1, e.Button2};
             },
             end);
     }},
};

TEST_F(EditorDialogEnds, OnlyOkKeepsWhatTheChartShowedWhileTheDialogWasOpen) {
    const struct {
        const char* Name;
        TEnd End;
    } ends[] = {{"Cancel", TEnd::Cancel},
                {"Esc", TEnd::Esc},
                {"the window's close button", TEnd::CloseButton},
                {"OK", TEnd::Ok}};
    for (const TDialogCase& dialog : Dialogs)
        for (const auto& end : ends) {
            SCOPED_TRACE(std::string(dialog.Name) + ", ended by " + end.Name);
            const std::string bytesBefore = Bytes(chart);
            const QImage before = ShownChartPicture(*chart);
            const QImage during = dialog.Run(*this, end.End);
            ASSERT_NE(during, before) << "the changes do not show";
            if (end.End == TEnd::Ok) {
                // Last of each dialog's ends: the next dialog edits another part of the chart.
                EXPECT_NE(Bytes(chart), bytesBefore);
                EXPECT_EQ(ShownChartPicture(*chart), during);
            } else {
                EXPECT_EQ(Bytes(chart), bytesBefore);
                EXPECT_EQ(ShownChartPicture(*chart), before);
            }
        }
}

}  // namespace

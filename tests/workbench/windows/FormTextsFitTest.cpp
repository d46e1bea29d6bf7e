// Every caption, label, button, check box, radio item, group title and grid title of the
// workbench's forms and of the chart editor's pages, measured in the default font against the
// room its control gives it: nothing is cut off. Titles of the windows themselves are drawn by
// the window manager in its own font; they are measured with the form's font against the form's
// width less room for the icon and three title buttons.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <functional>

#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/EditorHostedPages.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ExportDialog.h"
#include "chart/export/PrintPreviewDialog.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/PageControl.h"
#include "tests/support/ScratchSettings.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/windows/AboutBox.h"
#include "workbench/windows/ComputeDialog.h"
#include "workbench/windows/RegularVCDialogs.h"
#include "workbench/windows/RegularWavelengthsDialog.h"
#include "workbench/windows/ReportWindow.h"
#include "workbench/windows/ResultsWindow.h"
#include "workbench/windows/SurfaceRangeDialogs.h"
#include "workbench/windows/TargetingWindow.h"

namespace {

// Room a title bar keeps for the window icon and its buttons.
constexpr int TitleBarButtons = 110;

// Removes mnemonic ampersands as the control would draw the text. A doubled "&&" is parked as
// \x01, every single '&' is removed, and then the placeholder becomes one '&'. For example, "Save
// && &Quit" becomes "Save & Quit".
QString Shown(QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text;
}

// Gives the width of the widest line of the shown text in the widget's own font, so a multi-line
// "OK\nCancel" is measured by "Cancel" alone.
int Advance(const QWidget* w, const QString& text) {
    int widest = 0;
    for (const QString& line : Shown(text).split('\n'))
        widest = std::max(widest, QFontMetrics(w->font()).horizontalAdvance(line));
    return widest;
}

// The texts of one window that need more room than they have: "what: text (needs n, has m)".
std::vector<std::string> ClippedTexts(QWidget* form, const std::string& formName) {
    std::vector<std::string> clipped;
    // Reports only a non-empty text whose need is strictly greater than its room, so a text that
    // fits exactly passes.
    auto check = [&](const QWidget* w, const QString& text, int needs, int has) {
        if (text.isEmpty() || needs <= has) return;
        // Each finding reads as form name, class name, the shown text in quotes, then need and
        // room, for example: TFAbout QLabel "Version" needs 52, has 48.
        clipped.push_back(formName + " " + w->metaObject()->className() + " \"" +
                          Shown(text).toStdString() + "\" needs " + std::to_string(needs) +
                          ", has " + std::to_string(has));
    };
    const QString caption = form->windowTitle();
    // The window title needs its text width plus TitleBarButtons against the whole form width; a
    // 200-pixel title on a 300-pixel form needs 310 and is reported.
    check(form, caption, Advance(form, caption) + TitleBarButtons, form->width());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Skips a widget hidden by an explicit hide. Pages of a QStackedWidget are hidden only
        // because another page is current, so they are still measured.
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
            !w->parentWidget()->inherits("QStackedWidget"))
            continue;  // hidden on purpose (a page of a page control is only not current)
        const QStyle* style = w->style();
        // A text-bearing control on the page shown, cut off by the edge of what holds it (the
        // form included).
        if (w->isVisibleTo(form) &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
             qobject_cast<QGroupBox*>(w))) {
            // Clips the widget's rectangle by each ancestor in turn, translating it into that
            // ancestor's parent coordinates. The last step intersects it with the form's own
            // rectangle.
            QRect shown = w->rect();
            for (const QWidget* p = w; p != form; p = p->parentWidget())
                shown = shown.translated(p->pos()) & p->parentWidget()->rect();
            // This is the unclipped rectangle in form coordinates. A label at x=280 that is 40
            // wide, on a 300-wide form, shows 20 of its 40 pixels, so the two rectangles differ
            // and it is reported.
            const QRect whole = QRect(w->mapTo(form, QPoint(0, 0)), w->size());
            // A zero-sized widget would always differ from its clipped rectangle, so it is
            // excluded here.
            if (shown != whole && !w->size().isEmpty()) {
                const auto* b = qobject_cast<QAbstractButton*>(w);
                const auto* l = qobject_cast<QLabel*>(w);
                // A group box is named "(group)" in this report; its title is measured separately
                // below.
                const QString text = b ? b->text() : l ? l->text() : QString("(group)");
                clipped.push_back(formName + " " + w->metaObject()->className() + " \"" +
                                  Shown(text).toStdString() +
                                  "\" cut off by the edge of its parent");
            }
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Word-wrapped labels and rich-text labels are left out, because a single-line advance
            // of their raw text does not describe how they are laid out.
            if (label->wordWrap() || label->textFormat() == Qt::RichText) continue;
            // A plain label's room is its contents rectangle, which excludes its frame and
            // margins.
            check(w, label->text(), Advance(w, label->text()), label->contentsRect().width());
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            // A check box needs the indicator width and the label spacing taken from the style,
            // plus its text, all within the box's full width.
            const int mark = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            check(w, box->text(), mark + Advance(w, box->text()), w->width());
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // A radio button is measured the same way, but with the exclusive-indicator metrics.
            const int mark = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            check(w, radio->text(), mark + Advance(w, radio->text()), w->width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // A button's icon adds its width plus 4 only when the icon is set; the fixed 6 is
            // added in every case.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            check(w, button->text(), Advance(w, button->text()) + icon + 6, w->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // A group title needs its text plus 16 against the box's full width.
            check(w, group->title(), Advance(w, group->title()) + 16, w->width());
        } else if (auto* view = qobject_cast<QTableView*>(w)) {
            const QHeaderView* header = view->horizontalHeader();
            const int margin =
                header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // Hidden columns are skipped. Each visible section's title needs the header margin on
            // both sides within that section's size.
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString title =
                    view->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                check(header, title, Advance(header, title) + 2 * margin, header->sectionSize(i));
                // The first row's cell, with the item's text margins.
                if (view->model()->rowCount() == 0) continue;
                const QString cell = view->model()->index(0, i).data().toString();
                // A cell's side margin is the focus-frame margin plus 1, counted on each side.
                const int cellMargin =
                    view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
                check(view, cell, Advance(view, cell) + 2 * cellMargin, header->sectionSize(i));
            }
        }
    }
    return clipped;
}

// Ends every finding with a newline, so no findings give "" and a failing comparison prints one
// finding per line.
std::string Lines(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    return all;
}

TEST(FormTexts, EveryWorkbenchFormShowsItsTextsWhole) {
    TScratchSettings settings;
    TMainWindowFixture f;
    // The main window must be started before a dataset is inserted and before its results tables
    // are used below.
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    TDatasetDatabase& db = f.Db();
    TResultsDatabase& results = w.Data().Results;
    // A stored run, so that the results grids show their date and number cells.
    TClientDataSet& run = results.cdsResults;
    // Between Append and Post the record takes its field values; Post stores it so the results
    // grids have a row to measure.
    run.Append();
    run.FieldByName("DatasetName")->SetAsString("Cone");
    run.FieldByName("DateTime")
        ->SetAsDateTime(EncodeDate(2026, 12, 11) + EncodeTime(22, 58, 59, 0));
    run.FieldByName("StartDateTime")
        ->SetAsDateTime(EncodeDate(2026, 12, 11) + EncodeTime(23, 59, 58, 0));
    run.FieldByName("ViewIndex")->SetAsInteger(1);
    // These many-digit values make the number columns show long texts against their widths.
    run.FieldByName("NRF")->SetAsFloat(1234567);
    run.FieldByName("Threshold")->SetAsFloat(1e-6);
    run.Post();
    TClientDataSet& values = results.cdsSEERT;
    values.Append();
    values.FieldByName("Wavelength")->SetAsFloat(10.125);
    values.FieldByName("ivc")->SetAsInteger(1);
    values.FieldByName("EE")->SetAsFloat(0.989746);
    values.Post();
    std::vector<std::string> clipped;
    // Each form is shown, then measured, and its findings are gathered under the given name.
    auto walk = [&](TForm& form, const std::string& name) {
        form.Show();
        for (const std::string& c : ClippedTexts(form.Widget(), name)) clipped.push_back(c);
    };
    // Each page of the main window's page control is made current before walking, so its controls
    // are measured while visible.
    for (int page = 0; page < w.PageControl1->PageCount(); ++page) {
        w.PageControl1->SetActivePageIndex(page);
        walk(w, "TFMainDB/" + w.PageControl1->Pages(page)->Caption());
    }
    // The forms are owned here and destroyed by the clear() below; the findings are already copied
    // as strings, so they outlive the forms.
    std::vector<std::pair<std::unique_ptr<TForm>, std::string>> forms;
    forms.emplace_back(std::make_unique<TFAbout>(nullptr), "TFAbout");
    forms.emplace_back(std::make_unique<TFCompute>(nullptr, db, [] {}), "TFCompute");
    forms.emplace_back(std::make_unique<TFRegularW>(nullptr, db), "TFRegularW");
    // Kinds 1 to 4 each get their own dialog, named with the kind number.
    for (int kind = 1; kind <= 4; ++kind)
        forms.emplace_back(std::make_unique<TFRegularVC>(nullptr, db, kind),
                           "TFRegularVC" + std::to_string(kind));
    forms.emplace_back(std::make_unique<TFRegularVCLH>(nullptr, db), "TFRegularVCLH");
    forms.emplace_back(std::make_unique<TFDelete>(nullptr, db), "TFDelete");
    forms.emplace_back(std::make_unique<TFAssignED>(nullptr, db), "TFAssignED");
    forms.emplace_back(std::make_unique<TFEraseED>(nullptr, db), "TFEraseED");
    forms.emplace_back(std::make_unique<TFResults>(nullptr, results), "TFResults");
    forms.emplace_back(std::make_unique<TFReport>(nullptr, results), "TFReport");
    forms.emplace_back(std::make_unique<TFTargeting>(nullptr), "TFTargeting");
    for (auto& [form, name] : forms) walk(*form, name);
    forms.clear();
    // Comparing the joined text with "" lists every clipped text at once when the test fails.
    EXPECT_EQ(Lines(clipped), "");
}

TEST(FormTexts, EveryChartEditorPageShowsItsTextsWhole) {
    TScratchSettings settings;
    StartChartUnits();
    StartExportUnits();
    // The owner holds the chart and its series; one point gives the series data for the editor's
    // pages to show.
    TForm owner(nullptr);
    auto* chart = new TChart(&owner);
    chart->SetParent(&owner);
    auto* line = new TLineSeries(&owner);
    chart->AddSeries(line);
    line->AddXYPoint(1, 0.989746);
    TChartEditForm editor(nullptr);
    editor.AssignChart(chart);
    editor.Show();
    std::vector<std::string> clipped;
    for (TTabSheet* page :
         {editor.TabSeriesList, editor.TabGeneral, editor.TabAxis, editor.TabTitle,
          editor.TabLegend, editor.TabPanel, editor.TabPaging, editor.TabWalls, editor.Tab3D}) {
        // The Chart main page is reselected before each sub page is set, and the change handler is
        // run after each switch.
        editor.MainPage->SetActivePage(editor.TabChart);
        editor.SubPage->SetActivePage(page);
        editor.SubPageChange();
        for (const std::string& c : ClippedTexts(editor.Widget(), "Chart/" + page->Caption()))
            clipped.push_back(c);
    }
    auto walk = [&](const std::string& name) {
        for (const std::string& c : ClippedTexts(editor.Widget(), name)) clipped.push_back(c);
    };
    // Sets a main page and runs its change handler, as the loops below need for each page they
    // walk.
    auto showMainPage = [&](TTabSheet* page) {
        editor.MainPage->SetActivePage(page);
        editor.MainPageChange();
    };
    // The Print and Export pages are the print preview and the export dialog, which the export
    // layer hosts there, in a page smaller than their own windows.
    for (TTabSheet* page : {editor.TabSeries, editor.TabData, editor.TabPrint}) {
        showMainPage(page);
        walk(page->Caption());
    }
    showMainPage(editor.TabExport);
    // The Export page hosts an export form. The assertion ends the test if the page holds anything
    // else, since every later step uses that form.
    auto* exporter = dynamic_cast<TTeeExportForm*>(HostedPageOf(*editor.TabExport));
    ASSERT_NE(exporter, nullptr);
    for (TTabSheet* tab : {exporter->TabPicture, exporter->TabNative, exporter->TabData}) {
        // Tabs that are not visible in the hosted form are not walked.
        if (!tab->TabVisible()) continue;
        exporter->PageControl1->SetActivePage(tab);
        walk("Export/" + tab->Caption());
    }
    // The Size options page sits inside the Picture tab, so it is selected and walked on its own.
    exporter->PageControl1->SetActivePage(exporter->TabPicture);
    exporter->PageOptions->SetActivePage(exporter->TabSize);
    walk("Export/Picture/Size");
    // And both in their own windows.
    TTeeExportForm dialog(nullptr);
    // The standalone export dialog is given the chart before it is shown. All three of its tabs
    // are walked without a visibility check.
    dialog.SetTagObject(chart);
    dialog.Show();
    for (TTabSheet* tab : {dialog.TabPicture, dialog.TabNative, dialog.TabData}) {
        dialog.PageControl1->SetActivePage(tab);
        for (const std::string& c :
             ClippedTexts(dialog.Widget(), "TTeeExportForm/" + tab->Caption()))
            clipped.push_back(c);
    }
    TChartPreview preview(nullptr);
    // The print preview is given the chart in the same way and is measured once in its own window.
    preview.SetTagObject(chart);
    preview.Show();
    for (const std::string& c : ClippedTexts(preview.Widget(), "TChartPreview"))
        clipped.push_back(c);
    // Both the embedded pages and the standalone windows add to one list, checked in one
    // comparison.
    EXPECT_EQ(Lines(clipped), "");
}

}  // namespace

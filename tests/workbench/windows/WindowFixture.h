#pragma once
// The main window over databases in a scratch folder, with the user's mouse and keys and a
// recording dialog service that answers its questions and file dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/export/ExportEditorPages.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"
#include "tests/support/TempDir.h"
#include "workbench/windows/MainWindow.h"

// The chart library's texts and registrations, made once as the program makes them at start-up
// (after the application object exists), so that the workbench's charts draw as they do there.
inline void StartChartUnits() {
    static const bool started = [] {
        LoadCoreTexts();
        FoundationUnitStartup();
        ChartEngineUnitStartup();
        return true;
    }();
    (void)started;
}

// What the program registers besides the chart units for export: picture formats, the export
// dialog's texts and the chart editor's Export and Print pages.
inline void StartExportUnits() {
    static const bool started = [] {
        RegisterStandardGraphicFormats();
        LoadExtendedTexts();
        PictureExportUnitStartup();
        ExportEditorPagesUnitStartup();
        return true;
    }();
    (void)started;
}

// Runs `open` (a click that shows a modal window of type TWindow owned by `owner`) and `inside`
// on that window once it is shown; `inside` closes it. Each call polls with its own timer, so
// that the calls nest as the modal windows do.
template <class TWindow>
bool WhileShown(TComponent* owner, const std::function<void()>& open,
                const std::function<void(TWindow&)>& inside) {
    bool ran = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        TWindow* window = nullptr;
        for (int i = 0; i < owner->ComponentCount() && !window; ++i)
            window = dynamic_cast<TWindow*>(owner->Components(i));
        if (ran || !window || !window->Visible()) return;
        ran = true;
        timer.stop();
        inside(*window);
    });
    timer.start(0);
    open();
    return ran;
}

struct TMainWindowFixture {
    TTempDir dir;
    TRecordingDialogService dialogs;
    TFMainDB* window = nullptr;

    ~TMainWindowFixture() { Stop(); }
    TFMainDB& Start() {
        StartChartUnits();
        window = new TFMainDB(nullptr, dir.Str());
        if (!window->StartRefused()) {
            window->Show();
            TUserInput::Activate(window);
        }
        return *window;
    }
    void Stop() {
        if (window) TObject::Free(window);
        window = nullptr;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : dialogs.Messages) texts.push_back(m.Text);
        return texts;
    }
    TDatasetDatabase& Db() { return window->Data().Main; }

    static void Click(TControl* control, QPoint at) { TUserInput().Click(control, at); }
    static void Click(TControl* control) {
        Click(control, QPoint(control->Width() / 2, control->Height() / 2));
    }
    static void ClickNavigator(TDBNavigator* nav, TNavigateBtn button) {
        QPushButton* b = nav->Widget()->findChildren<QPushButton*>(
            QString(), Qt::FindDirectChildrenOnly)[button];
        TUserInput().Click(nav, b->geometry().center());
    }
    // A click on item `index` of a radio group.
    static void ClickRadio(TControl* group, int index) {
        QRadioButton* b = group->Widget()->findChildren<QRadioButton*>()[index];
        TUserInput().Click(group, b->mapTo(group->Widget(), QPoint(6, b->height() / 2)));
    }
    // A key to what has the focus in the control's window (which must be the active one).
    static void Key(TControl* control, int qtKey, const QString& text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        TUserInput::Key(control, qtKey, text, mods);
    }
    // UTF-8 text, one key a character, to the control, which has the focus or takes it by a
    // click (a grid's current cell is chosen by ClickCell first).
    static void Type(TControl* control, const std::string& text) {
        if (!TUserInput::FocusIn(control)) Click(control);
        EXPECT_TRUE(TUserInput::FocusIn(control)) << "typing into a control without the focus";
        TUserInput::Keys(control, text);
    }
    // Selects the whole text of an edit and types over it (the edit is not left).
    static void Retype(TControl* edit, const std::string& text) { TUserInput::Type(edit, text); }
    // Tab, as the user leaves an edit.
    static void Tab(TControl* control) { TUserInput::Tab(control); }
    // A click on a grid's cell (row among the rows shown, column among the visible columns).
    static void ClickCell(TDBGrid* grid, int row, int column) {
        auto* view = static_cast<QTableView*>(grid->Widget());
        const QModelIndex index = view->model()->index(row, column);
        view->scrollTo(index);  // as the user scrolls the row into view first
        const QRect cell = view->visualRect(index);
        ASSERT_TRUE(cell.isValid()) << "no cell " << row << ", " << column;
        const QPoint at = view->viewport()->mapTo(view, cell.center());
        TUserInput().Click(grid, at);
    }
    // A new dataset row inserted through the navigator, with `name` typed into its name cell.
    void TypeNewDataset(const std::string& name) {
        ClickNavigator(window->dbnDatasets, nbInsert);
        // The + leaves the focus in the new row's name cell, so the name is simply typed.
        TUserInput::Keys(window, name);
    }
    // A named dataset, inserted and posted through the navigator and the grid.
    void InsertDataset(const std::string& name) {
        TypeNewDataset(name);
        ClickNavigator(window->dbnDatasets, nbPost);
    }
};

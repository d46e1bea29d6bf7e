/*
 * Shows the open and save file dialogs through the dialog service. Execute packs the dialog's
 * properties into a request, shows it, and turns the returned name into the final one with
 * ChosenName. For a save with ofOverwritePrompt, it asks before an existing file is replaced.
 * TSaveDialog differs from TOpenDialog only through IsSave. OpenTextFile and SaveTextFile set up a
 * local dialog for text files and hand back its name.
 */
#include "platform/ui/FileDialog.h"

#include <filesystem>

#include "platform/ui/Dialogs.h"
#include "platform/ui/FileFilter.h"

namespace {
// The name the dialog hands back. A save dialog puts the default extension on a name without
// one. An open dialog hands back the file chosen, even one whose name has no extension; only a
// typed name that names no file is completed, when the completed name does.
std::string ChosenName(const std::string& given, const std::string& defaultExt, bool save) {
    const std::string completed = ApplyDefaultExt(given, defaultExt);
    // A save always takes the completed name. So does a name that completion leaves unchanged, so
    // no disk check is needed.
    if (save || completed == given) return completed;
    // The error_code overloads make a failed check count as "does not exist" instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(given, error)) return given;
    return std::filesystem::exists(completed, error) ? completed : given;
}
}  // namespace

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}
TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
    TFileDialogRequest request{IsSave(), FTitle, FFilter, FFilterIndex, FInitialDir, FFileName};
    // The loop shows the dialog again each time the user answers No to the overwrite question.
    for (;;) {
        if (!DialogService().ExecuteFileDialog(request)) return false;
        const std::string name = ChosenName(request.FileName, FDefaultExt, IsSave());
        if (IsSave() && FOptions.Contains(ofOverwritePrompt) && std::filesystem::exists(name) &&
            MessageDlg(name + " already exists.\rDo you want to replace it?", mtWarning,
                       {mbYes, mbNo}) != mrYes) {
            // The next showing starts from the completed name, so the user sees what was about to
            // be replaced.
            request.FileName = name;
            continue;
        }
        // The properties change only on OK; a cancel returns above and leaves FFileName and
        // FFilterIndex as they were.
        FFileName = name;
        FFilterIndex = request.FilterIndex;
        return true;
    }
}

TSaveDialog::TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}
TSaveDialog::~TSaveDialog() = default;

bool TSaveDialog::Execute() { return TOpenDialog::Execute(); }

namespace {
std::string RunTextFileDialog(TOpenDialog& dialog, const std::string& title,
                              const std::string& filter, const std::string& initialDir,
                              const std::string& fileName) {
    dialog.SetTitle(title);
    dialog.SetFilter(filter);
    // Index 1 selects the first filter of the list.
    dialog.SetFilterIndex(1);
    dialog.SetDefaultExt("txt");
    dialog.SetInitialDir(initialDir);
    dialog.SetFileName(fileName);
    return dialog.Execute() ? dialog.FileName() : std::string();
}
}  // namespace

std::string OpenTextFile(const std::string& title, const std::string& filter,
                         const std::string& initialDir, const std::string& fileName) {
    TOpenDialog dialog(nullptr);
    return RunTextFileDialog(dialog, title, filter, initialDir, fileName);
}

std::string SaveTextFile(const std::string& title, const std::string& filter,
                         const std::string& initialDir, const std::string& fileName) {
    TSaveDialog dialog(nullptr);
    // SetOptions replaces the whole set, so ofEnableSizing, the default, is named again next to
    // the overwrite prompt.
    dialog.SetOptions({ofOverwritePrompt, ofEnableSizing});
    return RunTextFileDialog(dialog, title, filter, initialDir, fileName);
}

/*
 * Saves the current dataset to a text file and loads a dataset from one into the dataset database.
 * Saving first runs the engine's loader, then writes bytes built from the shared area and the
 * dataset's comment lines. Loading clears the shared area, reads and parses the chosen file, and
 * adds the result with its file name. A blank file name ends either command quietly.
 */
#include "workbench/windows/DatasetFileCommands.h"

#include "engine/Global.h"
#include "engine/Loaders.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/FileDialog.h"
#include "workbench/DatasetDatabase.h"
#include "workbench/DatasetImport.h"
#include "workbench/DatasetTextFile.h"
#include "workbench/TextFileFormat.h"

namespace {

const char* const InitialData = "Initial Data";

// An empty string counts as blank too, since find_first_not_of then returns npos.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::string TextFileDialogCaption(bool save, const std::string& what) {
    return Shared.ProgramTitle +
           (save ? ": Save " + what + " in Text File" : ": Load " + what + " from Text File");
}

void SaveDatasetToTextFile(TDatasetDatabase& db) {
    std::string message;
    // A dataset the loader refuses shows the loader's message, and no dialog opens.
    if (!LoadDataset(message)) {
        ShowMessage(message);
        return;
    }
    const std::string name = SaveTextFile(TextFileDialogCaption(true, InitialData), TextFileFilter,
                                          Shared.DatasetsDir, db.cdsMainDatasetName->AsString());
    if (Blank(name)) return;
    std::string bytes;
    if (!BytesToWrite([&] { return DatasetFileBytes(DatasetTextFromShared(CommentLines(db))); },
                      bytes))
        return;
    if (WriteFileBytes(name, bytes) != TWriteResult::Written) ShowMessage("Error writing file");
}

void LoadDatasetFromTextFile(TDatasetDatabase& db) {
    // This runs before the dialog, so the shared area stays cleared even when the user cancels.
    ClearSharedData();
    const std::string name = OpenTextFile(TextFileDialogCaption(false, InitialData), TextFileFilter,
                                          Shared.DatasetsDir, "");
    if (Blank(name)) return;
    std::string bytes, message;
    TDatasetText dataset;
    // A read failure and a parse failure show the same message; the parser's own message goes
    // unshown.
    if (!ReadFileBytes(name, bytes) || !ReadDatasetFile(bytes, dataset, message)) {
        ShowMessage("Error reading file");
        return;
    }
    AddDatasetFromText(db, dataset, name);
}

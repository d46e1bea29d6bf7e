/*
 * Saves and loads a dataset's generatrix coordinates and its wavelength list as text files chosen
 * through file dialogs. A save builds the file's bytes before asking for a name, writes them and
 * reports any failure. A load reads the chosen file's bytes and parses them; on success the
 * dataset's data is replaced, and otherwise the parser's message is shown and the database is left
 * unchanged. The helpers treat a blank dialog result as a cancel.
 */
#include "workbench/windows/ProfileFileCommands.h"

#include "engine/Global.h"
#include "platform/rtl/MessageService.h"
#include "platform/ui/FileDialog.h"
#include "workbench/DatasetDatabase.h"
#include "workbench/ProfileEdits.h"
#include "workbench/TextFileFormat.h"
#include "workbench/windows/DatasetFileCommands.h"

namespace {

// True for an empty string or one made only of spaces and tabs; a dialog's blank answer counts as
// cancelled.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The dialog opens in dir with the dataset's name suggested as the file name.
std::string AskSave(TDatasetDatabase& db, const char* what, const std::string& dir) {
    return SaveTextFile(TextFileDialogCaption(true, what), TextFileFilter, dir,
                        db.cdsMainDatasetName->AsString());
}

// The chosen file's bytes; empty name when cancelled or unreadable (told).
std::string AskOpen(const char* what, const std::string& dir, std::string& bytes) {
    const std::string name =
        OpenTextFile(TextFileDialogCaption(false, what), TextFileFilter, dir, "");
    // Cancelled: nothing is read or told.
    if (Blank(name)) return {};
    if (!ReadFileBytes(name, bytes)) {
        ShowMessage("Cannot open file " + name);
        return {};
    }
    return name;
}

}  // namespace

// Both save commands make their bytes before they ask for the file: what the file cannot carry
// is told at once, and no name is chosen (nor an existing file agreed to be overwritten) for
// nothing.
void SaveGeneratrixToTextFile(TDatasetDatabase& db) {
    const TGeneratrix g = GeneratrixOfDataset(db);
    std::string bytes;
    // When the bytes cannot be made, the command ends before any dialog opens.
    if (!BytesToWrite([&] { return GeneratrixFileBytes(g); }, bytes)) return;
    const std::string name = AskSave(db, "Generatrix Coordinates", Shared.CavitiesDir);
    if (Blank(name)) return;
    // A file that cannot be created and a write that fails midway get different messages.
    switch (WriteFileBytes(name, bytes)) {
        case TWriteResult::Written:
            break;
        case TWriteResult::CannotCreate:
            ShowMessage("Error writing file " + name);
            break;
        case TWriteResult::WriteFailed:
            ShowMessage("File writing error");
            break;
    }
}

void LoadGeneratrixFromTextFile(TDatasetDatabase& db) {
    std::string bytes, message;
    const std::string name = AskOpen("Generatrix Coordinates (Z, Y)", Shared.CavitiesDir, bytes);
    if (name.empty()) return;
    TGeneratrix g;
    // The outline is replaced only after the whole file parses; otherwise the parser's message is
    // shown and the dataset keeps its old outline.
    if (!ReadGeneratrixFile(bytes, name, g, message)) {
        ShowMessage(message);
        return;
    }
    ReplaceGeneratrix(db, g);
}

void SaveWavelengthsToTextFile(TDatasetDatabase& db) {
    const std::vector<double> values = WavelengthsOfDataset(db);
    std::string bytes;
    if (!BytesToWrite([&] { return WavelengthFileBytes(values); }, bytes)) return;
    const std::string name = AskSave(db, "Wavelength", Shared.WavelengthsDir);
    if (Blank(name)) return;
    // Any outcome other than Written gets the same message.
    if (WriteFileBytes(name, bytes) != TWriteResult::Written)
        ShowMessage("Error writing file " + name);
}

void LoadWavelengthsFromTextFile(TDatasetDatabase& db) {
    std::string bytes, message;
    const std::string name = AskOpen("Wavelengths", Shared.WavelengthsDir, bytes);
    if (name.empty()) return;
    std::vector<double> values;
    if (!ReadWavelengthFile(bytes, name, values, message)) {
        ShowMessage(message);
        return;
    }
    ReplaceWavelengths(db, values);
}

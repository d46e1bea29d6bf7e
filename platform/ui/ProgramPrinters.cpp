/*
 * Fills a printer with the system's printers and then a PDF printer device whose output file name
 * is asked for through the dialog service's save dialog.
 */
#include "platform/ui/ProgramPrinters.h"

#include <memory>

#include "platform/graphics/Printer.h"
#include "platform/graphics/PrinterSystem.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FileFilter.h"

void AddProgramPrinters(TPrinter& printer) {
    AddSystemPrinters(printer);
    auto pdf = std::make_unique<TPdfPrinterDevice>(SPrintToPdfFile, "");
    pdf->OnAskFileName = [](std::string& fileName) {
        TFileDialogRequest request;
        request.Save = true;
        request.Title = SPrintToPdfFile;
        request.Filter = "PDF files (*.pdf)|*.pdf";
        request.FileName = fileName;
        // A cancelled dialog or an empty name gives false and leaves fileName as it was.
        if (!DialogService().ExecuteFileDialog(request) || request.FileName.empty()) return false;
        // A name typed without an extension gets ".pdf", as the picture exports add theirs.
        fileName = ApplyDefaultExt(request.FileName, "pdf");
        return true;
    };
    printer.AddDevice(std::move(pdf));
}

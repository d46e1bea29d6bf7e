/*
 * Renders a panel into a metafile or bitmap for saving or for the clipboard, and keeps the
 * process-wide list of format makers. The public entry points on the base check that there is a
 * panel, settle the size, then call the format's virtual SaveToStream or DoCopyToClipboard. The
 * metafile format's Enhanced flag lives in its options form once that form exists, and in a field
 * until then. Start-up and shutdown are counted, so only the first start-up registers the formats
 * and hook, and only the matching last shutdown removes them.
 */
#include "chart/export/ChartPictureExport.h"

#include <algorithm>
#include <string>

#include "chart/export/PictureExportOptions.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/foundation/TeePanel.h"
#include "platform/db/AtomicFile.h"
#include "platform/graphics/Metafile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Clipboard.h"

namespace {
// Calls to start-up not yet matched by shutdown.
int PictureExportStartCount = 0;

// A function-local static, so the list exists before any start-up call adds to it.
std::vector<TExportFormatClass>& FormatList() {
    static std::vector<TExportFormatClass> list;
    return list;
}

// Same order as BitmapColorChoices, so ColorsIndex picks from both at the same position.
constexpr TPixelFormat ChoicePixelFormats[] = {pfDevice, pf1bit,  pf4bit,  pf8bit,
                                               pf15bit,  pf16bit, pf24bit, pf32bit};
}  // namespace

// --- The base.

TTeeExportFormat::TTeeExportFormat() = default;
TTeeExportFormat::~TTeeExportFormat() = default;

void TTeeExportFormat::CheckPanel() const {
    if (!Panel) throw Exception(TxtPanelPropertyIsNotSetIn);
}

void TTeeExportFormat::CheckSize() {
    // Refused before anything is written: no format can hold a picture of a negative side.
    if (Width < 0 || Height < 0)
        throw Exception("The picture's size, " + std::to_string(Width) + " x " +
                        std::to_string(Height) + ", is not valid: no side may be negative");
    // A zero side takes the panel's: Width 0, Height 300 on a 400 x 200 panel gives 400 x 300.
    if (Width == 0) Width = Panel->Width();
    if (Height == 0) Height = Panel->Height();
}

void TTeeExportFormat::CopyToClipboard() {
    CheckPanel();
    CheckSize();
    DoCopyToClipboard();
}

void TTeeExportFormat::SaveToFile(const std::string& fileName) {
    CheckPanel();
    CheckSize();
    // The file's bytes come from the format's own SaveToStream.
    SaveFileAtomic(fileName, [this](TStream& stream) { SaveToStream(stream); });
}

// --- Metafiles.

TEMFExportFormat::TEMFExportFormat() = default;
TEMFExportFormat::~TEMFExportFormat() = default;

bool TEMFExportFormat::Enhanced() const {
    // The form's box wins once the form exists, so a user's tick is seen without copying it back.
    return FOptions ? FOptions->CBEnhanced->Checked() : FEnhanced;
}

void TEMFExportFormat::SetEnhanced(bool value) {
    FEnhanced = value;
    if (FOptions) FOptions->CBEnhanced->SetChecked(value);
}

TForm* TEMFExportFormat::Options(bool create) {
    if (!FOptions && create) {
        FOptions = std::make_unique<TEMFOptions>(nullptr);
        // A new form starts from the stored flag, so Enhanced reads the same before and after the
        // form is made.
        FOptions->CBEnhanced->SetChecked(FEnhanced);
    }
    return FOptions.get();
}

void TEMFExportFormat::TakeFilterIndex(int& counter) {
    TTeeExportFormat::TakeFilterIndex(counter);
    // Reserves a second position for wmf: from counter 0 this format takes 1 and 2, and the next
    // format takes 3.
    ++counter;
}

bool TEMFExportFormat::OwnsFilterIndex(int index) {
    // The first position leaves Enhanced as it is; only the second changes it.
    if (index == FFilterIndex) return true;
    if (index != FFilterIndex + 1) return false;
    SetEnhanced(false);
    return true;
}

std::string TEMFExportFormat::Description() const { return TxtAsMetafile; }
std::string TEMFExportFormat::FileFilter() const { return TxtEnhancedMetafilesEmfEmfMetafilesWmf; }

std::unique_ptr<TGraphic> TEMFExportFormat::NewGraphic() const {
    return std::make_unique<TMetafile>();
}

std::unique_ptr<TMetafile> TEMFExportFormat::Metafile() {
    CheckSize();
    return Panel->RenderToMetafile(Enhanced(), TRect{0, 0, Width, Height});
}

void TEMFExportFormat::SaveToStream(TStream& stream) { Metafile()->SaveToStream(stream); }

void TEMFExportFormat::DoCopyToClipboard() { Clipboard()->Assign(*Metafile()); }

// --- Bitmaps.

TBMPExportFormat::TBMPExportFormat() : FFilters(std::make_unique<TFilterItems>()) {}
TBMPExportFormat::~TBMPExportFormat() = default;

std::string TBMPExportFormat::Description() const { return TxtAsBitmap; }
std::string TBMPExportFormat::FileFilter() const { return TxtBitmapsBmpBmp; }

std::unique_ptr<TGraphic> TBMPExportFormat::NewGraphic() const {
    return std::make_unique<TBitmap>();
}

std::unique_ptr<TBitmap> TBMPExportFormat::Bitmap(bool withFilters) {
    CheckSize();
    // Out-of-range choices are pulled in: -3 gives the device format, 20 gives 32 bits.
    const int choice = std::clamp(ColorsIndex, 0, int(std::size(ChoicePixelFormats)) - 1);
    const TPixelFormat format = Monochrome ? pf1bit : ChoicePixelFormats[choice];
    // A rotating surface needs true colour; RenderRectToBitmap sees to that. Filters work on the
    // colours drawn: a black and white picture is made so after them.
    auto bitmap = Panel->RenderRectToBitmap(Panel->Color(), TRect{0, 0, Width, Height},
                                            withFilters && format == pf1bit ? pf24bit : format);
    if (withFilters) FFilters->ApplyAll(*bitmap);
    // Filters ran on the 24-bit picture; only now is it cut to one bit.
    if (format == pf1bit) bitmap->SetPixelFormat(pf1bit);
    return bitmap;
}

void TBMPExportFormat::SaveToStream(TStream& stream) { Bitmap()->SaveToStream(stream); }

TForm* TBMPExportFormat::Options(bool create) {
    if (!FOptions && create) FOptions = std::make_unique<TBMPOptions>(nullptr, *this);
    return FOptions.get();
}

void TBMPExportFormat::DoCopyToClipboard() { Clipboard()->Assign(*Bitmap()); }

// --- The list.

void AddExportFormat(TExportFormatClass formatClass) { FormatList().push_back(formatClass); }

void RemoveExportFormat(TExportFormatClass formatClass) {
    auto& list = FormatList();
    // Removes every entry of that class, duplicates included.
    list.erase(std::remove(list.begin(), list.end(), formatClass), list.end());
}

const std::vector<TExportFormatClass>& ExportFormats() { return FormatList(); }

std::unique_ptr<TGraphic> CreateGraphicForExtension(const std::string& extension) {
    for (TExportFormatClass formatClass : FormatList()) {
        const std::unique_ptr<TTeeExportFormat> format = formatClass();
        // A throwaway format object per class supplies the extension; a new metafile format is
        // enhanced, so ".EMF" matches it.
        if (UpperCase("." + format->FileExtension()) == extension) return format->NewGraphic();
    }
    return nullptr;
}

void PictureExportUnitStartup() {
    // Post-increment: only the call that finds the count at zero registers.
    if (PictureExportStartCount++ > 0) return;
    AddExportFormat(&NewExportFormat<TEMFExportFormat>);
    AddExportFormat(&NewExportFormat<TBMPExportFormat>);
    SetMarkupPictureHook(&CreateGraphicForExtension);
}

void PictureExportUnitShutdown() {
    // An unmatched shutdown at zero does nothing; only the call that brings the count to zero
    // unregisters.
    if (PictureExportStartCount == 0 || --PictureExportStartCount > 0) return;
    SetMarkupPictureHook(nullptr);
    for (TExportFormatClass c :
         {&NewExportFormat<TEMFExportFormat>, &NewExportFormat<TBMPExportFormat>})
        RemoveExportFormat(c);
}

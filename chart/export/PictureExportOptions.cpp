/*
 * Two borderless option forms for picture export formats. One holds a single "Enhanced" check box.
 * The other serves bitmaps: it writes its colour choice and monochrome flag straight into the
 * TBMPExportFormat it was given, and shows a stretched preview of that format's bitmap. The bitmap
 * form keeps a reference to the format, so the format must outlive it. The preview and the filters
 * editor do nothing while the format has no panel.
 */
#include "chart/export/PictureExportOptions.h"

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/foundation/ImageFiltered.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"

TEMFOptions::TEMFOptions(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsNone);
    SetBounds(0, 0, 162, 60);
    CBEnhanced = MakeControl<TCheckBox>(this, 8, 8, 150, 19);
    CBEnhanced->SetCaption("&Enhanced");
    CBEnhanced->SetChecked(true);
    DoCreate();
}

TBMPOptions::TBMPOptions(TComponent* owner, TBMPExportFormat& format)
    : TForm(owner), FFormat(format) {
    SetBorderStyle(bsNone);
    // Small enough for the options tab of the export dialog also where the chart editor hosts
    // it, in a page smaller than the dialog's own window (173 pixels high there).
    SetBounds(0, 0, 162, 170);
    LabelColors = MakeControl<TLabel>(this, 8, 12, 50, 15);
    LabelColors->SetCaption("&Colors:");
    CBColors = MakeControl<TComboBox>(this, 60, 8, 94, 23);
    CBColors->SetStyle(csDropDownList);
    for (const char* choice : BitmapColorChoices) CBColors->Items()->Add(choice);
    // The first choice is selected, the same one each DoShow resets to.
    CBColors->SetItemIndex(0);
    LabelColors->SetFocusControl(CBColors);
    CBMono = MakeControl<TCheckBox>(this, 8, 38, 146, 19);
    CBMono->SetCaption("&Monochrome");
    Button1 = MakeControl<TButton>(this, 8, 62, 80, 25);
    Button1->SetCaption("&Filters...");
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    GroupPreview = MakeControl<TGroupBox>(this, 8, 92, 146, 76);
    GroupPreview->SetCaption("Preview:");
    // Stretched, so the whole bitmap fits the 130 by 52 preview whatever the chart's size.
    ImageFiltered1 = MakeControl<TImageFiltered>(GroupPreview, 8, 18, 130, 52);
    ImageFiltered1->SetStretch(true);
    // Each choice goes straight into the format, and the preview is redrawn from it.
    CBColors->OnChange = [this](TObject*) {
        FFormat.ColorsIndex = CBColors->ItemIndex();
        RefreshPreview();
    };
    CBMono->OnClick = [this](TObject*) {
        FFormat.Monochrome = CBMono->Checked();
        // The colour list stays disabled while monochrome is ticked.
        CBColors->SetEnabled(!CBMono->Checked());
        RefreshPreview();
    };
    DoCreate();
}

void TBMPOptions::DoShow() {
    // Every showing starts again at the device's colours.
    CBColors->SetItemIndex(0);
    // The format is reset together with the list, so the two agree before the preview is drawn.
    FFormat.ColorsIndex = 0;
    RefreshPreview();
    TForm::DoShow();
}

void TBMPOptions::Button1Click() {
    if (!FFormat.Panel) return;
    // The editor is given the bitmap as Bitmap(false) returns it, together with the format's own
    // filter list. The preview is redrawn only when the editor returns true.
    const std::unique_ptr<TBitmap> plain = FFormat.Bitmap(false);
    if (ShowFiltersEditor(this, plain.get(), &FFormat.Filters())) RefreshPreview();
}

void TBMPOptions::RefreshPreview() {
    if (!FFormat.Panel) return;
    // Bitmap() with its default argument, which is the image the export itself uses.
    ImageFiltered1->Picture()->Assign(FFormat.Bitmap().get());
}

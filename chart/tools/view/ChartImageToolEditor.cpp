/*
 * Edits an image tool's picture and border from a form placed below the series chooser. Each
 * button works on the tool's own TTeePicture and then repaints the tool. ShowPicture rereads that
 * picture into the preview and sets the captions and enabled states to match. DoShow links the
 * border button to the current tool's pen and refreshes the preview, so the form follows whichever
 * tool it is showing at that moment.
 */
#include "chart/tools/view/ChartImageToolEditor.h"

#include <memory>

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/PictureRoutines.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/tools/view/ChartImageTool.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/ui/Button.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"

TChartImageToolEditor::TChartImageToolEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    SetBounds(0, 0, 320, 200);
    GBImage = MakeControl<TGroupBox>(this, 8, 36, 220, 120);
    GBImage->SetCaption("Image:");
    Image1 = MakeControl<TImage>(GBImage, 8, 18, 100, 90);
    Image1->SetStretch(true);
    BBrowse = MakePushButton(GBImage, 120, 18, 90, "B&rowse...");
    BSave = MakePushButton(GBImage, 120, 48, 90, "&Save...");
    BFilters = MakePushButton(GBImage, 120, 78, 90, "&Filters...");
    // Below the image group, inside the tools page's editor place.
    BPen = MakeControl<TButtonPen>(this, 8, 162, 90, 25);
    BPen->SetCaption("&Border...");
    BBrowse->OnClick = [this](TObject*) { BrowseClick(); };
    BSave->OnClick = [this](TObject*) { SaveClick(); };
    BFilters->OnClick = [this](TObject*) {
        // The chart repaints only when the filters editor returns true.
        if (TChartImageTool* tool = ImageTool();
            tool && ShowPictureFiltersEditor(this, tool->Picture()))
            tool->Repaint();
    };
}

TChartImageToolEditor::~TChartImageToolEditor() = default;

TChartImageTool* TChartImageToolEditor::ImageTool() const {
    // Null when the edited tool is not an image tool.
    return dynamic_cast<TChartImageTool*>(Tool());
}

void TChartImageToolEditor::ShowPicture() {
    TChartImageTool* tool = ImageTool();
    // Whether a graphic is present decides the browse caption, whether Save is enabled, and
    // whether the preview shows the picture or is cleared with nullptr.
    const bool has = tool && tool->Picture()->Graphic();
    BBrowse->SetCaption(has ? "Clea&r" : "B&rowse...");
    BSave->SetEnabled(has);
    Image1->Picture()->Assign(has ? tool->Picture() : nullptr);
}

void TChartImageToolEditor::BrowseClick() {
    TChartImageTool* tool = ImageTool();
    if (!tool) return;
    // The chart repaint and the preview refresh follow whatever the chooser did, so both match the
    // picture.
    ChooseOrClearPicture(this, *tool->Picture());
    tool->Repaint();
    ShowPicture();
}

void TChartImageToolEditor::SaveClick() {
    TChartImageTool* tool = ImageTool();
    TGraphic* graphic = tool ? tool->Picture()->Graphic() : nullptr;
    if (!graphic) return;
    const auto dialog = std::make_unique<TSaveDialog>(this);
    // The filter and default extension come from the graphic's class type.
    dialog->SetFilter(GraphicFilter(&graphic->ClassType()));
    dialog->SetDefaultExt(GraphicExtension(&graphic->ClassType()));
    // Nothing is saved when the dialog is cancelled.
    if (dialog->Execute()) graphic->SaveToFile(dialog->FileName());
}

void TChartImageToolEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    // Relinked on every show, so the pen button edits the current tool's pen.
    if (TChartImageTool* tool = ImageTool()) BPen->LinkPen(tool->Pen());
    ShowPicture();
}

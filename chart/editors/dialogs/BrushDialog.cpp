/*
 * Builds and runs the brush dialog and the brush button. The style list is owner-drawn: each line
 * shows a sample from a canvas style, a pattern bitmap loaded once into FPatterns, or a hidden
 * texture image, and clicking a line writes that style or picture straight into TheBrush. DoShow
 * copies the brush into FBackup and loads the controls under a load guard; PutBack assigns that
 * copy back when the dialog ends without OK. CheckImageButton and CheckColorControls re-derive the
 * image preview, the browse/clear button and the colour controls from the brush after each change.
 * TButtonBrush links to a brush, draws it as its symbol and opens ShowBrushDialog on click.
 */
#include "chart/editors/dialogs/BrushDialog.h"

#include <filesystem>
#include <string>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/forms/PictureRoutines.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/GraphicsLimits.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Splitter.h"

namespace {

// The list index is the meaning: the first eight are cast to TBrushStyle and must follow its
// order, with "None" at bsClear's index; the next twelve are patterns 1 to 12 and the last seven
// the textures in TextureNames order, 27 in all.
const char* const StyleNames[TBrushDialog::StyleCount] = {"Solid",
                                                          "None",
                                                          "Horizontal",
                                                          "Vertical",
                                                          "Diagonal",
                                                          "Back Diagonal",
                                                          "Cross",
                                                          "Diagonal Cross",
                                                          "Fill 80%",
                                                          "Fill 60%",
                                                          "Fill 40%",
                                                          "Fill 20%",
                                                          "Fill 10%",
                                                          "Zig zag",
                                                          "Vertical small",
                                                          "Horiz. small",
                                                          "Diag. small",
                                                          "Back Diag. small",
                                                          "Cross small",
                                                          "Diag. Cross small",
                                                          "Metal",
                                                          "Wood",
                                                          "Stone",
                                                          "Clouds",
                                                          "Grass",
                                                          "Fire",
                                                          "Snow"};

// Same order as ImageMetal to ImageSnow in TextureImage and as the last seven style names.
const char* const TextureNames[] = {"Metal", "Wood", "Stone", "Clouds", "Grass", "Fire", "Snow"};

// A hidden image holding one texture of the style list, read from the program's resources.
TImage* MakeTextureImage(TBrushDialog* form, const char* name) {
    TImage* image = MakeControl<TImage>(form, 0, 0, 16, 16);
    image->SetVisible(false);
    TBitmap bitmap;
    // When the resource cannot be loaded the image is left without a picture.
    if (LoadResourceBitmap(bitmap, std::string("TeeTexture") + name, "")) {
        TPicture picture;
        picture.SetBitmap(&bitmap);
        image->SetPicture(&picture);
    }
    return image;
}

// Pattern n (1 to 12): black on white, where only the black pixels paint.
void LoadPatternBitmap(TBitmap& bitmap, int n) {
    // For example n = 3 reads "TeeBrush3"; white is then made the fixed transparent colour, so
    // only the black pixels paint.
    LoadResourceBitmap(bitmap, "TeeBrush" + std::to_string(n), "");
    bitmap.SetTransparentMode(tmFixed);
    bitmap.SetTransparentColor(clWhite);
    bitmap.SetTransparent(true);
}

}  // namespace

TBrushDialog::TBrushDialog(TComponent* owner) : TEditorForm(owner) {
    SetCaption("Pattern Color Editor");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 330, 260);
    BuildControls();
    // These copies serve only the list's samples; LStyleClick loads a fresh pattern for the brush
    // itself.
    for (int n = 1; n <= PatternCount; ++n) {
        FPatterns.push_back(std::make_unique<TBitmap>());
        LoadPatternBitmap(*FPatterns.back(), n);
    }
    ConnectHandlers();
    DoCreate();
}

TBrushDialog::~TBrushDialog() = default;

void TBrushDialog::BuildControls() {
    LStyle = MakeControl<TListBox>(this, 0, 0, 130, 260);
    LStyle->SetAlign(alLeft);
    LStyle->SetStyle(lbOwnerDrawFixed);
    LStyle->SetItemHeight(16);
    for (const char* name : StyleNames) LStyle->Items()->Add(name);
    Splitter1 = MakeControl<TSplitter>(this, 130, 0, 3, 260);
    Splitter1->SetAlign(alLeft);

    constexpr int x = 142;
    BColor = MakeControl<TButtonColor>(this, x, 10, 85, 25);
    BColor->SetCaption("&Color...");
    BBackColor = MakeControl<TButtonColor>(this, x, 42, 85, 25);
    BBackColor->SetCaption("&Back...");
    CBTransp = MakeCheckBox(this, x + 92, 46, 95, "&Transparent");
    GroupBox1 = MakeControl<TGroupBox>(this, x, 76, 180, 110);
    GroupBox1->SetCaption("Image:");
    Image1 = MakeControl<TImage>(GroupBox1, 10, 20, 70, 70);
    Image1->SetStretch(true);
    Button1 = MakePushButton(GroupBox1, 90, 40, 80, "&Image...");
    Button2 = MakePushButton(this, x + 10, 200, 75, "OK");
    Button2->SetDefault(true);
    Button2->SetModalResult(mrOk);
    Button3 = MakePushButton(this, x + 95, 200, 75, "Cancel");
    Button3->SetCancel(true);
    Button3->SetModalResult(mrCancel);
    // The hidden images keep the textures for both drawing samples and assigning them to the
    // brush.
    ImageMetal = MakeTextureImage(this, TextureNames[0]);
    ImageWood = MakeTextureImage(this, TextureNames[1]);
    ImageStone = MakeTextureImage(this, TextureNames[2]);
    ImageClouds = MakeTextureImage(this, TextureNames[3]);
    ImageGrass = MakeTextureImage(this, TextureNames[4]);
    ImageFire = MakeTextureImage(this, TextureNames[5]);
    ImageSnow = MakeTextureImage(this, TextureNames[6]);
}

void TBrushDialog::ConnectHandlers() {
    LStyle->OnClick = [this](TObject*) { LStyleClick(); };
    LStyle->OnDrawItem = [this](TWinControl*, int index, const TRect& rect, TOwnerDrawState) {
        DrawStyleItem(index, rect);
    };
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    CBTransp->OnClick = [this](TObject*) { CBTranspClick(); };
    // The colour buttons have written the colour by the time they tell.
    BColor->OnClick = [this](TObject*) { LStyle->Invalidate(); };
    Button3->OnClick = [this](TObject*) { CancelNow(); };
    // Choosing a back colour ends transparency: the box is unchecked and enabled again under the
    // guard, so CBTranspClick ignores the change.
    BBackColor->OnClick = [this](TObject*) {
        auto loading = LoadGuard();
        CBTransp->SetChecked(false);
        CBTransp->SetEnabled(true);
    };
}

TImage* TBrushDialog::TextureImage(int index) const {
    TImage* const images[] = {ImageMetal, ImageWood, ImageStone, ImageClouds,
                              ImageGrass, ImageFire, ImageSnow};
    // No range check: index must be 0 to 6, which callers get as a list index minus FirstTexture.
    return images[index];
}

// Each entry but "None" shows a black sample of its fill left of its name; "None" is its name
// alone.
void TBrushDialog::DrawStyleItem(int index, const TRect& rect) {
    TCanvas& canvas = *LStyle->Canvas();
    // Clears the line with the list's current brush, so a selected line keeps its highlight.
    canvas.FillRect(rect);
    // The list's brush is saved here and restored at the end, since the sample drawing changes it.
    const TBrushStyle style = canvas.Brush()->Style();
    const TColor color = canvas.Brush()->Color();
    if (index != int(bsClear)) {
        // A sample 14 pixels wide and, with 16-pixel lines, 12 high; the name starts at 20, past
        // it.
        const TRect sample{rect.Left + 2, rect.Top + 2, rect.Left + 16, rect.Bottom - 2};
        const TColor text = canvas.Font()->Color();
        const int mode = canvas.BkMode();
        canvas.SetBkColor(clWhite);
        canvas.SetBkMode(TRANSPARENT);
        canvas.Font()->SetColor(clBlack);
        if (index < FirstPattern) {
            canvas.Brush()->SetColor(clBlack);
            // A canvas style draws as a black hatch, for instance index 2 as horizontal lines.
            canvas.Brush()->SetStyle(TBrushStyle(index));
            canvas.FillRect(sample);
        } else if (index < FirstTexture) {
            // For example index 10 draws FPatterns[2], the bitmap of "TeeBrush3".
            canvas.StretchDraw(sample, FPatterns[size_t(index - FirstPattern)].get());
        } else {
            canvas.StretchDraw(sample, TextureImage(index - FirstTexture)->Picture()->Graphic());
        }
        canvas.Font()->SetColor(text);
        canvas.SetBkMode(mode);
    }
    // A clear brush so the name is drawn without a background box over the sample.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(rect.Left + 20, rect.Top, LStyle->Items()->Get(index));
    canvas.Brush()->SetStyle(style);
    canvas.Brush()->SetColor(color);
}

void TBrushDialog::EditedFreed() {
    TheBrush = nullptr;
    TEditorForm::EditedFreed();
}

void TBrushDialog::DoShow() {
    auto loading = LoadGuard();
    // Made once and reassigned on each show, so a second show backs up the brush as it then is.
    if (!FBackup) FBackup = std::make_unique<TChartBrush>();
    if (TheBrush) {
        FBackup->Assign(TheBrush);
        const TPicture* image = TheBrush->ImageIfAny();
        // A brush with a picture selects no line, since its picture is not tied to any entry.
        LStyle->SetItemIndex(image ? -1 : int(TheBrush->Style()));
        // The colour buttons write into the brush's own properties, so changes show at once.
        BColor->LinkToProperty(TheBrush, "Color");
        BBackColor->LinkToProperty(TheBrush, "BackColor");
        CheckImageButton();
        CheckColorControls();
    }
    TForm::DoShow();
}

void TBrushDialog::CheckColorControls() {
    if (!TheBrush) return;
    auto loading = LoadGuard();
    BColor->SetEnabled(TheBrush->Style() != bsClear);
    // Both colour buttons are disabled for the "None" style, whose fill draws nothing.
    BBackColor->SetEnabled(BColor->Enabled());
    // A back colour of clNone is what transparent means here.
    CBTransp->SetChecked(TheBrush->BackColor() == clNone);
    // Transparency ends by choosing a back colour, never by unchecking.
    CBTransp->SetEnabled(!CBTransp->Checked());
}

void TBrushDialog::CheckImageButton() {
    if (!TheBrush) return;
    const TPicture* image = TheBrush->ImageIfAny();
    // Shows the brush's picture, else its bitmap, else nothing; Tag 1 marks the button as
    // clearing, 0 as browsing, and Button1Click reads that.
    if (image) {
        Image1->SetPicture(image);
    } else if (TheBrush->Bitmap()) {
        TPicture picture;
        picture.SetBitmap(TheBrush->Bitmap());
        Image1->SetPicture(&picture);
    } else {
        Image1->SetPicture(nullptr);
        Button1->SetCaption("B&rowse...");
        Button1->SetTag(0);
        return;
    }
    Button1->SetCaption("Clea&r");
    Button1->SetTag(1);
}

void TBrushDialog::LStyleClick() {
    const int index = LStyle->ItemIndex();
    // Ignores selections made while loading and clicks that leave no line selected.
    if (Loading() || !TheBrush || index < 0) return;
    if (index < FirstPattern) {
        TheBrush->SetStyle(TBrushStyle(index));
        // A canvas style drops any picture the brush had.
        TheBrush->SetImage(nullptr);
    } else {
        TPicture picture;
        if (index < FirstTexture) {
            TBitmap bitmap;
            // List index to pattern number: index 8 gives pattern 1, index 19 pattern 12.
            LoadPatternBitmap(bitmap, index - FirstPattern + 1);
            picture.SetBitmap(&bitmap);
        } else {
            picture.Assign(TextureImage(index - FirstTexture)->Picture());
        }
        TheBrush->SetImage(&picture);
    }
    CheckImageButton();
    CheckColorControls();
}

void TBrushDialog::Button1Click() {
    if (!TheBrush) return;
    {
        auto loading = LoadGuard();
        // Under the guard so that LStyleClick does not run; the list then shows the brush's canvas
        // style whether the picture is cleared or replaced.
        LStyle->SetItemIndex(int(TheBrush->Style()));
    }
    if (Button1->Tag() == 1) {
        TheBrush->SetImage(nullptr);
        // The canvas brush does not own its bitmap: it lets go of it, and whoever made it frees
        // it (Cancel may need it back).
        TheBrush->SetBitmap(nullptr);
    } else {
        const std::string fileName = AskPictureFileName(this);
        // The brush may have gone while the file dialog showed.
        if (!fileName.empty() && TheBrush) {
            // The brush fills with bitmaps only: any other picture is drawn into one of its
            // size, which a metafile may make anything in a few bytes, so such a picture is
            // refused past MaxRasterPixels before it is decoded. A bitmap file is taken as far as
            // its reader goes.
            const TGraphicClass format =
                GraphicClassOfExtension(std::filesystem::path(fileName).extension().string());
            // An unknown extension gives no format and is treated as a non-bitmap file, so it gets
            // the lower MaxRasterPixels limit.
            const bool bitmapFile = format && format->InheritsFrom(TBitmap::StaticClass());
            TPicture picture;
            picture.LoadFromFile(fileName, bitmapFile ? MaxPictureFilePixels : MaxRasterPixels);
            // A loaded picture that is not a bitmap is drawn at its own size into one.
            if (picture.Graphic() && !dynamic_cast<TBitmap*>(picture.Graphic())) {
                TBitmap bitmap;
                bitmap.SetSize(picture.Width(), picture.Height());
                bitmap.Canvas()->Draw(0, 0, picture.Graphic());
                picture.SetBitmap(&bitmap);
            }
            TheBrush->SetImage(&picture);
        }
    }
    CheckImageButton();
}

void TBrushDialog::CBTranspClick() {
    if (Loading() || !TheBrush) return;
    if (CBTransp->Checked()) {
        // Checking sets the back colour to clNone; the colour button is repainted to show that.
        TheBrush->SetBackColor(clNone);
        BBackColor->Repaint();
    }
    // Once checked the box disables itself: only choosing a back colour turns transparency off.
    CBTransp->SetEnabled(!CBTransp->Checked());
}

void TBrushDialog::PutBack() {
    // The brush as it was shown, with one change notice so that the chart repaints.
    if (TheBrush && FBackup) TheBrush->Assign(FBackup.get());
}

bool ShowBrushDialog(TControl* control, TChartBrush* brush) {
    TOwnedForm<TBrushDialog> dialog(CreateEditorDialog<TBrushDialog>(control));
    // Set before ShowModal, since DoShow backs up and loads the brush it finds here.
    dialog->TheBrush = brush;
    ApplyFormHook(dialog.get());
    return dialog->ShowModal() == mrOk;
}

TButtonBrush::TButtonBrush(TComponent* owner) : TTeeButton(owner) {}

TButtonBrush::~TButtonBrush() = default;

void TButtonBrush::LinkBrush(TChartBrush* brush) {
    // An empty property name links the brush object itself; Brush() casts the linked object back.
    LinkToProperty(brush, "");
    Invalidate();
}

TChartBrush* TButtonBrush::Brush() const { return dynamic_cast<TChartBrush*>(LinkedObject()); }

void TButtonBrush::Click() {
    // A cancelled dialog returns before the base Click, so OnClick does not follow; with no brush
    // linked no dialog opens and OnClick still follows.
    if (Brush() && !ShowBrushDialog(this, Brush())) return;
    if (Brush()) Repaint();
    TTeeButton::Click();
}

void TButtonBrush::DrawSymbol(TTeeCanvas3D& Canvas) {
    TChartBrush* brush = Brush();
    // A disabled or unlinked button draws no sample.
    if (!Enabled() || !brush) return;
    // A brush of the owner's colour shows black here: the button has no owner colour to offer.
    Canvas.UseBrushColors(brush, brush->Color() == clDefault ? clBlack : brush->Color(),
                          brush->BackColor());
    Canvas.DrawRectangleFromRect(SymbolRect());
}

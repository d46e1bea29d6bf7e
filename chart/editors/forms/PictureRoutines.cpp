/*
 * Thin wrappers over the platform dialog service for editor pages. A font edit reaches the
 * caller's font only when the dialog returns OK. The picture button either clears a picture at
 * once or, when it is empty, asks for a file through the filtered file dialog and loads it.
 */
#include "chart/editors/forms/PictureRoutines.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Dialogs.h"

bool EditFontWithFontDialog(TForm*, TFont& font) {
    // The dialog works on a copy, so a cancelled dialog cannot leave half a change behind.
    TFont copy;
    copy.Assign(&font);
    if (!DialogService().ExecuteFontDialog(copy)) return false;
    font.Assign(&copy);
    return true;
}

std::string AskPictureFileName(TForm*) {
    TFileDialogRequest request;
    request.Filter = GraphicFilter(&TGraphic::StaticClass());
    // Cancelling returns "", which ChooseOrClearPicture reads as no choice.
    if (!DialogService().ExecuteFileDialog(request)) return "";
    return request.FileName;
}

void ChooseOrClearPicture(TForm* form, TPicture& picture) {
    if (picture.Graphic()) {
        picture.SetGraphic(nullptr);
        return;
    }
    const std::string fileName = AskPictureFileName(form);
    if (!fileName.empty()) picture.LoadFromFile(fileName);
}

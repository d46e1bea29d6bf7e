/*
 * Holds one owned TGraphic of any registered class and forwards its changes through OnChange.
 * Every replacement goes through Replace, which hooks the new graphic's OnChange back to Changed
 * and then notifies once. Graphics are chosen by file extension when loading and saving, by class
 * when copying, and by class name in the stream form of DefineProperties. Bitmap turns any other
 * graphic into a bitmap in place.
 */
#include "platform/graphics/Picture.h"

#include <filesystem>
#include <memory>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Filer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/GraphicsLimits.h"
#include "platform/graphics/RasterCopy.h"
#include "platform/rtl/Streams.h"

namespace {

std::string ExtensionOf(const std::string& fileName) {
    return NormalizedExtension(std::filesystem::path(fileName).extension().string());
}

// A new, empty graphic of the class registered for the file's extension.
std::unique_ptr<TGraphic> NewGraphicOfFile(const std::string& fileName) {
    const std::string ext = ExtensionOf(fileName);
    std::unique_ptr<TGraphic> graphic(CreateGraphicOfExtension(ext));
    // An unknown extension throws before anything is loaded, so the current graphic stays.
    if (!graphic) throw EInvalidGraphic("Unknown picture file extension (." + ext + ")");
    return graphic;
}

// A new, empty graphic of the class of model.
std::unique_ptr<TGraphic> NewGraphicLike(const TGraphic& model) {
    return std::unique_ptr<TGraphic>(CreateAs<TGraphic>(&model.ClassType()));
}

}  // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Replace(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    // The lambda captures this, which is sound because the picture owns the graphic and so
    // outlives it.
    if (FGraphic) FGraphic->OnChange = [this](TObject* sender) { Changed(sender); };
    Changed(this);
}

void TPicture::SetGraphic(const TGraphic* value) {
    if (!value) {
        Replace(nullptr);
        return;
    }
    // The value is copied into a new instance of its own class, so the picture never shares the
    // caller's graphic.
    std::unique_ptr<TGraphic> copy = NewGraphicLike(*value);
    copy->Assign(value);
    Replace(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
    // A graphic that is already a bitmap is returned as it is, with no change notification.
    if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get())) return bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    if (FGraphic && !FGraphic->Empty()) {
        // A missing or empty graphic gives an empty bitmap.
        DrawRasterCopy(*bitmap, FGraphic.get());
    }
    TBitmap* result = bitmap.get();
    // The returned pointer is owned by the picture and stays valid until the next replacement.
    Replace(std::move(bitmap));
    return result;
}

void TPicture::SetBitmap(const TBitmap* value) { SetGraphic(value); }

int TPicture::Width() const { return FGraphic ? FGraphic->Width() : 0; }
int TPicture::Height() const { return FGraphic ? FGraphic->Height() : 0; }

void TPicture::LoadFromFile(const std::string& fileName) {
    std::unique_ptr<TGraphic> graphic = NewGraphicOfFile(fileName);
    graphic->LoadFromFile(fileName);
    Replace(std::move(graphic));
}

void TPicture::LoadFromFile(const std::string& fileName, int64_t maxPixels) {
    std::unique_ptr<TGraphic> graphic = NewGraphicOfFile(fileName);
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    // The size is checked twice: once from the declared size, before decoding, when the format
    // reports one, and again after loading. A failed check throws and leaves the current graphic
    // in place.
    if (const std::optional<TSize> declared = graphic->DeclaredSize(stream))
        CheckPictureSize(declared->cx, declared->cy, maxPixels);
    graphic->LoadFromStream(stream);
    CheckPictureSize(graphic->Width(), graphic->Height(), maxPixels);
    Replace(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) {
    if (!FGraphic) return;
    TGraphicClass cls = GraphicClassOfExtension(ExtensionOf(fileName));
    // With no class for the extension, or a graphic already of that class, the graphic saves
    // itself. Otherwise a converted copy is saved, and the picture keeps its own graphic.
    if (!cls || FGraphic->InheritsFrom(cls)) {
        FGraphic->SaveToFile(fileName);
        return;
    }
    std::unique_ptr<TGraphic> converted(CreateAs<TGraphic>(cls));
    converted->Assign(FGraphic.get());
    converted->SaveToFile(fileName);
}

void TPicture::Assign(const TPersistent* source) {
    if (!source) {
        SetGraphic(nullptr);
    } else if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        // Assigning a picture to itself does nothing.
        if (picture != this) SetGraphic(picture->Graphic());
    } else if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        SetGraphic(graphic);
    } else {
        TPersistent::Assign(source);
    }
}

void TPicture::AssignTo(TPersistent* dest) const {
    if (FGraphic && dynamic_cast<TGraphic*>(dest)) {
        dest->Assign(FGraphic.get());
        return;
    }
    TPersistent::AssignTo(dest);
}

void TPicture::Changed(TObject*) {
    if (OnChange) OnChange(this);
}

void TPicture::DefineProperties(TFiler& filer) {
    TPersistent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Data",
        [this](TStream& stream) {
            // The stored form is a one-byte name length, the class name, and then the graphic's
            // own data.
            uint8_t length = 0;
            stream.ReadBuffer(&length, 1);
            std::string name(length, '\0');
            stream.ReadBuffer(name.data(), length);
            const TClass cls = FindClass(name);
            // The class found must derive from TGraphic before an instance is created from it.
            if (!cls->InheritsFrom(TGraphic::StaticClass()))
                throw EInvalidGraphic("Invalid graphic class " + name);
            std::unique_ptr<TGraphic> graphic(static_cast<TGraphic*>(cls->Create()));
            graphic->LoadFromStream(stream);
            Replace(std::move(graphic));
        },
        [this](TStream& stream) {
            const std::string& name = FGraphic->ClassName();
            // The length is stored in a single byte.
            const auto length = static_cast<uint8_t>(name.size());
            stream.WriteBuffer(&length, 1);
            stream.WriteBuffer(name.data(), length);
            FGraphic->WriteData(stream);
        },
        // An empty graphic holds nothing to keep, and a format may have no form for nothing (a
        // GIF without frames): as a graphic stored on its own, it is left out.
        FGraphic != nullptr && !FGraphic->Empty());
}

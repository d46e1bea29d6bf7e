/*
 * An image point series starts with a program bitmap as its picture, transparent, and with its
 * pointer stored at that bitmap's size. SetImagePoint copies a picture in and resizes the pointer
 * to it, while Assign copies only the picture before the base copy. DefineProperties writes
 * entries for states that published defaults cannot express: a cleared picture, and pointer sizes
 * equal to the pointer class's own size. Publish declares 16 as the nested default of both pointer
 * sizes.
 */
#include "chart/series/xy/ImagePointSeries.h"

#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/series/xy/OwnDefaultEntry.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"

TImagePointSeries::TImagePointSeries(TComponent* owner) : TCustomImagePointSeries(owner) {
    LoadProgramBitmap(*FImagePoint->Bitmap(), "TeeDefaultImage");
    FImageTransparent = true;
    Pointer()->StoreHorizSize(FImagePoint->Width());
    Pointer()->StoreVertSize(FImagePoint->Height());
}
TImagePointSeries::~TImagePointSeries() = default;

TImagePointSeries* TImagePointSeries::CreateWithPicture(TComponent* owner,
                                                        const TTeePicture* picture) {
    auto* series = new TImagePointSeries(owner);
    series->SetImagePoint(picture);
    return series;
}

void TImagePointSeries::SetImagePoint(const TTeePicture* value) {
    FImagePoint->Assign(value);
    // After a null value is assigned, the pointer's sizes are left as they were.
    if (!value) return;
    // Each side is applied only when positive: a picture 32 wide and 0 high sets the horizontal
    // size to 32 and leaves the vertical size unchanged.
    if (FImagePoint->Width() > 0) Pointer()->SetHorizSize(FImagePoint->Width());
    if (FImagePoint->Height() > 0) Pointer()->SetVertSize(FImagePoint->Height());
}

void TImagePointSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TImagePointSeries*>(source))
        FImagePoint->Assign(other->FImagePoint.get());
    // The base Assign runs after the picture copy, so the pointer's sizes come from the source
    // series.
    TCustomImagePointSeries::Assign(source);
}

void TImagePointSeries::DefineProperties(TFiler& filer) {
    TCustomImagePointSeries::DefineProperties(filer);
    // Written when the picture has no graphic. Reading it back sets the graphic to null, undoing
    // the bitmap the constructor loaded.
    DefineOwnDefaultEntry(filer, "ImageCleared", !FImagePoint->Graphic(),
                          [this] { FImagePoint->SetGraphic(nullptr); });
    // The pointer starts at the picture's size: one at the class's size is stored too.
    TSeriesPointer* pointer = Pointer();
    // A fresh pointer's horizontal size; it is used for the width entry and also for the height
    // entry below.
    const int classSize = TSeriesPointer().HorizSize();
    DefineOwnDefaultEntry(filer, "PointerClassWidth", pointer->HorizSize() == classSize,
                          [pointer, classSize] { pointer->StoreHorizSize(classSize); });
    DefineOwnDefaultEntry(filer, "PointerClassHeight", pointer->VertSize() == classSize,
                          [pointer, classSize] { pointer->StoreVertSize(classSize); });
}

void TImagePointSeries::Publish(TPublisher<TImagePointSeries>& p) {
    using S = TImagePointSeries;
    p.Object("ImagePoint", &S::ImagePoint, &S::SetImagePoint);
    p.Boolean("ImageTransparent", &S::ImageTransparent, &S::SetImageTransparent).Default(true);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Pointer", "HorizSize", 16);
    NestedDefault(p, "Pointer", "VertSize", 16);
}

/*
 * Chooses one of three pictures for each point by comparing its mandatory value with the point
 * before, copies it into the inherited FImagePoint and draws it through DrawImage. SetImageStyle
 * loads all three pictures from program bitmaps named after the chosen set, with each picture's
 * change event muted. PictureBox sizes the box from the chosen picture. Assign and Publish both
 * apply the style before the pictures, so stored or copied pictures replace the ones the set
 * loaded.
 */
#include "chart/series/xy/DeltaPointSeries.h"

#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphic.h"

const TEnumInfo& DeltaImageStyleNames() {
    // The names follow the enum's order: index 0 is disSmiles, 1 is disHands.
    static const TEnumInfo names{"disSmiles", "disHands"};
    return names;
}

TDeltaPointSeries::TDeltaPointSeries(TComponent* owner)
    : TCustomImagePointSeries(owner),
      FEqual(std::make_unique<TTeePicture>()),
      FGreater(std::make_unique<TTeePicture>()),
      FLower(std::make_unique<TTeePicture>()) {
    // A change to any of the three pictures counts as a style change of the series.
    for (TTeePicture* p : {FEqual.get(), FGreater.get(), FLower.get()})
        p->OnChange = StyleChangedEvent();
    // The field already defaults to disSmiles, but only the setter loads the pictures.
    SetImageStyle(disSmiles);
}
TDeltaPointSeries::~TDeltaPointSeries() = default;

void TDeltaPointSeries::SetEqualImage(const TTeePicture* value) { FEqual->Assign(value); }
void TDeltaPointSeries::SetGreaterImage(const TTeePicture* value) { FGreater->Assign(value); }
void TDeltaPointSeries::SetLowerImage(const TTeePicture* value) { FLower->Assign(value); }

void TDeltaPointSeries::SetImageStyle(TDeltaImageStyle value) {
    FImageStyle = value;
    const bool hands = value == disHands;
    const std::pair<TTeePicture*, const char*> sets[] = {
        {FEqual.get(), hands ? "TeeEqualHand" : "TeeEqualSmile"},
        {FGreater.get(), hands ? "TeeGreaterHand" : "TeeGreaterSmile"},
        {FLower.get(), hands ? "TeeLowerHand" : "TeeLowerSmile"}};
    for (auto [picture, name] : sets) {
        TNotifyEvent quiet;
        // The handler is swapped out for an empty one while the bitmap loads, then swapped back,
        // so loading raises no style change.
        std::swap(quiet, picture->OnChange);
        LoadProgramBitmap(*picture->Bitmap(), name);
        std::swap(quiet, picture->OnChange);
    }
}

void TDeltaPointSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TDeltaPointSeries*>(source)) {
        // The set first, then the pictures, which may differ from the set's (as reading does).
        SetImageStyle(other->FImageStyle);
        FEqual->Assign(other->FEqual.get());
        FGreater->Assign(other->FGreater.get());
        FLower->Assign(other->FLower.get());
    }
    TCustomImagePointSeries::Assign(source);
}

TTeePicture* TDeltaPointSeries::ImageFor(int valueIndex) {
    // The first point has nothing to compare with, so it shows the equal picture.
    if (valueIndex == 0) return FEqual.get();
    const double v = MandatoryValue(valueIndex), before = MandatoryValue(valueIndex - 1);
    // The comparison is exact: 5 after 3 is greater, 3 after 3 is equal, and 2 after 3 is lower.
    return v > before ? FGreater.get() : v == before ? FEqual.get() : FLower.get();
}

bool TDeltaPointSeries::PictureBox(int valueIndex, int& width, int& height) {
    const TTeePicture* chosen = ImageFor(valueIndex);
    const TGraphic* graphic = chosen->Graphic();
    if (!graphic || graphic->Empty()) return false;
    // The picture's own size is used where it is positive, otherwise the pointer's; a 16x0 picture
    // with VertSize 4 gives a 16x4 box.
    width = chosen->Width() > 0 ? chosen->Width() : Pointer()->HorizSize();
    height = chosen->Height() > 0 ? chosen->Height() : Pointer()->VertSize();
    return true;
}

void TDeltaPointSeries::DrawValue(int valueIndex) {
    TNotifyEvent quiet;
    // The copy into FImagePoint is made with its handler muted, so choosing a picture for each
    // point while painting raises no style change.
    std::swap(quiet, FImagePoint->OnChange);
    FImagePoint->Assign(ImageFor(valueIndex));
    std::swap(quiet, FImagePoint->OnChange);
    // DrawImage calls this class's PictureBox, which picks the same picture again through ImageFor
    // to size the box.
    DrawImage(valueIndex);
}

void TDeltaPointSeries::Publish(TPublisher<TDeltaPointSeries>& p) {
    using S = TDeltaPointSeries;
    // The set first: reading it loads its pictures, which the stored ones then replace.
    p.Enumeration("ImageStyle", DeltaImageStyleNames(), &S::ImageStyle, &S::SetImageStyle)
        .Default(disSmiles);
    p.Object("EqualImage", &S::EqualImage, &S::SetEqualImage);
    p.Object("GreaterImage", &S::GreaterImage, &S::SetGreaterImage);
    p.Boolean("ImageTransparent", &S::ImageTransparent, &S::SetImageTransparent).Default(false);
    p.Object("LowerImage", &S::LowerImage, &S::SetLowerImage);
}

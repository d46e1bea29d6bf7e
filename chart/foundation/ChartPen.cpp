/*
 * Implements the chart pen: the canvas pen plus an end style, small dots with their spacing, and a
 * visibility flag. Each setter fires Changed only when the value actually differs. Publish
 * registers these properties for streaming, and the Stored callbacks decide when EndStyle and
 * Visible are written. The subclasses set their starting colour or style while OnChange is
 * detached, so building one sends no notice. Their Publish entries declare matching defaults, so
 * values left untouched are not written.
 */
#include "chart/foundation/ChartPen.h"

#include "platform/classes/Publisher.h"

const TEnumInfo& PenEndStyleNames() {
    // Built once, on the first call, and shared after that.
    static const TEnumInfo names{"esRound", "esSquare", "esFlat"};
    return names;
}

TChartPen::TChartPen(TNotifyEvent onChange) { OnChange = std::move(onChange); }
TChartPen::~TChartPen() = default;

void TChartPen::Publish(TPublisher<TChartPen>& p) {
    p.Enumeration("EndStyle", PenEndStyleNames(), &TChartPen::EndStyle, &TChartPen::SetEndStyle)
        .Stored(&TChartPen::IsEndStyleStored)
        .OwnerDefault();
    // Written whenever the pen is. An owner that makes a pen on first use (a font's outline)
    // writes it only when it holds something a new pen does not, so that looking at it in an
    // editor changes nothing saved.
    p.Boolean("SmallDots", &TChartPen::SmallDots, &TChartPen::SetSmallDots).NoDefault();
    p.Integer("SmallSpace", &TChartPen::SmallSpace, &TChartPen::SetSmallSpace).NoDefault();
    p.Boolean("Visible", &TChartPen::Visible, &TChartPen::SetVisible)
        .Stored(&TChartPen::IsVisibleStored)
        .OwnerDefault();
}

void TChartPen::SetEndStyle(TPenEndStyle value) {
    // Setting the same value sends no change notice.
    if (value == FEndStyle) return;
    FEndStyle = value;
    Changed();
}

void TChartPen::SetSmallDots(bool value) {
    if (value == FSmallDots) return;
    FSmallDots = value;
    Changed();
}

void TChartPen::SetSmallSpace(int value) {
    if (value == FSmallSpace) return;
    FSmallSpace = value;
    Changed();
}

void TChartPen::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    Changed();
}

void TChartPen::SetDefaultVisible(bool value) {
    // This sets both the reference value and the current one, with no change notice;
    // TChartHiddenPen uses it so that a new pen starts invisible.
    FDefaultVisible = value;
    FVisible = value;
}

void TChartPen::Assign(const TPersistent* source) {
    if (const auto* pen = dynamic_cast<const TChartPen*>(source)) {
        // These fields are copied directly, so they send no notice of their own. FDefaultVisible
        // is not copied, so the target keeps its own default.
        FVisible = pen->FVisible;
        FSmallDots = pen->FSmallDots;
        FSmallSpace = pen->FSmallSpace;
        FEndStyle = pen->FEndStyle;
    }
    // The canvas pen's part, with the one change notice for the whole copy.
    TPen::Assign(source);
}

TChartHiddenPen::TChartHiddenPen(TNotifyEvent onChange) : TChartPen(std::move(onChange)) {
    SetDefaultVisible(false);
}

TDottedGrayPen::TDottedGrayPen(TNotifyEvent onChange) : TChartPen(std::move(onChange)) {
    // OnChange is detached while the starting colour and style are set, then put back, so
    // construction sends no notice.
    TNotifyEvent quiet = std::move(OnChange);
    SetColor(clGray);
    SetStyle(psDot);
    OnChange = std::move(quiet);
}

void TDottedGrayPen::Publish(TPublisher<TDottedGrayPen>& p) {
    // These defaults match the constructor's values, so a pen left as built writes neither
    // property.
    p.Inherited("Color").Default(clGray);
    p.Inherited("Style").Default(psDot);
}

TDarkGrayPen::TDarkGrayPen(TNotifyEvent onChange) : TChartPen(std::move(onChange)) {
    TNotifyEvent quiet = std::move(OnChange);
    SetColor(clGray);
    OnChange = std::move(quiet);
}

void TDarkGrayPen::Publish(TPublisher<TDarkGrayPen>& p) { p.Inherited("Color").Default(clGray); }

TWhitePen::TWhitePen(TNotifyEvent onChange) : TChartPen(std::move(onChange)) {
    TNotifyEvent quiet = std::move(OnChange);
    SetColor(clWhite);
    OnChange = std::move(quiet);
}

void TWhitePen::Publish(TPublisher<TWhitePen>& p) {
    p.Inherited("Color").Default(clWhite);
    // Visible is written for a white pen whatever its value.
    p.Inherited("Visible").Stored(true);
}

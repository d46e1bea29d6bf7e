#include "chart/tools/annotation/PageNumTool.h"

#include <algorithm>
#include <cstdint>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/StrokePen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/BeyondHalfAnInt.h"
#include "platform/graphics/PaintedPixels.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

constexpr const char* DefaultPageFormat = "Page %d of %d";

void SetButtonGradient(TTeeGradient& gradient, TColor start, TColor end) {
    gradient.SetVisible(true);
    gradient.SetStartColor(start);
    gradient.SetEndColor(end);
}

// Whether the point lies on the triangle's fill or on its drawn outline: a button's border is as
// much the button as its fill. Both are the pixels painted: the fill those whose centres lie
// inside (its edge shows between the dots of a dotted outline), the outline those its pen paints,
// not every pixel as near the slanted side as they are.
bool OnButton(const TPoint& p, const TPageNumTool::TTriangle& t, const TChartPen& pen) {
    if (PolygonPaints(t, p)) return true;
    if (!pen.Visible()) return false;
    TPen stroke;
    StrokePenOf(pen, stroke);
    // The button's gradient clears the brush, and so the background, before its outline: a
    // dashed outline's gaps are never painted.
    return StrokePaints(stroke, t, true, false, p);
}

}  // namespace

TPageNumTool::TPageNumTool(TComponent* owner)
    : TAnnotationTool(owner),
      FButtonPen(std::make_unique<TChartPen>(StyleChangedEvent())),
      FDisabledButton(std::make_unique<TTeeGradient>(StyleChangedEvent())),
      FEnabledButton(std::make_unique<TTeeGradient>(StyleChangedEvent())),
      FFormat(DefaultPageFormat) {
    SetButtonGradient(*FDisabledButton, clWhite, clSilver);
    SetButtonGradient(*FEnabledButton, clBlack, clSilver);
}

TPageNumTool::~TPageNumTool() = default;

void TPageNumTool::SetButtonPen(const TChartPen* value) { FButtonPen->Assign(value); }
void TPageNumTool::SetDisabledButton(const TTeeGradient* value) { FDisabledButton->Assign(value); }
void TPageNumTool::SetEnabledButton(const TTeeGradient* value) { FEnabledButton->Assign(value); }

void TPageNumTool::SetShowButtons(bool value) {
    if (value == FShowButtons) return;
    FShowButtons = value;
    Refresh();
}

void TPageNumTool::SetButtonWidth(int value) {
    // A width from a file may be any number: near INT_MAX the box's growth (twice the width)
    // overflowed, and a negative width turned the triangles inside out.
    value = std::clamp(value, 0, MaxButtonWidth);
    if (value == FButtonWidth) return;
    FButtonWidth = value;
    Refresh();
}

void TPageNumTool::SetFormat(const std::string& value) {
    if (value == FFormat) return;
    // Tried with two page numbers now: a format read from a stream is tried when it is shown.
    if (!ComponentState().Contains(csLoading)) (void)::Format(value, {1, 1});
    FFormat = value;
    Refresh();
}

int TPageNumTool::CurrentPage() const { return FParentChart ? FParentChart->CurrentPage() : 1; }
int TPageNumTool::PageCount() const { return FParentChart ? FParentChart->Pages()->Count() : 1; }

std::string TPageNumTool::GetText() {
    try {
        return ::Format(FFormat, {CurrentPage(), PageCount()});
    } catch (const EConvertError&) {
        // Only a format read from a stream gets here; the paint shows it as it is.
        return FFormat;
    }
}

TPageNumTool::TTriangle TPageNumTool::PreviousButton(const TRect& box) const {
    const int m = (box.Top + box.Bottom) / 2;
    const int x = box.Left + 3;
    return {TPoint{x, m}, TPoint{x + FButtonWidth, box.Top + 4},
            TPoint{x + FButtonWidth, box.Bottom - 4}};
}

TPageNumTool::TTriangle TPageNumTool::NextButton(const TRect& box) const {
    const int m = (box.Top + box.Bottom) / 2;
    const int x = box.Right - 4;
    return {TPoint{x, m}, TPoint{x - FButtonWidth, box.Top + 4},
            TPoint{x - FButtonWidth, box.Bottom - 4}};
}

TAnnotationLayout TPageNumTool::CalcShapeBounds() {
    TAnnotationLayout layout = TAnnotationTool::CalcShapeBounds();
    if (!FParentChart || !AutoSize() || !FShowButtons) return layout;
    const int grow = 2 * FButtonWidth + 8;
    // Summed wide: a box placed by hand may stand anywhere an int does.
    if (Shape()->CustomPosition() || Position() == ppLeftTop || Position() == ppLeftBottom)
        layout.Box.Right = SaturatedInt(int64_t(layout.Box.Right) + grow);
    else
        layout.Box.Left = SaturatedInt(int64_t(layout.Box.Left) - grow);
    return layout;
}

int TPageNumTool::TextHorizOffset() {
    const int offset = TAnnotationTool::TextHorizOffset();
    if (!FShowButtons) return offset;
    switch (TextAlignment()) {
        case taLeftJustify:
            return offset + FButtonWidth + 4;
        case taRightJustify:
            return offset - FButtonWidth - 4;
        default:
            return offset;
    }
}

void TPageNumTool::DrawAnnotation() {
    TAnnotationTool::DrawAnnotation();
    if (!FParentChart || !FShowButtons) return;
    // With the box, where the chart is drawn.
    const TRect box = PlacedWhereDrawn(*FParentChart, CalcShapeBounds().Box);
    if (BeyondHalfAnInt(box)) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(FButtonPen.get());
    const int page = CurrentPage();
    const TTriangle previous = PreviousButton(box);
    canvas.FillPolygonGradient(previous, 2, page < 2 ? *FDisabledButton : *FEnabledButton);
    const TTriangle next = NextButton(box);
    canvas.FillPolygonGradient(next, 2, page < PageCount() ? *FEnabledButton : *FDisabledButton);
}

TPageNumTool::TPageButton TPageNumTool::ButtonAt(int x, int y) {
    if (!FParentChart || !FShowButtons) return pbNone;
    const TRect box = PlacedWhereDrawn(*FParentChart, CalcShapeBounds().Box);
    const TPoint p{x, y};
    const TChartPen& pen = *FButtonPen;
    const TPageButton at = OnButton(p, PreviousButton(box), pen) ? pbPrevious
                           : OnButton(p, NextButton(box), pen)   ? pbNext
                                                                 : pbNone;
    return at != pbNone && PressTakenOverAt(mbLeft, x, y) ? pbNone : at;
}

bool TPageNumTool::ClickAnswerAt(TMouseButton button, int x, int y) {
    if (button == mbLeft && ButtonAt(x, y) != pbNone) return false;
    return TAnnotationTool::ClickAnswerAt(button, x, y);
}

// Only a left press on a button turns the page.
bool TPageNumTool::TakesPressAt(TMouseButton button, int x, int y) {
    return button == mbLeft && ButtonAt(x, y) != pbNone;
}

void TPageNumTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                   int x, int y) {
    const TPageButton at = kind == cmeUp ? pbNone : ButtonAt(x, y);
    if (at != pbNone) {
        TChartPage& pages = *FParentChart->Pages();
        if (kind == cmeDown && button == mbLeft) {
            TTeeCustomTool::ChartMouseEvent(kind, button, shift, x, y);
            // The press is the button's: no zoom is drawn from it.
            FParentChart->SetCancelMouse(true);
            if (at == pbPrevious)
                pages.PreviousPage();
            else
                pages.NextPage();
            return;
        }
        if (kind == cmeMove && ((at == pbPrevious && pages.Current() > 1) ||
                                (at == pbNext && pages.Current() < pages.Count()))) {
            TTeeCustomTool::ChartMouseEvent(kind, button, shift, x, y);
            FParentChart->SetCursor(crHandPoint);
            FParentChart->SetCancelMouse(true);
            return;
        }
    }
    // A press of another button on a page button is a click on the box, as anywhere on it.
    TAnnotationTool::ChartMouseEvent(kind, button, shift, x, y);
}

void TPageNumTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TPageNumTool*>(source)) {
        FButtonWidth = other->FButtonWidth;
        FButtonPen->Assign(other->FButtonPen.get());
        FEnabledButton->Assign(other->FEnabledButton.get());
        FDisabledButton->Assign(other->FDisabledButton.get());
        FFormat = other->FFormat;
        FShowButtons = other->FShowButtons;
    }
    TAnnotationTool::Assign(source);
}

void TPageNumTool::Publish(TPublisher<TPageNumTool>& p) {
    using T = TPageNumTool;
    p.Object("ButtonPen", &T::ButtonPen, &T::SetButtonPen);
    p.Boolean("ShowButtons", &T::ShowButtons, &T::SetShowButtons).Default(true);
    p.Integer("ButtonWidth", &T::ButtonWidth, &T::SetButtonWidth).Default(12);
    p.Object("DisabledButton", &T::DisabledButton, &T::SetDisabledButton);
    p.Object("EnabledButton", &T::EnabledButton, &T::SetEnabledButton);
    p.String("Format", &T::Format, &T::SetFormat).Default(std::string(DefaultPageFormat));
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "DisabledButton", "EndColor", clSilver);
    NestedDefault(p, "DisabledButton", "Visible", true);
    NestedDefault(p, "EnabledButton", "EndColor", clSilver);
    NestedDefault(p, "EnabledButton", "StartColor", clBlack);
    NestedDefault(p, "EnabledButton", "Visible", true);
}

#include "chart/tools/legend/TeeScrollBar.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShape.h"
#include "chart/tools/legend/ScrollBarThumb.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Timer.h"

namespace {

// The interval a held button repeats at once the first delay is over.
constexpr int RepeatInterval = 50;

bool Inside(const TRect& r, TPoint p) { return PointInRectXY(r, p.X, p.Y); }

}  // namespace

const TEnumInfo& ScrollBarDrawStyleNames() {
    static const TEnumInfo names{"dsAlways", "dsWhenNeeded"};
    return names;
}

TTeeScrollBar::TTeeScrollBar(TComponent* owner)
    : TTeeCustomTool(owner),
      FThumb(std::make_unique<TScrollBarThumb>(this)),
      FArrowBrush(std::make_unique<TChartBrush>(StyleChangedEvent())),
      FGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())) {
    Brush()->SetColor(clWhite);
    Brush()->SetBackColor(clScrollBar);
    Pen()->SetColor(clWindowFrame);
}

TTeeScrollBar::~TTeeScrollBar() = default;

// --- Settings.

void TTeeScrollBar::SetArrowBrush(const TChartBrush* value) { FArrowBrush->Assign(value); }
void TTeeScrollBar::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }
void TTeeScrollBar::SetThumb(const TScrollBarThumb* value) { FThumb->Assign(value); }
TChartBrush* TTeeScrollBar::ThumbBrush() const { return FThumb->Brush(); }
void TTeeScrollBar::SetThumbBrush(const TChartBrush* value) { FThumb->SetBrush(value); }
int TTeeScrollBar::ThumbSize() const { return FThumb->Size(); }
void TTeeScrollBar::SetThumbSize(int value) { FThumb->SetSize(value); }
TColor TTeeScrollBar::BackColor() const { return Brush()->BackColor(); }
void TTeeScrollBar::SetBackColor(TColor value) { Brush()->SetBackColor(value); }
void TTeeScrollBar::SetBevel(TBevelCut value) { ChangeField(FBevel, value); }
void TTeeScrollBar::SetDrawStyle(TTeeScrollBarDrawStyle value) { ChangeField(FDrawStyle, value); }
void TTeeScrollBar::SetMinThumbSize(int value) {
    ChangeField(FMinThumbSize, BoundedBarPixels(value));
}

void TTeeScrollBar::SetSize(int value) {
    value = BoundedBarPixels(value);
    if (value == FSize) return;
    FSize = value;
    Repaint();
    if (OnChangeSize) OnChangeSize(this);
}

void TTeeScrollBar::SetSizeQuietly(int value) { FSize = value; }

void TTeeScrollBar::SetParentChart(TCustomAxisPanel* value) {
    // Nor does a bar taken to another chart hold on to the old one's press, nor take one where
    // it was drawn on the old one.
    if (value != FParentChart) {
        LetGo();
        FDrawn = false;
    }
    TTeeCustomTool::SetParentChart(value);
    Repaint();
}

void TTeeScrollBar::SetActive(bool value) {
    if (!value) LetGo();
    TTeeCustomTool::SetActive(value);
}

void TTeeScrollBar::LetGo() {
    FHeld = TBarPart::None;
    FRepeatAllowed = false;
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

// --- What is scrolled.

int TTeeScrollBar::TrackLength() const {
    const TRect bar = Parts().Bar;
    return (FHorizontal ? bar.Right - bar.Left : bar.Bottom - bar.Top) - 2 * FSize;
}

double TTeeScrollBar::PixelsToPosition(int a, int b) {
    // A bar shorter than its two buttons has no track to drag along.
    const int track = TrackLength();
    if (a == b || track <= 0 || Max() <= 0) return 0;
    // The thumb follows the mouse: positions are as far apart as the drawing spaces them.
    const double scale = ThumbSpan(track).Scale;
    if (scale <= 0) return 0;
    const double d = std::abs(a - b) / scale;
    return a < b ? -d : d;
}

int TTeeScrollBar::PageSize() { return FPageSize; }
int TTeeScrollBar::PageStep() { return PageSize() / 4; }
int TTeeScrollBar::Position() { return FPosition; }

void TTeeScrollBar::SetPosition(int value) {
    ChangeField(FPosition, value);
    // A copy runs: the handler may free the bar.
    if (const auto moved = OnSetPosition) moved(this, value);
}

bool TTeeScrollBar::CalcBounds(TRect&) { return Max() > 0; }
int TTeeScrollBar::Max() { return FMax; }

// --- Geometry.

TScrollBarParts TTeeScrollBar::Parts() const {
    const TRect& r = FBounds;
    const int s = FSize;
    if (FHorizontal)
        return {TRect{r.Left, r.Bottom, r.Right, r.Bottom + s},
                TRect{r.Left, r.Bottom, r.Left + s, r.Bottom + s},
                TRect{r.Right - s, r.Bottom, r.Right, r.Bottom + s}};
    return {TRect{r.Right - s - 1, r.Top, r.Right, r.Bottom},
            TRect{r.Right - s - 1, r.Top, r.Right, r.Top + s},
            TRect{r.Right - s - 1, r.Bottom - s, r.Right, r.Bottom}};
}

TRect TTeeScrollBar::ThumbRect() const {
    if (!HasThumb()) return {};
    const TRect& r = FBounds;
    if (!FHorizontal) return TRect{r.Right - FSize, FThumbStart, r.Right, FThumbEnd};
    TRect thumb{FThumbStart, r.Bottom + 1, FThumbEnd, r.Bottom + FSize - 1};
    if (thumb.Right - thumb.Left < 2) ++thumb.Right;
    return thumb;
}

std::array<TPoint, 3> TTeeScrollBar::FirstArrow() const {
    const TScrollBarParts parts = Parts();
    const int s = FSize, q = s / 6;
    const int l = parts.FirstButton.Left, t = parts.FirstButton.Top, b = parts.FirstButton.Bottom;
    if (FHorizontal)
        return {TPoint{l + q, t + s / 2}, TPoint{l + s - q, t + q}, TPoint{l + s - q, b - q}};
    return {TPoint{l + q, t + s - 2 * q}, TPoint{l + s / 2, t + q},
            TPoint{l + s - q, t + s - 2 * q}};
}

std::array<TPoint, 3> TTeeScrollBar::SecondArrow() const {
    const TScrollBarParts parts = Parts();
    const int s = FSize, q = s / 6;
    if (FHorizontal) {
        const int rt = parts.SecondButton.Right;
        const int t = parts.SecondButton.Top, b = parts.SecondButton.Bottom;
        return {TPoint{rt - q, t + s / 2}, TPoint{rt + q - s, t + q}, TPoint{rt + q - s, b - q}};
    }
    const int l = parts.FirstButton.Left, bottom = FBounds.Bottom;
    return {TPoint{l + q, bottom - s + 2 * q}, TPoint{l + s / 2, bottom - q},
            TPoint{l + s - q, bottom - s + 2 * q}};
}

// --- Drawing.

void TTeeScrollBar::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomTool::ChartDrawEvent(event);
    if (event != cteAfterDraw || !FParentChart) return;
    TRect bounds = FBounds;
    FDrawn = CalcBounds(bounds);
    if (!FDrawn) {
        // A bar not drawn has no thumb to press.
        FThumbStart = FThumbEnd = 0;
        return;
    }
    FBounds = bounds;
    DrawBar();
}

void TTeeScrollBar::DrawBar() {
    TCanvas3D& c = *FParentChart->Canvas3D();
    const TScrollBarParts parts = Parts();
    c.UseBrush(Brush());
    c.UsePen(Pen());
    if (FGradient->Visible()) {
        FGradient->DrawInRect(c, parts.Bar);
        c.Brush()->SetStyle(bsClear);
    }
    c.DrawRectangleFromRect(parts.Bar);
    c.UseBrush(Brush());
    c.DrawRectangleFromRect(parts.FirstButton);
    c.DrawRectangleFromRect(parts.SecondButton);
    DrawArrows();

    FThumbStart = FThumbEnd = 0;
    const int max = Max();
    const int track = TrackLength();
    // No thumb on a bar with nothing to scroll or too short for its two buttons.
    if (max == 0 || track <= 0) return;
    const TThumbSpan span = ThumbSpan(track);
    const int start = FHorizontal ? FBounds.Left : FBounds.Top;
    FThumbStart = start + int(Round(Position() * span.Scale)) + FSize;
    FThumbEnd = FThumbStart + span.Length + 1;
    DrawThumb(ThumbRect());
}

TTeeScrollBar::TThumbSpan TTeeScrollBar::ThumbSpan(int track) {
    const int max = Max();
    if (FThumb->Size() != 0)
        return {double(track) / std::max(1, max - PageSize() + 1), FThumb->Size()};
    const double scale = double(track) / max;
    const int length = int(Round(PageSize() * scale));
    if (length >= FMinThumbSize) return {scale, length};
    // A thumb raised to its least length leaves less of the track to travel: the positions are
    // spaced over what is left, or at the last one the thumb would run into the second button.
    return {double(std::max(0, track - FMinThumbSize)) / std::max(1, max - PageSize()),
            FMinThumbSize};
}

void TTeeScrollBar::DrawArrows() {
    TCanvas3D& c = *FParentChart->Canvas3D();
    c.Pen()->SetStyle(psClear);
    const auto fill = [&](bool grey, const std::array<TPoint, 3>& arrow) {
        c.Brush()->SetStyle(bsSolid);
        c.Brush()->SetColor(grey ? clGray : FArrowBrush->Color());
        c.DrawPolygon(arrow, 2);
    };
    fill(FHeld == TBarPart::FirstButton || Position() == 0, FirstArrow());
    fill(FHeld == TBarPart::SecondButton || Position() == Max() - PageSize(), SecondArrow());
    FFirstHighlighted = FSecondHighlighted = false;
}

void TTeeScrollBar::DrawThumb(TRect thumb) {
    TCanvas3D& c = *FParentChart->Canvas3D();
    TRect less{thumb.Left, thumb.Top, thumb.Right, thumb.Bottom - 1};
    if (TGraphic* picture = FThumb->Image()->FilteredGraphic(); picture && !picture->Empty()) {
        c.StretchDrawGraphic(less, picture);
    } else if (FThumb->Gradient()->Visible()) {
        FThumb->Gradient()->DrawInRect(c, less);
    } else {
        c.UseBrush(FThumb->Brush());
        c.UsePen(Pen());
        c.DrawRectangleFromRect(thumb);
    }
    if (FBevel != bvNone) PaintBevel(c, FBevel, less, 0, 1);
}

void TTeeScrollBar::DrawHover(const std::array<TPoint, 3>& arrow) {
    TCanvas3D& c = *FParentChart->Canvas3D();
    TPen& pen = *c.Pen();
    pen.SetStyle(psSolid);
    pen.SetColor(clWhite);
    pen.SetWidth(2);
    pen.SetMode(pmXor);
    c.Brush()->SetStyle(bsClear);
    c.DrawPolygon(arrow, 2);
    pen.SetMode(pmCopy);
}

// --- Mouse.

void TTeeScrollBar::ChartMouseEvent(TChartMouseEvent kind, TMouseButton, TShiftState, int x,
                                    int y) {
    if (!FParentChart) return;
    switch (kind) {
        case cmeDown:
            FRepeatAllowed = true;
            MouseDown(TPoint{x, y});
            break;
        case cmeMove:
            MouseMove(TPoint{x, y});
            break;
        case cmeUp:
            MouseUp();
            break;
    }
}

TTeeScrollBar::TBarPart TTeeScrollBar::PartAt(TPoint p) const {
    const TScrollBarParts parts = Parts();
    if (Inside(parts.FirstButton, p)) return TBarPart::FirstButton;
    if (Inside(parts.SecondButton, p)) return TBarPart::SecondButton;
    if (HasThumb() && Inside(ThumbRect(), p)) return TBarPart::Thumb;
    if (!Inside(parts.Bar, p)) return TBarPart::None;
    const int a = AlongBar(p);
    if (a < FThumbStart) return TBarPart::TrackBefore;
    if (a > FThumbEnd) return TBarPart::TrackAfter;
    return TBarPart::Track;
}

double TTeeScrollBar::StepOf(TBarPart part) {
    switch (part) {
        case TBarPart::FirstButton:
            return -1;
        case TBarPart::SecondButton:
            return 1;
        case TBarPart::TrackBefore:
            return -PageStep();
        case TBarPart::TrackAfter:
            return PageStep();
        default:
            return 0;
    }
}

void TTeeScrollBar::MouseDown(TPoint p) {
    FLastPoint = p;
    FHeld = TBarPart::None;
    FHeldHorizontal = FHorizontal;
    if (LetGoWhenNotDrawn()) return;
    const TBarPart part = PartAt(p);
    if (part == TBarPart::None) return;
    FHeld = part;
    if (part == TBarPart::Thumb) {
        FThumbPress = p;
        FThumbPressPosition = Position();
        return;
    }
    ScrollBy(StepOf(part), TStepCause::Press);
}

bool TTeeScrollBar::ScrollBy(double step, TStepCause cause) {
    const int position = Position();
    // What is scrolled may have shrunk since the bar was drawn (a handler cut the list, and the
    // page is still the one drawn for the longer list): the bar never asks for a position before
    // the first, nor steps against the button held.
    const int last = std::max(0, Max() - PageSize());
    double target;
    if (step >= 0) {
        target = std::max(double(position), std::min(position + step, double(last)));
    } else {
        const double e = std::max(step, -double(position));
        if (e + 1 >= position) return true;
        target = position + e;
    }
    // A held button at the end, or a thumb dragged past it, has nothing left to scroll: it tells
    // no one, as the first button held at the start does, but holds on in case the list grows.
    if (cause != TStepCause::Press && int(Round(target)) == position) return true;
    // The handlers may free the bar (a list shown once its last page is reached takes the bar
    // away), the position's handler or whatever the new position sets off too: they run as
    // copies, and nothing of the bar is read once it is gone.
    TTeeScrollBar* self = this;
    WhileWatched(self, [&] {
        SetPosition(int(Round(target)));
        if (!self) return;
        if (const auto scrolled = OnScrolled) scrolled(this);
    });
    if (!self) return false;
    if (cause == TStepCause::Drag || !FRepeatAllowed || !FAutoRepeat) return true;
    if (!FRepeatTimer) {
        FRepeatTimer = std::make_unique<TTimer>(nullptr);
        FRepeatTimer->SetEnabled(false);
        FRepeatTimer->OnTimer = [this](TObject*) { RepeatTick(); };
    }
    // A repeat's step keeps the pace the timer has reached.
    if (cause == TStepCause::Press) FRepeatTimer->SetInterval(FInitialDelay);
    FRepeatTimer->SetEnabled(true);
    return true;
}

bool TTeeScrollBar::LetGoWhenNotDrawn() {
    if (FParentChart && FDrawn) {
        // Asked now, the bar lies along the axis it would be drawn on; its parts stay those of
        // the last paint until the next one.
        const bool drawnHorizontal = FHorizontal;
        TRect bounds = FBounds;
        const bool shown = CalcBounds(bounds);
        const bool horizontal = FHorizontal;
        FHorizontal = drawnHorizontal;
        if (shown && horizontal == FHeldHorizontal && drawnHorizontal == FHeldHorizontal)
            return false;
    }
    LetGo();
    return true;
}

void TTeeScrollBar::RepeatTick() {
    if (LetGoWhenNotDrawn()) return;
    // Only the part first pressed repeats, while it is still under the mouse: a chart laid out
    // anew may put another part there, and a held button never turns into the other one.
    if (PartAt(FLastPoint) != FHeld) {
        LetGo();
        Repaint();
        return;
    }
    if (!ScrollBy(StepOf(FHeld), TStepCause::Repeat)) return;
    if (FRepeatTimer->Interval() > RepeatInterval) FRepeatTimer->SetInterval(RepeatInterval);
}

void TTeeScrollBar::MouseMove(TPoint p) {
    if (FHeld != TBarPart::None && FHeld != TBarPart::Thumb) FLastPoint = p;
    if (FHeld == TBarPart::Thumb) {
        if (LetGoWhenNotDrawn()) return;
        const double d =
            FThumbPressPosition + PixelsToPosition(AlongBar(p), AlongBar(FThumbPress)) - Position();
        if (std::abs(d) >= 1) {
            if (!ScrollBy(d, TStepCause::Drag)) return;
            FLastPoint = p;
        }
        return;
    }
    const TScrollBarParts parts = Parts();
    const bool overFirst = Inside(parts.FirstButton, p);
    if (overFirst && Position() > 0 && !FFirstHighlighted) {
        DrawHover(FirstArrow());
        FFirstHighlighted = true;
    } else if (!overFirst && FFirstHighlighted) {
        DrawHover(FirstArrow());
        FFirstHighlighted = false;
    }
    const bool overSecond = Inside(parts.SecondButton, p);
    if (overSecond && Position() < Max() - PageSize() && !FSecondHighlighted) {
        DrawHover(SecondArrow());
        FSecondHighlighted = true;
    } else if (!overSecond && FSecondHighlighted) {
        DrawHover(SecondArrow());
        FSecondHighlighted = false;
    }
}

void TTeeScrollBar::MouseUp() {
    LetGo();
    Repaint();
}

// --- Streaming.

void TTeeScrollBar::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTeeScrollBar*>(source)) {
        FArrowBrush->Assign(other->FArrowBrush.get());
        FAutoRepeat = other->FAutoRepeat;
        SetBackColor(other->BackColor());
        FBevel = other->FBevel;
        FDrawStyle = other->FDrawStyle;
        FGradient->Assign(other->FGradient.get());
        FInitialDelay = other->FInitialDelay;
        FMinThumbSize = other->FMinThumbSize;
        FSize = other->FSize;
        FThumb->Assign(other->FThumb.get());
    }
    TTeeCustomTool::Assign(source);
}

void TTeeScrollBar::Publish(TPublisher<TTeeScrollBar>& p) {
    using T = TTeeScrollBar;
    p.Object("ArrowBrush", &T::ArrowBrush, &T::SetArrowBrush);
    p.Boolean("AutoRepeat", &T::AutoRepeat, &T::SetAutoRepeat).Default(true);
    p.Color("BackColor", &T::BackColor, &T::SetBackColor).Default(clScrollBar);
    p.Enumeration("Bevel", BevelCutNames(), &T::Bevel, &T::SetBevel).Default(bvRaised);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Enumeration("DrawStyle", ScrollBarDrawStyleNames(), &T::DrawStyle, &T::SetDrawStyle)
        .Default(dsAlways);
    p.Object("Gradient", &T::Gradient, &T::SetGradient);
    p.Integer("InitialDelay", &T::InitialDelay, &T::SetInitialDelay).Default(250);
    p.Integer("MinThumbSize", &T::MinThumbSize, &T::SetMinThumbSize).Default(4);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Integer("Size", &T::Size, &T::SetSize).Default(18);
    p.Object("Thumb", &T::Thumb, &T::SetThumb);
    p.Object("ThumbBrush", &T::ThumbBrush, &T::SetThumbBrush).Stored(false);
    p.Integer("ThumbSize", &T::ThumbSize, &T::SetThumbSize).Stored(false);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "Color", clWhite);
    NestedDefault(p, "Brush", "BackColor", clScrollBar);
    NestedDefault(p, "Pen", "Color", clWindowFrame);
    NestedDefault(p, "Thumb", "Brush.Color", clSilver);
    NestedDefault(p, "Thumb", "Brush.BackColor", clSilver);
}

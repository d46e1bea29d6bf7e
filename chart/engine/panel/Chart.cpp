// The chart component's making and unmaking, its parts and settings, the answers it gives the
// axis panel, the legend and the editors, and copying and storing it.
#include "chart/engine/panel/Chart.h"

#include <algorithm>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeZoom.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Brush.h"

// The legend is the only part given the chart in two arguments. The others take it once.
TCustomChart::TCustomChart(TComponent* owner) : TCustomAxisPanel(owner) {
    // The parts repaint their panel as they are set up; nothing is drawn until all are there.
    SetAutoRepaint(false);
    FTitle = std::make_unique<TChartTitle>(this);
    FSubTitle = std::make_unique<TChartTitle>(this);
    FFoot = std::make_unique<TChartFootTitle>(this);
    FSubFoot = std::make_unique<TChartFootTitle>(this);
    FWalls = std::make_unique<TChartWalls>(this);
    FLegend = std::make_unique<TChartLegend>(this, this);
    SetAutoRepaint(true);
}

TCustomChart::~TCustomChart() {
    Destroying();  // as in the axis panel's, before the parts below go
    // Each saved scale points at an axis, so the list is emptied before anything else goes.
    FSavedScales.clear();
    // With auto-repaint off, freeing the parts below asks this half-destroyed chart for no redraw.
    SetAutoRepaint(false);
    // The parts are freed here in this order, while the chart is still whole, and not in reverse
    // declaration order after this body.
    FSubTitle.reset();
    FTitle.reset();
    FSubFoot.reset();
    FFoot.reset();
    FWalls.reset();
    FLegend.reset();
}

// --- Parts.

void TCustomChart::SetTitle(const TChartTitle* value) { FTitle->Assign(value); }
void TCustomChart::SetSubTitle(const TChartTitle* value) { FSubTitle->Assign(value); }
void TCustomChart::SetFoot(const TChartTitle* value) { FFoot->Assign(value); }
void TCustomChart::SetSubFoot(const TChartTitle* value) { FSubFoot->Assign(value); }
void TCustomChart::SetLegend(const TChartLegend* value) { FLegend->Assign(value); }

// Each wall accessor forwards to the walls object; the chart keeps no wall pointer of its own.
TChartBackWall* TCustomChart::BackWall() const { return FWalls->Back(); }
void TCustomChart::SetBackWall(const TChartBackWall* value) { FWalls->SetBack(value); }
TChartLeftWall* TCustomChart::LeftWall() const { return FWalls->Left(); }
void TCustomChart::SetLeftWall(const TChartLeftWall* value) { FWalls->SetLeft(value); }
TChartBottomWall* TCustomChart::BottomWall() const { return FWalls->Bottom(); }
void TCustomChart::SetBottomWall(const TChartBottomWall* value) { FWalls->SetBottom(value); }
TChartRightWall* TCustomChart::RightWall() const { return FWalls->Right(); }
void TCustomChart::SetRightWall(const TChartRightWall* value) { FWalls->SetRight(value); }

// Frame is not a separate object: both its getter and its setter reach the back wall's pen.
TChartPen* TCustomChart::Frame() const { return FWalls->Back()->Pen(); }
void TCustomChart::SetFrame(const TChartPen* value) { FWalls->Back()->SetPen(value); }

void TCustomChart::SetColorPaletteIndex(int value) {
    // Setting the index the chart already has does not apply the palette again.
    if (value == FColorPaletteIndex) return;
    FColorPaletteIndex = value;
    TColorPalettes::ApplyPalette(this, value);
}

// --- Queries.

bool TCustomChart::NeedsAxes() const { return FWalls->ChartNeedsAxes(); }

// The scan stops at the first Active series. For example, with series 0 inactive and series 1
// active, it returns series 1.
TChartSeries* FirstActiveSeries(const TCustomAxisPanel& chart) {
    for (int i = 0; i < chart.SeriesCount(); ++i)
        if (chart.GetSeries(i)->Active()) return chart.GetSeries(i);
    // Returns nullptr for an empty list as well as for one with no active series.
    return nullptr;
}

std::string TCustomChart::AxisDisplayName(const TChartAxis* axis) const {
    const std::string& caption = axis->Title()->Caption();
    // A non-empty caption always wins over the place names below.
    if (!caption.empty()) return caption;
    // The depth axes are matched by identity before the horizontal test. For example, a vertical
    // axis on the other side with no caption gives TxtRightAxis.
    if (axis == DepthAxis()) return TxtDepthRight;
    if (axis == DepthTopAxis()) return TxtDepthTop;
    if (axis->Horizontal()) return axis->OtherSide() ? TxtTopAxis : TxtBottomAxis;
    return axis->OtherSide() ? TxtRightAxis : TxtLeftAxis;
}

// proc is never called here, and false tells the caller no fields are offered.
bool TCustomChart::ListSourceFields(TChartSeries*, const std::function<void(const std::string&)>&) {
    return false;
}

bool TCustomChart::ListValueSources(const TChartValueList& valueList,
                                    const std::function<void(const std::string&)>& proc) {
    // Only a value list owned by a series whose DataSource is itself a series goes on. Any other
    // owner, or a source of another kind, returns false before proc runs.
    const auto* series = dynamic_cast<const TChartSeries*>(valueList.Owner());
    auto* source = series ? dynamic_cast<TChartSeries*>(series->DataSource()) : nullptr;
    if (!source) return false;
    // proc receives the names of the source series' value lists, in the order ValueLists gives
    // them.
    for (const TChartValueList* list : source->ValueLists()) proc(list->Name());
    return true;
}

// --- Answers to the axis panel and the legend.

TColor TCustomChart::GetBackColor() const { return FWalls->BackColor(Color()); }

int TCustomChart::WallSizeOfAxis(const TChartAxis* axis) { return FWalls->SizeOfAxis(axis); }

bool TCustomChart::IsFreeSeriesColor(TColor color, bool checkBackground,
                                     const TChartSeries* series) {
    // The back wall's colour is handed over as the background colour for the check.
    return SeriesColorIsFree(*this, color, checkBackground, series, BackWall()->Color());
}

void TCustomChart::FormattedLegendText(const TChartSeries* series, int valueIndex,
                                       std::string& text, const TCustomChartLegend* legend) {
    text.clear();
    // The text is also left empty when no series is given.
    if (!series || valueIndex == -1) return;
    const TCustomChartLegend& styled = legend && legend->Series() == series ? *legend : *FLegend;
    // Building the text reads the series' points and axes; it changes nothing.
    text = const_cast<TChartSeries*>(series)->LegendItemText(valueIndex, styled.TextStyle());
    // Each line separator becomes a space. For example, "Total", a separator, then "12" reads
    // "Total 12".
    std::replace(text.begin(), text.end(), LineSeparator, ' ');
}

void TCustomChart::LegendTextHook(TCustomChartLegend& legend, int index, std::string& text) {
    // The handler is given the style the legend actually uses and may rewrite text in place.
    // Without a handler, the text stays as built.
    if (OnGetLegendText) OnGetLegendText(*this, legend.EffectiveStyle(), index, text);
}

void TCustomChart::GetLegendRect(TCustomChartLegend&, TRect& rect) {
    // Without a handler, the rectangle stays as the legend computed it.
    if (OnGetLegendRect) OnGetLegendRect(*this, rect);
}

void TCustomChart::GetLegendPos(TCustomChartLegend&, int index, int& x, int& y, int& xColor) {
    // x, y and xColor come in as the legend placed them, and only a handler changes them.
    if (OnGetLegendPos) OnGetLegendPos(*this, index, x, y, xColor);
}

void TCustomChart::DrawLegendSymbolRect(const TRect& rect) {
    // The symbol takes the canvas brush's current colour, so the caller sets the brush first.
    FLegend->Symbol()->DrawSymbol(Canvas3D()->Brush()->Color(), rect);
}

// --- Copying and storing.

void TCustomChart::Assign(const TPersistent* source) {
    // Only another chart's own parts are copied here.
    if (auto* other = dynamic_cast<const TCustomChart*>(source)) {
        // Using the setter applies the other chart's palette to this chart's series when the index
        // differs.
        SetColorPaletteIndex(other->FColorPaletteIndex);
        FFoot->Assign(other->FFoot.get());
        FLegend->Assign(other->FLegend.get());
        FScrollMouseButton = other->FScrollMouseButton;
        FSubFoot->Assign(other->FSubFoot.get());
        FSubTitle->Assign(other->FSubTitle.get());
        FTitle->Assign(other->FTitle.get());
        FWalls->Assign(other->FWalls.get());
    }
    // Every source, chart or not, then goes to the axis panel's Assign.
    TCustomAxisPanel::Assign(source);
}

void TCustomChart::Publish(TPublisher<TCustomChart>& p) {
    using C = TCustomChart;
    p.Object("BackWall", &C::BackWall, &C::SetBackWall);
    p.Object("BottomWall", &C::BottomWall, &C::SetBottomWall);
    p.Object("Foot", &C::Foot, &C::SetFoot);
    // Frame and BackWall are published separately, yet they store settings of the same back wall.
    p.Object("Frame", &C::Frame, &C::SetFrame);
    p.Object("LeftWall", &C::LeftWall, &C::SetLeftWall);
    p.Object("Legend", &C::Legend, &C::SetLegend);
    p.Object("RightWall", &C::RightWall, &C::SetRightWall);
    // The default matches the field's initial mbRight, so only another button is stored.
    p.Enumeration("ScrollMouseButton", MouseButtonIdents(), &C::ScrollMouseButton,
                  &C::SetScrollMouseButton)
        .Default(mbRight);
    p.Object("SubFoot", &C::SubFoot, &C::SetSubFoot);
    p.Object("SubTitle", &C::SubTitle, &C::SetSubTitle);
    p.Object("Title", &C::Title, &C::SetTitle);
}

bool TCustomChart::ColorPaletteIndexDiffers(const TPersistent* ancestor) const {
    // Against a chart ancestor, only a differing index is stored. For example, 3 against an
    // ancestor's 3 is not written.
    if (auto* chart = dynamic_cast<const TCustomChart*>(ancestor))
        return FColorPaletteIndex != chart->FColorPaletteIndex;
    // With no chart ancestor, an index of 0 or below is not stored.
    return FColorPaletteIndex > 0;
}

void TCustomChart::DefineProperties(TFiler& filer) {
    TCustomAxisPanel::DefineProperties(filer);
    // BackColor has a reader and no writer, so a stored value only ever flows into the back wall's
    // colour.
    filer.DefineProperty(
        "BackColor",
        [this](TReader& reader) {
            // A colour name, or a number taken as it is.
            const TColor color = reader.NextValue() == vaIdent ? StringToColor(reader.ReadIdent())
                                                               : TColor(reader.ReadInteger());
            BackWall()->SetColor(color);
            // Once the chart has a parent and is not loading, the brush is made solid so that the
            // colour shows. While loading, the brush style is left as read.
            if (Parent() && !ComponentState().Contains(csLoading))
                BackWall()->Brush()->SetStyle(bsSolid);
        },
        nullptr, false);
    // The last argument, computed against the filer's ancestor, decides whether the index is
    // written.
    filer.DefineProperty(
        "ColorPaletteIndex",
        [this](TReader& reader) { SetColorPaletteIndex(int(reader.ReadInteger())); },
        [this](TWriter& writer) { writer.WriteInteger(FColorPaletteIndex); },
        ColorPaletteIndexDiffers(filer.Ancestor()));
}

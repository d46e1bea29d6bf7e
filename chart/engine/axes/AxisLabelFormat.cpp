#include "chart/engine/axes/AxisLabelFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "chart/engine/axes/AxisItems.h"
#include "chart/engine/axes/AxisLogLabelValues.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/DateTimeSteps.h"
#include "chart/foundation/TeeCanvas.h"
#include "chart/foundation/TeeHtml.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/RtlMath.h"

namespace {

// Measuring the widest value label walks down at most this many labels.
constexpr int MaxMeasuredLabels = 5000;

bool HasLabelText(TChartSeries& series) {
    TLabelsList& labels = series.Labels();
    for (int i = 0; i < labels.Count(); ++i)
        if (!labels.Label(i).empty()) return true;
    return false;
}

// Text at this angle runs across the axis (upright on a horizontal axis, level on a vertical
// one): along the axis it takes one line height per line.
bool RunsAcross(bool horizontal, int angle) {
    return horizontal ? angle == 90 || angle == 270 : angle == 0 || angle == 180;
}

// Text at this angle runs along the axis: across it, the band is one line height deep. Other
// angles are neither.
bool RunsAlong(bool horizontal, int angle) { return RunsAcross(!horizontal, angle); }

// How far a block width by height turned by angle reaches across the axis.
int TurnedAcross(bool horizontal, int width, int height, int angle) {
    const double radians = angle * std::numbers::pi / 180;
    const double sine = std::abs(std::sin(radians)), cosine = std::abs(std::cos(radians));
    const double across =
        horizontal ? width * sine + height * cosine : width * cosine + height * sine;
    return int(std::ceil(across - 1e-9));
}

}  // namespace

int ExponentFontSize(int size) { return size - size / 4; }

int ExponentLift(int lineHeight) { return (lineHeight - 1) / 2 - 2; }

int RaisedExponentRise(TTeeCanvas& canvas, std::string_view line, bool bottomAligned) {
    if (line.find_first_of("Ee") == std::string_view::npos) return 0;
    const int h = canvas.MeasureLineHeight();
    int rise = ExponentLift(h);
    if (bottomAligned) {
        TFont& font = *canvas.Font();
        const int height = font.Height();
        font.SetSize(ExponentFontSize(font.Size()));
        rise += canvas.MeasureLineHeight() - h;
        font.SetHeight(height);
    }
    return std::max(0, rise);
}

bool HasDateText(double value) {
    static const double first = EncodeDate(1, 1, 1), end = EncodeDate(9999, 12, 31) + 1;
    return value >= first && value < end;
}

bool CalendarCovers(double minimum, double maximum) {
    return HasDateText(minimum - 366) && HasDateText(maximum + 366);
}

int MultiLineTextWidth(TTeeCanvas& canvas, std::string_view text, int& lines, bool asMarkup) {
    lines = 0;
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\r', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        widest = std::max(widest, asMarkup ? MeasureMarkupOrPlainBlock(canvas, line).cx
                                           : canvas.MeasureTextWidth(line));
        ++lines;
        start = end + 1;
    }
    return widest;
}

int TextLineHeight(TTeeCanvas& canvas, std::string_view line, bool asMarkup) {
    const int normal = canvas.MeasureLineHeight();
    if (!asMarkup) return normal;
    const int shown = MeasureMarkupOrPlainBlock(canvas, line).cy;
    return shown > 0 ? shown : normal;
}

int MultiLineTextHeight(TTeeCanvas& canvas, std::string_view text, bool asMarkup) {
    int lines = 0;
    if (!asMarkup) {
        MultiLineTextWidth(canvas, text, lines);
        return lines * canvas.MeasureLineHeight();
    }
    int64_t height = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\r', start), text.size());
        height += TextLineHeight(canvas, text.substr(start, end - start), true);
        start = end + 1;
    }
    return int(std::min<int64_t>(height, std::numeric_limits<int>::max()));
}

// --- Styles.

TAxisLabelStyle TChartAxis::AutoLabelStyle() const {
    TAxisLabelStyle style = talNone;
    if (!FHost) return style;
    FHost->ForEachSeries(true, [&](TChartSeries& series) {
        if (style == talText || !series.UsesAxis(this)) return;
        style = talValue;
        // Points placed along this axis that carry texts: the texts label the axis.
        const bool along = FHorizontal ? series.YMandatory() : !series.YMandatory();
        if (along && !series.HasOwnDepth && HasLabelText(series)) style = talText;
    });
    return style;
}

TAxisLabelStyle TChartDepthAxis::AutoLabelStyle() const {
    // Series that spread over depth are labelled by value; flat ones by their titles.
    TAxisLabelStyle style = talText;
    if (!Host()) return style;
    Host()->ForEachSeries(true, [&](TChartSeries& series) {
        if (series.HasOwnDepth || series.GetMinZValue() != series.GetMaxZValue()) style = talValue;
    });
    return style;
}

TAxisLabelStyle TChartAxis::EffectiveLabelStyle() const {
    return FLabels.LabelStyle == talAuto ? AutoLabelStyle() : FLabels.LabelStyle;
}

// --- Texts.

std::string TChartAxis::FormatLabel(double value) {
    std::string text;
    if (IsDateTimeAxis() && HasDateText(value)) {
        const std::string& format = FLabels.DateTimeFormat;
        text = FormatDateTime(format.empty() ? DateTimeFormatFor(FIRange) : format, value);
    } else {
        text = FormatFloat(FLabels.AxisValuesFormat, value);
    }
    if (FHost && FHost->HasGetAxisLabel()) FHost->GetAxisLabel(*this, nullptr, -1, text);
    if (FLabels.LabelsMultiLine) std::replace(text.begin(), text.end(), ' ', '\r');
    return text;
}

// --- Sizes.

int TChartAxis::LabelExtent(bool horizontal, double value) {
    TTeeCanvas* canvas = FHost ? FHost->AxisCanvas() : nullptr;
    if (!canvas) return 0;
    int lines = 0;
    const int width = MultiLineTextWidth(*canvas, FormatLabel(value), lines);
    if (RunsAcross(horizontal, TurnOf(FLabels.LabelsAngle)))
        return canvas->MeasureLineHeight() * lines;
    return width;
}

int TChartAxis::WidestValueLabel(int& mostLines) {
    TTeeCanvas* canvas = FHost ? FHost->AxisCanvas() : nullptr;
    if (!canvas) return 0;
    const double step = ComputeLabelIncrement();
    int lines = 0;
    // Each label as it is drawn: the chart's label event may lengthen it (a unit added).
    auto width = [&](double value) {
        const int w = MultiLineTextWidth(*canvas, FormatLabel(value), lines);
        mostLines = std::max(mostLines, lines);
        return w;
    };
    int widest = 0;
    const double firstPower = FLogarithmic && FIMinimum > 0 ? RoundToLogPower(FIMinimum) : 0;
    if (FLogarithmic && FIncrement == 0 && FIMinimum != FIMaximum && firstPower > 0) {
        // The logarithmic walk labels powers of the base, as few of them as keep apart: any of
        // them may be written.
        VisitLogLabelValues(firstPower, FIMinimum, FIMaximum, FLogarithmicBase, 1,
                            [&](double v) { widest = std::max(widest, width(v)); });
    } else if (step <= 0) {
        widest = std::max(width(FIMinimum), width(FIMaximum));
    } else {
        const bool dateTime = IsDateTimeAxis();
        const bool calendar =
            dateTime && FLabels.ExactDateTime && CalendarCovers(FIMinimum, FIMaximum);
        const int stepIndex = calendar ? FindDateTimeStep(step) : dtNone;
        double value = FIMaximum;
        if (stepIndex != dtNone)
            value = AlignDateTimeToStep(stepIndex, value);
        else if (FLabels.RoundFirstLabel && std::isfinite(FIMaximum / step) &&
                 FloatToStr(FIMinimum) != FloatToStr(FIMaximum))
            value = step * std::trunc(FIMaximum / step);
        // The walk draws a range of nothing (all values equal), or a step too small to change
        // the value, as the one label of its first value: that label needs its room too.
        if (FIZeroRange || FIRange < 1e-10 || FloatToStr(value) == FloatToStr(value - step))
            widest = width(value);
        for (int i = 0; i < MaxMeasuredLabels && value >= FIMinimum; ++i) {
            widest = std::max(widest, width(value));
            IncDateTimeStep(false, value, stepIndex, step);
        }
    }
    return widest + canvas->MeasureTextWidth(" ");
}

int TChartAxis::WidestLabel() {
    int mostLines = 0;
    return WidestLabel(mostLines);
}

int TChartAxis::WidestLabel(int& mostLines) {
    TTeeCanvas* canvas = FHost ? FHost->AxisCanvas() : nullptr;
    if (!canvas) return 0;
    int widest = 0, lines = 0;
    auto measure = [&](const std::string& text) {
        widest = std::max(widest, MultiLineTextWidth(*canvas, text, lines));
        mostLines = std::max(mostLines, lines);
    };
    if (!FItems->Auto()) {
        // The user's items the axis writes, each in its own font, as they are drawn.
        for (int i = 0; i < FItems->Count(); ++i) {
            TAxisItem& item = *FItems->Get(i);
            if (!item.ShownWithin(FMinimum, FMaximum)) continue;
            canvas->UseFont(item.Font());
            measure(item.Text().empty() ? FormatLabel(item.Value()) : item.Text());
        }
        return widest;
    }
    switch (EffectiveLabelStyle()) {
        case talValue:
            return WidestValueLabel(mostLines);
        case talMark: {
            // Every mark text of every active series in the labels' font, as the chart's event
            // leaves it: as the walk writes them, not as the marks' own boxes are measured.
            const bool event = FHost->HasGetAxisLabel();
            FHost->ForEachSeries(true, [&](TChartSeries& series) {
                for (int i = 0; i < series.Count(); ++i) {
                    std::string text = FHost->SeriesMarkText(series, i);
                    if (event) FHost->GetAxisLabel(*this, &series, i, text);
                    measure(text);
                }
            });
            return widest;
        }
        case talText: {
            // A depth axis writes the titles of the series in its rows.
            if (IsDepthAxis) {
                int first = 0, last = -1;
                if (DepthRows(first, last))
                    for (int row = first; row <= last; ++row) measure(DepthRowLabel(row));
                return widest;
            }
            // Every point label of every series, active or not, as the chart's event leaves it.
            const bool event = FHost->HasGetAxisLabel();
            FHost->ForEachSeries(false, [&](TChartSeries& series) {
                const int count = event ? series.Count() : series.Labels().Count();
                for (int i = 0; i < count; ++i) {
                    std::string text = series.PointLabel(i);
                    if (event) FHost->GetAxisLabel(*this, &series, i, text);
                    measure(text);
                }
            });
            return widest;
        }
        default:
            return 0;
    }
}

int TChartAxis::LabelSize(TTeeFont* font, int angle, int fixedSize, const std::string* text) {
    if (fixedSize != 0) return fixedSize;
    TTeeCanvas* canvas = FHost ? FHost->AxisCanvas() : nullptr;
    if (!canvas) return 0;
    if (font) canvas->UseFont(font);
    const int exponentLineHeight = canvas->MeasureLineHeight();  // before the walk's fonts
    int size = 0;
    if (RunsAlong(FHorizontal, angle)) {
        // Lines of a text running along the axis stack across it: the band is as deep as the
        // label with the most lines.
        const int height = canvas->MeasureLineHeight();  // before the walk selects other fonts
        int lines = 1;
        if (text)
            MultiLineTextWidth(*canvas, *text, lines);
        else
            WidestLabel(lines);
        size = height * std::max(1, lines);
    } else if (RunsAcross(FHorizontal, angle)) {
        size = text ? canvas->MeasureTextWidth(*text) : WidestLabel();
    } else {
        // Turned by another angle, a label reaches across the axis as far as its turned box
        // does: its width and its lines' height each by their share across.
        const int height = canvas->MeasureLineHeight();
        int lines = 1;
        const int width = text ? MultiLineTextWidth(*canvas, *text, lines) : WidestLabel(lines);
        size = TurnedAcross(FHorizontal, width, height * std::max(1, lines), angle);
    }
    // A level label's raised exponent stands above its text across a horizontal axis: the band
    // holds its rise, framed or not, or beside the line it stands over the ticks.
    const bool exponentRoom = FHorizontal && angle == 0 && FLabels.LabelsExponent;
    if (exponentRoom)
        size += text ? RaisedExponentRise(*canvas, text->substr(0, text->find('\r')), false)
                     : std::max(0, ExponentLift(exponentLineHeight));
    if (text || FItems->Auto()) return size;
    // The user's items write in their own fonts, and a frame painted round one is wider than its
    // text: the band holds what is drawn. Items in the axis' font without a frame keep the room
    // measured above, which stored charts' pictures were laid out by.
    for (int i = 0; i < FItems->Count(); ++i) {
        TAxisItem& item = *FItems->Get(i);
        if (!item.ShownWithin(FMinimum, FMaximum)) continue;
        canvas->UseFont(item.Font());
        const std::string shown = item.Text().empty() ? FormatLabel(item.Value()) : item.Text();
        int lines = 0;
        const int width = MultiLineTextWidth(*canvas, shown, lines);
        if (lines == 0) continue;
        const int height = canvas->MeasureLineHeight() * lines;
        int reach = RunsAlong(FHorizontal, angle) ? height
                    : RunsAcross(FHorizontal, angle)
                        ? width
                        : TurnedAcross(FHorizontal, width, height, angle);
        if (!item.Transparent())
            reach += 2 * (LabelFrameOverreach(*canvas, shown, FHorizontal, angle) +
                          FramePenAndShadowReach(item));
        if (exponentRoom)
            reach += RaisedExponentRise(*canvas, shown.substr(0, shown.find('\r')), false);
        size = std::max(size, reach);
    }
    return size;
}

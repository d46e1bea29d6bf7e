#include "tests/chart/series/PictureInvariants.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "tests/support/RectChecks.h"

namespace {

std::string Quoted(const TRecordedText& t) { return "\"" + t.Text + "\" " + RectText(t.Box); }

void CheckMarks(const TDrawnPicture& p, std::vector<TBrokenInvariant>& out) {
    if (!p.MarksHaveRoom) return;
    for (const TRecordedText& mark : p.Marks)
        if (!RectInside(mark.Box, p.Plot))
            out.push_back(
                {"mark outside the chart rectangle", Quoted(mark) + " in " + RectText(p.Plot), {}});
    for (const TRect& frame : p.MarkFrames)
        if (!RectInside(frame, p.Plot))
            out.push_back({"mark outside the chart rectangle",
                           "frame " + RectText(frame) + " in " + RectText(p.Plot),
                           {}});
}

void CheckTexts(const TDrawnPicture& p, std::vector<TBrokenInvariant>& out) {
    const std::vector<TDrawnPicture::TAxisText>& axis = p.AxisTexts;
    for (size_t i = 0; i < axis.size(); ++i) {
        const TRecordedText& one = axis[i].Text;
        if (!RectInside(one.Box, p.Panel))
            out.push_back({"text leaves the panel", Quoted(one), {axis[i].Axis}});
        for (size_t j = i + 1; j < axis.size(); ++j)
            if (RecordedTextsOverlap(one, axis[j].Text))
                out.push_back({"texts overlap",
                               Quoted(one) + " over " + Quoted(axis[j].Text),
                               {axis[i].Axis, axis[j].Axis}});
        if (p.MarksHaveRoom)
            for (const TRecordedText& mark : p.Marks)
                if (RecordedTextsOverlap(one, mark))
                    out.push_back({"mark over an axis text",
                                   Quoted(mark) + " over " + Quoted(one),
                                   {axis[i].Axis}});
    }
}

void CheckSolids(const TDrawnPicture& p, std::vector<TBrokenInvariant>& out) {
    if (!p.SeenFromAboveRight) return;
    for (const TDrawnSolid& solid : p.Solids) {
        // The cap is the polygon drawn last, corner for corner the rim of the end that faces the
        // viewer, whatever the solid's length: a cone of a pixel shows its point on top of its
        // base, and a cone turned inside out its base. A solid of no length has its two ends one
        // on the other, and either closes it.
        const bool near = solid.Cap == solid.TopOrRightRim, far = solid.Cap == solid.OtherRim;
        if (near || (far && solid.Length == 0)) continue;
        out.push_back({"solid open towards the viewer",
                       std::string(solid.Vertical ? "upright" : "lying") +
                           (far ? " solid capped at its far end" : " solid capped at neither end"),
                       {}});
    }
}

}  // namespace

namespace {
int Spread(const std::vector<TRect>& frames, bool across) {
    int least = 0, most = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const TRect& f = frames[i];
        const int size = across ? f.Right - f.Left : f.Bottom - f.Top;
        least = i == 0 ? size : std::min(least, size);
        most = i == 0 ? size : std::max(most, size);
    }
    return most - least;
}
}  // namespace

int TDrawnPicture::MarkWidthSpread() const { return Spread(MarkFrames, true); }
int TDrawnPicture::MarkHeightSpread() const { return Spread(MarkFrames, false); }

std::vector<TBrokenInvariant> CheckPicture(const TDrawnPicture& picture) {
    std::vector<TBrokenInvariant> out;
    CheckMarks(picture, out);
    CheckTexts(picture, out);
    CheckSolids(picture, out);
    return out;
}

std::vector<TBrokenInvariant> CheckMirroredRoom(const TDrawnPicture& vertical,
                                                const TDrawnPicture& horizontal) {
    std::vector<TBrokenInvariant> out;
    const TRect& v = vertical.Drawn;
    const TRect& h = horizontal.Drawn;
    if (v.Right < v.Left || h.Right < h.Left) return out;
    // The far and the near end of the values, each as the room left between what is drawn (the
    // marks with it) and the chart rectangle's edge. A few pixels apart are the rounding of the
    // two axes' lengths; the room a series keeps across an end is that of its largest mark, which
    // a smaller mark standing at that end leaves partly empty: a box's height on one side, its
    // width on the other.
    const int slack = 3 + vertical.MarkHeightSpread() + horizontal.MarkWidthSpread();
    const struct {
        const char* End;
        int Vertical, Horizontal;
    } ends[] = {{"top / right", v.Top - vertical.Plot.Top, horizontal.Plot.Right - h.Right},
                {"bottom / left", vertical.Plot.Bottom - v.Bottom, h.Left - horizontal.Plot.Left}};
    for (const auto& e : ends)
        if (std::abs(e.Vertical - e.Horizontal) > slack)
            out.push_back({"mirror leaves other room",
                           std::string(e.End) + ": " + std::to_string(e.Vertical) + " px against " +
                               std::to_string(e.Horizontal) + " px",
                           {}});
    return out;
}

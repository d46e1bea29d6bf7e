// The markup walk: tokens are tags ("<...>") or the text between them; tags change the surface's
// font or the layout, text runs are measured and, when drawing, written.
#include "chart/foundation/TeeHtml.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/QuarterTurnedPicture.h"
#include "chart/foundation/TeeCanvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Graphic.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/SaturatedInt.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"

namespace {

std::vector<std::string>& StyleStack() {
    static std::vector<std::string> stack;
    return stack;
}
std::vector<std::string>& FontStack() {
    static std::vector<std::string> stack;
    return stack;
}
TMarkupPictureForExtension& PictureForHook() {
    static TMarkupPictureForExtension hook;
    return hook;
}
TMarkupLoadStream& LoadHook() {
    static TMarkupLoadStream hook;
    return hook;
}

// The pictures of the texts drawn lately, each read once: drawing or measuring one of these
// texts again takes them from here instead of reading the file or fetching the address again.
// A source that could not be read is kept as none, and shows the placeholder.
struct TTextPictures {
    std::string Text;
    std::map<std::string, std::shared_ptr<TGraphic>> BySource;
};
constexpr size_t MaxTextsWithPictures = 8;

std::list<TTextPictures>& TextPictures() {
    static std::list<TTextPictures> texts;  // the latest first
    return texts;
}
// Counts the times a kept text was dropped, so that a walk knows whether the entry it found is
// still there.
uint64_t& TextPicturesDropped() {
    static uint64_t dropped = 0;
    return dropped;
}
void ForgetTextPictures() {
    TextPictures().clear();
    ++TextPicturesDropped();
}

// The pictures kept for text, made the latest; kept anew (empty) when it has none yet.
TTextPictures& KeptPictures(std::string_view text) {
    std::list<TTextPictures>& texts = TextPictures();
    auto it = std::find_if(texts.begin(), texts.end(),
                           [&](const TTextPictures& t) { return t.Text == text; });
    if (it != texts.end()) {
        texts.splice(texts.begin(), texts, it);
        return texts.front();
    }
    if (texts.size() == MaxTextsWithPictures) {
        texts.pop_back();
        ++TextPicturesDropped();
    }
    return texts.emplace_front(TTextPictures{std::string(text), {}});
}

// An image's side: what the tag or the picture gives, within what a chart can show, so that
// the layout's sums stay in range.
constexpr int MaxImageSide = 32767;
int ImageSide(long long value) { return int(std::clamp<long long>(value, 0, MaxImageSide)); }
int ImageSide(const std::string& text) {
    return ImageSide(std::strtoll(text.c_str(), nullptr, 10));
}

std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Name=Value pairs; a value runs to the last blank before the next '=', so it may hold blanks.
std::vector<std::pair<std::string, std::string>> Attributes(std::string_view s) {
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t eq = s.find('=');
    while (eq != std::string_view::npos) {
        std::string name(Trim(s.substr(0, eq)));
        s.remove_prefix(eq + 1);
        const size_t next = s.find('=');
        size_t end = s.size();
        if (next != std::string_view::npos) {
            const size_t blank = s.substr(0, next).find_last_of(' ');
            end = blank == std::string_view::npos ? next : blank;
        }
        pairs.emplace_back(std::move(name), std::string(Unquote(Trim(s.substr(0, end)))));
        s.remove_prefix(end);
        eq = s.find('=');
    }
    return pairs;
}

TColor MarkupColour(const std::string& value) {
    const std::string v = UpperCase(value);
    if (v == "BLACK") return clBlack;
    if (v == "RED") return clRed;
    if (v == "BLUE") return clBlue;
    if (v == "YELLOW") return clYellow;
    if (v == "WHITE") return clWhite;
    if (v == "GREEN") return RGB(0, 128, 0);
    if (v == "LIME") return RGB(0, 255, 0);
    if (!v.empty() && v[0] == '#' && v.size() >= 7) {
        auto hex = [&](size_t at) {
            return static_cast<int>(std::strtol(v.substr(at, 2).c_str(), nullptr, 16));
        };
        return RGB(hex(1), hex(3), hex(5));
    }
    return StringToColor(value);
}

TFontStyles MarkupWeight(const std::string& value) {
    TFontStyles styles;
    if (UpperCase(value) == "NORMAL") return styles;
    std::string_view rest = value;
    while (!rest.empty()) {
        const size_t comma = rest.find(", ");
        const std::string word = UpperCase(rest.substr(0, comma));
        if (word == "BOLD")
            styles.Include(fsBold);
        else if (word == "ITALIC")
            styles.Include(fsItalic);
        else if (word == "UNDERLINE")
            styles.Include(fsUnderline);
        else if (word == "STRIKE")
            styles.Include(fsStrikeOut);
        else
            throw Exception("Unknown field in FONT WEIGHT=" + value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 2);
    }
    return styles;
}

// The font as a FONT tag, as the font stack keeps it.
std::string FontTag(const TFont& font) {
    static const std::pair<TFontStyle, const char*> names[] = {{fsBold, "BOLD"},
                                                               {fsItalic, "ITALIC"},
                                                               {fsUnderline, "UNDERLINE"},
                                                               {fsStrikeOut, "STRIKE"}};
    std::string weight;
    for (const auto& [style, name] : names) {
        if (!font.Style().Contains(style)) continue;
        if (!weight.empty()) weight += ", ";
        weight += name;
    }
    if (weight.empty()) weight = "NORMAL";
    return "<FONT size=" + std::to_string(font.Size()) + " name=" + font.Name() +
           " color=" + std::to_string(static_cast<long long>(font.Color())) + " weight=" + weight +
           ">";
}

void ApplyFontTag(TFont& font, std::string_view tag) {
    if (tag.size() < 7) return;  // an empty font stack gives nothing to apply
    for (const auto& [name, value] : Attributes(tag.substr(6, tag.size() - 7))) {
        const std::string key = UpperCase(name);
        if (key == "NAME" || key == "FAMILY") {
            font.SetName(value);
        } else if (key == "SIZE") {
            // Summed in 64 bits and held to an int: a text may add a huge step again and again.
            const long long n =
                std::clamp<long long>(std::strtoll(value.c_str(), nullptr, 10), INT_MIN, INT_MAX);
            const bool relative = !value.empty() && (value[0] == '+' || value[0] == '-');
            font.SetSize(
                int(std::clamp<long long>(relative ? font.Size() + n : n, INT_MIN, INT_MAX)));
        } else if (key == "COLOR") {
            font.SetColor(MarkupColour(value));
        } else if (key == "WEIGHT") {
            font.SetStyle(MarkupWeight(value));
        } else {
            throw Exception("Unknown field in FONT: " + name);
        }
    }
}

// The style a style tag sets: none for any other tag.
std::optional<TFontStyle> StyleOf(std::string_view tag) {
    if (tag == "<B>" || tag == "<BOLD>" || tag == "<STRONG>") return fsBold;
    if (tag == "<I>") return fsItalic;
    if (tag == "<U>") return fsUnderline;
    if (tag == "<STRIKE>") return fsStrikeOut;
    return std::nullopt;
}

// The lines of a text as a walk laid them out: each one's height, and how far its runs rose above
// its top.
struct TLinePlan {
    std::vector<int> Heights;
    std::vector<int> Rises;
};

// The level box of a text that its centred lines centre in: its left edge and width, the width
// negative while it is being measured.
struct TCentreBox {
    int Left = 0;
    int Width = -1;
};

class TMarkupWalk {
public:
    TMarkupWalk(TTeeCanvas& surface, int x, int y, bool drawing, std::string_view text,
                std::vector<int> lineShifts = {}, double angle = 0,
                std::optional<TCentreBox> box = std::nullopt)
        : S(surface),
          Text(text),
          Left(x),
          X(x),
          Y(y),
          Top(y),
          Drawing(drawing),
          LineShifts(std::move(lineShifts)),
          Angle(angle),
          Box(box) {
        if (Angle != 0) {
            const double radians = Angle * std::numbers::pi / 180;
            Sine = std::sin(radians);
            Cosine = std::cos(radians);
        }
        X = LineStart();
        LineHeight = S.MeasureLineHeight();
        LineTop = y;
        // Each text starts with empty stacks: a tag one text leaves open (a mark's bold, a
        // title's BIG) would otherwise be closed by the next text's generic close, and the stacks
        // would grow with every paint of every text that leaves one open.
        StyleStack().clear();
        FontStack().clear();
    }

    // Cut from an index rather than off the front of the text, so that a long text is read once.
    void Run() {
        size_t at = 0;
        while (at < Text.size()) {
            size_t end = Text.find('<', at);
            if (end == at) {
                end = Text.find('>', at);
                if (end == std::string_view::npos)
                    throw HtmlParserException("Missing > at " + std::string(Text.substr(at + 1)));
                ++end;
            } else if (end == std::string_view::npos) {
                end = Text.size();
            }
            Token(Text.substr(at, end - at));
            at = end;
        }
    }

    TSize Found() const { return TSize{Width, Height}; }
    // How far below the walk's start its lowest line reaches: every line's height, not one.
    int Depth() const { return int(Deepest); }

    // The widths of the text's centred stretches, in order, as this walk laid them out.
    const std::vector<int>& CentredWidths() const { return Stretches; }
    // Centred stretches start so that they stand whole in the middle, these widths wide (a
    // measuring walk's CentredWidths), and not run by run.
    void CentreStretchesAs(std::vector<int> widths) { PlannedStretches = std::move(widths); }

    // How far each line reaches from the walk's start, the last one included.
    std::vector<int> LineEnds() const {
        std::vector<int> ends = Ends;
        ends.push_back(X - Left);
        return ends;
    }

    // Each line as this walk laid it out, the last one included.
    TLinePlan Lines() const {
        TLinePlan lines{Heights, Rises};
        lines.Heights.push_back(LineHeight);
        lines.Rises.push_back(Rise);
        return lines;
    }
    // The runs of each line stand on the foot of the line as a whole, as high as a measuring
    // walk found it (a word before a larger run stands where one after it does), and each line
    // stands as far lower as that walk found its runs rise above it.
    void StandRunsOn(TLinePlan lines) { Planned = std::move(lines); }

    // With no box to span, a rule stands where the text's alignment puts a line of the rule's
    // length: ending at the walk's start when right-aligned, centred on it when centred.
    void AlignLoneRules(bool right) { RuleShift = right ? RuleLength : RuleLength / 2; }

private:
    struct TShift {
        bool Sub;
        int Amount;
        size_t FontDepth;  // the font stack's depth with the script's own font saved
    };

    void Token(std::string_view token) {
        // A line break after a tag ends its line as one at a run's end does: the next run steps
        // down. Only a line with nothing on it yet (after another break) takes a line of its own.
        while (token.starts_with("\r\n")) {
            BreakLine();
            token.remove_prefix(2);
        }
        if (token.empty()) return;
        CurSaved = false;
        if (Tag(UpperCase(token), token)) {
            PrevSaved = CurSaved;
        } else {
            TextRun(std::string(token));
        }
    }

    // A break ends its line; on a line with nothing on it yet it leaves that line empty, whether
    // stored as a line break or written as a tag.
    // The empty line starts below all the lines above have shown (a heading's foot, a
    // subscript), as a line with words on it would.
    void BreakLine() {
        if (LineHeight == 0) StepLine(S.MeasureLineHeight(), Top + Deepest);
        NextLine();
        LineHeight = 0;
    }

    // Where a centred run starts. By the renderer's rule it is centred on the whole surface; a
    // chart's text, or a turned one, is centred within its own box instead (the box turns with
    // it, the surface does not), and while that box is being measured the run counts from where
    // its line has reached (Reach makes the box wide enough to centre it).
    int CentredStart(int width) const {
        if (!Box) return (S.PaintBounds().Left + S.PaintBounds().Right) / 2 - width / 2;
        if (Box->Width < 0) return X;
        return int(std::clamp<int64_t>(int64_t(Box->Left) + (int64_t(Box->Width) - width) / 2,
                                       INT_MIN, INT_MAX));
    }

    // Where a centred run starts: a stretch of centred runs on one line centres as a whole, each
    // run after the first following the one before it. The stretch's width is the one a measuring
    // walk found, when given; otherwise the first run's own. It never starts over the words before
    // it on its line.
    int CentredRunStart(int width) {
        if (InStretch) return X;
        InStretch = true;
        const size_t index = Stretches.size();
        Stretches.push_back(0);
        const int start =
            CentredStart(index < PlannedStretches.size() ? PlannedStretches[index] : width);
        return LineUsed ? std::max(start, X) : start;
    }

    // Where a line starts: at the walk's start, moved back by the line's shift when the text is
    // aligned by its lines' ends.
    int LineStart() const {
        return Line < LineShifts.size()
                   ? int(std::clamp<int64_t>(int64_t(Left) - LineShifts[Line], INT_MIN, INT_MAX))
                   : Left;
    }
    void NextLine() {
        InStretch = false;
        LineUsed = false;
        StretchOnLine = false;
        Ends.push_back(X - Left);
        Heights.push_back(LineHeight);
        Rises.push_back(Rise);
        Rise = 0;
        LineLowered = false;
        ++Line;
        X = LineStart();
    }

    // A new line starts step below the current one and no higher than lowest; the open scripts'
    // move stays on top of it, as their closes take it back.
    void StepLine(int step, int64_t lowest) {
        const int64_t top = std::max<int64_t>(int64_t(Y) - OpenShift + step, lowest);
        LineTop = int(std::clamp<int64_t>(top, INT_MIN, MaxLayoutCoordinate));
        Y = int(std::clamp<int64_t>(top + OpenShift, INT_MIN, MaxLayoutCoordinate));
    }

    // A close takes back the move of its own opening tag, so that the text returns to its line
    // whatever the two fonts' heights; one with no tag to close (left after an edit) is ignored,
    // as it would otherwise lift the rest out of the text's box.
    void CloseShift(bool sub) {
        const auto open = std::find_if(Shifts.rbegin(), Shifts.rend(),
                                       [&](const TShift& s) { return s.Sub == sub; });
        if (open != Shifts.rend()) TakeBackShift(open);
    }
    void TakeBackShift(std::vector<TShift>::reverse_iterator open) {
        RestoreFont();
        Y -= open->Amount;
        OpenShift -= open->Amount;
        Shifts.erase(std::next(open).base());
    }
    // The generic close of the tag that saved the font last: a sub- or superscript's close
    // takes back its move too.
    void CloseSavedFont() {
        if (!Shifts.empty() && Shifts.back().FontDepth == FontStack().size())
            TakeBackShift(Shifts.rbegin());
        else
            RestoreFont();
    }

    void PushStyle(const std::string& tag) {
        StyleStack().push_back(tag);
        StyleDepths.push_back({FontStack().size(), true});
    }
    // A style's own close ends the innermost of its tags still open. The tag stays on the stack
    // as written, but a generic close passes over it.
    void EndStyle(TFontStyle style) {
        SetStyle(style, false);
        for (size_t i = StyleDepths.size(); i-- > 0;) {
            if (!StyleDepths[i].Open || StyleOf(StyleStack()[i]) != style) continue;
            StyleDepths[i].Open = false;
            // The fonts saved since the tag opened hold the style; a later restore of one of
            // them must not turn it back on.
            for (size_t saved = StyleDepths[i].FontDepth; saved < EndedSince.size(); ++saved)
                EndedSince[saved].Include(style);
            return;
        }
    }
    // The generic close closes the innermost tag still open: the font the tag before it saved,
    // else the later of the last open style and the last saved font (a script around a style
    // closes once the style has). Styles already closed by their own tags leave the stack first.
    void CloseInnermost() {
        if (PrevSaved) {
            CloseSavedFont();
            return;
        }
        while (!StyleStack().empty() && !StyleDepths.back().Open) {
            StyleStack().pop_back();
            StyleDepths.pop_back();
        }
        if (!StyleStack().empty() && StyleDepths.back().FontDepth >= FontStack().size()) {
            SetStyle(*StyleOf(StyleStack().back()), false);
            StyleStack().pop_back();
            StyleDepths.pop_back();
        } else if (!FontStack().empty()) {
            CloseSavedFont();
        }
    }

    TFont& Font() { return *S.Font(); }
    void SaveFont() {
        FontStack().push_back(FontTag(Font()));
        EndedSince.emplace_back();
        CurSaved = true;
    }
    void RestoreFont() {
        std::string tag;
        if (!FontStack().empty()) {
            tag = FontStack().back();
            FontStack().pop_back();
        }
        ApplyFontTag(Font(), tag);
        if (!EndedSince.empty()) {
            // A style its own close ended stays on if a later tag of that style opened it again
            // and is still open.
            Font().SetStyle(Font().Style() - (EndedSince.back() - OpenStyles()));
            EndedSince.pop_back();
        }
    }
    TFontStyles OpenStyles() const {
        TFontStyles open;
        for (size_t i = 0; i < StyleDepths.size(); ++i)
            if (StyleDepths[i].Open) open.Include(*StyleOf(StyleStack()[i]));
        return open;
    }
    void SetStyle(TFontStyle style, bool on) {
        TFontStyles styles = Font().Style();
        if (on)
            styles.Include(style);
        else
            styles.Exclude(style);
        Font().SetStyle(styles);
    }

    // True when the token is a tag this walk knows.
    bool Tag(const std::string& t, std::string_view original) {
        static const char* const headings[] = {"<H1>", "<H2>", "<H3>", "<H4>", "<H5>", "<H6>"};
        static const int headingSizes[] = {48, 36, 24, 18, 12, 8};
        if (t == "<BR>" || t == "<P>") {
            BreakLine();
        } else if (t == "<BIG>" || t == "<SMALL>") {
            SaveFont();
            Font().SetSize(Font().Size() + (t == "<BIG>" ? 2 : -2));
        } else if (auto h = std::find(std::begin(headings), std::end(headings), t);
                   h != std::end(headings)) {
            SaveFont();
            Font().SetSize(headingSizes[h - std::begin(headings)]);
        } else if (t == "<SUB>" || t == "<SUPER>") {
            SaveFont();
            Font().SetSize(Font().Size() / 2);
            const bool sub = t == "<SUB>";
            const int shift = sub ? S.MeasureLineHeight() : -(S.MeasureLineHeight() / 2);
            Shifts.push_back({sub, shift, FontStack().size()});
            OpenShift += shift;
            Y += shift;
        } else if (t == "</SUB>" || t == "</SUPER>") {
            CloseShift(t == "</SUB>");
        } else if (t == "<PRE>") {
            SaveFont();
            ApplyFontTag(Font(), "<FONT NAME=\"COURIER NEW\">");
        } else if (t == "</PRE>" || t.starts_with("</FONT")) {
            RestoreFont();
        } else if (t.starts_with("<FONT ")) {
            SaveFont();
            ApplyFontTag(Font(), t);
        } else if (t == "<CENTER>" || t == "</CENTER>") {
            Centre = t == "<CENTER>";
            InStretch = false;
        } else if (const std::optional<TFontStyle> style = StyleOf(t)) {
            SetStyle(*style, true);
            PushStyle(t);
        } else if (const std::optional<TFontStyle> ended =
                       t.starts_with("</") ? StyleOf("<" + t.substr(2)) : std::nullopt) {
            EndStyle(*ended);
        } else if (t == "</>") {
            CloseInnermost();
        } else if (t == "<HR>") {
            NextLine();
            RuleBetweenLines();
        } else if (t.starts_with("<IMG ")) {
            Image(std::string(original.substr(5)));
        } else {
            return false;
        }
        return true;
    }

    // A rule spans the text's box when the box is known (a chart's text, measured first), and
    // is RuleLength long otherwise. The text's box is at least that wide, so that a box
    // measured for the text holds the rule drawn in it; but the words on the rule's line are
    // aligned by their own length, which the rule is no part of.
    // A rule stands below everything the lines above showed (their lowest reach), and the words
    // after it start a line of their own below it, a line down as before when that is lower.
    void RuleBetweenLines() {
        const int ruleY = int(std::min<int64_t>(
            std::max<int64_t>(int64_t(Y) - OpenShift, Top + Deepest), MaxLayoutCoordinate));
        Rule(ruleY);
        Deepest = std::max<int64_t>(Deepest, int64_t(ruleY) + 1 - Top);
        // The words below leave a row free under the rule: an accent over a capital may ink a row
        // above its line.
        StepLine(S.MeasureLineHeight(), int64_t(ruleY) + 2);
        if (LineHeight == 0) return;  // a new line is due anyway, and steps down when it comes
        LineHeight = S.MeasureLineHeight();
    }

    void Rule(int y) {
        const auto past = [](int at, int by) {
            return int(std::clamp<int64_t>(int64_t(at) + by, INT_MIN, INT_MAX));
        };
        const bool spans = Box && Box->Width >= 0;
        const int from = spans ? Box->Left : past(Left, -RuleShift);
        const int length = spans ? std::max(Box->Width, RuleLength) : RuleLength;
        const int to = past(from, length);
        Width = std::max(Width, past(Left, RuleLength));
        if (!Drawing) return;
        S.Pen()->SetStyle(psSolid);
        S.Pen()->SetWidth(1);
        S.Pen()->SetColor(clGray);
        if (Angle == 0) {
            S.DrawHorizontalLine(from, to, y);
        } else {
            const TPoint a = Turned(from, y), b = Turned(to, y);
            S.DrawLine(a.X, a.Y, b.X, b.Y);
        }
    }

    void TextRun(std::string run) {
        run = StringReplace(run, "&lt;", "<", rfReplaceAll);
        run = StringReplace(run, "&gt;", ">", rfReplaceAll);
        run = StringReplace(run, "&amp;", "&", rfReplaceAll);
        run = StringReplace(run, "&quot;", "\"", rfReplaceAll);
        const bool endsLine = run.ends_with("\r\n");
        if (endsLine) run.resize(run.size() - 2);
        if (!run.empty()) {
            const int w = S.MeasureTextWidth(run);
            const int h = S.MeasureTextHeight(run);
            // The room a line in the run's font takes, as the next line is placed below it.
            const int runLine = S.MeasureLineHeight();
            if (Centre) X = CentredRunStart(w);
            if (LineHeight == 0) {
                // A new line steps down by its font's line, and never onto what the lines above
                // showed (a heading's foot): the lowest of them is where it may start.
                LineHeight = runLine;
                StepLine(runLine, Top + Deepest);
            }
            LowerLineUnderItsRise();
            // A run smaller than its line stands at the line's foot. Only the run moves: the next
            // one is placed from the line again, or each small run would step lower still.
            const int foot = std::max(LineHeight, PlannedHeight());
            const int runY = h < foot ? Y + (foot - h - 1) : Y;
            NoteTop(runY);
            if (Drawing) DrawRun(run, runY);
            X += w;
            GrowStretch(w);
            Reach();
            LineHeight = std::max(LineHeight, h);
            Height = std::max(Height, LineHeight);
            // The line reaches as deep as its own height or its lowest run (a subscript), and no
            // deeper: a run moved to the foot is not counted a whole line lower again.
            const int64_t bottom = std::max<int64_t>(
                int64_t(runY) + h, int64_t(LineTop) + std::max(LineHeight, runLine));
            Deepest =
                std::max<int64_t>(Deepest, std::min<int64_t>(bottom - Top, MaxLayoutCoordinate));
        }
        if (endsLine) {
            NextLine();
            LineHeight = 0;
        }
    }

    int PlannedHeight() const { return Line < Planned.Heights.size() ? Planned.Heights[Line] : 0; }
    // What a line shows above its top (a superscript, a picture in one) would stand over the
    // lines above it or above the text's box: the line stands that much lower, as a measuring
    // walk found, once, before its first run or picture.
    void LowerLineUnderItsRise() {
        if (LineLowered) return;
        LineLowered = true;
        const int rise = Line < Planned.Rises.size() ? Planned.Rises[Line] : 0;
        if (rise == 0) return;
        LineTop = int(std::min<int64_t>(int64_t(LineTop) + rise, MaxLayoutCoordinate));
        Y = int(std::min<int64_t>(int64_t(Y) + rise, MaxLayoutCoordinate));
    }
    void NoteTop(int top) {
        Rise = int(std::clamp<int64_t>(int64_t(LineTop) - top, Rise, MaxLayoutCoordinate));
    }
    void GrowStretch(int width) {
        if (!Centre || Stretches.empty()) return;
        Stretches.back() = int(std::min<int64_t>(int64_t(Stretches.back()) + width, INT_MAX));
        if (!StretchOnLine) FirstStretch = Stretches.size() - 1;
        StretchOnLine = true;
        if (Stretches.size() - 1 == FirstStretch) StretchEnd = X;
    }
    // The width found reaches as far as the line has. While a box is measured, a line whose
    // centred stretch is followed by more needs the room to centre the stretch with what follows
    // on its right, as the drawing will. Only the line's first stretch is centred: all after it,
    // later stretches too, follow it, as the middle is already behind them.
    void Reach() {
        LineUsed = true;
        Width = std::max(Width, X);
        if (!StretchOnLine || !Box || Box->Width >= 0) return;
        const int64_t needed =
            int64_t(Left) + Stretches[FirstStretch] + 2 * (int64_t(X) - StretchEnd);
        Width = int(std::clamp<int64_t>(std::max<int64_t>(Width, needed), INT_MIN, INT_MAX));
    }

    void Image(std::string tag) {
        if (tag.starts_with("\r\n")) tag.erase(0, 2);
        if (tag.ends_with(">")) tag.pop_back();
        int width = 0, height = 0;
        std::string source;
        for (const auto& [name, value] : Attributes(tag)) {
            const std::string key = UpperCase(name);
            if (key == "WIDTH")
                width = ImageSide(value);
            else if (key == "HEIGHT")
                height = ImageSide(value);
            else if (key == "SRC")
                source = std::string(Unquote(Trim(value)));
        }
        if (source.empty()) return;
        try {
            if (const std::shared_ptr<TGraphic> graphic = Picture(source)) {
                if (width == 0) width = ImageSide(graphic->Width());
                if (height == 0) height = ImageSide(graphic->Height());
                if (Centre) X = CentredRunStart(width);  // a part of its line's stretch
                LowerLineUnderItsRise();
                NoteTop(Y);
                if (Drawing) DrawPicture(*graphic, width, height);
                X = std::min(X + width, MaxLayoutCoordinate);
                GrowStretch(width);
                Reach();
                Y = std::min(Y + height, MaxLayoutCoordinate);
                Deepest = std::max<int64_t>(Deepest, int64_t(Y) - Top);
                return;
            }
        } catch (const Exception&) {
            // An image that cannot be drawn shows the placeholder.
        }
        if (Drawing) Placeholder(width == 0 ? 40 : width, height == 0 ? 40 : height);
    }

    // The picture of source, read the first time this text names it; none when it cannot be
    // read. Reading may take a while (an address), and nothing of the kept pictures is held
    // meanwhile.
    // The text's kept pictures are found once a walk, by comparing the text, and then looked up
    // by source: a text of many pictures is not compared whole for each.
    std::shared_ptr<TGraphic> Picture(const std::string& source) {
        if (!PictureForHook() || !LoadHook()) return nullptr;
        const auto known = Kept().BySource.find(source);
        if (known != Kept().BySource.end()) return known->second;
        std::shared_ptr<TGraphic> picture = ReadPicture(source);
        Kept().BySource[source] = picture;  // found again: reading may have drawn other texts
        return picture;
    }
    TTextPictures& Kept() {
        if (!KeptHere || KeptAsOf != TextPicturesDropped()) {
            KeptHere = &KeptPictures(Text);
            KeptAsOf = TextPicturesDropped();
        }
        return *KeptHere;
    }

    static std::shared_ptr<TGraphic> ReadPicture(const std::string& source) {
        const size_t dot = source.find_last_of('.');
        const size_t slash = source.find_last_of("/\\");
        const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        std::unique_ptr<TGraphic> graphic =
            PictureForHook()(hasExt ? UpperCase(source.substr(dot)) : std::string());
        if (!graphic) return nullptr;
        try {
            TMemoryStream stream;
            if (LoadHook()(source, stream) != 0 || stream.Size() == 0) return nullptr;
            stream.SetPosition(0);
            graphic->LoadFromStream(stream);
        } catch (const Exception&) {
            return nullptr;  // a picture that cannot be read shows the placeholder
        }
        return graphic;
    }

    // Where a point of the level layout lands when the text is turned about its start.
    TPoint Turned(int x, int y) const {
        if (Angle == 0) return TPoint{x, y};
        const double along = double(x) - Left, across = double(y) - Top;
        return TPoint{RoundToInt(Left + along * Cosine + across * Sine),
                      RoundToInt(Top - along * Sine + across * Cosine)};
    }

    void DrawRun(std::string_view run, int y) {
        if (Angle == 0) {
            S.DrawTextAt(X, y, run);
        } else {
            const TPoint at = Turned(X, y);
            S.DrawRotatedText(at.X, at.Y, run, Angle);
        }
    }

    // The whole quarters the text is turned by: 0 to 3, or none for any other angle.
    std::optional<int> Quarters() const {
        const double turn = AngleInOneTurn(Angle);
        if (turn != std::floor(turn) || int(turn) % 90 != 0) return std::nullopt;
        return int(turn) / 90;
    }
    // Where a picture width x height at the layout's (X, Y) lands on the surface. Turned by whole
    // quarters it turns with the text and fills its turned place. Turned by any other angle it
    // stands level, centred where its turned place's centre lands, as a level picture can come
    // no nearer to lying in it.
    TRect PictureRect(int width, int height) const {
        if (const std::optional<int> quarters = Quarters()) {
            const TPoint a = Turned(X, Y), b = Turned(X + width, Y + height);
            return TRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                         std::max(a.Y, b.Y)};
        }
        const TPoint centre = Turned(X + width / 2, Y + height / 2);
        return TRect{centre.X - width / 2, centre.Y - height / 2, centre.X - width / 2 + width,
                     centre.Y - height / 2 + height};
    }

    void DrawPicture(TGraphic& graphic, int width, int height) {
        const TRect at = PictureRect(width, height);
        const int quarters = Quarters().value_or(0);
        if (quarters != 0 && width > 0 && height > 0) {
            // Turned in memory, only the part that can show is built: a picture may be far
            // larger than the surface. A little wider for the mapping's rounding.
            TRect window = S.ShownWindow(at);
            window = TRect{
                SaturatedInt(int64_t(window.Left) - 2), SaturatedInt(int64_t(window.Top) - 2),
                SaturatedInt(int64_t(window.Right) + 2), SaturatedInt(int64_t(window.Bottom) + 2)};
            const bool across = quarters % 2 != 0;
            const TRect whole{at.Left, at.Top, at.Left + (across ? height : width),
                              at.Top + (across ? width : height)};
            const TRect shown = IntersectRect(whole, window);
            if (shown.IsEmpty()) return;
            const TRect part{shown.Left - at.Left, shown.Top - at.Top, shown.Right - at.Left,
                             shown.Bottom - at.Top};
            const std::unique_ptr<TBitmap> turned =
                QuarterTurnedPicture(graphic, width, height, quarters, part);
            S.DrawGraphic(shown.Left, shown.Top, turned.get());
        } else if (graphic.Width() == width && graphic.Height() == height) {
            S.DrawGraphic(at.Left, at.Top, &graphic);
        } else {
            S.StretchDrawGraphic(at, &graphic);
        }
    }

    // A placeholder lies where its picture would.
    void Placeholder(int width, int height) {
        const TRect at = PictureRect(width, height);
        S.Brush()->SetStyle(bsSolid);
        S.Brush()->SetColor(clWhite);
        S.Pen()->SetStyle(psSolid);
        S.Pen()->SetWidth(1);
        S.Pen()->SetColor(clRed);
        S.DrawRectangle(at.Left, at.Top, at.Right, at.Bottom);
        S.DrawLine(at.Left, at.Top, at.Right, at.Bottom);
        S.DrawLine(at.Left, at.Bottom, at.Right, at.Top);
    }

    // Past any surface: images move the layout no further.
    static constexpr int MaxLayoutCoordinate = 1 << 24;
    // The length of a rule on its own, and the least a text's box gives one.
    static constexpr int RuleLength = 100;

    TTeeCanvas& S;
    std::string_view Text;
    int Left, X, Y;
    int Top;      // the walk's start, which a turned text turns about with Left
    int LineTop;  // where the current line starts, below the lines above
    int LineHeight = 0;
    bool Centre = false;
    bool Drawing;
    int Width = 0, Height = 0;
    int RuleShift = 0;  // how far left of the walk's start a rule with no box to span starts
    bool CurSaved = false, PrevSaved = false;
    std::vector<int> LineShifts;  // each line's move to the left, for right or centred text
    std::vector<int> Ends;        // how far each line ended reaching, as the walk went
    std::vector<int> Heights;     // each ended line's height
    std::vector<int> Rises;       // how far each ended line's runs rose above its top
    int Rise = 0;                 // and the current line's
    bool LineLowered = false;     // the current line stands under its planned rise
    TLinePlan Planned;            // the lines as a measuring walk found them
    size_t Line = 0;
    double Angle;  // degrees, counter-clockwise on the screen
    double Sine = 0, Cosine = 1;
    int64_t Deepest = 0;
    std::optional<TCentreBox> Box;  // the box centred lines centre in, when not the surface
    // The sub- and superscripts open, each with how far it moved the line, so that its close
    // moves back as far.
    std::vector<TShift> Shifts;
    int64_t OpenShift = 0;       // their moves together
    bool InStretch = false;      // a centred stretch is being laid out on this line
    bool LineUsed = false;       // the line holds a run or a picture
    bool StretchOnLine = false;  // the line holds a centred stretch
    size_t FirstStretch = 0;     // the first of them, in Stretches, ending at StretchEnd
    int StretchEnd = 0;
    struct TStyleOpen {
        size_t FontDepth;  // the font stack's depth when the style was pushed
        bool Open;         // not yet closed by its own tag
    };
    std::vector<TStyleOpen> StyleDepths;  // for each style tag pushed
    // For each saved font, the styles their own tags closed since it was saved.
    std::vector<TFontStyles> EndedSince;
    std::vector<int> Stretches;         // the centred stretches' widths as laid out
    std::vector<int> PlannedStretches;  // their widths as a measuring walk found them
    TTextPictures* KeptHere = nullptr;  // this text's kept pictures, once looked for
    uint64_t KeptAsOf = 0;              // the drops of kept texts when they were
};

}  // namespace

namespace {

// The centring box of a walk measuring a text: its own box, or the surface's by the renderer's
// rule.
std::optional<TCentreBox> MeasuredBox(bool ownBox) {
    return ownBox ? std::optional<TCentreBox>(TCentreBox{}) : std::nullopt;
}

// Draws Text from (X, Y) as DrawMarkupText does; with ownBox its centred lines centre in the
// text's own box rather than on the surface, at least boxWidth wide (a line of a larger text).
void DrawWalked(TTeeCanvas& Surface, int X, int Y, std::string_view Text, double Angle, bool ownBox,
                int boxWidth = 0) {
    // The walk writes each run from where the one before it ended, so under a right or centre
    // alignment (a legend's value column, a mark's text) each run would end, or centre, at its
    // own start and they would pile up. Each line is placed by its own measured length instead
    // and its runs written left-aligned from there; the alignment's vertical part stays.
    const unsigned align = Surface.GetTextAlignment();
    const unsigned horizontal = align & TA_CENTER;
    const bool aligned = horizontal == TA_RIGHT || horizontal == TA_CENTER;
    // A centred stretch of several runs is placed by its whole width, and the runs of a line by
    // its whole height, both of which a measure finds.
    const bool centring = UpperCase(Text).find("<CENTER>") != std::string::npos;
    const bool placed = aligned || ownBox || centring;
    std::vector<int> shifts, stretches;
    TLinePlan lines;
    std::optional<TCentreBox> box;
    {
        TFont before;
        before.Assign(Surface.Font());
        TMarkupWalk measure(Surface, 0, 0, false, Text, {}, 0, MeasuredBox(ownBox));
        try {
            measure.Run();
        } catch (const Exception&) {
            Surface.Font()->Assign(&before);
            // Level text draws what comes before the fault, its lines as far as measured.
            if (placed) throw;
        }
        Surface.Font()->Assign(&before);
        lines = measure.Lines();
        if (!placed) {
            TMarkupWalk walk(Surface, X, Y, true, Text, {}, Angle);
            walk.StandRunsOn(std::move(lines));
            walk.Run();
            return;
        }
        stretches = measure.CentredWidths();
        if (aligned)
            for (const int end : measure.LineEnds())
                shifts.push_back(horizontal == TA_RIGHT ? end : end / 2);
        if (ownBox) {
            // The box lies where the alignment puts the widest line.
            const int width = std::max(measure.Found().cx, boxWidth);
            const int64_t left = horizontal == TA_RIGHT    ? int64_t(X) - width
                                 : horizontal == TA_CENTER ? int64_t(X) - width / 2
                                                           : int64_t(X);
            box = TCentreBox{int(std::clamp<int64_t>(left, INT_MIN, INT_MAX)), width};
        }
    }
    struct TRestore {
        TTeeCanvas& Surface;
        unsigned Align;
        ~TRestore() { Surface.SetTextAlignment(Align); }
    } restore{Surface, align};
    Surface.SetTextAlignment(align & ~TA_CENTER);
    TMarkupWalk walk(Surface, X, Y, true, Text, std::move(shifts), Angle, box);
    walk.CentreStretchesAs(std::move(stretches));
    walk.StandRunsOn(std::move(lines));
    if (aligned) walk.AlignLoneRules(horizontal == TA_RIGHT);
    walk.Run();
}

}  // namespace

// Turned, the surface's bounds mean nothing to the text's lines: a centred one centres in the
// text's own box, which turns with it.
void DrawMarkupText(TTeeCanvas& Surface, int X, int Y, std::string_view Text, double Angle) {
    DrawWalked(Surface, X, Y, Text, Angle, Angle != 0);
}

TSize MeasureMarkupText(TTeeCanvas& Surface, std::string_view Text) {
    TMarkupWalk walk(Surface, 0, 0, false, Text);
    walk.Run();
    return walk.Found();
}

namespace {

// Whether the markup of Text reads, leaving the surface's font as it found it (the walk changes it
// as tags come, and stops where it meets a fault).
bool MarkupReads(TTeeCanvas& Surface, std::string_view Text) {
    TFont before;
    before.Assign(Surface.Font());
    bool reads = true;
    try {
        MeasureMarkupText(Surface, Text);
    } catch (const Exception&) {
        reads = false;
    }
    Surface.Font()->Assign(&before);
    return reads;
}

}  // namespace

// A chart's text leaves the surface's font as it found it: a tag it leaves open changes no text
// drawn or measured after it (the next legend item, mark or line).
void DrawMarkupOrPlainText(TTeeCanvas& Surface, int X, int Y, std::string_view Text, double Angle) {
    DrawMarkupOrPlainText(Surface, X, Y, Text, Angle, 0);
}

void DrawMarkupOrPlainText(TTeeCanvas& Surface, int X, int Y, std::string_view Text, double Angle,
                           int BoxWidth) {
    if (MarkupReads(Surface, Text)) {
        TFont before;
        before.Assign(Surface.Font());
        DrawWalked(Surface, X, Y, Text, Angle, true, BoxWidth);
        Surface.Font()->Assign(&before);
    } else if (Angle != 0)
        Surface.DrawRotatedText(X, Y, Text, Angle);
    else
        Surface.DrawTextAt(X, Y, Text);
}

namespace {

// Measures Text as the markup it is, in its own box, and gives what size takes of the walk;
// markup that cannot be read is measured as the characters it holds. Measuring paints nothing,
// so that one try does. The surface's font is left as it was found.
template <class TSizeOfWalk>
TSize MeasuredMarkupOrPlain(TTeeCanvas& Surface, std::string_view Text, TSizeOfWalk size) {
    TFont before;
    before.Assign(Surface.Font());
    TSize found;
    try {
        // Measured as drawn: the runs stand on their lines' feet, which a first walk finds.
        TMarkupWalk plan(Surface, 0, 0, false, Text, {}, 0, MeasuredBox(true));
        plan.Run();
        Surface.Font()->Assign(&before);
        TMarkupWalk walk(Surface, 0, 0, false, Text, {}, 0, MeasuredBox(true));
        walk.StandRunsOn(plan.Lines());
        walk.Run();
        found = size(walk);
    } catch (const Exception&) {
        Surface.Font()->Assign(&before);
        found = TSize{Surface.MeasureTextWidth(Text), Surface.MeasureTextHeight(Text)};
    }
    Surface.Font()->Assign(&before);
    return found;
}

}  // namespace

TSize MeasureMarkupOrPlainText(TTeeCanvas& Surface, std::string_view Text) {
    return MeasuredMarkupOrPlain(Surface, Text,
                                 [](const TMarkupWalk& walk) { return walk.Found(); });
}

TSize MeasureMarkupOrPlainBlock(TTeeCanvas& Surface, std::string_view Text) {
    return MeasuredMarkupOrPlain(Surface, Text, [](const TMarkupWalk& walk) {
        return TSize{walk.Found().cx, walk.Depth()};
    });
}

// Pictures read through other hooks are read again.
void SetMarkupImageHooks(TMarkupPictureForExtension PictureFor, TMarkupLoadStream Load) {
    ForgetTextPictures();
    PictureForHook() = std::move(PictureFor);
    LoadHook() = std::move(Load);
}

void SetMarkupPictureHook(TMarkupPictureForExtension PictureFor) {
    ForgetTextPictures();
    PictureForHook() = std::move(PictureFor);
}

void SetUrlReadHook(TMarkupLoadStream Load) {
    ForgetTextPictures();
    LoadHook() = std::move(Load);
}

const TMarkupLoadStream& UrlReadHook() { return LoadHook(); }

const std::vector<std::string>& MarkupStyleStack() { return StyleStack(); }
const std::vector<std::string>& MarkupFontStack() { return FontStack(); }

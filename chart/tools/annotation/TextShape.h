#pragma once
// A framed box that holds a text of several lines: it sizes itself to the text (or keeps a size
// of its own), and draws its lines with inner margins and an alignment. Annotations, and the
// tools and series built on them, lay out and draw their boxes with it.
#include <memory>
#include <string>

#include "chart/engine/panel/TeeShapePosition.h"
#include "platform/classes/Cursors.h"
#include "platform/ui/Label.h"

class TCustomAxisPanel;
class TMargins;

// The farthest a text box's edges go from the origin, either way: far beyond any screen or page,
// and still far within the integers with a box's size and a chart's offsets added.
inline constexpr int TextShapeCoordinateLimit = 1 << 26;

class TTextShape : public TTeeShapePosition {
    KV_DECLARE_CLASS(TTextShape, TTeeShapePosition)
public:
    explicit TTextShape(TCustomTeePanel* panel = nullptr);
    ~TTextShape() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value) { Change(FAutoSize, value); }
    bool ClipText() const { return FClipText; }
    void SetClipText(bool value) { Change(FClipText, value); }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { Change(FCursor, value); }
    TAlignment TextAlignment() const { return FTextAlignment; }
    void SetTextAlignment(TAlignment value) { Change(FTextAlignment, value); }
    TMargins* Margins() const { return FMargins.get(); }
    void SetMargins(const TMargins* value);
    // Lines are separated by carriage returns.
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value) { Change(FText, value); }
    // The number of lines the last CalcAutoBounds found.
    int LineCount() const { return FLineCount; }
    // Left and Top as the stream, the owners and their editors set them: the box moves whole,
    // keeping its size. The size of a box that sizes itself to its text is not stored, so a box
    // read back with a position of its own would otherwise come back with its right edge left of
    // its left one (a negative width), and moving a box would resize it. The edge is bounded
    // to TextShapeCoordinateLimit.
    void MoveLeft(int value);
    void MoveTop(int value);
    // The box as a file holds it. A size is read back stopped at MaxShapeSize, so a box wider
    // or taller than that (stretched by an application from near an int's end) is held as its
    // part nearest the chart, that long: read back, it draws the same pixels.
    TRect HeldBounds() const;
    // For owners whose box has a position of its own from the start, as its stored default.
    void PlaceByOwnPositionByDefault() { SetDefaultCustomPosition(true); }

    // Sizes the bounds to the text at (0, 0): the widest line and the lines' height, half the
    // frame (more for a round rectangle) and the margins. Nothing without a chart.
    void CalcAutoBounds(TCustomAxisPanel* chart);
    // The box in Box (moved by the chart's drawing origin), then lineCount lines of the text,
    // each shifted right by xOffset, with the margins the last layout computed.
    void DrawShapeAndText(TCustomAxisPanel& chart, const TRect& box, int lineCount, int xOffset);
    // The same with a text of the drawing's own (an owner's formatted text), Text left as it is.
    void DrawShapeAndText(TCustomAxisPanel& chart, const TRect& box, int lineCount, int xOffset,
                          const std::string& shownText);

    // AutoSize, ClipText, Cursor, Margins, Text and TextAlignment, then the positioned shape,
    // then the bounds.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TTextShape>& p);

private:
    int HeldLeft() const { return HeldBounds().Left; }
    int HeldTop() const { return HeldBounds().Top; }
    template <class V>
    void Change(V& field, const V& value) {
        if (field == value) return;
        field = value;
        Repaint();
    }

    bool FAutoSize = true;
    bool FClipText = true;
    TCursor FCursor = crDefault;
    TAlignment FTextAlignment = taLeftJustify;
    std::unique_ptr<TMargins> FMargins;
    std::string FText;
    int FLineCount = 0;
};

// The text of a shape as it is drawn: line feeds dropped, an empty text one blank.
std::string ShapeDrawnText(const std::string& text);
// The drawn frame's half width, rounded up: the room the frame takes around the text.
int HalfFrameWidth(const TTeeCustomShape& shape);
// How far the inside of a frame thicker than two pixels reaches past its first pixel: the text
// moves in by it from each side, and a box sized to its text grows by it on the far sides, so
// the text stays clear of the frame. Nothing for a frame of one or two pixels or none.
int ThickFrameInset(const TTeeCustomShape& shape);
// The row a box sized to its text takes below it for a face filled a row short of the box (no
// frame drawn): markup may fill its lines to the foot (a picture), where words leave their
// cells' foot blank. Nothing for plain text, whose boxes keep their size.
int MarkupFootRow(const TTextShape& shape);

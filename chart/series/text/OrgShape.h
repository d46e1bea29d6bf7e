#pragma once
// The box of one member of an organisation chart: a text shape centred by default. The text is
// the point's label, set at each drawing, so it is not stored; the size is, when the box does
// not size itself to its text.
#include "chart/tools/annotation/TextShape.h"

class TOrgShape : public TTextShape {
    KV_DECLARE_CLASS(TOrgShape, TTextShape)
public:
    explicit TOrgShape(TCustomTeePanel* panel = nullptr);
    ~TOrgShape() override;

    // A width or height of the box's own: a value other than the box's switches AutoSize off,
    // as the editor's size controls do, so that the size set is the one drawn and saved (a box
    // sized to its text takes its size from the text at each drawing, and stores none). The
    // size is bounded to 0 .. the largest pixel coordinate, so that a row of boxes from a file
    // adds up without wrapping round.
    void SetFixedWidth(int value);
    void SetFixedHeight(int value);

    static void Publish(TPublisher<TOrgShape>& p);
};

/*
 * Checks that each kind of control greys its text when disabled, even though the red font it takes
 * from the form would otherwise show. CountTextPixels paints one control into an offscreen bitmap
 * and sorts its pixels into reddish and neutral grey. The test puts an enabled and a disabled copy
 * of each control on one form and compares their counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "tests/support/OffscreenApplication.h"

namespace {

struct TTextPixels {
    int Red = 0;   // pixels of the font's colour (red), anti-aliasing allowed for
    int Grey = 0;  // pixels of a neutral, mid-dark grey: greyed text
};

// Paints the control at its own size and counts each pixel against both tests on its own. A pixel
// can count as neither: white (255,255,255) fails Grey because red must stay below 200.
TTextPixels CountTextPixels(TControl* c) {
    TBitmap shot(c->Width(), c->Height());
    c->PaintTo(shot, 0, 0);
    TTextPixels n;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const TColor p = shot.Canvas()->Pixel(x, y);
            // Red is read from the lowest byte, green from the next and blue from the third, so
            // 0x0000FF gives r=255, g=0, b=0.
            const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
            if (r > 150 && g < 90 && b < 90) ++n.Red;
            // Grey needs all three channels within 12 of each other and red between 61 and 199:
            // (128,128,128) counts, while black and white do not.
            if (std::abs(r - g) < 12 && std::abs(g - b) < 12 && r > 60 && r < 200) ++n.Grey;
        }
    return n;
}

// A disabled control greys its text although its font, taken from the form, is red; the same
// control enabled shows the red text.
TEST(DisabledLook, DisabledControlsGreyTheirTextWhateverTheFontColour) {
    using TMake = std::function<TControl*(TForm&)>;
    const std::pair<const char*, TMake> kinds[] = {
        {"button", [](TForm& f) -> TControl* { return new TButton(&f); }},
        {"label", [](TForm& f) -> TControl* { return new TLabel(&f); }},
        {"check box", [](TForm& f) -> TControl* { return new TCheckBox(&f); }},
        {"radio button", [](TForm& f) -> TControl* { return new TRadioButton(&f); }},
        {"edit", [](TForm& f) -> TControl* { return new TEdit(&f); }},
        {"combo box", [](TForm& f) -> TControl* { return new TComboBox(&f); }},
    };
    for (const auto& [name, make] : kinds) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 400, 200);
        form.Font()->SetColor(clRed);
        form.Font()->SetSize(14);
        form.Font()->SetStyle({fsBold});
        // Indexed by the bool enabled: seen[true] holds the enabled copy's counts, seen[false] the
        // disabled copy's.
        TTextPixels seen[2];
        for (bool enabled : {true, false}) {
            TControl* c = make(form);
            c->SetParent(&form);
            c->SetBounds(4, enabled ? 4 : 60, 200, 40);
            c->SetText("HHHH");
            c->SetEnabled(enabled);
            seen[enabled] = CountTextPixels(c);
        }
        EXPECT_GT(seen[true].Red, 20) << name << ": the enabled control shows its font's colour";
        // Not one red pixel is allowed in the disabled copy, even though the Red bounds would also
        // catch anti-aliased edges.
        EXPECT_EQ(seen[false].Red, 0) << name << ": the disabled control shows red text";
        EXPECT_GT(seen[false].Grey, 20) << name << ": the disabled control's text is not grey";
    }
}

}  // namespace

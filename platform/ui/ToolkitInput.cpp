/*
 * Translates toolkit key codes, modifier flags, mouse buttons and typed text into the platform's
 * virtual keys, shift states, mouse messages and single key-press bytes. Each function is a pure
 * mapping with no shared state.
 */
#include "platform/ui/ToolkitInput.h"

#include <QString>
#include <Qt>

#include "platform/rtl/Cp1252.h"

int VirtualKeyOf(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;  // the same codes as the characters
    // F keys map by offset, so Key_F5 gives VK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        // Backtab is Shift+Tab; the Shift itself arrives in the modifiers, not in the key code.
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        // Keypad Enter and main Return both give VK_RETURN.
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        default:
            return 0;
    }
}

TShiftState ShiftStateOf(int modifiers, int buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
    if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
    if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
    if (buttons & Qt::LeftButton) shift.Include(ssLeft);
    if (buttons & Qt::RightButton) shift.Include(ssRight);
    if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
    return shift;
}

TMouseMessage MouseMessageOf(TMouseMessageKind kind, int button, int modifiers, int buttons,
                             TPoint pos) {
    TMouseMessage message;
    message.Kind = kind;
    // Any button other than right or middle, including none on a plain move, becomes mbLeft.
    message.Button = button == Qt::RightButton    ? mbRight
                     : button == Qt::MiddleButton ? mbMiddle
                                                  : mbLeft;
    // The held buttons go into Shift, apart from the single button that caused the event.
    message.Shift = ShiftStateOf(modifiers, buttons);
    message.Pos = pos;
    return message;
}

bool KeyPressCharOf(const QString& text, char& c) {
    // An empty text or a surrogate pair fails this size check.
    if (text.size() != 1) return false;  // a character beyond 16 bits is none of the code page's
    // ASCII passes through unchanged without a conversion.
    if (text[0].unicode() < 0x80) {
        c = char(text[0].unicode());
        return true;
    }
    std::string byte;
    // The conversion must succeed and yield exactly one byte; a character the code page lacks
    // returns false and leaves c untouched.
    if (!Utf8ToCp1252(text.toStdString(), byte) || byte.size() != 1) return false;
    c = byte[0];
    return true;
}

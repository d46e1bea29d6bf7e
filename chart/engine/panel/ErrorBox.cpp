#include "chart/engine/panel/ErrorBox.h"

#include "platform/rtl/Utf8.h"
#include "platform/ui/Dialogs.h"

void ShowErrorBox(const std::string& text) {
    // The limit counts characters, not bytes: a text with characters of several bytes ("µm",
    // "°C") keeps as many characters as any other, and none is cut in two.
    size_t end = 0;
    for (int n = 0; n < ErrorBoxTextLimit && end < text.size(); ++n) DecodeUtf8(text, end);
    DialogService().MessageBox(text.substr(0, end), "", mtError, TMsgDlgButtons{mbOK});
}

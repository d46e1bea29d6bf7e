#pragma once
// Dialogs answered as recorded, by a user who takes a while: the action runs once, as the next
// message box, input box or colour dialog opens, and stands for what the program does meanwhile (a
// run that frees a series, another window that deletes a tool or a group).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/RecordingDialogService.h"

class TActDuringQuestion : public TRecordingDialogService {
public:
    std::function<void()> During;

    TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                            TMsgDlgButtons buttons) override {
        Act();
        return TRecordingDialogService::MessageBox(text, caption, type, buttons);
    }
    bool ExecuteInputQuery(const std::string& caption, const std::string& prompt,
                           std::string& value) override {
        Act();
        return TRecordingDialogService::ExecuteInputQuery(caption, prompt, value);
    }
    bool ExecuteColorDialog(TColor& color, std::vector<TColor>& customColors) override {
        Act();
        return TRecordingDialogService::ExecuteColorDialog(color, customColors);
    }

private:
    void Act() {
        if (During) std::exchange(During, nullptr)();
    }
};

#pragma once
// The marks tip tool's delays are the application's hint pauses: a walk that sets its numbers or
// types into its form keeps one of these, so that the tests after it see the program's own pauses.
#include "platform/ui/Application.h"

class THintPausesKept {
public:
    THintPausesKept()
        : FHintPause(Application->HintPause()), FHintHidePause(Application->HintHidePause()) {}
    ~THintPausesKept() {
        Application->SetHintPause(FHintPause);
        Application->SetHintHidePause(FHintHidePause);
    }
    THintPausesKept(const THintPausesKept&) = delete;
    THintPausesKept& operator=(const THintPausesKept&) = delete;

private:
    int FHintPause;
    int FHintHidePause;
};

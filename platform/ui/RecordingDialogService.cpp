/*
 * Replaces the dialog service for its lifetime, recording what message boxes and most dialogs were
 * asked and answering from queues the caller fills beforehand. Construction installs it and keeps
 * the former service; destruction puts that one back, so instances must end in the reverse order
 * of their creation. Each call takes at most one queued answer. An empty queue gives false, and a
 * message box with no answer it offers gets its first offered button.
 */
#include "platform/ui/RecordingDialogService.h"

#include "platform/ui/PrintDialog.h"

TRecordingDialogService::TRecordingDialogService() : FFormer(SetDialogService(this)) {}

TRecordingDialogService::~TRecordingDialogService() { SetDialogService(FFormer); }

namespace {

// True when one of the eight listed buttons is offered and clicking it would give answer.
bool Offers(TMsgDlgButtons buttons, TModalResult answer) {
    for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll})
        if (buttons.Contains(b) && ModalResultOfButton(b) == answer) return true;
    return false;
}

}  // namespace

TModalResult TRecordingDialogService::MessageBox(const std::string& text,
                                                 const std::string& caption, TMsgDlgType type,
                                                 TMsgDlgButtons buttons) {
    Messages.push_back({text, caption, type, buttons, std::nullopt});
    // An answer is taken by the first message that offers it, as a user can only click a button
    // the message shows (a report with OK alone leaves the answer to the question after it).
    if (!Answers.empty() && Offers(buttons, Answers.front())) {
        TModalResult answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    // The first offered button in this fixed order decides, so a Yes/No message gives mbYes's
    // result.
    for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll})
        if (buttons.Contains(b)) return ModalResultOfButton(b);
    // Reached only when none of the listed buttons is offered.
    return mrOk;
}

TModalResult TRecordingDialogService::MessageBoxAt(const std::string& text,
                                                   const std::string& caption, TMsgDlgType type,
                                                   TMsgDlgButtons buttons, TPoint topLeft) {
    TModalResult answer = MessageBox(text, caption, type, buttons);
    // back() is the entry MessageBox has just pushed.
    Messages.back().TopLeft = topLeft;
    return answer;
}

bool TRecordingDialogService::ExecuteFileDialog(TFileDialogRequest& request) {
    // The request is recorded as it came in, before any answer is written into it.
    FileRequests.push_back(request);
    if (FileAnswers.empty()) return false;
    TFileAnswer answer = FileAnswers.front();
    FileAnswers.pop_front();
    // A queued empty name stands for a cancelled dialog and still uses up its answer.
    if (answer.FileName.empty()) return false;
    request.FileName = answer.FileName;
    // A FilterIndex of 0 or less keeps the request's own.
    if (answer.FilterIndex > 0) request.FilterIndex = answer.FilterIndex;
    return true;
}

bool TRecordingDialogService::ExecuteColorDialog(TColor& color, std::vector<TColor>&) {
    if (ColorAnswers.empty()) return false;
    TColor answer = ColorAnswers.front();
    ColorAnswers.pop_front();
    // A queued clNone stands for a cancelled dialog.
    if (answer == clNone) return false;
    color = answer;
    return true;
}

namespace {
// The first queued answer, taken from the queue; an empty one when none is queued.
template <class T>
T TakeAnswer(std::deque<T>& answers) {
    // An empty optional or an empty function, which the callers below take as a cancelled dialog.
    if (answers.empty()) return T();
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}
}  // namespace

bool TRecordingDialogService::ExecuteInputQuery(const std::string& caption,
                                                const std::string& prompt, std::string& value) {
    InputQueries.push_back({caption, prompt, value});
    std::optional<std::string> answer = TakeAnswer(InputAnswers);
    if (!answer) return false;
    value = *answer;
    return true;
}

bool TRecordingDialogService::ExecuteFontDialog(TFont& font) {
    auto answer = TakeAnswer(FontAnswers);
    // The queued function edits the font and gives the result.
    return answer && answer(font);
}

bool TRecordingDialogService::ExecutePrintDialog(TPrintDialogRequest& request) {
    PrintRequests.push_back(request);
    auto answer = TakeAnswer(PrintAnswers);
    return answer && answer(request);
}

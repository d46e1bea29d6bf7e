#pragma once
// Hostile text typed, with the user's keys, into every edit of a number a form shows: the edits
// of up-downs (whole numbers in the up-down's range) and the plain edits that show a real
// number. Each text is typed into every such edit of the form and the edit left, by Tab, by Enter
// or by a click on another edit; after each round of texts the form is opened anew on its object
// and must show in each edit what the edit showed once left. Once left, an edit shows a finite
// number (a whole one in its up-down's range); text that is no number leaves it showing what it
// showed before; no exception and no message comes but a refusal the walk allows by name.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class TEdit;
class TUpDown;
class TWinControl;

// An edit of a number a form shows: with its up-down (a whole number in its range), or alone
// (a real number).
struct TNumberEdit {
    TEdit* Edit;
    TUpDown* UpDown;
    std::string Key;   // the class of the form that owns it and its place there
    std::string Name;  // the key and what its label reads
};

// An edit the walk leaves alone: on the form of that class, after the label of that caption
// ("*": every edit of the form).
struct THostileExcuse {
    std::string Form;
    std::string Label;
    std::string Reason;
};
// The edits the walk leaves alone, each with its reason (in the walk's test).
const std::vector<THostileExcuse>& HostileExcuses();
// The messages that refuse a typed number by naming the field and its range (in the walk's test).
const std::vector<std::string>& NamedRefusals();

// How an edit is left.
enum class TLeaving { Tab, Enter, Click };

// A text typed into every edit of the form, and how each is left.
struct THostileRound {
    std::string Text;  // "" types nothing (clears the edit); see PastHigh and PastLow
    TLeaving Leaving;
};
// The text standing for a number past the edit's range (an up-down's end and one, a real number
// edit's 1e308), in THostileRound::Text.
extern const char* const PastHigh;
extern const char* const PastLow;

// The rounds of the walk, each the texts typed into every edit in one showing of the form: every
// text left by Tab, then a few left by Enter, then a few left by a click.
std::vector<std::vector<THostileRound>> HostileRounds();

// Opens the form on its object, calls shown with the form's root at each view of it (each tab
// shown), and closes it.
using THostileOpen = std::function<void(const std::function<void(TWinControl& root)>& shown)>;

class THostileTyping {
public:
    // Walks the number edits of the form that open shows, those that no earlier walk met (an edit
    // is known by the class of the form that owns it and its place there), through every round.
    // scope, when given, tells apart the edits of forms made anew for each object they show (a
    // form generated from the object's properties). Returns the faults, each naming the edit,
    // the text and the leaving.
    // reopens false: the form shows no object that outlives it (what it shows is made anew at
    // each showing), so what it shows opened again is not compared.
    std::vector<std::string> Walk(const THostileOpen& open, const std::string& scope = "",
                                  bool reopens = true);

    int Forms() const { return FForms; }
    int Edits() const { return int(FWalked.size()); }
    // The edits met, by key (the class of the form that owns each and its place), walked or not.
    const std::set<std::string>& Walked() const { return FWalked; }
    // The edits met and left alone, each with its reason.
    const std::set<std::string>& ExcusedEdits() const { return FExcused; }

private:
    bool Excused(const TNumberEdit& e);
    std::set<std::string> FExcused;
    std::set<std::string> FWalked;
    int FForms = 0;
};

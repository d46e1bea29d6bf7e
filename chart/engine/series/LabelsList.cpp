/*
 * Keeps the per-point label texts in a vector of strings. Reads outside the vector give an empty
 * text, writes and inserts pad it with empty entries, and removals stop at its end.
 */
#include "chart/engine/series/LabelsList.h"

#include <algorithm>

#include "platform/rtl/StrUtils.h"

std::string TLabelsList::Label(int index) const {
    return index >= 0 && index < Count() ? FItems[size_t(index)] : std::string();
}

void TLabelsList::SetLabel(int index, const std::string& text) {
    // An empty text never grows the list: SetLabel(10, "") on 3 entries leaves 3.
    if (index < 0) return;
    if (text.empty()) {
        if (index < Count()) FItems[size_t(index)].clear();
        return;
    }
    // SetLabel(5, "a") on 3 entries resizes to 6, leaving entries 3 and 4 empty.
    if (index >= Count()) FItems.resize(size_t(index) + 1);
    FItems[size_t(index)] = text;
}

void TLabelsList::InsertLabel(int index, const std::string& text) {
    if (index < 0 || (text.empty() && FItems.empty())) return;
    // Insert(5, "a") on 2 entries pads to 5, then inserts, giving 6 entries with "a" last.
    if (index > Count()) FItems.resize(size_t(index));
    FItems.insert(FItems.begin() + index, text);
}

void TLabelsList::DeleteLabel(int index) { DeleteRange(index, 1); }

void TLabelsList::DeleteRange(int index, int quantity) {
    if (index < 0 || index >= Count() || quantity <= 0) return;
    const int last = std::min(Count(), index + quantity);
    FItems.erase(FItems.begin() + index, FItems.begin() + last);
}

void TLabelsList::Exchange(int indexA, int indexB) {
    // A missing entry counts as empty, so the shorter side is padded first.
    if (FItems.empty()) return;
    // With 3 entries, Exchange(1, 4) pads to 5 entries, moves label 1 to 4 and leaves 1 empty.
    const int needed = std::max(indexA, indexB) + 1;
    if (needed > Count()) FItems.resize(size_t(needed));
    std::swap(FItems[size_t(indexA)], FItems[size_t(indexB)]);
}

int TLabelsList::FindLabel(const std::string& text, bool caseSensitive) const {
    // Without case sensitivity, every label passed is upper-cased again on each call.
    const std::string wanted = caseSensitive ? text : UpperCase(text);
    for (int i = 0; i < Count(); ++i)
        if ((caseSensitive ? FItems[size_t(i)] : UpperCase(FItems[size_t(i)])) == wanted) return i;
    return -1;
}

void TLabelsList::AssignLabels(const TLabelsList& source) {
    // Clearing first makes this a copy, not a merge. A source with any non-empty entry copies
    // exactly, because a skipped leading empty entry is padded back by the next insert. A source
    // of only empty entries copies as an empty list, which reads the same.
    Clear();
    for (int i = 0; i < source.Count(); ++i) InsertLabel(i, source.FItems[size_t(i)]);
}

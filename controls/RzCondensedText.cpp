#include "controls/RzCondensedText.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kCondensedEllipsis = "...";

// The offsets where the letters of UTF-8 text begin, followed by its end.
std::vector<size_t> LetterBoundaries(std::string_view text) {
    std::vector<size_t> bounds;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) bounds.push_back(i);
    bounds.push_back(text.size());
    return bounds;
}

// The longest start of `head`, on a letter boundary, for which `before + start + after` fits;
// empty when none does. Widths grow with the letters kept, so the cut is bisected.
std::string LongestFittingStart(const std::string& head, std::string_view after, int width,
                                const TTextMeasure& measure) {
    const std::vector<size_t> bounds = LetterBoundaries(head);
    std::string candidate;
    candidate.reserve(head.size() + after.size());
    size_t lo = 0, hi = bounds.size() - 1;  // letters kept: lo is known to do, hi at most
    while (lo < hi) {
        const size_t mid = lo + (hi - lo + 1) / 2;
        candidate.assign(head, 0, bounds[mid]);
        candidate += after;
        if (measure(candidate) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return head.substr(0, bounds[lo]);
}

}  // namespace

std::string CondenseAtEnd(const std::string& text, int width, const TTextMeasure& measure) {
    if (measure(text) <= width) return text;
    return LongestFittingStart(text, kCondensedEllipsis, width, measure) +
           std::string(kCondensedEllipsis);
}

std::string CondenseWithinPath(const std::string& text, int width, const TTextMeasure& measure) {
    if (measure(text) <= width) return text;
    const size_t slash = text.find_last_of("\\/");
    if (slash == std::string::npos || slash == 0) return CondenseAtEnd(text, width, measure);
    const std::string tail = text.substr(slash);
    const std::string after = std::string(kCondensedEllipsis) + tail;
    const std::string head = LongestFittingStart(text.substr(0, slash), after, width, measure);
    if (head.empty()) return CondenseAtEnd(after, width, measure);
    return head + after;
}

#pragma once
// A caption shortened with an ellipsis to fit a width: cut at its end, or, for a path, before its
// last part (the file name). The cut is found by bisection over the caption's letters, so that a
// long caption is measured a few dozen times rather than once for every letter it loses, and it
// never falls inside a multi-byte letter. Measuring is the caller's (a canvas's text width).
#include <functional>
#include <string>

using TTextMeasure = std::function<int(const std::string&)>;

// The text when it fits; otherwise its longest start, on a letter boundary, that fits with "..."
// after it (only "..." when no letter does).
std::string CondenseAtEnd(const std::string& text, int width, const TTextMeasure& measure);

// The text when it fits; otherwise the longest start of what precedes the last \ or / that fits
// with "..." and that last part after it. Without a folder to shorten, the text is cut at its end.
std::string CondenseWithinPath(const std::string& text, int width, const TTextMeasure& measure);

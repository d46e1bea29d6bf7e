#pragma once
// Objects compared property by property through the published-property table, so that a setting
// which a writer leaves out (or a reader drops) shows as a difference named by its path, instead
// of comparing a writer's text with itself. The walk lists every published property, whatever
// its stored rule: sub-objects and collections in depth, references by name and class, events
// by handler name, lists of lines by text; for a component also the children its GetChildren
// lists (what a writer writes below it), by class and name, and each of them in depth.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TObject;
class TComponent;

// (path, value as text) pairs: "Chart1.Series1.Pen.Width" = "2".
using TPublishedDump = std::vector<std::pair<std::string, std::string>>;

// More values of a component that the property table does not reach (a series' points, say),
// added to out below path.
using TExtraDump =
    std::function<void(const TComponent& component, const std::string& path, TPublishedDump& out)>;

// Every published value below object. Floats are written with every digit, so values compare
// exactly; a NaN equals a NaN.
TPublishedDump PublishedValues(const TObject& object, const std::string& path,
                               const TExtraDump& extra = {});

struct TPropertyDifference {
    std::string Path;
    std::string Original;
    std::string ReadBack;  // "(absent)" when the path is missing on that side
};

std::vector<TPropertyDifference> DumpDifferences(const TPublishedDump& original,
                                                 const TPublishedDump& readBack);
std::vector<TPropertyDifference> PublishedDifferences(const TObject& original,
                                                      const TObject& readBack,
                                                      const std::string& path,
                                                      const TExtraDump& extra = {});

// The differences as lines for a failure message, at most limit of them.
std::string DifferencesText(const std::vector<TPropertyDifference>& differences, size_t limit = 40);

// A test failure listing the differences, when there are any.
void ExpectSamePublished(const TObject& original, const TObject& readBack, const std::string& path,
                         const TExtraDump& extra = {});

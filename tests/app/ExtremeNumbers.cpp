/*
 * Builds variants of a chart's saved text in which numeric settings hold extreme values, and
 * checks how each variant fares. ChartTextWith inserts property lines into the text's object
 * blocks, locating them with ObjectLine, PropertiesEnd and ItemEnd. ChartTextFaults reads the text
 * into a chart, paints and saves it, and optionally runs an editor visit built by SeriesPages or
 * ToolPages. It then compares text and binary round trips, gathering everything that raised or
 * differed as fault strings. WalkExtremeNumbers cycles the extreme texts over the settings from
 * NumberSettings and names each fault by the single number that causes it.
 */
#include "tests/app/ExtremeNumbers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <exception>
#include <set>
#include <utility>

#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/export/ChartStream.h"
#include "platform/classes/PropInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/app/ChartChecks.h"
#include "tests/app/SettingRoundTrips.h"
#include "tests/platform/ui/UserInput.h"

// Float settings cycle through these seven texts, so across seven rounds each float setting takes
// every one of them once.
const char* const ExtremeFloatTexts[7] = {
    "NAN", "INF", "-INF", "1E300", "-1E300", "1.7976931348623157E308", "-1.7976931348623157E308"};
// Integer settings alternate between the two limits of a 32-bit signed integer.
const char* const ExtremeIntegerTexts[2] = {"2147483647", "-2147483648"};

namespace {

// --- The chart text, as lines.

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    // A trailing CRLF ends the loop with start equal to the size, so "a\r\nb\r\n" gives two lines
    // and no empty third one.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    // Every line gets a CRLF, so text split by TextLines with a trailing CRLF joins back
    // unchanged.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

size_t IndentOf(const std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    // An all-blank line counts as indented by its full length.
    return first == std::string::npos ? line.size() : first;
}

std::string Trimmed(const std::string& line) { return line.substr(IndentOf(line)); }

bool StartsObject(const std::string& trimmed) {
    return trimmed.starts_with("object ") || trimmed.starts_with("inherited ") ||
           trimmed.starts_with("inline ");
}

// The line that opens the block of the object named name (the first block for none).
size_t ObjectLine(const std::vector<std::string>& lines, const std::string& name) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string t = Trimmed(lines[i]);
        if (!StartsObject(t)) continue;
        if (name.empty()) return i;
        const size_t blank = t.find(' ');
        // After the keyword, the object's name is followed by a colon, so name "Series1" matches
        // "object Series1: TLineSeries" but not "object Series10: ...".
        if (t.compare(blank + 1, name.size() + 1, name + ":") == 0) return i;
    }
    return std::string::npos;
}

// Where the properties of the block opened at start end: its first child object or its end.
size_t PropertiesEnd(const std::vector<std::string>& lines, size_t start) {
    const size_t indent = IndentOf(lines[start]);
    for (size_t i = start + 1; i < lines.size(); ++i) {
        const size_t at = IndentOf(lines[i]);
        const std::string t = Trimmed(lines[i]);
        // Only an "end" at the block's own indent closes it; deeper "end" lines belong to items or
        // nested properties.
        if (at == indent && t.starts_with("end")) return i;
        if (at == indent + 2 && StartsObject(t)) return i;
    }
    // An unclosed block runs to the end of the text.
    return lines.size();
}

// The line before which item `item` of the collection `collection` (a dotted path in the block
// opened at start) ends; npos when the text holds no such item.
size_t ItemEnd(const std::vector<std::string>& lines, size_t start, const std::string& collection,
               int item) {
    // Properties of the block sit two spaces deeper than its opening line, and items of a
    // collection two deeper still.
    const size_t indent = IndentOf(lines[start]) + 2;
    const size_t end = PropertiesEnd(lines, start);
    size_t at = start + 1;
    while (at < end &&
           !(IndentOf(lines[at]) == indent && Trimmed(lines[at]) == collection + " = <"))
        ++at;
    if (at == end) return std::string::npos;
    // Starts at -1 so the first "item" line makes it 0. With item 1, the second "item" is counted
    // and its closing "end" (or "end>" for the last item) is returned.
    int seen = -1;
    // The scan stops at the first line back at the property indent, which is past the collection.
    for (size_t i = at + 1; i < end && IndentOf(lines[i]) > indent; ++i) {
        if (IndentOf(lines[i]) != indent + 2) continue;
        const std::string t = Trimmed(lines[i]);
        if (t == "item" || t.starts_with("item [")) ++seen;
        if ((t == "end" || t == "end>") && seen == item) return i;
    }
    return std::string::npos;
}

// --- The steps of one text.

std::string StreamString(TMemoryStream& s) { return std::string(s.Memory(), size_t(s.Size())); }

std::string SavedText(TCustomChart& chart) {
    TMemoryStream s;
    WriteChartStream(chart, s, true, true);
    return StreamString(s);
}

// The first line where two texts part, for a fault's message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = TextLines(a), y = TextLines(b);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        // A text that runs out is shown as "(none)", so an added or dropped last line is still
        // reported.
        const std::string l = i < x.size() ? x[i] : "(none)", r = i < y.size() ? y[i] : "(none)";
        if (l != r) return "\"" + Trimmed(l) + "\" became \"" + Trimmed(r) + "\"";
    }
    return "(no line differs)";
}

void ReadText(TCustomChart& chart, const std::string& text) {
    TMemoryStream s;
    // The stream is rewound after writing; otherwise reading would start at its end.
    s.WriteBuffer(text.data(), int64_t(text.size()));
    s.SetPosition(0);
    ReadChartStream(chart, s);
}

// Runs a step; what it raises is a fault of that step.
void Step(const char* what, std::vector<std::string>& faults, const std::function<void()>& run) {
    // Only std::exception is turned into a fault; anything else propagates out of the walk.
    try {
        run();
    } catch (const std::exception& e) {
        faults.push_back(std::string(what) + " raised: " + e.what());
    }
}

void ClickTab(QTabBar& bar, int tab) {
    const QRect r = bar.tabRect(tab);
    // A tab scrolled outside the bar's visible area cannot take a click, so it is chosen by index
    // instead.
    if (!bar.rect().contains(r)) {
        bar.setCurrentIndex(tab);
        return;
    }
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at = r.center();
        // The press carries the left button as held and the release carries none, as a real click
        // does.
        QMouseEvent e(type, at, bar.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&bar, &e);
    }
}

}  // namespace

std::string ChartTextWith(std::string text, const TTextPlace& place,
                          const std::vector<TNumberLine>& numbers,
                          std::vector<std::string>* unplaced) {
    std::vector<std::string> lines = TextLines(text);
    for (const TNumberLine& number : numbers) {
        // The object is found again for each number because every earlier insertion shifts the
        // lines.
        const size_t start = ObjectLine(lines, place.Object);
        if (start == std::string::npos) {
            if (unplaced) unplaced->push_back(number.Path);
            continue;
        }
        const std::string path = place.Prefix + number.Path;
        const size_t bracket = path.find('[');
        if (bracket == std::string::npos) {
            // A plain path such as "Pen.Width" becomes the block's last property, before its first
            // child object or its end.
            const size_t at = PropertiesEnd(lines, start);
            lines.insert(
                lines.begin() + ptrdiff_t(at),
                std::string(IndentOf(lines[start]) + 2, ' ') + path + " = " + number.Value);
            continue;
        }
        // For "Items[2].Pen.Width", the collection is "Items", stoi reads 2 from "2]...", and
        // "Pen.Width" is written inside the third item.
        const size_t close = path.find("].", bracket);
        const std::string rest = close == std::string::npos ? "" : path.substr(close + 2);
        // A path with a second index, such as "A[1].B[0].C", is not placed and is reported as
        // unplaced.
        const size_t at = rest.find('[') != std::string::npos
                              ? std::string::npos
                              : ItemEnd(lines, start, path.substr(0, bracket),
                                        std::stoi(path.substr(bracket + 1)));
        if (at == std::string::npos) {
            if (unplaced) unplaced->push_back(number.Path);
            continue;
        }
        lines.insert(lines.begin() + ptrdiff_t(at),
                     std::string(IndentOf(lines[at]) + 2, ' ') + rest + " = " + number.Value);
    }
    return JoinedLines(lines);
}

std::vector<TNumberSetting> NumberSettings(TObject& element) {
    std::vector<TNumberSetting> out;
    // Settings whose path does not resolve are skipped. Of the rest, only integer and float
    // properties are kept, marked by whether they are float.
    for (const std::string& path : SettingPaths(element, true)) {
        TObject* holder = nullptr;
        const TPropInfo* prop = nullptr;
        if (!ResolveSetting(element, path, holder, prop)) continue;
        if (prop->Kind == tkInteger || prop->Kind == tkFloat)
            out.push_back({path, prop->Kind == tkFloat});
    }
    return out;
}

void ShowEveryTab(TObject& root, const std::function<void()>& shown) {
    auto* control = dynamic_cast<TControl*>(&root);
    // A root that is not a control gets no walk, and shown is not called either.
    if (!control) return;
    if (shown) shown();
    std::set<std::pair<const QTabBar*, int>> clicked;
    // Each click may bring other bars into view, those on the page it shows, which are visited
    // before the next tab of the bar that showed them: the bars are found outer before inner, and
    // the last one with a tab not yet clicked goes first. A page whose change is refused stays.
    for (int clicks = 0; clicks < 400; ++clicks) {
        QTabBar* next = nullptr;
        int tab = -1;
        const QList<QTabBar*> bars = control->Widget()->findChildren<QTabBar*>();
        for (auto bar = bars.rbegin(); bar != bars.rend() && !next; ++bar) {
            if (!(*bar)->isVisible()) continue;
            for (int i = 0; i < (*bar)->count(); ++i)
                if ((*bar)->isTabEnabled(i) && !clicked.count({*bar, i})) {
                    next = *bar;
                    tab = i;
                    break;
                }
        }
        if (!next) return;
        clicked.insert({next, tab});
        ClickTab(*next, tab);
        if (shown) shown();
    }
}

void ClickSheet(TTabSheet* sheet) {
    TPageControl* pages = sheet->PageControl();
    // Only the page control's own tab bar is searched, not bars on its sheets.
    auto* bar = pages->Widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) throw Exception("no tab bar for " + sheet->Caption());
    // The tab that bears the sheet's caption (hidden tabs take no place in the bar).
    int tab = 0;
    while (tab < bar->count() && bar->tabText(tab).toStdString() != sheet->Caption()) ++tab;
    if (tab == bar->count()) throw Exception("no tab " + sheet->Caption());
    ClickTab(*bar, tab);
    // The check catches a page change that a handler refused.
    if (pages->ActivePage() != sheet)
        throw Exception("the tab " + sheet->Caption() + " stays away");
}

void ClickListItem(TListBox* list, int index) {
    // Scrolling the item to the top puts its rectangle in view, so a click 3 pixels below its top
    // lands on it.
    list->SetTopIndex(index);
    TUserInput().Click(list, QPoint(10, list->ItemRect(index).Top + 3));
    if (list->ItemIndex() != index) throw Exception("the list item stays unchosen");
}

TEditorVisit SeriesPages(const std::string& name, std::function<void()> shown) {
    return [name, shown](TChartEditForm& f, TCustomChart& chart) {
        TChartSeries* series = nullptr;
        // With two series of the same name, the last one in the list is taken.
        for (TChartSeries* s : chart.SeriesList())
            if (s->Name() == name) series = s;
        if (!series) throw Exception("no series " + name + " read");
        f.TheSeries = series;
        f.Show();
        if (!f.SeriesPage()) throw Exception("no series page");
        ShowEveryTab(*f.SeriesPage(), shown);
        // Ends on the data sheet, after every other tab has been shown.
        ClickSheet(f.TabData);
    };
}

TEditorVisit ToolPages(int index, std::function<void()> shown) {
    return [index, shown](TChartEditForm& f, TCustomChart& chart) {
        // The index must exist among the tools that were read before the editor is opened.
        if (index >= chart.Tools().Count()) throw Exception("the tool is not read");
        f.Show();
        ClickSheet(f.TabTools);
        if (!f.ToolsPage()) throw Exception("no tools page");
        ClickListItem(f.ToolsPage()->LBTools, index);
        ShowEveryTab(*f.ToolsPage(), shown);
    };
}

std::vector<std::string> ChartTextFaults(const std::string& text, const std::string& chartName,
                                         const TEditorVisit& visit) {
    std::vector<std::string> faults;
    TRecordingDialogService dialogs;
    // The chart is owned by this window, so it is freed when the function returns.
    TForm window(nullptr);
    window.SetBounds(0, 0, 700, 500);
    auto* chart = new TChart(&window);
    chart->SetName(chartName);
    chart->SetParent(&window);
    chart->SetBounds(0, 0, ChartCheckWidth, ChartCheckHeight);
    bool read = false;
    Step("reading the text", faults, [&] {
        ReadText(*chart, text);
        read = true;
    });
    // Nothing else can be checked on a chart whose text did not read.
    if (!read) return faults;
    Step("painting", faults, [&] {
        TBitmap target(ChartCheckWidth, ChartCheckHeight);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, ChartCheckWidth, ChartCheckHeight});
    });
    std::string saved;
    Step("saving", faults, [&] { saved = SavedText(*chart); });
    if (visit) {
        auto* editor = new TChartEditForm(nullptr);
        Step("the chart editor", faults, [&] {
            // As the chart editor component opens it: with tabs, not the tree.
            editor->TreeVisible = false;
            editor->RememberPosition = editor->RememberSize = false;
            editor->AssignChart(chart);
            visit(*editor, *chart);
        });
        // The editor is freed even when the visit raised, because Step caught the exception.
        TObject::Free(editor);
        // Each message the recording dialog service took while the editor ran counts as a fault.
        for (const TRecordingDialogService::TMessage& m : dialogs.Messages)
            faults.push_back("the chart editor showed \"" + m.Text + "\"");
        Step("saving after the editor", faults, [&] {
            const std::string after = SavedText(*chart);
            if (after != saved)
                faults.push_back("showing the chart editor changed what is saved: " +
                                 FirstDifference(saved, after));
        });
    }
    for (bool asText : {false, true}) {
        Step(asText ? "the text form read back" : "the binary form read back", faults, [&] {
            TMemoryStream s;
            // The same chart is written in binary form and then as text. The copy's save is
            // compared with the chart's current save, not the one made before the editor.
            WriteChartStream(*chart, s, true, asText);
            s.SetPosition(0);
            TComponent owner(nullptr);
            auto* copy = new TChart(&owner);
            copy->SetName(chartName);
            ReadChartStream(*copy, s);
            const std::string again = SavedText(*copy);
            const std::string now = SavedText(*chart);
            if (again != now)
                faults.push_back(std::string(asText ? "the text form" : "the binary form") +
                                 " reads back otherwise: " + FirstDifference(now, again));
        });
    }
    return faults;
}

std::vector<std::string> WalkExtremeNumbers(const std::string& chartText,
                                            const std::string& chartName, const TTextPlace& place,
                                            const std::vector<TNumberSetting>& numbers,
                                            const TEditorVisit& visit, int* unplaced) {
    std::vector<std::string> out;
    std::set<std::string> lost;
    // Without numbers of its own, the element is walked once as it is.
    const int rounds = numbers.empty() ? 1 : int(std::size(ExtremeFloatTexts));
    for (int round = 0; round < rounds; ++round) {
        std::vector<TNumberLine> lines;
        for (size_t i = 0; i < numbers.size(); ++i) {
            // Rotating by round gives each setting a different text in each round. For setting 2
            // in round 3, a float takes text 5 and an integer takes text 1.
            const size_t turn = i + size_t(round);
            lines.push_back({numbers[i].Path,
                             numbers[i].Float
                                 ? ExtremeFloatTexts[turn % std::size(ExtremeFloatTexts)]
                                 : ExtremeIntegerTexts[turn % std::size(ExtremeIntegerTexts)]});
        }
        std::vector<std::string> missing;
        const std::string text = ChartTextWith(chartText, place, lines, &missing);
        // A path lost in several rounds is counted once, since lost is a set.
        lost.insert(missing.begin(), missing.end());
        const std::vector<std::string> faults = ChartTextFaults(text, chartName, visit);
        if (faults.empty()) continue;
        // Named by the number that makes it alone.
        bool named = false;
        for (const TNumberLine& line : lines) {
            for (const std::string& fault :
                 ChartTextFaults(ChartTextWith(chartText, place, {line}), chartName, visit)) {
                const std::string entry = line.Path + " = " + line.Value + ": " + fault;
                if (std::find(out.begin(), out.end(), entry) == out.end()) out.push_back(entry);
                named = true;
            }
        }
        // When no single number reproduces the round's faults, they are reported as arising
        // together, tagged with the round.
        if (!named)
            for (const std::string& fault : faults)
                out.push_back("(round " + std::to_string(round) + ", together) " + fault);
    }
    // The count is added to the caller's running total, not assigned.
    if (unplaced) *unplaced += int(lost.size());
    return out;
}

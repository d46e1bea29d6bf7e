#pragma once
// A chart as its text stream, edited as a user's file (or one another program wrote) may hold
// it, and read back into a chart: the road of a value that no form lets through.
#include <gtest/gtest.h>

#include <string>

#include "chart/engine/panel/Chart.h"
#include "chart/export/ChartStream.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/Streams.h"

inline std::string ChartText(TCustomChart& chart) {
    TMemoryStream s;
    WriteChartStream(chart, s, true, true);
    return std::string(s.Memory(), size_t(s.Size()));
}

// The text with the first from replaced by to; a failure of the test when from is not there.
inline std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" in\n" << text;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The text with the value of the first property of that name (on a line of its own, "name = "),
// or of every one, replaced by value up to the end of its line; a failure of the test when there
// is none.
inline std::string WithProperty(std::string text, const std::string& name, const std::string& value,
                                bool every = false) {
    const std::string key = " " + name + " = ";
    int replaced = 0;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const size_t lineStart = text.rfind('\n', at) + 1;
        if (text.find_first_not_of(' ', lineStart) != at + 1) continue;
        const size_t from = at + key.size();
        text.replace(from, text.find_first_of("\r\n", from) - from, value);
        ++replaced;
        if (!every) break;
    }
    if (replaced == 0) ADD_FAILURE() << "no property " << name << " in\n" << text;
    return text;
}

// Reads the chart stream text into chart, replacing its series.
inline void ReadChartText(TCustomChart& chart, const std::string& text) {
    TMemoryStream s;
    s.WriteBuffer(text.data(), int64_t(text.size()));
    s.SetPosition(0);
    ReadChartStream(chart, s);
}

// A class a chart read back may hold but no start-up registers (the plain line series a
// function's results are), known to the class registry while this lives; the registry is left
// as it was found.
class TKnownClassGuard {
public:
    explicit TKnownClassGuard(TClass cls)
        : FClass(cls), FKnown(GetClass(cls->ClassName()) != nullptr) {
        if (!FKnown) RegisterClass(FClass);
    }
    ~TKnownClassGuard() {
        if (!FKnown) UnRegisterClass(FClass);
    }
    TKnownClassGuard(const TKnownClassGuard&) = delete;
    TKnownClassGuard& operator=(const TKnownClassGuard&) = delete;

private:
    TClass FClass;
    bool FKnown;
};

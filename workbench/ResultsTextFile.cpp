/*
 * Writes the current run of a results database as text lines. Fixed header lines come from the run
 * record, then a column header naming the kind's parameters, then one line per row of the spectral
 * result set. The ray count and threshold are checked before they are written, while the result
 * values are written as numbers are shown, without checks.
 */
#include "workbench/ResultsTextFile.h"

#include <cmath>

#include "engine/VC.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/RtlMath.h"
#include "workbench/ResultsDatabase.h"
#include "workbench/TextFileFormat.h"

namespace {

// The number of rays as a whole number; one that is none, or beyond the whole numbers the line
// holds, is refused by name.
std::string RayCountText(double rays) {
    // The negated comparison also refuses NaN, which fails every comparison, and an infinity,
    // which is not below the bound.
    if (!(std::fabs(rays) < 9.2e18))
        throw EUnwritableValue(UnwritableValueMessage(rays, "the number of rays"));
    return std::to_string(Round(rays));
}

}  // namespace

std::vector<std::string> ResultsTextLines(TResultsDatabase& db) {
    TClientDataSet& run = db.cdsResults;
    TClientDataSet& seert = db.cdsSEERT;
    // The kind index selects the parameter count and names that shape the header and every line.
    const size_t kind = ViewKindIndex(run.FieldByName("ViewIndex")->AsInteger());
    const int params = ViewParamCounts[kind];
    std::vector<std::string> lines = {
        "// Dataset Name:",
        run.FieldByName("DatasetName")->AsString(),
        "// Date and Time of Dataset Creation :",
        DateTimeToStr(run.FieldByName("DateTime")->AsDateTime()),
        "// Date and Time of Modeling :",
        DateTimeToStr(run.FieldByName("StartDateTime")->AsDateTime()),
        RayCountText(run.FieldByName("NRF")->AsFloat()) + "   // Number of rays Traced",
        CheckedTextReal(run.FieldByName("Threshold")->AsFloat(), "the radiance threshold") +
            "   // Radiance Threshold",
    };
    std::string header = "Wavelength_(um) VC_# ";
    for (int p = 0; p < params; ++p) header += std::string(ViewParamNames[kind][size_t(p)]) + " ";
    lines.push_back(header + "EEIso   EE    RT (K)");

    // The guard keeps the result rows' controls frozen while the cursor walks every row.
    TDisableControlsGuard frozen(seert);
    for (seert.First(); !seert.Eof(); seert.Next()) {
        const auto value = [&](const std::string& name) {
            return FloatToStr(seert.FieldByName(name)->AsFloat());
        };
        std::string line = value("Wavelength") + " " + value("ivc");
        // The parameter fields are named param1 up to the kind's count, one column each.
        for (int p = 1; p <= params; ++p) line += " " + value("param" + std::to_string(p));
        lines.push_back(line + " " + value("EEiso") + " " + value("EE") + " " + value("RT"));
    }
    return lines;
}

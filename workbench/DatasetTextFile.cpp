/*
 * Converts a dataset between its TDatasetText form and the labelled text file. DatasetFileBytes
 * writes the blocks in a fixed order, and ReadDatasetFile walks the same order with a TTextReader,
 * passing over each title and column-header line the writer emits with one SkipLine apiece; a
 * change to the layout on one side must be mirrored on the other. DatasetTextFromShared fills a
 * TDatasetText from the engine's 1-based Shared arrays, so that a dataset the engine holds can be
 * handed to the writer.
 */
#include "workbench/DatasetTextFile.h"

#include <climits>

#include "engine/Global.h"
#include "engine/VC.h"
#include "workbench/TextFileFormat.h"

namespace {

std::string Blanks(int n) { return std::string(size_t(n), ' '); }

}  // namespace

std::string DatasetFileBytes(const TDatasetText& d) {
    // d.Kind indexes the kind tables unchecked, so it must be a valid kind; params is how many of
    // each condition row's three slots are written.
    const int params = ViewParamCounts[size_t(d.Kind)];
    std::vector<std::string> lines;
    lines.push_back("   DatasetName:");
    lines.push_back(d.Name);
    // The counts come before the blocks because the reader sizes each block from them.
    lines.push_back(std::to_string(d.Surfaces.size()) + "   // Number of surfaces");
    lines.push_back(std::to_string(d.TempPoints.size()) +
                    "   // Number of points in tempereature distribution");
    lines.push_back(std::to_string(d.Wavelengths.size()) + "   // Number of wavelengths");
    lines.push_back(std::to_string(d.Kind) + "   // ViewIndex");
    lines.push_back(std::to_string(d.Conditions.size()) + "   // Number of viewing conditions");
    lines.push_back("   Cavity:");
    lines.push_back(Blanks(17) + "z" + Blanks(23) + "y" + Blanks(14) + "Emissivity" + Blanks(15) +
                    "Diffusity");
    // A value the reader would refuse raises, named as the dataset's pages show it.
    auto real = [](double value, const std::string& where) {
        return CheckedTextReal(value, where);
    };
    // Names a value by its block and 1-based row: rowOf("cavity", 0) + " (Y)" gives "cavity row 1
    // (Y)".
    auto rowOf = [](const char* block, size_t i) {
        return std::string(block) + " row " + std::to_string(i + 1);
    };
    // Z0 and Y0 share the first line after the cavity header, ahead of the surface rows.
    lines.push_back(real(d.Z0, "Z0") + " " + real(d.Y0, "Y0"));
    for (size_t i = 0; i < d.Surfaces.size(); ++i) {
        const auto& s = d.Surfaces[i];
        const std::string row = rowOf("cavity", i);
        lines.push_back(real(s.Z, row + " (Z)") + " " + real(s.Y, row + " (Y)") + " " +
                        real(s.Emissivity, row + " (Emissivity)") + " " +
                        real(s.Diffusity, row + " (Diffusity)"));
    }
    lines.push_back("   Wavelengths in \u00B5m:");
    for (size_t i = 0; i < d.Wavelengths.size(); ++i)
        lines.push_back(real(d.Wavelengths[i], rowOf("wavelength", i)));
    lines.push_back(real(d.Tref, "the reference temperature") + "    // Reference temperature (K)");
    lines.push_back(real(d.Tbg, "the background temperature") +
                    "    // Background temperature (K)");
    lines.push_back("   Temperature distribution:");
    lines.push_back(Blanks(17) + "Xi" + Blanks(22) + "Z" + Blanks(23) + "Y" + Blanks(6) +
                    "Surface #" + Blanks(15) + "T (K)");
    for (size_t i = 0; i < d.TempPoints.size(); ++i) {
        const auto& p = d.TempPoints[i];
        const std::string row = rowOf("temperature", i);
        // The surface number is padded to 8 columns as an integer; the reader takes it in as a
        // real and range-checks it.
        lines.push_back(real(p.Xi, row + " (Xi)") + " " + real(p.Z, row + " (Z)") + " " +
                        real(p.Y, row + " (Y)") + " " + PadLeft(std::to_string(p.Surface), 8) +
                        " " + real(p.T, row + " (T)"));
    }
    lines.push_back(std::string("   Viewing conditions: ") + ViewKindNames[size_t(d.Kind)]);
    std::string header = "     #" + Blanks(18);
    for (int p = 0; p < params; ++p)
        header += std::string(ViewParamNames[size_t(d.Kind)][size_t(p)]) + Blanks(21);
    lines.push_back(header);
    for (size_t r = 0; r < d.Conditions.size(); ++r) {
        // Each row carries its 1-based number, padded to 3 columns; the reader stores the row in
        // the slot that number picks.
        std::string line = "   " + PadLeft(std::to_string(r + 1), 3);
        for (int p = 0; p < params; ++p)
            line += " " + real(d.Conditions[r][size_t(p)],
                               rowOf("viewing condition", r) + " (" +
                                   ViewParamNames[size_t(d.Kind)][size_t(p)] + ")");
        lines.push_back(line);
    }
    lines.push_back(real(d.NRF, "the number of rays") + "   // Number of tays traced");
    lines.push_back(real(d.Threshold, "the radiance threshold") + "   // Radiance threshold");
    lines.push_back("   Comments:");
    for (const std::string& c : d.Comments) lines.push_back(c);
    return TextFileBytes(lines);
}

bool ReadDatasetFile(const std::string& bytes, TDatasetText& dataset, std::string& message) {
    // Cleared first so that a successful read leaves the message empty.
    message.clear();
    TTextReader in(bytes);
    TDatasetText d;
    // Each step reads its values and then skips to the next line.
    auto reals = [&](std::initializer_list<double*> values) {
        for (double* v : values)
            if (!in.ReadDouble(*v)) return false;
        in.SkipLine();
        return true;
    };
    // Takes max before min; only the viewing-condition count passes a minimum of 1. For "12   //
    // Number of surfaces", ReadInt takes 12 and SkipLine drops the note.
    auto count = [&](long& v, long max, long min = 0) {
        if (!in.ReadInt(v, min, max)) return false;
        in.SkipLine();
        return true;
    };
    auto fail = [&] {
        message = "Error reading file";
        return false;
    };

    in.SkipLine();
    d.Name = in.ReadLine();
    // n surfaces, m temperature points, k wavelengths, v viewing conditions.
    long n = 0, m = 0, k = 0, kind = 0, v = 0;
    if (!count(n, MaxFileSurfaces) || !count(m, MaxFileTempPoints) ||
        !count(k, MaxFileWavelengths) || !count(kind, ViewKindCount - 1) ||
        !count(v, MaxFileConditions, 1))
        return fail();
    d.Kind = int(kind);
    in.SkipLine();
    in.SkipLine();
    if (!reals({&d.Z0, &d.Y0})) return fail();
    // Each vector is sized from its count before its rows are read, so a file with fewer rows than
    // its count fails.
    d.Surfaces.resize(size_t(n));
    for (auto& s : d.Surfaces)
        if (!reals({&s.Z, &s.Y, &s.Emissivity, &s.Diffusity})) return fail();
    in.SkipLine();
    d.Wavelengths.resize(size_t(k));
    for (double& w : d.Wavelengths)
        if (!reals({&w})) return fail();
    if (!reals({&d.Tref}) || !reals({&d.Tbg})) return fail();
    in.SkipLine();
    in.SkipLine();
    d.TempPoints.resize(size_t(m));
    for (auto& p : d.TempPoints) {
        double surface = 0;
        if (!reals({&p.Xi, &p.Z, &p.Y, &surface, &p.T})) return fail();
        // The column is read but not used (the surface follows from Xi); a value no surface
        // number can be (not a number, beyond the integers) marks a damaged file.
        if (!(surface > double(INT_MIN) - 1 && surface < double(INT_MAX) + 1)) return fail();
        // Safe to cast after the range check; the cast truncates toward zero, so 2.7 becomes 2.
        p.Surface = int(surface);
    }
    in.SkipLine();
    in.SkipLine();
    // Rows are read until one numbered at least v (v is at least 1): a file without a valid first
    // row (an empty or cut short one) is no dataset. A row beyond v is read and dropped.
    std::vector<std::array<double, 3>> rows(MaxFileConditions);
    const int params = ViewParamCounts[size_t(kind)];
    long r = 0;
    // The row number picks the slot, so rows may come in any order and a repeated number
    // overwrites its slot. With v = 3 and rows numbered 1 then 4, the loop stops after row 4,
    // slots 2 and 3 stay zero and row 4 is dropped.
    do {
        if (!in.ReadInt(r, 1, MaxFileConditions)) return fail();
        for (int p = 0; p < params; ++p)
            if (!in.ReadDouble(rows[size_t(r - 1)][size_t(p)])) return fail();
        in.SkipLine();
    } while (r < v);
    d.Conditions.assign(rows.begin(), rows.begin() + v);
    if (!reals({&d.NRF}) || !reals({&d.Threshold})) return fail();
    in.SkipLine();
    while (!in.Eof()) d.Comments.push_back(in.ReadLine());
    // The caller's dataset is replaced only here, so a failed read leaves it as it was.
    dataset = std::move(d);
    return true;
}

TDatasetText DatasetTextFromShared(const std::vector<std::string>& comments) {
    // The Shared arrays are 1-based; index 0 of NodeZ and NodeR holds the start point, written as
    // Z0 and Y0.
    const TSharedData& s = Shared;
    TDatasetText d;
    d.Name = s.CurDatasetName;
    d.Kind = s.CurViewIndex;
    d.Z0 = double(s.NodeZ[0]);
    d.Y0 = double(s.NodeR[0]);
    for (int i = 1; i <= s.NodeCount; ++i)
        d.Surfaces.push_back({double(s.NodeZ[i]), double(s.NodeR[i]), double(s.SurfEmissivity[i]),
                              double(s.SurfDiffusity[i])});
    for (int i = 1; i <= s.WavelengthCount; ++i)
        d.Wavelengths.push_back(double(s.CurWavelengths[i]));
    d.Tref = double(s.CurTref);
    d.Tbg = double(s.CurTbg);
    for (int i = 1; i <= s.TempPointCount; ++i)
        d.TempPoints.push_back({double(s.TempPointXi[i]), double(s.TempPointZ[i]),
                                double(s.TempPointR[i]), int(s.TempPointSurf[i]),
                                double(s.TempPointT[i])});
    const int params = ViewParamCounts[s.CurViewIndex];
    for (int r = 1; r <= s.VCCount; ++r) {
        // Zero-initialized, so the slots beyond the kind's parameter count stay 0.
        std::array<double, 3> row{};
        // VCParams is indexed by parameter first, then by row, both from 1.
        for (int p = 1; p <= params; ++p) row[size_t(p - 1)] = double(s.VCParams[p][r]);
        d.Conditions.push_back(row);
    }
    d.NRF = double(s.CurNRF);
    d.Threshold = double(s.CurThreshold);
    d.Comments = comments;
    return d;
}

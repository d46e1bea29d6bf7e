#include "workbench/GeneratrixFile.h"

#include "workbench/TextFileFormat.h"

namespace {

// The refusal of a list longer than its file's reader takes: written, it could never be loaded
// back ("A list of 202 wavelengths cannot be written: its file holds at most 201, ...").
[[noreturn]] void RefuseLength(const std::string& what, const std::string& holds) {
    throw EUnwritableValue("A " + what + " cannot be written: its file holds " + holds +
                           ", and a longer one could not be read back.");
}

}  // namespace

std::string GeneratrixFileBytes(const TGeneratrix& generatrix) {
    // The dataset holds more rows than the file takes after its start node.
    const int most = MaxGeneratrixLines - 1;
    if (generatrix.Nodes.size() > size_t(most))
        RefuseLength("generatrix of " + std::to_string(generatrix.Nodes.size()) + " rows",
                     "the start node and at most " + std::to_string(most) + " rows");
    std::vector<std::string> lines;
    // Named as the cavity page shows them: the edits Z0 and Y0, the grid's rows and columns.
    lines.push_back(CheckedTextReal(generatrix.Start.Z, "Z0") + " " +
                    CheckedTextReal(generatrix.Start.Y, "Y0"));
    for (size_t i = 0; i < generatrix.Nodes.size(); ++i) {
        const std::string row = "row " + std::to_string(i + 1);
        lines.push_back(CheckedTextReal(generatrix.Nodes[i].Z, row + " (Z)") + " " +
                        CheckedTextReal(generatrix.Nodes[i].Y, row + " (Y)"));
    }
    return TextFileBytes(lines);
}

bool ReadGeneratrixFile(const std::string& bytes, const std::string& fileName,
                        TGeneratrix& generatrix, std::string& message) {
    message.clear();
    TTextReader reader(bytes);
    std::vector<TGeneratrixNode> lines;
    // A trailing empty line reads as the node (0, 0): reading at the end of the file gives 0.
    while (!reader.Eof()) {
        TGeneratrixNode node;
        if (!reader.ReadDouble(node.Z) || !reader.ReadDouble(node.Y)) {
            message = "Error reading file " + fileName;
            return false;
        }
        reader.SkipLine();
        lines.push_back(node);
        if (int(lines.size()) > MaxGeneratrixLines) {
            message = "Too many points: " + std::to_string(lines.size()) + ">" +
                      std::to_string(MaxGeneratrixLines);
            return false;
        }
    }
    // An empty file has no start node: refused before anything changes.
    if (lines.empty()) {
        message = "Error reading file " + fileName;
        return false;
    }
    generatrix.Start = lines.front();
    generatrix.Nodes.assign(lines.begin() + 1, lines.end());
    return true;
}

std::string WavelengthFileBytes(const std::vector<double>& wavelengths) {
    if (wavelengths.size() > size_t(MaxWavelengthValues))
        RefuseLength("list of " + std::to_string(wavelengths.size()) + " wavelengths",
                     "at most " + std::to_string(MaxWavelengthValues));
    std::vector<std::string> lines;
    for (size_t i = 0; i < wavelengths.size(); ++i)
        lines.push_back(CheckedTextReal(wavelengths[i], "row " + std::to_string(i + 1)));
    return TextFileBytes(lines);
}

bool ReadWavelengthFile(const std::string& bytes, const std::string& fileName,
                        std::vector<double>& wavelengths, std::string& message) {
    message.clear();
    TTextReader reader(bytes);
    std::vector<double> values;
    while (!reader.Eof()) {
        double w = 0;
        if (!reader.ReadDouble(w) || int(values.size()) == MaxWavelengthValues) {
            message = "Error reading file " + fileName;
            return false;
        }
        reader.SkipLine();
        values.push_back(w);
    }
    wavelengths = std::move(values);
    return true;
}

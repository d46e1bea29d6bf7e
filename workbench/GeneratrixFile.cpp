#include "workbench/GeneratrixFile.h"

#include "workbench/TextFileFormat.h"

std::string GeneratrixFileBytes(const TGeneratrix& generatrix) {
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

/*
 * Fills the shared node arrays with a cavity profile: node 0 from the main dataset, the rest from
 * the cavity rows. It then measures the profile's bounds and gives each node its normalised arc
 * length Xi, from 0 to 1. LoadCavityOutline drives this, ComputeOutline stores the results in
 * Shared, and ShowOutlineStatus reports them. XiToPoint reloads everything and then maps an Xi
 * back to a point through the NodeXi that the load just wrote. Every failed load sets NodeCount to
 * 0.
 */
#include "engine/CavityOutline.h"

#include <cmath>

#include "engine/EngineHost.h"
#include "engine/EngineTables.h"
#include "engine/TableWalk.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/FloatFormat.h"

// n is the index of the last node, so z and y are read at 0..n, which is n+1 nodes.
bool ComputeProfileOutline(const TNodeReals& z, const TNodeReals& y, long n,
                           const std::string& datasetName, TProfileOutline& outline,
                           std::string& message) {
    message.clear();
    TProfileOutline& o = outline;
    o.ZMin = 1e99L;
    o.ZMax = -1e99L;
    o.YMax = -1;
    for (long i = 0; i <= n; ++i) {
        if (z[i] > o.ZMax) o.ZMax = z[i];
        if (z[i] < o.ZMin) o.ZMin = z[i];
        if (y[i] > o.YMax) o.YMax = y[i];
    }
    // Y is a radius, so the outline is mirrored about the axis.
    o.YMin = -o.YMax;
    o.YRange = o.YMax - o.YMin;
    o.ZRange = o.ZMax - o.ZMin;

    // The range checks apply only from three nodes up. Coincident nodes are still caught below.
    if (n > 1) {
        if (o.YRange == 0) {
            message = "Warning: zero range of Y in dataset " + datasetName;
            return false;
        }
        if (o.ZRange == 0) {
            message = "Warning: zero range of Z in dataset " + datasetName;
            return false;
        }
    }

    o.Xi[0] = 0;
    for (long i = 1; i <= n; ++i) {
        const Real dR = y[i] - y[i - 1];
        const Real dZ = z[i] - z[i - 1];
        const Real L = std::sqrt(dR * dR + dZ * dZ);
        if (L == 0) {
            message = "Two points (" + std::to_string(i - 1) + " and " + std::to_string(i) +
                      ") merge together  in dataset " + datasetName;
            return false;
        }
        o.Xi[i] = o.Xi[i - 1] + L;
    }
    const Real total = o.Xi[n];
    // For example, nodes (0,0), (3,4) and (3,10) have segment lengths 5 and 6, giving Xi 0, 5/11
    // and 1. With n = 0 the loop never divides by the zero total.
    for (long i = 1; i <= n; ++i) o.Xi[i] /= total;
    return true;
}

bool ProfilePointAtXi(const TNodeReals& z, const TNodeReals& y, const TNodeReals& xi, long n,
                      Real at, Real& pz, Real& py, int32_t& surface) {
    bool found = false;
    for (long i = 0; i < n; ++i) {
        // At a node shared by two segments both tests hold, and the later segment overwrites the
        // earlier one. For example, with Xi {0, 0.5, 1} and at = 0.5, the result is surface 2 with
        // f = 0. An at outside 0..1, or NaN, matches nothing.
        if (xi[i] <= at && at <= xi[i + 1]) {
            const Real f = (at - xi[i]) / (xi[i + 1] - xi[i]);
            pz = z[i] + (z[i + 1] - z[i]) * f;
            py = y[i] + (y[i + 1] - y[i]) * f;
            // surface is the 1-based number of the segment that contains at.
            surface = static_cast<int32_t>(i + 1);
            found = true;
        }
    }
    return found;
}

bool ComputeOutline(const std::string& datasetName, std::string& message) {
    TSharedData& s = Shared;
    TProfileOutline outline;
    const bool ok =
        ComputeProfileOutline(s.NodeZ, s.NodeR, s.NodeCount, datasetName, outline, message);
    // The bounds are stored even on failure, but NodeXi only on success.
    s.CavZMin = outline.ZMin;
    s.CavZMax = outline.ZMax;
    s.CavYMin = outline.YMin;
    s.CavYMax = outline.YMax;
    s.CavZRange = outline.ZRange;
    s.CavYRange = outline.YRange;
    if (ok) s.NodeXi = outline.Xi;
    return ok;
}

void ShowOutlineStatus() {
    const TSharedData& s = Shared;
    auto text = [](Real v) { return FloatToStrF(v, ffFixed, 9, 4); };
    IEngineHost& host = EngineHost();
    host.SetStatusText(0, "Cavity boundaries:     " + text(s.CavYMin) + "<=Y<=" + text(s.CavYMax) +
                              ",   " + text(s.CavZMin) + "<=Z<=" + text(s.CavZMax));
    host.SetStatusText(1, "Cavity length = " + text(s.CavZRange));
    // The aperture is the radius of the last node.
    host.SetStatusText(2, "Aperture radius = " + text(s.NodeR[s.NodeCount]));
}

namespace {

// A dataset whose outline cannot be laid out has none: nothing is placed on or offered from
// the nodes of the dataset loaded before.
bool NoOutline() {
    Shared.NodeCount = 0;
    return false;
}

// A profile that is empty or cannot be laid out: the status bar describes no cavity rather than
// the one loaded before. (Without a dataset or while a row is being inserted it is left alone.)
bool NoCavityToDescribe() {
    for (int panel = 0; panel <= 2; ++panel) EngineHost().SetStatusText(panel, "");
    return NoOutline();
}

}  // namespace

bool LoadCavityOutline(std::string& message) {
    message.clear();
    TSharedData& s = Shared;
    const TDataSet* main = EngineTables.cdsMain;
    if (!IsOpen(main) || main->IsEmpty()) return NoOutline();
    const std::string name = main->FieldByName("DatasetName")->AsString();
    s.NodeZ[0] = main->FieldByName("Z0")->AsFloat();
    s.NodeR[0] = main->FieldByName("R0")->AsFloat();
    // These sentinels stay in place if an early return follows.
    s.CavZMin = 1e99L;
    s.CavZMax = -1e99L;
    s.CavYMax = -1;

    TDataSet* cavity = EngineTables.cdsCavity;
    if (!IsOpen(cavity)) return NoOutline();
    if (cavity->IsEmpty()) return NoCavityToDescribe();
    if (cavity->RecNo() < 1) return NoOutline();
    // The 202-row limit also keeps the count within the uint8_t cast below. The message set here
    // is kept for the caller.
    if (cavity->RecordCount() > 202) {
        message = "Dataset '" + name + "':\r" +
                  TooManyRowsText("nodes in cavity generatrix", cavity->RecordCount(), 202);
        return NoCavityToDescribe();
    }
    s.NodeCount = static_cast<uint8_t>(cavity->RecordCount());
    {
        TTableWalk walk(*cavity, true);
        const TField& z = *cavity->FieldByName("Z");
        const TField& r = *cavity->FieldByName("R");
        cavity->First();
        // Rows fill nodes 1..count, because node 0 came from the main dataset.
        for (long i = 1; !cavity->Eof(); cavity->Next(), ++i) {
            s.NodeZ[i] = z.AsFloat();
            s.NodeR[i] = r.AsFloat();
        }
    }
    if (!ComputeOutline(name, message)) return NoCavityToDescribe();
    ShowOutlineStatus();
    return true;
}

bool OutlinePointAtXi(Real xi, Real& z, Real& y, int32_t& surface) {
    const TSharedData& s = Shared;
    return ProfilePointAtXi(s.NodeZ, s.NodeR, s.NodeXi, s.NodeCount, xi, z, y, surface);
}

std::string XiOutsideMessage(Real xi) {
    return "No segment of the cavity generatrix contains Xi = " + FloatToStr(xi);
}

bool XiToPoint(Real xi, Real& z, Real& y, int32_t& surface, std::string& message) {
    // Each call rereads both datasets, so the point reflects their current rows.
    if (!LoadCavityOutline(message)) {
        // The reason is told only over the main window; with no outline there is no point.
        if (!EngineHost().IsMainWindowActive()) message.clear();
        return false;
    }
    if (!OutlinePointAtXi(xi, z, y, surface)) {
        message = XiOutsideMessage(xi);
        return false;
    }
    return true;
}

#pragma once
// The derived columns of the wall points (Z, Y and the surface number of the temperature points
// and of the local-hemispherical viewing conditions) follow the profile: they are computed from
// each point's Xi on the current dataset's generatrix.
#include <functional>
#include <string>

class TClientDataSet;
class TDatasetDatabase;

// Z, R and isf of the table's row being edited from xi on the current dataset's profile; false
// with XiToPoint's reason (empty when it is not to be shown) when xi cannot be placed.
bool PlacePoint(TClientDataSet& table, double xi, std::string& message);

// PlacePoint's reason as it is told for the dataset `datasetName`: followed by " in dataset " and
// the name, unless the reason (the profile's own) names the dataset already.
std::string PlacementFailureText(const std::string& reason, const std::string& datasetName);

// Makes Z, R and isf of a temperature point and of a local-hemispherical viewing condition follow
// each change of its Xi, whoever sets it. An Xi that cannot be placed is told (with
// PlacementFailureText), and the derived fields keep their values. A temperature point placed is
// told to `placed` with its Z and Y.
void InstallPointDerivation(TDatasetDatabase& db,
                            std::function<void(double z, double y)> placed = {});

// After a change of the profile: recomputes Z, R and isf of every temperature point, then of every
// local-hemispherical viewing condition, each table in key order. When a point's Xi cannot be
// placed, shows the reason followed by "\rTemperature distributions might be distorted" (or
// "\rLocal hemispherical viewing conditions might be distorted") and stops (the remaining points
// keep their old values); answers false then.
bool RelocatePointsOnProfile(TDatasetDatabase& db);

#pragma once
// The names of TTeeUnits (TeePanel.h) on a stream: "muPercent", "muPixels".
class TEnumInfo;

const TEnumInfo& TeeUnitsNames();

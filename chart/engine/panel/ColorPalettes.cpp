/*
 * Holds fifteen colour tables, the palette names shown to the user, and the step that gives a
 * chart one table's colours. Names and tables line up by number: PaletteColors maps number n to
 * Tables[n - 1], and AddNamesTo gives each name its list position as the item's object, the number
 * PaletteColors and ApplyPalette take.
 */
#include "chart/engine/panel/ColorPalettes.h"

#include <array>
#include <cstdint>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/LibraryTexts.h"

// Null until FillColorPaletteNames first runs and again after FreeColorPaletteNames; AddNamesTo
// checks it before use.
TColorPalettes* ColorPaletteNames = nullptr;

namespace {
// $BBGGRR values, as every colour of the platform.
constexpr TColor Excel[] = {0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF,
                            0xCC6600, 0xFFCCCC, 0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                            0x800080, 0x000080, 0x808000, 0xFF0000, 0xFFCC00, 0xFFFFCC,
                            0xCCFFCC, 0x00FFFF, 0xFFCC99, 0xCC99FF};
constexpr TColor Victorian[] = {0xA1A55D, 0x3153C4, 0x0996E7, 0x4AE8F6, 0xA7A2B1, 0x84A7C9,
                                0x51798C, 0xB7CDD8, 0x536508, 0x7BD8F7, 0x846401};
constexpr TColor Pastels[] = {0xFFFFCC, 0xCCFFFF, 0xFFCCCC, 0xCCCC00, 0xCCCCCC, 0x999900, 0x999999,
                              0xCCCCFF, 0x66CCFF, 0xFFCCCC, 0x9999FF, 0x99FFFF, 0xFFCC99, 0xCCFFCC};
constexpr TColor Solid[] = {0xFF0000, 0x0000FF, 0x00FF00, 0x00CCFF,
                            0x404040, 0x00FFFF, 0xC000FF, 0xFFFFFF};
constexpr TColor Classic[] = {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF,
                              0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080};
constexpr TColor Web[] = {0x00A5FF, 0xCE0000, 0x00CE00, 0x40FFFF, 0xFFFF40,
                          0xFF40FF, 0x0040FF, 0xA58080, 0x408080};
constexpr TColor Modern[] = {0x6699FF, 0x6666FF, 0xFFCC99, 0x669966, 0x99CCCC, 0xCC6699, 0x6666CC,
                             0x99CCFF, 0xFF6699, 0xCCCCCC, 0xCCFF66, 0xFF9966, 0x996699, 0xFFCCCC};
constexpr TColor Rainbow[] = {0x000099, 0x0000C3, 0x0000EE, 0x001AFF, 0x0046FF, 0x0073FF, 0x009FFF,
                              0x00CBFF, 0x00F7FF, 0x08F4E3, 0x11E7C3, 0x1BDAA3, 0x25CD83, 0x2EC063,
                              0x38B342, 0x42A622, 0x4B9A02, 0x6A870C, 0x8A751A, 0xAA6328, 0xCB5036,
                              0xEB3E44, 0xFF2A61, 0xFF1596, 0xFF00CC};
constexpr TColor WinXP[] = {0xFE9B82, 0x24D1FC, 0x0DBC7C, 0x2F85FD, 0xFCFEFD, 0x214EE2, 0xD63829,
                            0x0094B7, 0x00865A, 0x0046D2, 0xFAE5D3, 0xD8D8D8, 0x7B715F};
constexpr TColor MacOS[] = {0xFFFFFF, 0x05F3FC, 0x0264FF, 0x0608DD, 0x8408F2, 0xA50046,
                            0xD40000, 0xEAAB02, 0x14B71F, 0x116400, 0x052C56, 0x3A7190,
                            0xC0C0C0, 0x808080, 0x404040, 0x000000};
constexpr TColor WinVista[] = {0xD21F00, 0x0102E0, 0x02661E, 0x7ECDE8, 0xACABAF,
                               0xD9D0A4, 0x3C3B3D, 0x31DD95, 0x01009E, 0x74F7DC,
                               0xFDFD45, 0x748ED1, 0x91D8A0, 0x657AD5, 0xD99596};
constexpr TColor GrayScale[] = {0xF0F0F0, 0xE0E0E0, 0xD0D0D0, 0xC0C0C0, 0xB0B0B0,
                                0xA0A0A0, 0x909090, 0x808080, 0x707070, 0x606060,
                                0x505050, 0x404040, 0x303030, 0x202020, 0x101010};
constexpr TColor Opera[] = {0xA36644, 0x359CF3, 0x144CF1, 0xA8974E, 0x6B402B, 0x637B1D,
                            0x0E08B3, 0x5DC0F2, 0x9EB75D, 0x707070, 0x8DEAF3, 0xB4B4B4};
constexpr TColor Warm[] = {0x8DEAF3, 0x5DC0F2, 0x359CF3, 0x1C81F5,
                           0x156BF3, 0x144CF1, 0x0A18E6, 0x0E08B3};
constexpr TColor Cool[] = {0x6B402B, 0x8C543B, 0xA36644, 0xA8974E,
                           0x9EB75D, 0x8AA041, 0x7D922B, 0x637B1D};

// The order must follow the names list from position 1 on: swapping two entries gives each name
// the other's colours. Each span views a static array, so the tables live for the whole program.
const std::array<std::span<const TColor>, ColorPaletteCount> Tables{
    Excel, Victorian, Pastels,  Solid,     Classic, Web,  Modern, Rainbow,
    WinXP, MacOS,     WinVista, GrayScale, Opera,   Warm, Cool};

// Packs the palette number into the pointer-sized object slot of a string item; a reader casts it
// back through intptr_t and must never dereference it.
TObject* NumberObject(int number) { return reinterpret_cast<TObject*>(intptr_t(number)); }
}  // namespace

std::span<const TColor> PaletteColors(int number) {
    // Example: 0 or 16 give an empty span, while 1 gives the first table.
    if (number < 1 || number > ColorPaletteCount) return {};
    return Tables[size_t(number - 1)];
}

void FillColorPaletteNames() {
    // The list is created once; later calls reuse it, and Clear keeps a second call from adding
    // the names twice.
    if (!ColorPaletteNames) ColorPaletteNames = new TColorPalettes;
    ColorPaletteNames->Clear();
    // Sixteen names: TxtDarEzaro takes position 0, the number that falls back to the default list,
    // so the fifteen table names land at 1 .. 15.
    for (const std::string* name :
         {&TxtDarEzaro, &TxtExcel, &TxtVictorian, &TxtPastels, &TxtSolid, &TxtClassic, &TxtWeb,
          &TxtModern, &TxtRainbow, &TxtWinXP, &TxtMacOS, &TxtWinVista, &TxtGrayScale2, &TxtOpera,
          &TxtWarm, &TxtCool})
        ColorPaletteNames->Add(*name);
}

void FreeColorPaletteNames() {
    delete ColorPaletteNames;
    ColorPaletteNames = nullptr;
}

void TColorPalettes::AddNamesTo(TStrings& items, bool addDefault) {
    if (addDefault) items.Add(TxtDefault);
    if (!ColorPaletteNames) return;
    for (int i = 0; i < ColorPaletteNames->Count(); ++i)
        items.AddObject(ColorPaletteNames->Strings(i), NumberObject(i));
}

void TColorPalettes::ApplyPalette(TCustomAxisPanel* chart, int number) {
    const std::span<const TColor> colors = PaletteColors(number);
    // An out-of-range number gives an empty span and so empties the chart's palette. The chart
    // pointer is dereferenced unchecked, so it must not be null.
    chart->ColorPalette.assign(colors.begin(), colors.end());
    // Runs after the new palette is in place, so the series take their colours from it rather than
    // from the old one.
    chart->ReassignSeriesColors();
    // Only a chart that also derives from TColorPaletteHolder keeps the number; a bare axis panel
    // just gets the colours.
    if (auto* holder = dynamic_cast<TColorPaletteHolder*>(chart))
        holder->StoreColorPaletteIndex(number);
    chart->Invalidate();
}

bool SeriesColorIsFree(const TCustomAxisPanel& chart, TColor color, bool checkBackground,
                       const TChartSeries* series, TColor backWallColor) {
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        const TChartSeries* other = chart.GetSeries(i);
        // The series being tested is skipped, so its own current colour does not count against it.
        if (other != series && other->SeriesColor() == color) return false;
    }
    // Example: with checkBackground false, a colour equal to the chart's own colour still counts
    // as free when no other series uses it.
    return !checkBackground || (color != chart.Color() && color != backWallColor);
}

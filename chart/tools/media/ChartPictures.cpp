/*
 * Lists a chart's pictures by kind of display and finds the component that holds a given picture.
 * ChartPictures builds a new list on every call: annotations and image tools come from the chart's
 * tools, while the legend, the titles and the walls come from fixed members of the chart.
 * ChartPictureHolder checks the back image first, because no list has it, and then searches every
 * kind in turn.
 */
#include "chart/tools/media/ChartPictures.h"

#include <utility>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/BackImage.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/view/ChartImageTool.h"

// A display value outside the enum matches no case and gives an empty list.
std::vector<TChartPicture> ChartPictures(TCustomChart& chart, TPictureDisplay display) {
    std::vector<TChartPicture> pictures;
    switch (display) {
        case pdAnnotation:
            // Only the tools of the wanted class are kept, in the chart's tool order, each under
            // the tool's own name and held by the tool itself.
            for (TTeeCustomTool* t : chart.Tools())
                if (auto* a = dynamic_cast<TAnnotationTool*>(t))
                    pictures.push_back({a->Shape()->Picture(), a, a->Name()});
            break;
        case pdImageTool:
            for (TTeeCustomTool* t : chart.Tools())
                if (auto* image = dynamic_cast<TChartImageTool*>(t))
                    pictures.push_back({image->Picture(), image, image->Name()});
            break;
        case pdLegend:
            // The legend gives a single entry, held by the chart, so freeing the chart is what
            // frees it.
            pictures.push_back({chart.Legend()->Picture(), &chart, "Legend"});
            break;
        case pdTitle:
            // Always four entries in this fixed order, named by their role rather than by a
            // component name.
            for (auto [title, name] : {std::pair<TChartTitle*, const char*>{chart.Title(), "Title"},
                                       {chart.SubTitle(), "SubTitle"},
                                       {chart.Foot(), "Footer"},
                                       {chart.SubFoot(), "SubFoot"}})
                pictures.push_back({title->Picture(), &chart, name});
            break;
        case pdWall: {
            TChartWalls* walls = chart.Walls();
            for (auto [wall, name] :
                 {std::pair<TCustomChartWall*, const char*>{walls->Back(), "Back"},
                  {walls->Bottom(), "Bottom"},
                  {walls->Left(), "Left"},
                  {walls->Right(), "Right"}})
                pictures.push_back({wall->Picture(), &chart, name});
            break;
        }
    }
    return pictures;
}

TComponent* ChartPictureHolder(TCustomChart& chart, const TTeePicture* picture) {
    if (!picture) return nullptr;
    // The back image is tested apart from the lists because no kind of display contains it.
    if (picture == chart.BackImage()) return &chart;
    // Every kind rebuilds its list, so one lookup scans all of the chart's pictures; the first
    // match wins.
    for (TPictureDisplay display : {pdAnnotation, pdImageTool, pdLegend, pdTitle, pdWall})
        for (const TChartPicture& p : ChartPictures(chart, display))
            if (p.Picture == picture) return p.Holder;
    return nullptr;
}

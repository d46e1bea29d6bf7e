#pragma once
// The pictures of a chart that a video can play in, by kind of display, each with the
// component whose freeing frees it (an annotation, an image tool, or the chart for its legend,
// titles, walls and back image) and the name the player's editor lists it by.
#include <string>
#include <vector>

class TComponent;
class TCustomChart;
class TTeePicture;

enum TPictureDisplay { pdAnnotation, pdImageTool, pdLegend, pdTitle, pdWall };

struct TChartPicture {
    TTeePicture* Picture;
    TComponent* Holder;
    std::string Name;
};

// The chart's pictures of one kind of display, in the chart's order.
std::vector<TChartPicture> ChartPictures(TCustomChart& chart, TPictureDisplay display);
// The component holding one of the chart's pictures (the back image included); none for a
// picture that is no part of the chart.
TComponent* ChartPictureHolder(TCustomChart& chart, const TTeePicture* picture);

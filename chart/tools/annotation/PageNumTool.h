#pragma once
// An annotation that reads the chart's current page and page count, with two triangular
// buttons inside its box that step to the previous and the next page.
#include <array>
#include <memory>
#include <string>

#include "chart/tools/annotation/AnnotationTool.h"

class TChartPen;
class TTeeGradient;

class TPageNumTool : public TAnnotationTool {
    KV_DECLARE_CLASS(TPageNumTool, TAnnotationTool)
public:
    explicit TPageNumTool(TComponent* owner);
    ~TPageNumTool() override;

    TChartPen* ButtonPen() const { return FButtonPen.get(); }
    void SetButtonPen(const TChartPen* value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool value);
    // The widest triangle a width is bounded to.
    static constexpr int MaxButtonWidth = 1000;
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int value);
    TTeeGradient* DisabledButton() const { return FDisabledButton.get(); }
    void SetDisabledButton(const TTeeGradient* value);
    TTeeGradient* EnabledButton() const { return FEnabledButton.get(); }
    void SetEnabledButton(const TTeeGradient* value);
    // Filled with the current page and the page count, in that order. A format that cannot
    // take two integers raises EConvertError here, so that a paint never meets one.
    const std::string& Format() const { return FFormat; }
    void SetFormat(const std::string& value);

    // The two buttons' triangles in a box: the first point is the tip.
    using TTriangle = std::array<TPoint, 3>;
    TTriangle PreviousButton(const TRect& box) const;
    TTriangle NextButton(const TRect& box) const;

    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;
    // A left press on a page button turns the page; it is no click on the box. A press of
    // another button there is the box's, as anywhere on it.
    bool ClickAnswerAt(TMouseButton button, int x, int y) override;
    // A press on a page button that shows is the button's.
    bool TakesPressAt(TMouseButton button, int x, int y) override;

    static std::string KindName() { return "Page Number"; }
    static std::string KindDescription() {
        return "Shows current chart Page number and total number of Pages in chart.";
    }
    static std::string EditorClassName() { return "TPageNumToolEdit"; }

    // The buttons' settings and the format, then the annotation's settings.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TPageNumTool>& p);

protected:
    int TextHorizOffset() override;
    void DrawAnnotation() override;
    std::string GetText() override;
    TAnnotationLayout CalcShapeBounds() override;

private:
    enum TPageButton { pbNone, pbPrevious, pbNext };
    int CurrentPage() const;
    int PageCount() const;
    // The page button under the point where it shows: none where a tool painted over the box
    // hides it or takes the press.
    TPageButton ButtonAt(int x, int y);

    std::unique_ptr<TChartPen> FButtonPen;
    std::unique_ptr<TTeeGradient> FDisabledButton;
    std::unique_ptr<TTeeGradient> FEnabledButton;
    bool FShowButtons = true;
    int FButtonWidth = 12;
    std::string FFormat;
};

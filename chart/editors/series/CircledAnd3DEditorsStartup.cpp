/*
 * Hands the class registry the class records of ten editor forms: the circular and 3-D series
 * editors and the series and axis tool editor bases. Startup and shutdown pass the same ten
 * classes in the same order, so each class put in at startup is taken out again at shutdown. A
 * class added to one list belongs in the other too.
 */
#include "chart/editors/series/CircledAnd3DEditorsStartup.h"

#include "chart/editors/forms/AxisToolEditor.h"
#include "chart/editors/forms/SeriesToolEditor.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/editors/series/ColorGridEditor.h"
#include "chart/editors/series/IsoSurfaceEditor.h"
#include "chart/editors/series/PieSeriesEditor.h"
#include "chart/editors/series/Point3DSeriesEditor.h"
#include "chart/editors/series/TowerSeriesEditor.h"
#include "chart/editors/series/VectorSeriesEditor.h"
#include "chart/editors/series/WaterFallEditor.h"
#include "platform/classes/ClassRegistry.h"

// Each record comes from the class's StaticClass, so no editor form has to be created to register
// it.
void CircledAnd3DEditorsUnitStartup() {
    RegisterClasses({&TCircledSeriesEditor::StaticClass(), &TPieSeriesEditor::StaticClass(),
                     &TPoint3DSeriesEditor::StaticClass(), &TColorGridEditor::StaticClass(),
                     &TTowerSeriesEditor::StaticClass(), &TVectorSeriesEditor::StaticClass(),
                     &TWaterFallEditor::StaticClass(), &TIsoSurfaceEditor::StaticClass(),
                     &TSeriesToolEditor::StaticClass(), &TAxisToolEditor::StaticClass()});
}

void CircledAnd3DEditorsUnitShutdown() {
    UnRegisterClasses({&TCircledSeriesEditor::StaticClass(), &TPieSeriesEditor::StaticClass(),
                       &TPoint3DSeriesEditor::StaticClass(), &TColorGridEditor::StaticClass(),
                       &TTowerSeriesEditor::StaticClass(), &TVectorSeriesEditor::StaticClass(),
                       &TWaterFallEditor::StaticClass(), &TIsoSurfaceEditor::StaticClass(),
                       &TSeriesToolEditor::StaticClass(), &TAxisToolEditor::StaticClass()});
}

#include "chart/editors/forms/EditorFormsStartup.h"

#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/gallery/ToolsGallery.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/editors/series/ContourSeriesEditor.h"
#include "chart/editors/series/FuncEditor.h"
#include "chart/editors/series/FunctionOptionEditors.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/editors/series/SurfaceSeriesEditor.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "platform/classes/ClassRegistry.h"

void EditorFormsUnitStartup() {
    RegisterClasses({&TSeriesPointerEditor::StaticClass()});
    // The series types' own editors, by the names the series give.
    RegisterClasses({&TGrid3DSeriesEditor::StaticClass(), &TSurfaceSeriesEditor::StaticClass(),
                     &TContourSeriesEditor::StaticClass()});
    // The function page and the functions' options forms, by the names the functions give.
    RegisterClasses({&TBaseSourceEditor::StaticClass(), &TBaseFunctionEditor::StaticClass(),
                     &TTeeFunctionEditor::StaticClass(), &TAverageFuncEditor::StaticClass(),
                     &TCustomFunctionEditor::StaticClass(), &TSmoothFuncEditor::StaticClass(),
                     &TTeeFuncEditor::StaticClass()});
    // The dialog itself, and the tools page that editors of other lists derive from.
    RegisterClasses({&TChartEditForm::StaticClass(), &TFormTeeTools::StaticClass(),
                     &TTeeToolsGallery::StaticClass()});
}

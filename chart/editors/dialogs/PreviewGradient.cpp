/*
 * A panel that paints only its own background, which the gradient editor previews on.
 */
#include "chart/editors/dialogs/PreviewGradient.h"

TPreviewGradient::TPreviewGradient(TComponent* owner) : TCustomTeePanelExtended(owner) {}

TPreviewGradient::~TPreviewGradient() = default;

void TPreviewGradient::InternalDraw(const TRect& Rect) { DrawPanel(Rect); }

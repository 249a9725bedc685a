// The picture tool (tool number 20): places a picture (PNG) or a DXF drawing into a scene view as a
// background object under the view's background object.
#pragma once

#include "platform/kesmv/mv_draw_tool.h"
#include "platform/mfc/rect.h"

class CMvView;
class CMvObject;
class COpenGraphicDlg;

class CMvBitmapTool : public CMvDrawTool
{
public:
    static constexpr int kToolNr = 20;
    CMvBitmapTool() : CMvDrawTool(kToolNr) {}

    // Opens the dialog's file into the view with its middle (a picture) or its drawing origin (a DXF) at
    // the client point, selects it alone and returns it; null when the file cannot be read or there is no
    // view with an object list.
    CMvObject* OpenFile(COpenGraphicDlg& dlg, CMvView* pView, CPoint point);
};

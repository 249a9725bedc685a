#include "platform/kesmv/mv_draw_tool.h"

#include "platform/kesmv/mv_bitmap_tool.h"

CMvDrawTool* CMvDrawTool::FindTool(int toolNr)
{
    static CMvBitmapTool bitmapTool;
    return toolNr == CMvBitmapTool::kToolNr ? &bitmapTool : nullptr;
}

int CMvDrawTool::c_drawShape = 0;

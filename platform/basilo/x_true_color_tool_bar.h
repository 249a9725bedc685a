// The application's tool bars: buttons with full-colour images cut from one bitmap, images for disabled and hot
// buttons made from the same bitmap by brightening, and the one button the assistant points at drawn highlighted.
#pragma once

#include "platform/mfc/tool_bar.h"

class CXTrueColorToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CXTrueColorToolBar)
public:
    // The command whose button the assistant points at, and the one it pointed at before (0: none).
    inline static UINT GlobalTBHighlightedID = 0;
    inline static UINT GlobalTBHighlightedID_BAK = 0;
};

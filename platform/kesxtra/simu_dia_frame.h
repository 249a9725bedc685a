// The MDI child frame of the simulation diagram template; it holds one CSimulView.
#pragma once

#include "platform/mfc/mdi_frame_wnd.h"

class CSimuDiaFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CSimuDiaFrame)
public:
    CSimuDiaFrame() = default;
};

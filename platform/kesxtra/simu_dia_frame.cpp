#include "platform/kesxtra/simu_dia_frame.h"

IMPLEMENT_DYNCREATE(CSimuDiaFrame, CMDIChildWnd)

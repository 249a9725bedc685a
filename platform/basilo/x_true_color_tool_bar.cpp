#include "platform/basilo/x_true_color_tool_bar.h"

IMPLEMENT_DYNAMIC(CXTrueColorToolBar, CToolBar)

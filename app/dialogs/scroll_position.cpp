#include "app/dialogs/scroll_position.h"

#include "platform/win32/win_messages.h"

#include <algorithm>

int ScrolledPosition(UINT code, int thumb, int pos, int range, int page)
{
    int next = pos;
    switch (code)
    {
    case SB_LINEUP:
        next = pos - 1;
        break;
    case SB_LINEDOWN:
        next = pos + 1;
        break;
    case SB_PAGEUP:
        next = pos - std::max(1, page);
        break;
    case SB_PAGEDOWN:
        next = pos + std::max(1, page);
        break;
    case SB_THUMBTRACK:
        next = thumb;
        break;
    case SB_TOP:
        next = 0;
        break;
    case SB_BOTTOM:
        next = range;
        break;
    default:
        return pos;
    }
    return std::clamp(next, 0, range);
}

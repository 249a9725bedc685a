// Where a scroll bar's request moves a scrolled window: the one rule of the windows that scroll their contents by
// hand (the vehicle masks, the photogrammetry import, the settings sheet).
#pragma once

#include "platform/win32/win_types.h"

// The position that request `code` asks for, from `pos` in 0 to `range`: a line, a page of `page` positions (at
// least one), the thumb dragged to `thumb`, the top or the bottom, kept within the range. Any other request (the end
// of a drag, for one) answers `pos`.
int ScrolledPosition(UINT code, int thumb, int pos, int range, int page);

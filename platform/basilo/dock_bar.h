// Docking a control bar beside another one: in the same row of the same dock bar, just to its right.
#pragma once

class CControlBar;
class CFrameWnd;

// Docks pBar on the side of the frame where pNeighbour is docked, right of pNeighbour in its row. Nothing happens
// when either bar has no window.
void DockControlBarLeftOf(CFrameWnd* pFrame, CControlBar* pBar, CControlBar* pNeighbour);

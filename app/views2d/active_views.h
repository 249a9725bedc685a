// The views of the case the user works on: the document of the main window's active MDI child. The dialogs of the
// movie and the diagrams find the views they act on through these look-ups.
#pragma once

#include <vector>

class CMovieView;
class CView;
class CWZDiaView;

// Every view of the active child's document; empty without a main window or active child.
std::vector<CView*> ActiveDocumentViews();
// The active document's path-time diagram of the type (1 to 3), or null.
CWZDiaView* ActiveWZDiaView(int type);
// The active document's movie view, or null.
CMovieView* ActiveMovieView();
// Asks the main window to close the active document's diagram of the type when it is open, else to open it.
void SwitchActiveDia(int type);

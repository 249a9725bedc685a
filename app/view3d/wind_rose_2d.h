// The wind roses of the sun-position feature in the 2D view that drives the 3D view: the north cross (a
// C2D_Kompass marked north) and the sun rose (marked sun), both made from their pictures in "Res/2DResources" below
// the program folder and placed under the view's background object.
#pragma once

#include "platform/mfc/cstring.h"

class C2D_Kompass;
class CKesData;
class CMvList;
class CMvView;

// The pictures below the program folder.
inline constexpr const char* kNorthCrossPicture = "Res/2DResources/WindroseSonnenstand.jpg";
inline constexpr const char* kSunRosePicture = "Res/2DResources/WindroseSonne.jpg";

// A new rose of the picture (one of the two above) on the document data, marking north (C2D_Kompass::KindNorth)
// or the sun; null, and nothing kept, when the picture cannot be read.
C2D_Kompass* MakeWindRose2D(CKesData* data, const char* picture, int kind);
// Hands a rose that the caller named, parented and placed to the view: no background, selected, shown as `visible`
// says, added to the view's list with an undo record of an added object, the rotation handle following the
// selection. A view without list takes nothing: the rose is deleted and false returned.
bool AddWindRose2D(CMvView& view, C2D_Kompass* rose, bool visible);
// The first rose in the list whose markers are north 1 and sun 0 (north), respectively north 0 and sun 1.
C2D_Kompass* FindWindRose2D(const CMvList* list, bool north);
// The name of the north cross and the scene's wind rose ("Kompass"), or of the sun rose ("Richtung der Sonne").
CString WindRoseName(bool north);

// What the two lamp dialogs of a vehicle share: the vehicle data they edit and the rebuild of the vehicle's 3D
// items after a change.
#pragma once

#include "platform/basilo/kfz_daten.h"

class CBoundControlHost;
class CWnd;

namespace LampDialogs
{
// Vehicle n's data in the document of the active movie view (the parent, when it is the movie view that the
// source views do not know); null without a parent, without such a view or for n outside 0 to 15.
CKfzDaten* VehicleData(CWnd* parent, int n);
// The controls of one lamp group in a dialog.
struct GroupIds
{
    UINT width, height, shiftX, shiftY, shiftZ, orientation;
};
// The edit fields of one group over `values`, in `dialog`: width and height 0 to 100 cm, the shifts across and along
// +-1000 cm, the shift in height +-`heightLimit` cm, the orientation +-360 degrees.
void BuildGroup(CBoundControlHost* dialog, const GroupIds& ids, LampGeometry& values, double heightLimit);
// The group's place, orientation, size and switch written into `target`; its Depth stays.
void WriteGroup(LampGeometry& target, const LampGeometry& values);
// The vehicle's body item and lamp markers made again and placed, and the 3D picture redrawn, when a 3D view is
// open.
void RebuildVehicle(int n);
} // namespace LampDialogs

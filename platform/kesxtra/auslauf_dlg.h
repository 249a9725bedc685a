// The run-out of the collision library as path-time data: after the collision view has transferred its calculated
// collisions and run-out (CKolliDat::GlobalUebertrag), Import writes a vehicle's motion from its first
// collision to its rest into the vehicle's path-time data, in front of the phases that lead to the collision.
//
// The path-time data count time toward the past (weg_zeit_dat.h): phase 0 is the vehicle's last moment. The
// run-out becomes, from there: a phase "after a collision" (kind 15) of constant deceleration from the speed after
// the vehicle's last collision down to its speed at the end (0 at rest) over the time between them; a collision
// phase (kind 14, no duration) at that collision; and so on back to the vehicle's first collision. The phases the
// data held before (of other kinds) follow unchanged, so the vehicle reaches its first collision as before; the
// display parameters' time and path offsets put that collision at time 0 and path 0 of the document again.
// Run-out phases of an earlier import (kinds 14 and 15) are replaced.
#pragma once

class CKesData;
class CKolliZustand;

class CAuslaufDlg
{
public:
    static constexpr int kKolliPhase = 14;
    static constexpr int kNachKolliPhase = 15;

    // False when vehicle v has no calculated collision in the transferred collision state (nothing changes).
    static bool Import(int v, CKesData& data, const CKolliZustand& zustand);
};

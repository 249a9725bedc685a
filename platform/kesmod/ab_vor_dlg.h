// The braking/evasion module of the calculation-module library: the service through which the collision export
// hands it a braking or evasion phase (kind 13) that leads a vehicle into its first collision.
//
// Adapting the phase to the collision: the phase's speed at its collision side (its start speed; the data count
// time toward the past) becomes the speed at which the vehicle entered its first collision, as the collision library
// last transferred it into the document data (CKesData::mKolliZustand[0]). Its acceleration is kept, and so is its
// distance (the measured braking or evasion distance, such as a skid mark): its duration follows from
//     s = v0 tau + a tau^2 / 2,   tau = (sqrt(v0^2 + 2 a s) - v0) / a   (tau = s / v0 for a = 0),
// with v0 the new collision-side speed (m/s) and a the phase's acceleration toward the past (positive while the
// vehicle brakes as the movie plays). When the speed would run down to zero before the distance is covered (a < 0),
// the phase lasts until the speed is zero, as the vehicle cannot have covered more there. A phase without distance,
// or at rest at the collision without acceleration, keeps its duration.
#pragma once

class CKesData;

class CAbVorDlg
{
public:
    static constexpr int kBremsAusweichPhase = 13;

    // Adapts phase `phase` of vehicle `fzg`'s path-time data to the collision (above). Returns false and changes
    // nothing when there is no data, the vehicle or phase is out of range, the phase is not of kind 13, or the
    // transferred collision state holds no calculated collision of the vehicle.
    static bool ChangeAbs(CKesData* pData, int fzg, int phase);
};

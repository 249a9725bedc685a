// What the collision view reads off the collision data for its overlay and its coordinate dialog: the impulse
// triangles of the current collision and the values of a vehicle at a time. Functions of the data alone, so that
// they can be checked on collision data made for the purpose.
#pragma once

#include "platform/kesmv/mv_transf.h"

class CKesData;
class CKolliDat;

// The impulse triangle of one participant of the current collision (N s, plan coordinates): the incoming impulse
// P, the outgoing impulse P' and the collision impulse S = P' - P.
struct KolliImpulsDreieck
{
    MvPoint P;
    MvPoint PNach;
    MvPoint S;
    bool gueltig = false;
};

// The thirteen values the simulation coordinate dialog shows for one vehicle (time, vehicle, path, speed before the
// collision and now in km/h, a vector, four directions and angles in degrees, yaw rate and acceleration, slip).
struct KolliSimuKoord
{
    double werte[13] = {};
};

// Where the run stands for the readouts: the current collision's index, whether the vehicles drive into their
// collision (the document's calculation method 2 or 3) and that method.
struct KolliRunLage
{
    int aktSK = 0;
    bool rechenweise23 = false;
    int methode = 1;
};

// Participant k (0, 1) of the current collision, with the vehicle's mass from the document's vehicle data (from the
// collision record without a document); not valid without a current collision or for another k.
KolliImpulsDreieck KolliImpulsDreieckVon(const CKolliDat& kd, const CKesData* data, int k);
// The dialog's values of vehicle i (0 to 15, else all 0) at time t.
KolliSimuKoord KolliSimuKoordWerte(const CKolliDat& kd, const KolliRunLage& lage, int i, double t);

// The overlap of two vehicles' outlines placed at their collision positions, as the collision optimiser shows it:
// whether the outlines meet, where the point of contact and the contact line lie, and the outline of the area they
// share. A function of the vehicle data alone (scene centimetres, radians), so that it can be checked on outlines
// made for the purpose.
#pragma once

#include "platform/kesmv/mv_transf.h"

#include <vector>

class CKfzDaten;

struct MovieUeberlapp
{
    // The outlines cross or one lies inside the other.
    bool beruehren = false;
    // How the contact was placed: 10 (11) the first (second) outline lies wholly inside the other, other values as
    // the outline crossing reports them (negative: no contact found).
    int fall = 0;
    // The point of contact and the two ends of the contact line through it.
    MvPoint mitte;
    MvPoint P, Q;
    // The shared area's outline (its first point starts it), empty when none could be formed.
    std::vector<MvPoint> flaeche;
};

// The overlap of vehicle a's outline at posA turned by rotA with vehicle b's at posB turned by rotB; grenzGeraden
// counts an outline lying wholly inside the other as meeting it also where no edges cross.
MovieUeberlapp BerechneUeberlapp(const CKfzDaten& a, MvPoint posA, double rotA, const CKfzDaten& b, MvPoint posB,
                                 double rotB, bool grenzGeraden);

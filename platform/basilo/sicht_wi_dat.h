// The view-angle link of one observer: the vehicle that looks, a peripheral object (a vehicle) and the foveal
// reference the observer looks along (a vehicle, a fixed angle or a fixed point). The movie view draws the angle
// between the two lines of sight; the output is in degrees or radians for every record alike.
#pragma once

#include "platform/win32/windows.h"

struct CSichtWiDat
{
    enum Modus
    {
        FovealFzg = 0,
        FixerWinkel = 1,
        FixerPunkt = 2,
    };

    int mAktiv = 0;
    int mModus = FovealFzg;
    double mWinkel = 0.0;      // degrees, the fixed angle
    double mPunktX = 0.0;      // m, the fixed point
    double mPunktY = 0.0;      // m
    LONGLONG mBeobachter = -1; // vehicle indices, -1: none
    LONGLONG mPeripher = -1;
    LONGLONG mFoveal = -1;

    bool operator==(const CSichtWiDat&) const = default;
    template <class Visitor> void VisitMembers(Visitor&& visit, int since)
    {
        visit(mAktiv, since);
        visit(mModus, since);
        visit(mWinkel, since);
        visit(mPunktX, since);
        visit(mPunktY, since);
        visit(mBeobachter, since);
        visit(mPeripher, since);
        visit(mFoveal, since);
    }

    // Angles are put out in degrees when non-zero, else in radians.
    static int InGrad;
};

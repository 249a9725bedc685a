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
    // The time step of the view-angle evaluation, milliseconds.
    static int SichtWiTms;
};

// The working record of the view-angle evaluation: the choices copied from the view-angle record, then the
// results in degrees and degrees per second.
struct CSichtWiArbeit
{
    int o = -1; // observer
    int m = 0;  // foveal mode (CSichtWiDat::Modus)
    int f = -1; // foveal vehicle
    int p = -1; // peripheral vehicle
    double winkel = 0.0;
    double punktX = 0.0;
    double punktY = 0.0;
    double winkelFoveal = 0.0;
    double winkelPeripher = 0.0;
    double geschwFoveal = 0.0;
    double geschwPeripher = 0.0;
    double diffWinkel = 0.0;
    double diffGeschw = 0.0;
    double kurs = 0.0; // the observer's heading
};

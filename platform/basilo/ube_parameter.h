// Display parameters of one vehicle in the document: whether and how its path-time curve and its vehicle are shown,
// the placement of the curve (time and path offset), the state of its driving order and the switches of the views.
#pragma once

#include "platform/mfc/archive.h"

class CUBEParameter
{
public:
    CUBEParameter() = default;

    void Serialize(CArchive& ar);
    bool operator==(const CUBEParameter&) const = default;

    template <class Visitor> void VisitMembers(Visitor&& visit)
    {
        visit(mEin, 1);
        visit(mSichtbar, 1);
        visit(mZeitOffset, 1);
        visit(mWegOffset, 1);
        visit(mFahrauftrag, 1);
        visit(mFahrauftragAngewendet, 1);
        visit(mFahrauftragNeuAufbau, 1);
        visit(mFahrauftragWert, 1);
        visit(mModus, 1);
        visit(mFixOrt, 1);
        visit(mZeitspanne, 1);
        visit(mLinksRechts, 1);
        visit(mKurveGeaendert, 1);
        visit(mKpKonvertieren, 1);
        visit(mSimulation, 1);
        visit(mMovie, 1);
        visit(mKollision, 1);
        visit(mWegZeit, 1);
        visit(mBremslicht, 1);
        visit(mBlinkerLinks, 1);
        visit(mBlinkerRechts, 1);
        visit(mStartWegGegeben, 2);
        visit(mStartZeitGegeben, 2);
    }

    int mEin = 1;                   // the vehicle takes part in the views
    int mSichtbar = 1;              // its curve and vehicle are shown
    double mZeitOffset = 0.0;       // s, shift of its path-time curve on the time axis
    double mWegOffset = 0.0;        // m, shift of its curve on the path axis
    int mFahrauftrag = 0;           // driving-order switch
    int mFahrauftragAngewendet = 1; // the driving order has been applied
    int mFahrauftragNeuAufbau = 0;  // the driving order must be rebuilt
    int mFahrauftragWert = 0;       // third state value of the driving order
    int mModus = 0;                 // display mode of the curve
    double mFixOrt = 0.0;           // m, fixed location on the path
    int mZeitspanne = 0;            // time-span switch
    int mLinksRechts = 0;           // 0 left, 1 right
    int mKurveGeaendert = 0;        // the curve changed since it was last drawn
    int mKpKonvertieren = 0;        // contact points are converted when the document is saved
    int mSimulation = 1;            // the vehicle takes part in the collision simulation
    int mMovie = 1;                 // shown in the movie view
    int mKollision = 1;             // shown in the collision view
    int mWegZeit = 1;               // shown in the path-time diagram
    int mBremslicht = 0;            // brake light shown
    int mBlinkerLinks = 0;          // left turn signal shown
    int mBlinkerRechts = 0;         // right turn signal shown
    // The path and time offsets were given from outside (the collision export puts the vehicle's first collision
    // onto the document's axes) rather than by the user.
    int mStartWegGegeben = 0;
    int mStartZeitGegeben = 0;

    static constexpr int kVersion = 2;
};

// Path-time data of one vehicle: up to 48 phases of constant acceleration in the order in which the vehicle drives
// them (slot 0 first). Each phase holds its kind (0: the slot is empty), its start speed, its acceleration and its
// duration; the path of each phase and the boundary points (time and path at the start of every phase, and at the end
// of the last one) are derived from them.
//
// Time runs toward the past, as everywhere in the document: the data start at `mStartZeit` (their largest time) and
// end at the smallest. Within a phase that starts at time T_k with path S_k, at a time t <= T_k the elapsed time is
// tau = T_k - t and
//     s = S_k + v0 tau + a tau^2 / 2,   v = v0 + a tau.
// A braking phase whose speed would fall below zero ends in standstill: after tau_stop = v0 / |a| the vehicle stands
// (s stays at S_k + v0^2 / (2 |a|), v and a are 0). Negative start speeds and durations count as 0.
// Outside the data the state of the nearer end holds: before the start the start path and the first phase's start
// speed, after the end the end path and speed, each with acceleration 0.
// Paths are metres, times seconds, accelerations m/s^2; speeds are given and returned in km/h.
#pragma once

#include "platform/mfc/archive.h"
#include "platform/win32/windows.h"

class CKesData;

class CWegZeitDat
{
public:
    static constexpr int kPhasen = 48;

    CWegZeitDat();

    // Fills slot k and updates the derived values.
    void SetPhase(int k, int kind, double v0Kmh, double a, double duration);
    // Empties every slot; start time and path become 0.
    void Loeschen();
    // Non-zero when slot k holds a phase; k = -1 asks whether any slot does.
    int DatenVorhanden(int k) const;
    // Non-zero when some slot holds a phase of this kind.
    int HasPhase(int kind) const;

    // Largest and smallest time of the data.
    double ZeitMaxPos() const;
    double ZeitMinPos() const;

    // Path s (m), speed v (km/h), acceleration a and the phase index at time t; the phase index is also recorded in
    // `mAktPhase`. Returns non-zero when t lies within the data (boundaries included); outside, the values of the
    // nearer end are given and the phase is -1. A time on a boundary between two phases belongs to the later phase.
    // The last argument is reserved (callers pass 0).
    int WegGeschwRechnen(double t, double& s, double& v, double& a, int& phase, int flag);
    int WegGeschwRechnen(double t, double& s, double& v, int flag);
    // Evaluates phase `phase` only, at t clamped into that phase; non-zero when t lies within it.
    int WegGeschwRechnen(double t, double& s, double& v, int phase, int flag);

    // Recomputes the derived values and the vehicle's current path in the document (its path at the document's
    // current time shifted by the time offset, plus the path offset, of its display parameters).
    void CalcWZPos(CKesData& data, int n);
    // Stores this copy as vehicle n's path-time data. A window (the dialog that made the change) marks the document
    // modified and is left out of the broadcast of UM_WZDAT_CHANGED; without a window the broadcast goes out only
    // when `flag` is non-zero.
    void Uebertragen(CKesData& data, int n, HWND wnd, int flag) const;
    // Lets the data start at `maxZeit` when they start later: a phase of constant speed (the first phase's start
    // speed and kind) is put in front, so that the path after it is unchanged. Nothing happens without data or
    // without a free slot.
    void AbstimmeMaxZeit(CKesData& data, double maxZeit, int n);

    void Serialize(CArchive& ar);
    // Compares the stored values; the derived values and the last evaluated phase do not count.
    bool operator==(const CWegZeitDat& other) const;

    template <class Visitor> void VisitMembers(Visitor&& visit)
    {
        visit(m_nArt, 1);
        visit(mV0, 1);
        visit(mA, 1);
        visit(mDauer, 1);
        visit(mStartZeit, 1);
        visit(mStartWeg, 1);
        visit(mRichtung, 1);
    }

    // Recomputes mWeg, mZeitPunkt and mWegPunkt from the phases.
    void BerechneSummen();

    int m_nArt[kPhasen];     // phase kind; 0 = empty
    double mV0[kPhasen];     // km/h at the start of the phase
    double mA[kPhasen];      // m/s^2 over the phase
    double mDauer[kPhasen];  // s
    double mStartZeit = 0.0; // s, time of the start of the data
    double mStartWeg = 0.0;  // m, path at the start of the data
    int mRichtung = 1;       // direction of travel on the path axis (1 or -1), kept for the views
    // Derived (not stored in files).
    double mWeg[kPhasen];           // m covered in each phase
    double mZeitPunkt[kPhasen + 1]; // time at the start of each phase; entry 48 is the end of the data
    double mWegPunkt[kPhasen + 1];  // path at the start of each phase; entry 48 is the end of the data
    int mAktPhase = -1;             // phase of the last evaluation

    static constexpr int kVersion = 1;

private:
    struct State
    {
        double s; // path covered since the phase start, m
        double v; // m/s
        double a; // m/s^2
    };
    State PhaseState(int k, double tau) const;
    int FindPhase(double t) const;
    int FirstPhase() const;
    int LastPhase() const;
};

// Path-time data of one vehicle: up to 48 phases of constant acceleration (slot 0 first). Each phase holds its kind
// (0: the slot is empty), its start speed, its acceleration and its duration; the path of each phase and the boundary
// points (time and path at the start of every phase, and at the end of the last one) are derived from them.
//
// The time axis. Times grow toward the past, as everywhere in the document: the collision lies near time 0, earlier
// moments have larger times, and the movie plays from the largest time down to the smallest. The phases are counted
// along that axis: phase 0 begins at the start time `mStartZeit`, the smallest time of the data (the vehicle's last
// moment), and every later slot lies further in the past. So for every phase k
//     mZeitPunkt[k + 1] = mZeitPunkt[k] + duration k,      m_dZeitEnde[k] = mZeitPunkt[k + 1] - mZeitPunkt[0],
// the time at the end of phase k counted from the start of phase 0, which is also the running sum of the durations
// that old ".gut" records keep: the moment at which phase k begins when the movie plays. `ZeitMinPos` is the start
// time, `ZeitMaxPos` the largest point time, where the movie and the serial-image export start. Paths grow the same
// way, from the start path at point 0 into the past. Every data set the program builds starts at time 0 and is put on
// the document's time axis by the time offset of its display parameters (data time = document time - offset), so the
// diagrams and lists that count from the start of phase 0 and the evaluation below agree.
//
// Within phase k, at a time t with mZeitPunkt[k] <= t <= mZeitPunkt[k + 1], the time into the phase is
// tau = t - mZeitPunkt[k] and
//     s = mWegPunkt[k] + v0 tau + a tau^2 / 2,   v = v0 + a tau,
// so v0 is the speed at the phase's latest moment and a the change of speed per second toward the past: a vehicle
// that brakes as the movie plays has a positive a here. A phase whose speed would fall below zero stands still from
// there on (s stays at the path where v reached 0, v and a are 0): the vehicle stood before it set off. Negative start
// speeds and durations count as 0. Outside the data the state of the nearer end holds: below the start time the start
// path and the first phase's start speed (a vehicle that ends at rest stays at rest), above the largest time the end
// path and speed, each with acceleration 0.
//
// Worked example, the movie (two vehicles): A brakes into the collision, B drives through at constant speed.
//     A: phase 0, braking, 1 s, 36 km/h at the collision, a = 5 m/s^2  -> points 0 and 1 s, 12.5 m, 54 km/h at 1 s
//        phase 1, reaction, 1 s, 54 km/h constant                       -> point 2 s, 27.5 m
//     B: phase 0, 3 s, 36 km/h constant                                 -> points 0 and 3 s, 30 m
// The largest phase time over both is 3 s. Aligning A to it (`AbstimmeMaxZeit` with 3 s) puts a constant-speed phase
// of 1 s at 54 km/h behind A's last phase, so both begin at 3 s (A at 42.5 m before its end point); the movie and the
// serial-image export start at 3 s and play down to 0, and the movie slider's millisecond position of time t is
// (3 - t) x 1000. A vehicle whose data span 0.2 to 3.0 s lies outside its data at 3.5 s (before it appears) and at
// 0.1 s (after its last moment; the speed there is its first phase's start speed, 0 for a vehicle that ends at rest).
//
// Worked example, the diagram and the lists: phases of 1 s and 2 s from time 0 give the point times 0, 1, 3 and the
// phase end times m_dZeitEnde = 1, 3 (a ".gut" record holds these in its running sums). Sampling the curve from the
// start of phase 0 with a step of 0.05 s gives the 20 times 0, 0.05, ... 0.95 inside phase 0 and then its end at 1 s;
// the second phase follows from 1 s to 3 s. A data list running forward in movie time starts at the largest time 3 s
// and meets phase 1's start (its boundary toward the collision) at 1 s.
//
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

    // Largest time of the data (the end of its last phase, its earliest moment) and smallest (the start time).
    double ZeitMaxPos() const;
    double ZeitMinPos() const;

    // Path s (m), speed v (km/h), acceleration a and the phase index at time t; the phase index is also recorded in
    // `mAktPhase`. Returns non-zero when t lies within the data (boundaries included); outside, the values of the
    // nearer end are given and the phase is -1. A time on a boundary between two phases belongs to the phase that
    // begins there (the one with the higher slot).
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
    // Lets the data reach back to `maxZeit` when they end at a smaller time: a phase of constant speed (the last
    // phase's end speed; of the kind of driving at constant speed, or of standing still when that speed is 0) is put
    // into the slot after the last phase, so that the vehicle is there from the movie's first moment and the path up
    // to its old end is unchanged. Nothing happens without data or when the last slot is taken.
    void AbstimmeMaxZeit(CKesData& data, double maxZeit, int n);
    // Reverses the data in place: the phases from the first to the last slot with data trade places end for end, and
    // each starts at the speed the phase ended with and changes it the other way (same kind, same duration, the
    // acceleration negated). The start time and path and the direction member stay. Reversing twice gives the data
    // back. A phase that came to rest before its end is reversed from rest over its whole duration.
    void Invertieren();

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

    // Recomputes mWeg, m_dZeitEnde, mZeitPunkt and mWegPunkt from the phases.
    void BerechneSummen();

    int m_nArt[kPhasen];     // phase kind; 0 = empty
    double mV0[kPhasen];     // km/h at the start of the phase
    double mA[kPhasen];      // m/s^2 over the phase
    double mDauer[kPhasen];  // s
    double mStartZeit = 0.0; // s, time of point 0, the start of phase 0 (the smallest time of the data)
    double mStartWeg = 0.0;  // m, path at the start of the data
    int mRichtung = 1;       // direction of travel on the path axis (1 or -1), kept for the views
    // Derived (not stored in files).
    double mWeg[kPhasen];           // m covered in each phase
    double m_dZeitEnde[kPhasen];    // s at the end of each phase, counted from the start of phase 0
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
